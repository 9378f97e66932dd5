#include "FormVoice.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "AccessibleForm.h"

namespace parumin {

namespace {

// A voice's pace, roughly: a short pause, then a fifth of a second a character (espeak-ng's
// Japanese voice at its usual rate takes 0.18 s).
qint64 SayingMilliseconds(const QString& sentence) { return 600 + 200 * sentence.size(); }

}  // namespace

FormVoice::FormVoice(QWidget& form, const DrillEngine& engine) : QObject(&form), m_form(form), m_engine(engine) {
    GiveVoiceTo(form);
    form.installEventFilter(this);
    m_clockWhenQuiet.setSingleShot(true);
    connect(&m_clockWhenQuiet, &QTimer::timeout, this, [this] { TellTheClockWhenQuiet(); });
}

// The voice declares no class to Qt's meta-object system, so Qt's own search cannot tell it
// from any other child.
FormVoice* FormVoice::Of(const QWidget& window) {
    for (QObject* child : window.children())
        if (auto* voice = dynamic_cast<FormVoice*>(child)) return voice;
    return nullptr;
}

void FormVoice::Tell(const DrillNews& news) {
    Say(m_announcer.Next(m_engine.State(), m_engine.Screen(), news));
    if (!ClockSentence(m_engine.State(), m_engine.Screen(), news).empty()) TellTheClockWhenQuiet();
}

qint64 FormVoice::QuietInMilliseconds() const {
    return m_sinceSaid.isValid() ? std::max<qint64>(0, m_sayingMilliseconds - m_sinceSaid.elapsed()) : 0;
}

void FormVoice::TellTheClockWhenQuiet() {
    if (const qint64 wait = QuietInMilliseconds(); wait > 0) return m_clockWhenQuiet.start(static_cast<int>(wait));
    if (m_engine.Screen().ClockRunning) Say(TimeLeftSentence(m_engine.State()));
}

void FormVoice::SayWhereAmI() {
    std::string sentence = WhereAmISentence(m_engine.State(), m_engine.Screen());
    if (!m_lastMessage.empty()) sentence += "。メッセージ " + FullWidthDigits(m_lastMessage);
    Say(sentence);
}

void FormVoice::Say(const std::string& sentence) {
    if (sentence.empty()) return;
    if (!m_form.isVisible()) {
        m_untold += (m_untold.empty() ? "" : "、") + sentence;
        return;
    }
    const QString text = QString::fromStdString(sentence);
    Announce(m_form, text);
    m_sinceSaid.start();
    m_sayingMilliseconds = SayingMilliseconds(text);
}

bool FormVoice::eventFilter(QObject* watched, QEvent* event) {
    // Once the activation is done: the screen reader says the window and the focused control
    // first, and a later announcement stops neither half way.
    if (watched == &m_form && event->type() == QEvent::WindowActivate && !m_untold.empty())
        QTimer::singleShot(0, this, [this] { Say(std::exchange(m_untold, {})); });
    return false;
}

}  // namespace parumin
