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

// How long the voice stays quiet before the time left is told alone: a child who presses a key
// meanwhile hears it after that key's news, in the same breath. It is long, because the screen
// reader says more than the voice's words (the role, in English "notification" letter by letter
// in a Japanese voice), and the child needs a moment after it.
constexpr qint64 kClockGraceMilliseconds = 5000;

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
    const TDrillState& state = m_engine.State();
    if (!ClockSentence(state, m_engine.Screen(), news).empty()) m_clockUntold = true;
    std::string sentence = m_announcer.Next(state, m_engine.Screen(), news);
    if (!sentence.empty() && m_clockUntold)
        if (const std::string clock = TakeTheClock(); !clock.empty()) sentence += "、" + clock;
    Say(sentence);
    if (m_clockUntold) TellTheClockWhenQuiet();
}

std::string FormVoice::TakeTheClock() {
    m_clockUntold = false;
    m_clockWhenQuiet.stop();
    return m_engine.Screen().ClockRunning ? TimeLeftSentence(m_engine.State()) : std::string();
}

qint64 FormVoice::QuietForMilliseconds() const {
    return m_sinceSaid.isValid() ? m_sinceSaid.elapsed() - m_sayingMilliseconds : kClockGraceMilliseconds;
}

void FormVoice::TellTheClockWhenQuiet() {
    if (!m_clockUntold) return;
    if (const qint64 wait = kClockGraceMilliseconds - QuietForMilliseconds(); wait > 0)
        return m_clockWhenQuiet.start(static_cast<int>(wait));
    Say(TakeTheClock());
}

void FormVoice::SayWhereAmI() {
    TakeTheClock();  // the time left is part of it
    std::string sentence = WhereAmISentence(m_engine.State(), m_engine.Screen());
    if (!m_lastMessage.empty()) sentence += "。メッセージ " + SpokenNumbers(m_lastMessage);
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
