#include "AccessibleEvents.h"

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <private/qguiapplication_p.h>

namespace parumin::testing {

namespace {

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (!source) return;
    SeenEvents().push_back({event->type(), source, event->object(), source->role(), source->text(QAccessible::Name)});
}

}  // namespace

void StartRecordingAccessibleEvents() {
    // Qt switches accessibility on only when an assistive technology is there; the offscreen
    // platform has none, so the test does what a bridge would.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Record);
}

std::vector<SeenEvent>& SeenEvents() {
    static std::vector<SeenEvent> events;
    return events;
}

std::vector<QString> Announcements() {
    std::vector<QString> said;
    for (const SeenEvent& event : SeenEvents())
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            said.push_back(event.name);
    return said;
}

const SeenEvent* LastFocus() {
    const std::vector<SeenEvent>& events = SeenEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->type == QAccessible::Focus) return &*it;
    return nullptr;
}

}  // namespace parumin::testing
