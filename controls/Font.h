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

// The family to ask Qt for: the first installed face that QFont::substitutes() gives for
// `name`, or `name` itself. Asking for the face by its own name spares Qt the fallback
// lists of a family that is not installed.
QString InstalledFamily(const std::string& name);

struct TFont {
    std::string Name = DefaultFontName;
    int Height = 12;  // character height in pixels
    bool Bold = false;
    TColor Color = clWindowText;

    QFont ToQFont() const;
    bool operator==(const TFont&) const = default;
};

}  // namespace parumin
