#pragma once
// A screen reader's short keys. While assistive technology is active, each action of a race has
// one plain key that works from anywhere in the window but the name box: the digits for the
// digit keys, and letters that the screen reader leaves to the program for the others
// (docs/ACCESSIBILITY.md lists them). A short key presses its control along the path of a
// click (AccessiblePress.h): nothing happens where a click could not land. The where-am-I key
// has the window's voice say where the child is. While a message box is up, a short key does
// nothing, to the box or below it: only the box's own keys close it.
//
// Without assistive technology none of this exists: a typed digit enters nothing.
//
// Each control's key is published as the key binding of its press action, where a screen
// reader reads it (and says it after the control's name).

#include <QChar>
#include <QStringList>

#include "InputRules.h"

class QKeyEvent;
class QWidget;

namespace parumin {

inline constexpr QChar kWhereAmIKey = u'W';

// Gives `control` its short key: a digit or an upper-case letter.
void GiveShortKey(QWidget& control, QChar key);
// The control's short key, or a null QChar.
QChar ShortKeyOf(const QWidget& control);
// The key bindings of the control's press action as a screen reader reads them: one string,
// "<mnemonic>;<key sequence>;<accelerator>", with the short key as the accelerator; none when
// the control has no short key.
QStringList PressKeyBindings(const QWidget& control);

// The short keys' meaning, given to the input rules at start-up.
class TShortKeys final : public TKeyMeanings {
public:
    bool Use(QWidget& receiver, QKeyEvent& key) override;
};

}  // namespace parumin
