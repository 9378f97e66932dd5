#pragma once
// A control's spoken name and description. Qt tells a screen reader of every change of either,
// so one that has not changed is not set again.

#include <QString>
#include <QWidget>

namespace parumin {

inline void SetSpokenName(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name) widget->setAccessibleName(name);
}

inline void SetSpokenDescription(QWidget* widget, const QString& description) {
    if (widget && widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace parumin
