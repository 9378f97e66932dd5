#include "AccessibleForm.h"

#include <QPushButton>

#include "AccessibleButton.h"
#include "AccessibleWidgets.h"
#include "ColorButton.h"
#include "Widgets.h"

namespace parumin {

namespace {

constexpr const char* kVoicedProperty = "parumin_voiced";

bool HasVoice(const QWidget& window) { return window.property(kVoicedProperty).toBool(); }

// Qt asks once per class of the object's class chain, most derived first. Our controls
// declare no class of their own to Qt's meta-object system, so they are told apart here. The
// push buttons of a window with a voice are the program's own (a message box's are Qt's).
QAccessibleInterface* OwnInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    QWidget* widget = static_cast<QWidget*>(object);
    if (auto* key = dynamic_cast<TColorButton*>(widget)) return new TColorButtonAccessible(key);
    if (auto* image = dynamic_cast<TImage*>(widget)) return new TImageAccessible(image);
    if (auto* bar = dynamic_cast<TTrackBar*>(widget)) return new TTrackBarAccessible(bar);
    if (auto* list = qobject_cast<QListWidget*>(widget)) return new TListBoxAccessible(list);
    if (!HasVoice(*widget->window())) return nullptr;
    if (auto* button = qobject_cast<QPushButton*>(widget)) return new TPushButtonAccessible(button);
    if (widget->isWindow()) return new TFormAccessible(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(OwnInterface); }

void GiveVoiceTo(QWidget& window) { window.setProperty(kVoicedProperty, true); }

void Announce(QWidget& window, const QString& text) {
    if (!QAccessible::isActive() || text.isEmpty()) return;
    auto* form = dynamic_cast<TFormAccessible*>(QAccessible::queryAccessibleInterface(&window));
    if (!form) return;
    TVoiceAccessible* voice = form->Voice();
    voice->Say(text);
    // The new name first, for clients that keep names; then the showing that Orca speaks.
    QAccessibleEvent named(voice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(voice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

TFormAccessible::TFormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

TFormAccessible::~TFormAccessible() {
    if (m_voice) QAccessible::deleteAccessibleInterface(m_voice);
}

TVoiceAccessible* TFormAccessible::Voice() const {
    if (!m_voice) m_voice = QAccessible::registerAccessibleInterface(new TVoiceAccessible(widget()));
    return static_cast<TVoiceAccessible*>(QAccessible::accessibleInterface(m_voice));
}

// The voice comes after the window's widgets.
int TFormAccessible::childCount() const { return QAccessibleWidget::childCount() + 1; }

QAccessibleInterface* TFormAccessible::child(int index) const {
    return index == QAccessibleWidget::childCount() ? Voice() : QAccessibleWidget::child(index);
}

int TFormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (m_voice && child == QAccessible::accessibleInterface(m_voice)) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

QAccessible::State TVoiceAccessible::state() const {
    QAccessible::State state;
    state.invisible = m_text.isEmpty();
    state.readOnly = true;
    return state;
}

}  // namespace parumin
