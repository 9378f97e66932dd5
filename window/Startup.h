#pragma once
// What every window of the program needs before it is made.

namespace parumin {

// The program names its font "ＭＳ Ｐゴシック"; IPAPGothic has the same glyph widths, so the
// pixel layout of the windows holds.
void InstallFontSubstitution();

}  // namespace parumin

// Makes the pictures compiled into the window library available under ":/pictures".
void InitPictureResources();

namespace parumin {

}  // namespace parumin
