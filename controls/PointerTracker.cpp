#include "PointerTracker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include "CustomControl.h"

namespace parumin {

namespace {

struct Press {
    QPointer<QWidget> target;
    QEvent::Type type = QEvent::None;
    Qt::MouseButton button = Qt::NoButton;
    quint64 time = 0;
    QPoint global;
    bool secondOfDouble = false;
};

// The last two presses anywhere in the program, newest last.
Press g_previous;
Press g_current;
quint64 g_lastReleaseForwarded = ~quint64(0);

class PointerFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !event->spontaneous()) return false;
        // Qt hands a widget the second of two quick presses as a double-click event alone.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            Record(widget, static_cast<QMouseEvent&>(*event));
        if (event->type() == QEvent::MouseButtonRelease) Forward(widget, static_cast<QMouseEvent&>(*event));
        return false;
    }

private:
    // A press is seen again at every parent it goes up to; it is recorded once, where it
    // first arrives.
    static void Record(QWidget* widget, const QMouseEvent& press) {
        if (g_current.target && press.type() == g_current.type && press.timestamp() == g_current.time &&
            press.button() == g_current.button)
            return;
        g_previous = g_current;
        g_current = Press{widget, press.type(), press.button(), press.timestamp(), press.globalPosition().toPoint()};
    }

    // Qt has grabbed the mouse for the widget that had the press; the control under the
    // pointer gets the release of a button other than the left one as well.
    static void Forward(QWidget* receiver, const QMouseEvent& release) {
        if (release.button() == Qt::LeftButton || (release.buttons() & Qt::LeftButton)) return;
        if (release.timestamp() == g_lastReleaseForwarded) return;
        g_lastReleaseForwarded = release.timestamp();
        const QPoint global = release.globalPosition().toPoint();
        auto* under = dynamic_cast<TCustomControl*>(QApplication::widgetAt(global));
        if (!under || under == receiver || !under->isEnabled()) return;
        under->UncapturedMouseUp(release.button(), release.modifiers(), under->mapFromGlobal(global));
    }
};

}  // namespace

void TPointerTracker::Install() {
    static PointerFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new PointerFilter(qApp);
    qApp->installEventFilter(filter);
}

bool TPointerTracker::IsSecondPressOfDoubleClick(const QWidget* control, const QMouseEvent& press) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint moved = press.globalPosition().toPoint() - g_previous.global;
    const int distance = hints->mouseDoubleClickDistance();
    const bool second = g_current.time == press.timestamp() && g_previous.target == control &&
                        !g_previous.secondOfDouble && g_previous.button == press.button() &&
                        press.timestamp() - g_previous.time <= quint64(hints->mouseDoubleClickInterval()) &&
                        std::abs(moved.x()) <= distance && std::abs(moved.y()) <= distance;
    if (second) g_current.secondOfDouble = true;
    return second;
}

}  // namespace parumin
