#include "InputRules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "CommandKeys.h"
#include "CustomControl.h"
#include "DialogChars.h"
#include "FocusRules.h"
#include "X11Keyboard.h"

namespace parumin {

namespace {

// Where a key event first arrives among the widgets: the keyboard grabber, an open popup, the
// focused widget, or the window when nothing in it has the focus. It then goes up to each parent.
bool FirstArrival(const QWidget& widget) {
    if (const QWidget* grabber = QWidget::keyboardGrabber()) return grabber == &widget;
    if (const QWidget* popup = QApplication::activePopupWidget())
        return (popup->focusWidget() ? popup->focusWidget() : popup) == &widget;
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused == &widget : widget.isWindow();
}

// Tab and Shift+Tab move the focus: Qt uses them before a control would see them.
bool IsFocusKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool IsMouseButtonEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

}  // namespace

TInputRules::TInputRules(QApplication& application) : m_application(application), m_heldKeys(X11KeysDownNow()) {
    ReportHeldKeysAsRepeatedPresses();
    connect(&application, &QGuiApplication::focusWindowChanged, this, [this] { m_heldKeys.KeyboardMoved(); });
    application.installEventFilter(this);
}

TInputRules::~TInputRules() { m_application.removeEventFilter(this); }

bool TInputRules::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) return Key(watched, static_cast<QKeyEvent&>(*event));
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (IsMouseButtonEvent(type)) return m_pointer.Deliver(*widget, static_cast<QMouseEvent&>(*event));
    switch (type) {
        case QEvent::FocusOut: {
            // Another window or a menu taking the keyboard leaves the control the window's
            // focused one; its pressed keys are still its own.
            const auto reason = static_cast<QFocusEvent&>(*event).reason();
            const bool keeps = (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
                               widget->window()->focusWidget() == widget;
            if (auto* control = dynamic_cast<TCustomControl*>(widget); control && !keeps) m_keyOwners.Forget(*control);
            break;
        }
        // Qt moves the focus of a control hidden while its window is inactive only when the
        // window is activated again, and then to the next control in the chain; and a panel
        // shown over the focused control does not move it at all.
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::EnabledChange:
            if (!widget->isWindow()) FocusMayBeLost(*widget);
            break;
        default: break;
    }
    return false;
}

bool TInputRules::Key(QObject* watched, QKeyEvent& key) {
    if (auto* window = qobject_cast<QWindow*>(watched)) return key.spontaneous() && !m_heldKeys.Passes(*window, key);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (m_meanings && FirstArrival(*widget) && m_meanings->Use(*widget, key)) return true;
    if (OfferDialogChar(watched, key)) return true;
    auto* control = dynamic_cast<TCustomControl*>(widget);
    if (control || FirstArrival(*widget)) {
        if (UseAsCommand(watched, key)) return true;
        if (key.type() == QEvent::KeyPress && TabWithinOpenPanel(*widget->window(), key)) return true;
    }
    if (!control || IsFocusKey(key)) return false;
    if (!KeyboardReaches(*control)) {
        GiveUpLostFocus(*control->window());
        return true;
    }
    if (!m_keyOwners.Deliver(*control, key)) return false;
    key.accept();
    return true;
}

void TInputRules::FocusMayBeLost(QWidget& widget) {
    // A window being hidden hides its controls with it: nothing to move.
    QWidget* window = widget.window();
    if (window && window->isVisible() && window->focusWidget() && window->focusWidget() != window)
        GiveUpLostFocus(*window);
}

}  // namespace parumin
