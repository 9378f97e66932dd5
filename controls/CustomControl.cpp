#include "CustomControl.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace parumin {

TCustomControl::TCustomControl(QWidget* parent)
    : QWidget(parent)
{
    setFont(FFont.ToQFont());
}

void TCustomControl::SetCaption(const std::string& caption)
{
    if (caption == FCaption)
        return;
    FCaption = caption;
    TextChanged();
}

void TCustomControl::SetFont(const TFont& font)
{
    FFont = font;
    setFont(font.ToQFont());
    FontChanged();
}

void TCustomControl::SetTabStop(bool tabStop)
{
    // A press with the mouse never moves the focus; only Tab (or the program) does.
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::Click()
{
    if (OnClick)
        OnClick();
}

bool TCustomControl::DialogChar(char32_t)
{
    return false;
}

void TCustomControl::DoEnter()
{
    if (OnEnter)
        OnEnter();
}

void TCustomControl::DoExit()
{
    if (OnExit)
        OnExit();
}

void TCustomControl::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyDown)
        OnKeyDown(key, shift);
}

void TCustomControl::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    if (OnKeyUp)
        OnKeyUp(key, shift);
}

void TCustomControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(button, shift, x, y);
}

void TCustomControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(button, shift, x, y);
}

void TCustomControl::DblClick()
{
    if (OnDblClick)
        OnDblClick();
}

void TCustomControl::changeEvent(QEvent* event)
{
    // Qt has already moved the focus away from a widget being disabled.
    if (event->type() == QEvent::EnabledChange)
        EnabledChanged();
    QWidget::changeEvent(event);
}

void TCustomControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!FEntered) {
        FEntered = true;
        DoEnter();
    }
}

void TCustomControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Another window or a menu taking the keyboard leaves this control the
    // form's focused one; it has not been exited.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        && window()->focusWidget() == this)
        return;
    if (FEntered) {
        FEntered = false;
        DoExit();
    }
}

void TCustomControl::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    KeyDown(key, event->modifiers());
    // The key goes on up to the form, whose dialog-character filter offers a
    // typed character to the controls' accelerators.
    event->ignore();
}

void TCustomControl::keyReleaseEvent(QKeyEvent* event)
{
    // X11 reports auto-repeat as release/press pairs; only the last release
    // is the key really coming up.
    if (event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    int key = event->key();
    KeyUp(key, event->modifiers());
    event->ignore();
}

void TCustomControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FClicked = true;
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TCustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click: no mark, so its release does not click.
    if (event->button() == Qt::LeftButton) {
        FClicked = false;
        DblClick();
    }
    const QPoint p = event->position().toPoint();
    MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Only the left button captures the mouse. Qt grabs for every button, so
    // a release of another button off the control is dropped here, as it
    // would never have reached an uncaptured control.
    if (event->button() != Qt::LeftButton && !rect().contains(p))
        return;
    if (event->button() == Qt::LeftButton && FClicked) {
        FClicked = false;
        if (rect().contains(p))
            Click();
    }
    MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

} // namespace parumin
