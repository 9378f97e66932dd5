#pragma once
// The drill window's voice: after each operation it tells a screen reader what the operation
// changed (the engine's news, DrillNews.h) in the game's own words (Speech.h), wherever the
// focus is; it keeps the last message shown, and says where the race stands when the child
// asks (the where-am-I key, ShortKeys.h). It changes nothing that a seeing child sees.
//
// A screen reader says the latest announcement and stops the one before, and of two that come
// before it looks it reads only the last: so the time left, which no key of the child's asked
// for, never cuts what the child is hearing. It is told after the news of the child's next key,
// or alone once what was said before has been heard out (an estimate of a voice's pace) and the
// voice has been quiet a moment; either way as it stands then.
//
// It lives as a child object of its window, which is how the window's accessible interface and
// the short keys find it; the window needs nothing of them.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

#include "DrillEngine.h"
#include "Speech.h"

class QWidget;

namespace parumin {

class FormVoice : public QObject {
public:
    FormVoice(QWidget& form, const DrillEngine& engine);

    // The voice of `window`, or null for a window that has none.
    static FormVoice* Of(const QWidget& window);

    // Tells what the news and the screen have that the child has not yet been told. News that
    // comes before the window has first been shown is told once it is active.
    void Tell(const DrillNews& news);
    // A message box with `text` is about to show: the last message, said again on asking.
    void MessageShown(const std::string& text) { m_lastMessage = text; }
    // Where the race stands, in one sentence, followed by the last message.
    void SayWhereAmI();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Say(const std::string& sentence);
    // Tells the time left once the voice has been quiet a moment, if it is still untold.
    void TellTheClockWhenQuiet();
    // "のこり 20びょう" while the race runs, else ""; the time left is then told.
    std::string TakeTheClock();
    // How long the voice has been quiet (below zero while it is still speaking).
    qint64 QuietForMilliseconds() const;

    QWidget& m_form;
    const DrillEngine& m_engine;
    Announcer m_announcer;
    std::string m_lastMessage;
    std::string m_untold;  // said before the window was first active
    QElapsedTimer m_sinceSaid;
    qint64 m_sayingMilliseconds = 0;  // how long the last announcement takes to be said
    QTimer m_clockWhenQuiet;
    bool m_clockUntold = false;  // the clock reached a moment that has not been told
};

}  // namespace parumin
