/*
 * Resolves stored colours for painting. ColorToRGB looks system colours up in the application
 * palette on each call, so a changed theme shows at the next paint; ToQColor splits the result
 * into channels.
 */
#include "Color.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace parumin {

namespace {

TColor FromQColor(const QColor& q) {
    return RGB(std::uint8_t(q.red()), std::uint8_t(q.green()), std::uint8_t(q.blue()));
}

// Qt's palette has no title-bar gradient; a light tint of the highlight colour
// is what desktops show there, and it follows the user's theme.
TColor GradientCaption(const QPalette& pal) {
    const QColor h = pal.color(QPalette::Active, QPalette::Highlight);
    // One third of the channel plus two thirds white: 0 gives 170 and 255 stays 255, so the result
    // always fits a byte.
    auto tint = [](int v) { return std::uint8_t((v + 2 * 255) / 3); };
    return RGB(tint(h.red()), tint(h.green()), tint(h.blue()));
}

}  // namespace

TColor ColorToRGB(TColor c) {
    if ((c & clSystemColor) == 0) return c & 0x00FFFFFFu;

    const QPalette pal = QGuiApplication::palette();
    // The Active group is read even for an inactive window, so losing focus does not change the
    // colours.
    auto role = [&](QPalette::ColorRole r) { return FromQColor(pal.color(QPalette::Active, r)); };
    switch (c) {
        case clHighlight: return role(QPalette::Highlight);
        case clHighlightText: return role(QPalette::HighlightedText);
        case clWindow: return role(QPalette::Base);
        case clWindowText: return role(QPalette::WindowText);
        case clBtnFace: return role(QPalette::Button);
        case clBtnShadow: return role(QPalette::Dark);
        case clBtnText: return role(QPalette::ButtonText);
        case clBtnHighlight: return role(QPalette::Light);
        case clGradientActiveCaption: return GradientCaption(pal);
        // A system index without a case above gets the window background.
        default: return role(QPalette::Window);
    }
}

QColor ToQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace parumin
