#include "CustomControl.h"

#include <QAccessible>
#include <QFocusEvent>

namespace parumin {

TCustomControl::TCustomControl(QWidget* parent) : QWidget(parent) { setFont(FFont.ToQFont()); }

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
        DoExit();
    }
}

void TCustomControl::PointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at,
                                    bool secondOfDouble) {
    if (secondOfDouble) DblClick();
    MouseDown(button, shift, at.x(), at.y());
}

void TCustomControl::PointerReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at, bool clicks) {
    if (clicks) Click();
    MouseUp(button, shift, at.x(), at.y());
}

bool TCustomControl::KeyPressed(int key, Qt::KeyboardModifiers shift) {
    const int pressed = key;
    KeyDown(key, shift);
    return KeepsKey(pressed, true);
}

bool TCustomControl::KeyReleased(int key, Qt::KeyboardModifiers shift) {
    const int released = key;
    KeyUp(key, shift);
    return KeepsKey(released, false);
}

}  // namespace parumin
