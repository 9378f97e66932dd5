#include "FormVoice.h"

#include <QEvent>
#include <QWidget>
#include <utility>

#include "AccessibleForm.h"

namespace parumin {

FormVoice::FormVoice(QWidget& form, const DrillEngine& engine) : QObject(&form), m_form(form), m_engine(engine) {
    GiveVoiceTo(form);
    form.installEventFilter(this);
}

// The voice declares no class to Qt's meta-object system, so Qt's own search cannot tell it
// from any other child.
FormVoice* FormVoice::Of(const QWidget& window) {
    for (QObject* child : window.children())
        if (auto* voice = dynamic_cast<FormVoice*>(child)) return voice;
    return nullptr;
}

void FormVoice::Tell(const DrillNews& news) { Say(m_announcer.Next(m_engine.State(), m_engine.Screen(), news)); }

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
    Announce(m_form, QString::fromStdString(sentence));
}

bool FormVoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_form && event->type() == QEvent::WindowActivate && !m_untold.empty())
        Announce(m_form, QString::fromStdString(std::exchange(m_untold, {})));
    return false;
}

}  // namespace parumin
