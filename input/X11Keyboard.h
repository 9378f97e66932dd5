#pragma once
// What the input rules ask of an X11 desktop's keyboard (Qt's xcb platform). On any other
// platform, or where the X server cannot answer, each does nothing and says so.

#include <QtGlobal>
#include <functional>

namespace parumin {

// Asks the X server to report a held key as repeated presses and one release when it comes
// up, instead of a made-up release before every repeat, which Qt can only tell from a real one
// by the timing of the next event (and misses when the server is busy).
void ReportHeldKeysAsRepeatedPresses();

// Whether the key of an X key code is down at this moment; empty when there is no X server to
// ask.
std::function<bool(quint32 keyCode)> X11KeysDownNow();

}  // namespace parumin
