#pragma once
// A control's font as the layout tables give it: family, character height in
// pixels, weight and colour.

#include "Color.h"

#include <QFont>
#include <string>

namespace parumin {

// The family every control of the program uses; the program maps it to a
// metric-compatible installed face with QFont::insertSubstitution.
inline constexpr const char* DefaultFontName = "ＭＳ Ｐゴシック";

struct TFont {
    std::string Name = DefaultFontName;
    int Height = 12; // character height in pixels
    bool Bold = false;
    TColor Color = clWindowText;

    QFont ToQFont() const;
    bool operator==(const TFont&) const = default;
};

} // namespace parumin
