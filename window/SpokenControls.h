#pragma once
// What a screen reader says of the drill window's controls beyond their captions: the spoken
// names of the controls whose caption is a sign or a picture, the short keys of a race's
// actions (ShortKeys.h), and the names and descriptions that follow the labels beside them.

#include "DrillState.h"
#include "Form1Controls.h"

namespace parumin {

// Gives the controls made so far their spoken names and short keys, which never change.
void NameSpokenControls(const Form1Controls& controls);
// Names and describes the controls from the labels beside them, as they read now.
void MirrorSpokenNames(const Form1Controls& controls, const TDrillState& state);

}  // namespace parumin
