#pragma once
// Fonts that cost what the first frame shows. Reading the desktop's whole font configuration
// (every alias file and every face of the system) costs more than the rest of the start; the
// first frame needs only the program's face, the menu bar's font and the desktop's rendering
// rules. So the program starts on a configuration of just those, and takes the desktop's whole
// one, with its fallback faces for characters the program's face lacks, once the first frame
// is painted.

#include <QString>
#include <QStringList>

class QWidget;

namespace parumin {

// Makes the first frame's configuration the current one: the desktop's main file and its
// rendering, user and font-selection rules, with only the faces of `families`. Returns false,
// and leaves the desktop's configuration to load as usual, when that cannot stand in for it:
// a main file of another shape, or a family with no installed face (a generic name such as
// "Sans Serif" needs the desktop's aliases).
bool UseFirstFrameFonts(const QStringList& families);

// The families the first frame asks for: the program's face, which the menu bar shows too.
QStringList FirstFrameFamilies();

// Whether the current configuration draws every character of `text` from `family`.
bool FamilyCovers(const QString& family, const QString& text);

// The desktop's whole configuration from now on; Qt lists its faces again and makes its font
// engines afresh. `window`'s controls lay their texts out again. Does nothing the second time.
void UseDesktopFonts(QWidget* window = nullptr);

// Calls UseDesktopFonts once `window` has painted its first frame, or at once when a text of
// the window has a character the program's face lacks.
void UseDesktopFontsAfterFirstFrame(QWidget& window);

}  // namespace parumin
