#pragma once
// A monkey at the drill window: a long stream of random events from one seed, as a small
// child gives them: clicks on any control (enabled or not, pictures and bars included),
// right and double clicks and drags, menu items, list selections, clock ticks, Enter, Space,
// Tab, arrows and Alt+letter, typing into the name box, now and then closing the program
// and starting it again. Boxes are answered as they come (and a tick may arrive while an
// error box is open, as it does during a run). After every event the drill's invariants and
// the window's mirror are checked.
//
// Events go straight to the widget under the pointer with QApplication::sendEvent, and the
// event loop runs only while the drill's clock stands, so no real tick ever comes: ticks come
// only from the monkey. The same seed
// gives the same stream of events; the problems themselves are drawn from the time of day,
// as in the game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FormLookup.h"
#include "Invariants.h"
#include "Unit1.h"

class QWidget;

namespace parumin {
class TAboutBox;
}

namespace parumin::testing {

struct MonkeyReport {
    long events = 0;
    long wins = 0;  // goal messages followed by the win
    long timeOuts = 0;
    long errorBoxes = 0;
    long restarts = 0;                 // the program closed and started again
    std::vector<std::string> failure;  // what broke, and the events that led to it; empty when none
};

class Monkey {
public:
    Monkey(std::uint64_t seed, std::filesystem::path settingsFile);
    ~Monkey();

    MonkeyReport Run(long events);

private:
    struct MenuEntry;

    void Open();
    void EditSettingsFile();
    void CloseAndStartAgain(bool byMenu);
    void OneEvent();
    void BeginEvent();
    void Flush();
    void Check(const std::string& event, const DrillSnapshot& before);

    // The events.
    void RandomEvent();
    void ClickControl(bool enabledOnly);
    void MashDigits();
    void OtherMouse();
    void HelpfulClick();
    void Tick();
    void Menu();
    void Key();
    void TypeName();
    void ChooseFromList();

    // Delivery.
    void Click(QWidget* target, QPoint local);
    void Press(QWidget* hit, QPoint local, Qt::MouseButton button, bool doubleClick);
    void Release(QWidget* hit, QPoint local, Qt::MouseButton button);
    void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    QWidget* KeyTarget() const;
    std::vector<QWidget*> ClickTargets() const;
    // The window's About box, once the menu has made it.
    TAboutBox* AboutBox() const;

    void Answer(MessageKind kind, const std::string& text);
    void Note(std::string text);
    std::uint64_t Draw(std::uint64_t n) { return m_draws[m_nextDraw++ % kDrawsPerEvent] % n; }

    static constexpr int kDrawsPerEvent = 8;

    std::mt19937_64 m_random;
    std::uint64_t m_draws[kDrawsPerEvent] = {};
    int m_nextDraw = 0;

    // How the child plays for a while: any event at all; answering right; pressing digits
    // over and over; or hardly at all, while the clock runs.
    enum class Persona { Random, Helpful, Masher, Dawdler };
    Persona m_persona = Persona::Random;

    std::filesystem::path m_settingsFile;
    std::unique_ptr<TForm1> m_form;
    std::vector<MenuEntry> m_menu;
    bool m_closed = false;

    // What the current event did: the state before it, the scoring operations it ran and
    // the boxes it showed.
    DrillSnapshot m_before;
    std::vector<PointsAction> m_actions;
    std::vector<std::string> m_shown;
    std::int64_t m_nestedChange = 0;  // Points moved by ticks inside error boxes
    std::vector<std::string> m_nestedBroken;
    int m_boxDepth = 0;

    std::vector<std::string> m_recent;  // the last events, for the report
    MonkeyReport m_report;
    std::string m_event;
};

}  // namespace parumin::testing
