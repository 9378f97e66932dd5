#pragma once
// A shown top-level window holding one colour button, with helpers to read
// the button's face as pixels and to drive it through the window as real
// input arrives.

#include "ColorButton.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ostream>

inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace parumin::test {

inline QColor Q(TColor c) { return ToQColor(c); }

inline QColor Inverted(TColor c) {
    const QColor q = Q(c);
    return QColor(255 - q.red(), 255 - q.green(), 255 - q.blue());
}

// Pixel colours compare as RGB; alpha plays no part on an opaque face.
inline QColor At(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)).toRgb(); }

constexpr QPoint ButtonPos{20, 20};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(400, 300);
        // Another control ahead of the button in the tab order holds the
        // focus, as on a real form; it takes no characters.
        other = new QWidget(&host);
        other->setGeometry(300, 250, 20, 20);
        other->setFocusPolicy(Qt::StrongFocus);
        button = new TColorButton(&host);
        button->SetBounds(ButtonPos.x(), ButtonPos.y(), 89, 81);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // The face as painted now.
    QImage Face() const { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The window active, as on a desktop, so that the focus and keys reach its controls.
    void ActivateHost() {
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // The button focused as the Tab key focuses it.
    void FocusButton() {
        ASSERT_NO_FATAL_FAILURE(ActivateHost());
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->Focused());
    }

    QWindow* Window() const { return host.windowHandle(); }
    // A point given in button coordinates, in window coordinates.
    QPoint InWindow(QPoint p) const { return p + button->pos(); }

    // Input through the window, so Qt's own grab and double-click detection apply.
    void Press(Qt::MouseButton b, QPoint p = {10, 10}) { QTest::mousePress(Window(), b, {}, InWindow(p)); }
    void Release(Qt::MouseButton b, QPoint p = {10, 10}) { QTest::mouseRelease(Window(), b, {}, InWindow(p)); }

    QWidget host;
    QWidget* other = nullptr;
    TColorButton* button = nullptr;
};

}  // namespace parumin::test
