#pragma once
// What a screen reader would be told, recorded in the test: Qt's accessibility is switched on
// for the offscreen platform and every event goes to this log instead of a bridge.

#include <QAccessible>
#include <QString>
#include <vector>

namespace parumin::testing {

struct SeenEvent {
    QAccessible::Event type;
    QAccessibleInterface* source;  // may be gone by the time the test looks
    QObject* object;
    QAccessible::Role role;
    QString name;  // as it stood when the event was sent
};

// Switches accessibility on and starts the log; the program's main calls it once.
void StartRecordingAccessibleEvents();
std::vector<SeenEvent>& SeenEvents();

// The names of the notifications shown (the announcements), oldest first.
std::vector<QString> Announcements();
// The last focus event, or nullptr.
const SeenEvent* LastFocus();

}  // namespace parumin::testing
