#pragma once
// A window with a voice (FormVoice.h) as a screen reader meets it: a frame named by its title,
// whose children are its controls and one object that is no widget, the voice's notification. Qt 6.4 has no
// announcement event; what the child must hear becomes the voice's name, and the voice, a
// notification, is shown again, which Orca speaks wherever the focus is (docs/ACCESSIBILITY.md).

#include "AccessibleWidgets.h"

namespace parumin {

// Gives the program's own widgets their accessible interfaces (their roles, names and press
// actions). Call it before the first of them is made: Qt keeps an interface once it has one.
void InstallAccessibleInterfaces();

// Makes `window` a window with a voice: a frame with a notification, whose push buttons have
// the program's own interfaces. Call it before anything asks for the window's interface.
void GiveVoiceTo(QWidget& window);

// Tells a screen reader `text` through the notification of `window`. Nothing happens while no
// assistive technology is listening.
void Announce(QWidget& window, const QString& text);

class TVoiceAccessible;

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget* form);
    ~TFormAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The notification that speaks for the window; made when first asked for.
    TVoiceAccessible* Voice() const;

private:
    mutable QAccessible::Id m_voice = 0;
};

class TVoiceAccessible : public TLeafAccessible {
public:
    explicit TVoiceAccessible(QWidget* form) : TLeafAccessible(form) {}
    void Say(const QString& text) { m_text = text; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QString m_text;  // the last thing said
};

}  // namespace parumin
