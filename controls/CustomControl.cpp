#include "CustomControl.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include "KeyTracker.h"
#include "PointerTracker.h"

namespace parumin {

TCustomControl::TCustomControl(QWidget* parent) : QWidget(parent) {
    setFont(FFont.ToQFont());
    TPointerTracker::Install();
    TKeyTracker::Install();
}

void TCustomControl::SetCaption(const std::string& caption) {
    if (caption == FCaption) return;
    FCaption = caption;
    TextChanged();
    // A screen reader speaks the caption as the control's name.
    if (QAccessible::isActive()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void TCustomControl::SetFont(const TFont& font) {
    FFont = font;
    setFont(font.ToQFont());
    FontChanged();
}

void TCustomControl::SetTabStop(bool tabStop) {
    // A press with the mouse never moves the focus; only Tab (or the program) does.
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::Click() {
    if (OnClick) OnClick();
}

bool TCustomControl::DialogChar(char32_t) { return false; }

void TCustomControl::DoEnter() {
    if (OnEnter) OnEnter();
}

void TCustomControl::DoExit() {
    if (OnExit) OnExit();
}

void TCustomControl::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (OnKeyDown) OnKeyDown(key, shift);
}

void TCustomControl::KeyUp(int& key, Qt::KeyboardModifiers shift) {
    if (OnKeyUp) OnKeyUp(key, shift);
}

void TCustomControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TCustomControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

void TCustomControl::DblClick() {
    if (OnDblClick) OnDblClick();
}

void TCustomControl::FollowFormFocus() {
    if (FEntered && window()->focusWidget() != this) {
        FEntered = false;
        FKeysPressedHere.clear();
        DoExit();
    }
}

void TCustomControl::changeEvent(QEvent* event) {
    // Qt has already moved the focus away from a widget being disabled: the control gives
    // it up first, then reacts to its new state.
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) FollowFormFocus();
        EnabledChanged();
    }
    if (event->type() == QEvent::ActivationChange) FollowFormFocus();
    QWidget::changeEvent(event);
}

void TCustomControl::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    FollowFormFocus();
}

void TCustomControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!FEntered) {
        FEntered = true;
        DoEnter();
    }
}

void TCustomControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Another window or a menu taking the keyboard leaves this control the
    // form's focused one; it has not been exited.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && window()->focusWidget() == this)
        return;
    if (FEntered) {
        FEntered = false;
        FKeysPressedHere.clear();
        DoExit();
    }
}

void TCustomControl::keyPressEvent(QKeyEvent* event) {
    // A press of a key already held here is its repeat, however the platform flags it: the
    // press step runs again, and only the key's one real release clicks.
    FKeysPressedHere.insert(event->key());
    int key = event->key();
    KeyDown(key, event->modifiers());
    // The key goes on up to the form, whose dialog-character filter offers a
    // typed character to the controls' accelerators.
    event->ignore();
}

void TCustomControl::keyReleaseEvent(QKeyEvent* event) {
    // Some platforms report a held key's repeat as release/press pairs; only the last release
    // is the key really coming up. (On X11 the window asks for repeated presses alone, since
    // Qt can tell a made-up release only by the timing of the next press.)
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    // A key pressed while another window or control had the focus comes up here without
    // its press: the release is not this control's, so it clicks nothing.
    if (FKeysPressedHere.erase(event->key()) == 0) {
        event->ignore();
        return;
    }
    int key = event->key();
    KeyUp(key, event->modifiers());
    event->ignore();
}

// Qt delivers the second of two quick presses in the window as a double-click event instead
// of a press, whichever controls they were on; both come here, and the platform's rules decide.
void TCustomControl::Press(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The second press of a double-click is not marked, so its release does not click.
        const bool second = TPointerTracker::IsSecondPressOfDoubleClick(this, *event);
        FClicked = !second;
        if (second) DblClick();
    }
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TCustomControl::mousePressEvent(QMouseEvent* event) { Press(event); }

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event) { Press(event); }

void TCustomControl::UncapturedMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at) {
    MouseUp(button, shift, at.x(), at.y());
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Only the left button captures the mouse. Qt grabs for every button, so
    // a release of another button off the control is dropped here; the
    // pointer tracker hands it to the control under the pointer instead.
    if (event->button() != Qt::LeftButton && !rect().contains(p)) return;
    if (event->button() == Qt::LeftButton && FClicked) {
        FClicked = false;
        if (rect().contains(p)) Click();
    }
    MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

}  // namespace parumin
