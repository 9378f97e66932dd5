#pragma once
// The program's input rules: every way its keyboard, mouse and focus differ from Qt's defaults,
// in one object that start-up makes once, after the application and before any window.
//
// It watches every event on its way to a widget and decides, before the widget sees it:
//   the mouse     which control had the press, double-clicks, the releasing click and the other
//                 buttons' releases (PointerRules.h);
//   held keys     a held Return, Enter or Space is one press, at the control that had it
//                 (KeyPresses.h, X11Keyboard.h);
//   key releases  a key's release reaches only the control that had its press (KeyPresses.h);
//   focus         away from disabled, hidden and covered controls; Tab inside an open panel
//                 (FocusRules.h);
//   characters    the controls' accelerators (DialogChars.h);
//   commands      F10 opens the menu bar; Alt, Ctrl and Super chords type and press nothing
//                 (CommandKeys.h);
//   meanings      keys that another room gives a meaning of its own (a screen reader's short
//                 keys), asked first where a key arrives.
// The program's controls read no mouse or key event themselves: they get only what this hands
// them (TCustomControl's Pointer* and Key* steps).

#include <QObject>

#include "KeyPresses.h"
#include "PointerRules.h"

class QApplication;
class QKeyEvent;
class QWidget;

namespace parumin {

// Keys with a meaning of their own, which the rules ask first where a key event first arrives
// at a widget. True when the key has been used (or refused) and must go no further.
class TKeyMeanings {
public:
    virtual bool Use(QWidget& receiver, QKeyEvent& key) = 0;

protected:
    ~TKeyMeanings() = default;
};

class TInputRules : public QObject {
public:
    explicit TInputRules(QApplication& application);
    ~TInputRules() override;

    // The keys' own meanings, which must outlive the rules.
    void GiveKeysMeaning(TKeyMeanings& meanings) { m_meanings = &meanings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Key(QObject* watched, QKeyEvent& key);
    void FocusMayBeLost(QWidget& widget);

    QApplication& m_application;
    THeldKeys m_heldKeys;
    TKeyOwners m_keyOwners;
    TPointerRules m_pointer;
    TKeyMeanings* m_meanings = nullptr;
};

}  // namespace parumin
