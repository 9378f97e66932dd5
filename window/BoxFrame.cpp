#include "BoxFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace parumin {

namespace {

constexpr int kTitleBarHeight = 28;
constexpr int kCloseBoxSize = 20;
constexpr Qt::WindowStates kStatesNoBoxKeeps = Qt::WindowMaximized | Qt::WindowFullScreen;

// Whether the program's windows are on a Wayland compositor (Qt's wayland platform).
bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Undoes a maximised or full-screen state as soon as the box hears of it, and clears it before
// the box is shown again, so that a box always comes back at its own size.
//
// On Wayland the box's window must also answer a compositor that maximises it anyway with the
// size the compositor configured, never its own fixed size (that is a protocol error, and the
// program ends). So there its window takes any size from the compositor, and it is the undoing
// of the state that brings the box back to its own size, in the compositor's next configure.
class BoxStateGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* box = qobject_cast<QWidget*>(watched)) {
            if (event->type() == QEvent::Show && (box->windowState() & kStatesNoBoxKeeps))
                box->setWindowState(box->windowState() & ~kStatesNoBoxKeeps);
            // Undone on the next turn of the loop, once Qt has taken the state that it reports.
            if (event->type() == QEvent::WindowStateChange && (box->windowState() & kStatesNoBoxKeeps))
                QTimer::singleShot(0, box, [box] { box->setWindowState(box->windowState() & ~kStatesNoBoxKeeps); });
            // The box's window exists once the box is shown; a box that lays itself out fixes its
            // size only while it is shown, so the window is freed just before it is mapped.
            if (event->type() == QEvent::Show && OnWayland() && box->windowHandle() && !m_watchesWindow) {
                box->windowHandle()->installEventFilter(this);
                m_watchesWindow = true;
            }
        } else if (auto* window = qobject_cast<QWindow*>(watched); window && event->type() == QEvent::Show) {
            window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        }
        return false;
    }

private:
    bool m_watchesWindow = false;
};

// The close box of the box's own title bar: a cross, taking no keyboard focus, so that the
// box's keys stay on its buttons.
class CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        setAccessibleName(QStringLiteral("とじる"));
        resize(kCloseBoxSize, kCloseBoxSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse()) painter.fillRect(rect(), palette().color(QPalette::Midlight));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        const QRectF cross = QRectF(rect()).adjusted(6, 6, -6, -6);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
};

// A title bar drawn by the box itself: the box's title and a close box; dragging it moves the
// box through the compositor.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QDialog& box) : QWidget(&box), m_box(box) {
        setObjectName("BoxTitleBar");
        setFont(QApplication::font());
        m_close = new CloseBox(this);
        connect(m_close, &QAbstractButton::clicked, &box, &QWidget::close);
        box.installEventFilter(this);
        FitToBox();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize: FitToBox(); break;
            case QEvent::WindowTitleChange:
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate: update(); break;
            default: break;
        }
        return false;
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && m_box.windowHandle()) m_box.windowHandle()->startSystemMove();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool active = m_box.isActiveWindow();
        painter.fillRect(rect(), palette().color(active ? QPalette::Mid : QPalette::Midlight));
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(active ? QPalette::WindowText : QPalette::Dark));
        const QRect text = rect().adjusted(kTitleBarHeight, 0, -kTitleBarHeight, 0);
        painter.drawText(text, Qt::AlignCenter,
                         fontMetrics().elidedText(m_box.windowTitle(), Qt::ElideRight, text.width()));
    }

private:
    void FitToBox() {
        setGeometry(0, 0, m_box.width(), kTitleBarHeight);
        m_close->move(width() - kCloseBoxSize - (kTitleBarHeight - kCloseBoxSize) / 2,
                      (kTitleBarHeight - kCloseBoxSize) / 2);
        raise();
    }

    QDialog& m_box;
    CloseBox* m_close = nullptr;
};

// Makes room for the title bar at the top of the box: a box laid out by a layout gets a larger
// top margin; a box of fixed places has every child moved down and grows by the bar's height.
void MakeRoomAtTop(QDialog& box) {
    if (QLayout* layout = box.layout()) {
        QMargins margins = layout->contentsMargins();
        margins.setTop(margins.top() + kTitleBarHeight);
        layout->setContentsMargins(margins);
        return;
    }
    for (QObject* child : box.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            widget->move(widget->pos() + QPoint(0, kTitleBarHeight));
    if (box.minimumSize() == box.maximumSize()) box.setFixedSize(box.width(), box.height() + kTitleBarHeight);
}

}  // namespace

void DressAsBox(QDialog& box) {
    box.installEventFilter(new BoxStateGuard(&box));
    if (!OnWayland()) return;
    box.setWindowFlag(Qt::FramelessWindowHint);
    MakeRoomAtTop(box);
    new TitleBar(box);
}

}  // namespace parumin
