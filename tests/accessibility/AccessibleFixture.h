#pragma once
// The drill window with Qt's accessibility on: what a screen reader sees of a control, and its
// press action, which is carried out when the event loop next turns.

#include <QAccessible>
#include <QCoreApplication>
#include <QTimerEvent>

#include "AccessibleEvents.h"
#include "WindowFixture.h"

namespace parumin::testing {

class AccessibleWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SeenEvents().clear();
    }
    void TearDown() override { SeenEvents().clear(); }

    static QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleInterface* Of(const char* name) const { return Of(Find(name)); }

    static QString Name(QAccessibleInterface* control) { return control->text(QAccessible::Name); }
    static QStringList Actions(QAccessibleInterface* control) {
        return control->actionInterface() ? control->actionInterface()->actionNames() : QStringList{};
    }

    // The standard press action, as a screen reader sends it; the posted press then runs.
    static void Press(QAccessibleInterface* control) {
        ASSERT_NE(control->actionInterface(), nullptr) << Name(control).toStdString();
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents();
    }
    void Press(const char* name) { Press(Of(name)); }

    // One second of the clock, through its timer, as the timer itself delivers it.
    void Tick() {
        QTimerEvent tick(form->Clock().timerId());
        QCoreApplication::sendEvent(&form->Clock(), &tick);
    }
};

}  // namespace parumin::testing
