#pragma once
// A monkey at the drill window: a long stream of random events from one seed, as a small child
// gives them, delivered the way the window system delivers them: QTest's mouse and key events
// on the windows themselves (the drill window, its menus, the About box), so that Qt's mouse
// grab, double-click detection, focus rules and the program's application filters all take
// part. Clicks anywhere (on enabled controls or not, pictures and bars included), right and
// double clicks, quick taps on neighbouring keys, presses released elsewhere and drags; the
// menus opened with the mouse and walked with the keys; keys tapped or held with the desktop's
// auto-repeat; Tab and the arrows; typed and input-method text; another program's window
// taking the focus and giving it back; and now and then closing the program and starting it
// again. Boxes are answered as they come (and a tick may arrive while an error box is open, as
// it does during a run). After every event the drill's invariants are checked on what the
// window shows, with the window's own rules.
//
// The clock ticks only when the monkey says so, through its timer: ticks of the real timer are
// held back, so the same seed gives the same stream of events (the problems themselves are
// drawn from the time of day, as in the game). Ticks are no window events and are counted apart.
//
// The monkey knows what the settings file must hold from what it did itself: the file it wrote
// between two uses, the menu items it chose, and what the window shows (the name in the box, the
// kind, the multipliers); at every close it compares the file's bytes with those lines.

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Invariants.h"
#include "SettingsFileLines.h"
#include "Unit1.h"

class QAction;
class QWidget;
class QWindow;

namespace parumin {
class TAboutBox;
}

namespace parumin::testing {

// The mouse and key events sent to the windows through QTest, as the window system sends them.
struct WindowEvents {
    long clicks = 0;                    // left button pressed and released on one spot
    long rightClicks = 0;               // the same with the right button
    long doubleClicks = 0;              // a press that the window system reports as a double-click
    long pressesReleasedElsewhere = 0;  // left or right
    long drags = 0;                     // pressed, moved in four steps, released
    long keys = 0;                      // a key pressed and released
    long heldKeys = 0;                  // pressed, repeated by the desktop, released
    long keyRepeats = 0;                // the desktop's repeats within the held keys

    long Total() const {
        return clicks + rightClicks + doubleClicks + pressesReleasedElsewhere + drags + keys + heldKeys;
    }
};

struct MonkeyReport {
    WindowEvents windowEvents;
    long steps = 0;  // the child's turns: each sends window events, ticks the clock, or both
    // Besides the window events:
    long ticks = 0;               // one second of the clock, through its timer
    long inputMethodCommits = 0;  // text an input method hands to the focused control
    long focusChanges = 0;        // another window took the focus, or gave it back
    long wins = 0;                // goal messages followed by the win
    long timeOuts = 0;
    long errorBoxes = 0;
    long restarts = 0;                 // the program closed and started again
    std::vector<std::string> failure;  // what broke, and the events that led to it; empty when none
};

// Lets through only the ticks the monkey sends; the real timer's ticks are held back.
class ClockGate : public QObject {
public:
    bool open = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Monkey {
public:
    Monkey(std::uint64_t seed, std::filesystem::path settingsFile);
    ~Monkey();

    // Runs until this many window events have been sent, or something broke.
    MonkeyReport Run(long windowEvents);

private:
    struct MenuEntry;

    void Open();
    void EditSettingsFile();
    void Close();
    void CheckClosingAndStartAgain();
    std::vector<std::string> BrokenSettingsFile();
    std::vector<std::string> BrokenStartFromFile();
    void NoteMenuChoices();
    QString LabelText(const char* name) const;
    QString NameBoxText() const;
    void OneEvent();
    void BeginEvent();
    void Check();
    void Fail(std::vector<std::string> broken);
    DrillSnapshot Snapshot() const;

    // The events.
    void RandomEvent();
    void ClickControl(bool enabledOnly);
    void MashDigits();
    void OtherMouse();
    void HelpfulClick();
    void Tick();
    void Menu();
    void Key();
    void HoldKey();
    void TypeName();
    void ChooseFromList();
    void SwitchWindows();

    // Delivery, through the window that holds the control.
    QWindow* WindowToPress(QWidget* target);
    void Click(QWidget* target, QPoint local);
    bool Press(QWidget* target, QPoint local, Qt::MouseButton button);
    void Release(QWidget* target, QPoint local, Qt::MouseButton button);
    void MoveTo(QWidget* target, QPoint local);
    void Tap(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // Where keys go now: the active window, or the drill window that the desktop activates
    // again when the active window has gone.
    QWindow* KeyWindow();
    QWidget* FocusedControl() const;
    std::vector<QWidget*> ClickTargets() const;
    // Opens the menus along `path` and chooses `action`, with the mouse on the menu bar and
    // the keys (or the mouse) in the menus; false when a greyed item stops the way.
    bool ChooseMenuItem(const std::vector<QAction*>& path, QAction* action, bool openOnly);
    void CloseMenus();
    // The window's About box, once the menu has made it.
    TAboutBox* AboutBox() const;

    void Answer(MessageKind kind, const std::string& text);
    void Note(std::string text);
    std::uint64_t Draw(std::uint64_t n) { return m_draws[m_nextDraw++ % kDrawsPerEvent] % n; }

    static constexpr int kDrawsPerEvent = 16;

    std::mt19937_64 m_random;
    std::uint64_t m_draws[kDrawsPerEvent] = {};
    int m_nextDraw = 0;

    // How the child plays for a while: any event at all; answering right; pressing digits
    // over and over; or hardly at all, while the clock runs.
    enum class Persona { Random, Helpful, Masher, Dawdler };
    Persona m_persona = Persona::Random;

    std::filesystem::path m_settingsFile;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QWidget> m_otherProgram;  // a window of another program on the desktop
    ClockGate m_clockGate;
    // Closes, with Escape, a menu that waits for an answer in a loop of its own (a scroll
    // bar's context menu), as the child would.
    QTimer m_menuCloser;
    std::vector<MenuEntry> m_menu;
    bool m_closed = false;
    bool m_quitChosen = false;  // "しゅうりょう" was chosen during the event
    bool m_welcomeGone = false;

    // What the settings file holds, as the monkey knows it: the file it wrote, or the one it
    // found the program had written at the last close; and the minutes the window shows for it.
    FileValues m_inFile;
    std::string m_inFileMinutes = "1";
    // What the program holds now that no label shows in full, from the file it started with and
    // the menu items chosen since: the problem count, the time limit in seconds with the minutes
    // it shows, the penalty mode, and the multipliers while the bonus panel is not made.
    FileValues m_chosen;
    std::string m_chosenMinutes;

    // An operation that may change Points, with the state it began in and the number of
    // boxes shown before it.
    struct Operation {
        PointsAction action;
        DrillSnapshot before;
        std::size_t shownBefore;
    };
    void BeginOperation(PointsAction action);

    // What the current event did: the state before it, the scoring operations it ran in their
    // order, the colour keys it clicked and the boxes it showed.
    DrillSnapshot m_before;
    std::vector<Operation> m_operations;
    std::optional<Operation> m_pendingCheck;
    std::size_t m_pendingCheckPlace = 0;
    int m_keyClicks = 0;
    bool m_heldKey = false;
    std::vector<std::string> m_shown;
    std::vector<std::string> m_nestedBroken;
    int m_boxDepth = 0;

    std::vector<std::string> m_recent;  // the last events, for the report
    MonkeyReport m_report;
    std::string m_event;
};

}  // namespace parumin::testing
