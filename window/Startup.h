#pragma once
// What every window of the program needs before it is made.

namespace parumin {

// The program names its font "ＭＳ Ｐゴシック"; IPAPGothic has the same glyph widths, so the
// pixel layout of the windows holds.
void InstallFontSubstitution();

// Loads Qt's own Japanese texts.
void InstallQtTranslations();

// Sets up the application object as the program runs it: the font substitution, Qt's Japanese
// texts, the program's face as the application font, and windows that keep the program alive
// until the drill window has closed. No application display name is set: Qt would append it to every window title
// that differs from it ("バージョンじょうほう — ぱるみん").
void ConfigureApplication();

}  // namespace parumin
