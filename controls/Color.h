#pragma once
// Colour values as the button works with them: a 32-bit value holding either
// an RGB triple (red in the low byte) or, with the top bit set, the index of a
// system colour that is looked up only when it is drawn.

#include <cstdint>

class QColor;

namespace parumin {

using TColor = std::uint32_t;

constexpr TColor clSystemColor = 0x80000000u;

// System colours keep the indices the original platform gave them, so a value
// stored as a number means the same colour on every platform.
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

constexpr std::uint8_t GetRValue(TColor c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GetGValue(TColor c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(TColor c) { return std::uint8_t((c >> 16) & 0xFF); }

// "#RRGGBB" as the layout tables write colours, e.g. ColorFromHex(0xA99C6B).
constexpr TColor ColorFromHex(std::uint32_t rrggbb) {
    return RGB(std::uint8_t(rrggbb >> 16), std::uint8_t(rrggbb >> 8), std::uint8_t(rrggbb));
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);

// Resolves a system colour through the application's current palette; an RGB
// value comes back unchanged (with any stray high byte cleared).
TColor ColorToRGB(TColor c);

// The colour as Qt paints it, a system colour resolved first.
QColor ToQColor(TColor c);

}  // namespace parumin
