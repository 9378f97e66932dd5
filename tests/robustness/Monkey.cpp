#include "Monkey.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <functional>

#include "AtomicFile.h"
#include "ColorButton.h"
#include "FormLookup.h"
#include "Settings.h"
#include "SettingsReadBack.h"
#include "Unit2.h"
#include "WindowRules.h"

namespace parumin::testing {

namespace {

constexpr std::size_t kRecentEvents = 25;
constexpr std::uint64_t kCloseOdds = 2500;   // one event in this many closes the program
constexpr std::uint64_t kPersonaOdds = 400;  // one event in this many changes the child's ways

std::string NameOf(const QObject* object) {
    if (!object) return "nothing";
    const QString name = object->objectName();
    return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
}

std::string PointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

const QString kNameTexts[] = {"a", "Z", "1", " ", "'", "\"", "<", "&", "あ", "ン", "漢", "ﾌﾟ", "☺"};
const QString kImeWords[] = {"たろう", "はなこ", "ぱるみん", "さくら　もも", "<b>x</b>"};

struct KeySpec {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
};
const KeySpec kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"},
    {Qt::Key_Space, Qt::NoModifier, " ", "Space"},
    {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
    {Qt::Key_Up, Qt::NoModifier, "", "Up"},
    {Qt::Key_Down, Qt::NoModifier, "", "Down"},
    {Qt::Key_Left, Qt::NoModifier, "", "Left"},
    {Qt::Key_Right, Qt::NoModifier, "", "Right"},
    {Qt::Key_Home, Qt::NoModifier, "", "Home"},
    {Qt::Key_End, Qt::NoModifier, "", "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "", "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "", "PageDown"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
};

bool TakesInputMethod(QObject* object) {
    if (!object) return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(object, &query);
    return query.value(Qt::ImEnabled).toBool();
}

}  // namespace

bool ClockGate::eventFilter(QObject*, QEvent* event) { return event->type() == QEvent::Timer && !open; }

struct Monkey::MenuEntry {
    QAction* action;             // the item chosen, or the item whose submenu is opened
    std::vector<QAction*> path;  // the items above it, from the menu bar down
    bool opensOnly;              // opens the submenu and closes it again without a choice
};

Monkey::Monkey(std::uint64_t seed, std::filesystem::path settingsFile)
    : m_random(seed), m_settingsFile(std::move(settingsFile)) {
    // Most first starts find a settings file a parent has edited; some find none at all.
    for (std::uint64_t& draw : m_draws) draw = m_random();
    if (Draw(4) != 0) EditSettingsFile();
    m_menuCloser.setInterval(10);
    QObject::connect(&m_menuCloser, &QTimer::timeout, [this] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu || QThread::currentThread()->loopLevel() == 0) return;
        m_event += " (a menu came up and waited; Escape closed it)";
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    });
    m_menuCloser.start();
    m_otherProgram = std::make_unique<QWidget>();
    m_otherProgram->setWindowTitle("another program");
    m_otherProgram->setGeometry(900, 700, 200, 100);
    Open();
}

Monkey::~Monkey() {
    if (m_form) m_form->PresentMessage = [](MessageKind, const std::string&) {};
    m_form.reset();
}

// A parent edits the settings file between two uses of the program: a short race, values
// only an edit gives (no time limit, no problems, an unknown kind, multipliers that are no
// number or too big), or a long name.
void Monkey::EditSettingsFile() {
    StoredSettings values;
    LoadSettings(m_settingsFile, values);
    std::string edit;
    switch (Draw(8)) {
        case 0: values.ProblemCount = 2, values.TimeLimit = 10, edit = "a ten-second race"; break;
        case 1: values.TimeLimit = 0, edit = "no time limit"; break;
        case 2: values.ProblemCount = 0, edit = "no problems"; break;
        case 3:
            values.KindTitle = "ぱるみん", values.OperatorSign = Draw(2) ? "Ｘ" : "＋", edit = "an unknown kind";
            break;
        case 4: values.Multipliers.fill(Draw(2) ? "abc" : "1e300"), edit = "multipliers that give no bonus"; break;
        case 5: values.Multipliers.fill("2e7"), edit = "multipliers of twenty million"; break;
        case 6: values.Name = std::string(1100, 'a') + "あいう", edit = "a long name"; break;
        default: values.ProblemCount = 5, values.TimeLimit = 60, edit = "five problems in a minute"; break;
    }
    std::string old;
    if (auto bytes = ReadFileBytes(m_settingsFile)) old = *bytes;
    std::ofstream(m_settingsFile, std::ios::binary | std::ios::trunc) << WriteSettingsInto(old, values);
    Note("the settings file is edited: " + edit);
}

void Monkey::Open() {
    m_closed = false;
    m_welcomeGone = false;
    m_form = std::make_unique<TForm1>(m_settingsFile);
    m_form->PresentMessage = [this](MessageKind kind, const std::string& text) { Answer(kind, text); };
    m_form->OnClosed = [this] { m_closed = true; };
    QObject::connect(MenuItemNamed(*m_form, "N5"), &QAction::triggered, m_form.get(), [this] { m_quitChosen = true; });
    m_form->Clock().installEventFilter(&m_clockGate);
    m_form->ShowCentred();

    // The operations that may change Points, and the clicks of the colour keys, are noted
    // as they run.
    for (int number = 1; number <= 13; ++number) {
        auto* key = static_cast<TColorButton*>(ControlNamed(*m_form, "ColorButton" + std::to_string(number)));
        key->OnClick = [this, number, click = key->OnClick] {
            ++m_keyClicks;
            if (number == 12) BeginOperation(PointsAction::StartOrStop);
            click();
        };
    }
    // The check key runs its operation between its "pressed" and the monkey's "clicked", which
    // comes after the window's own: the operation is noted in its place once it has run.
    auto* checkKey = static_cast<QPushButton*>(ControlNamed(*m_form, "Button2"));
    QObject::connect(checkKey, &QPushButton::pressed, m_form.get(), [this] {
        m_pendingCheck = Operation{PointsAction::Check, Snapshot(), m_shown.size()};
        m_pendingCheckPlace = m_operations.size();
    });
    QObject::connect(checkKey, &QPushButton::clicked, m_form.get(), [this] {
        if (!m_pendingCheck) return;
        m_operations.insert(m_operations.begin() + static_cast<long>(m_pendingCheckPlace), *m_pendingCheck);
        m_pendingCheck.reset();
    });

    m_menu.clear();
    const std::function<void(QMenu*, std::vector<QAction*>)> walk = [&](QMenu* menu, std::vector<QAction*> path) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            if (action->menu()) {
                m_menu.push_back({action, path, true});
                std::vector<QAction*> deeper = path;
                deeper.push_back(action);
                walk(action->menu(), deeper);
            } else if (action->objectName() != "N5") {  // closing has its own, rarer event
                m_menu.push_back({action, path, false});
            }
        }
    };
    for (QAction* top : m_form->findChild<QMenuBar*>()->actions())
        if (top->menu()) {
            m_menu.push_back({top, {}, true});
            walk(top->menu(), {top});
        }
    // The desktop makes the new window the active one.
    QCoreApplication::processEvents();
}

MonkeyReport Monkey::Run(long events) {
    for (long i = 0; i < events && m_report.failure.empty(); ++i) {
        for (std::uint64_t& draw : m_draws) draw = m_random();
        m_nextDraw = 0;
        OneEvent();
        ++m_report.events;
    }
    CloseMenus();
    return m_report;
}

void Monkey::OneEvent() {
    BeginEvent();
    if (Draw(kCloseOdds) == 0) {
        Close();
        return;
    }
    // The child changes its ways now and then.
    if (Draw(kPersonaOdds) == 0) m_persona = static_cast<Persona>(Draw(4));
    const bool running = m_form->Clock().isActive();
    const std::uint64_t kind = Draw(1000);
    switch (m_persona) {
        case Persona::Helpful:
            if (kind < 500)
                HelpfulClick();
            else if (kind < 700 && running)
                Tick();
            else
                RandomEvent();
            break;
        case Persona::Masher:
            if (kind < 500)
                MashDigits();
            else if (kind < 650 && running)
                Tick();
            else
                RandomEvent();
            break;
        case Persona::Dawdler:
            if (kind < 850)
                Tick();
            else
                RandomEvent();
            break;
        case Persona::Random: RandomEvent(); break;
    }

    if (m_closed) {
        // A click or a key that chose "しゅうりょう" in an open menu closes the program; nothing
        // else may (Alt+F4 is not sent).
        if (!m_quitChosen) return Fail({"the window closed unasked"});
        m_event += " (しゅうりょう was chosen)";
        CheckClosingAndStartAgain();
        return;
    }
    Check();
}

void Monkey::BeginEvent() {
    m_before = Snapshot();
    const QString nameBox = static_cast<QLineEdit*>(ControlNamed(*m_form, "Edit1"))->text();
    m_closingSettings = m_form->Engine().CurrentSettings(nameBox.toStdString());
    m_quitChosen = false;
    m_operations.clear();
    m_pendingCheck.reset();
    m_keyClicks = 0;
    m_heldKey = false;
    m_shown.clear();
    m_nestedBroken.clear();
    m_event.clear();
}

void Monkey::BeginOperation(PointsAction action) { m_operations.push_back({action, Snapshot(), m_shown.size()}); }

DrillSnapshot Monkey::Snapshot() const { return {m_form->Engine().State(), ScreenAsSeen(*m_form)}; }

void Monkey::RandomEvent() {
    const std::uint64_t kind = Draw(1000);
    if (kind < 260)
        ClickControl(false);
    else if (kind < 310)
        OtherMouse();
    else if (kind < 420)
        HelpfulClick();
    else if (kind < 510)
        Tick();
    else if (kind < 590)
        Menu();
    else if (kind < 710)
        Key();
    else if (kind < 750)
        HoldKey();
    else if (kind < 780)
        TypeName();
    else if (kind < 820)
        ChooseFromList();
    else if (kind < 850)
        SwitchWindows();
    else
        ClickControl(true);
}

void Monkey::Check() {
    const DrillSnapshot after = Snapshot();
    std::vector<std::string> broken = BrokenStateRules(after.State, after.Screen);
    for (std::string& rule : BrokenWindowRules(*m_form)) broken.push_back(std::move(rule));

    // Points change only in the operations that score, each by the amount the rules give
    // from the state it began in; between them Points stand still.
    DrillSnapshot from = m_before;
    std::size_t shownFrom = 0;
    PointsAction action = PointsAction::Other;
    auto account = [&](const DrillSnapshot& to, std::size_t shownTo) {
        const std::vector<std::string> shown(m_shown.begin() + static_cast<long>(shownFrom),
                                             m_shown.begin() + static_cast<long>(shownTo));
        for (std::string& rule : BrokenPointsRules(action, from, to, shown)) broken.push_back(std::move(rule));
    };
    for (const Operation& operation : m_operations) {
        account(operation.before, operation.shownBefore);
        from = operation.before;
        shownFrom = operation.shownBefore;
        action = operation.action;
    }
    account(after, m_shown.size());
    for (std::string& rule : m_nestedBroken) broken.push_back(std::move(rule));

    // However long a key is held and however the desktop repeats it, it clicks a key once.
    if (m_heldKey && m_keyClicks > 1)
        broken.push_back("a held key clicked the colour keys " + std::to_string(m_keyClicks) + " times");
    // The welcome panel shows until "ＯＫ！" and never again.
    if (m_welcomeGone && after.Screen.WelcomeVisible) broken.push_back("the welcome panel came back");
    m_welcomeGone = !after.Screen.WelcomeVisible;

    if (broken.empty()) {
        Note(m_event);
        return;
    }
    Fail(std::move(broken));
}

void Monkey::Fail(std::vector<std::string> broken) {
    Note(m_event);
    m_report.failure.push_back("after event " + std::to_string(m_report.events) + ": " + m_event);
    for (std::string& rule : broken) m_report.failure.push_back("broken: " + rule);
    m_report.failure.push_back("the events before it, oldest first:");
    for (const std::string& recent : m_recent) m_report.failure.push_back("  " + recent);
}

void Monkey::Note(std::string text) {
    for (const std::string& box : m_shown) text += " [box: " + box + "]";
    m_recent.push_back(std::move(text));
    if (m_recent.size() > kRecentEvents) m_recent.erase(m_recent.begin());
}

// ---- The boxes ----

void Monkey::Answer(MessageKind kind, const std::string& text) {
    m_shown.push_back(text);
    if (kind == MessageKind::Error) ++m_report.errorBoxes;
    if (text == "あなたのかちです") ++m_report.wins;
    if (text.rfind("まにあわなかった～！", 0) == 0) ++m_report.timeOuts;
    // The window mirrors the drill before every box: the child sees the state behind it.
    for (std::string& rule : BrokenWindowRules(*m_form)) m_nestedBroken.push_back("behind \"" + text + "\": " + rule);

    // The clock's ticks go on arriving while an error box of a run is open.
    if (kind == MessageKind::Error && m_boxDepth == 0 && m_form->Clock().isActive() && Draw(3) == 0) {
        ++m_boxDepth;
        m_event += " (a tick came while the error box was open)";
        Tick();
        --m_boxDepth;
    }
}

// ---- Closing and starting again ----

void Monkey::Close() {
    CloseMenus();
    if (Draw(2) == 0 && MenuItemNamed(*m_form, "File1")->isEnabled()) {
        m_event = "menu しゅうりょう";
        ChooseMenuItem({MenuItemNamed(*m_form, "File1")}, MenuItemNamed(*m_form, "N5"), false);
    } else {
        m_event = "close box";
        m_form->windowHandle()->close();
    }
    CheckClosingAndStartAgain();
}

// The window closed: the farewell came first and alone, the file holds what the window had when
// the event began, and the program starts again from that file.
void Monkey::CheckClosingAndStartAgain() {
    const StoredSettings& closing = m_closingSettings;
    ++m_report.restarts;
    std::vector<std::string> broken;
    if (!m_closed || m_form->isVisible()) broken.push_back("the window did not close");
    const std::string farewellEnd = "さん、またべんきょうしようね";
    const bool farewell =
        !m_shown.empty() && m_shown.front().size() >= farewellEnd.size() &&
        m_shown.front().compare(m_shown.front().size() - farewellEnd.size(), farewellEnd.size(), farewellEnd) == 0;
    if (!farewell) broken.push_back("closing showed no farewell first");
    if (m_shown.size() != 1) broken.push_back("closing showed " + std::to_string(m_shown.size()) + " boxes");
    StoredSettings saved;
    saved.ProblemCount = saved.TimeLimit = -1;
    LoadSettings(m_settingsFile, saved);
    if (saved != AsReadBack(closing)) broken.push_back("the settings file does not hold what the closing window had");

    Note(m_event);
    m_shown.clear();
    if (Draw(2) == 0) EditSettingsFile();
    m_form.reset();
    Open();
    StoredSettings inFile;
    LoadSettings(m_settingsFile, inFile);
    if (m_form->Engine().CurrentSettings(inFile.Name) != inFile)
        broken.push_back("the program started again with other settings than the file holds");
    if (m_form->Engine().State().Points != 0) broken.push_back("the program started again with points");
    const DrillSnapshot reopened = Snapshot();
    for (std::string& rule : BrokenStateRules(reopened.State, reopened.Screen)) broken.push_back(std::move(rule));
    for (std::string& rule : BrokenWindowRules(*m_form)) broken.push_back(std::move(rule));
    if (!broken.empty()) Fail(std::move(broken));
}

// ---- The events ----

std::vector<QWidget*> Monkey::ClickTargets() const {
    std::vector<QWidget*> targets;
    // Every named control of the window; the bonus panel's once the menu has first shown it.
    for (QWidget* control : m_form->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_")) targets.push_back(control);
    if (TAboutBox* about = AboutBox(); about && about->isVisible())
        for (QWidget* child : about->findChildren<QWidget*>()) targets.push_back(child);
    return targets;
}

void Monkey::ClickControl(bool enabledOnly) {
    std::vector<QWidget*> targets = ClickTargets();
    if (enabledOnly)
        std::erase_if(targets, [](QWidget* w) { return !w->isEnabled() || !w->isVisible() || w->width() == 0; });
    if (targets.empty()) return;
    QWidget* target = targets[Draw(targets.size())];
    const QPoint local(static_cast<int>(Draw(std::max(1, target->width()))),
                       static_cast<int>(Draw(std::max(1, target->height()))));
    m_event = "click on " + NameOf(target) + " at " + PointText(local);
    Click(target, local);
}

void Monkey::OtherMouse() {
    const std::vector<QWidget*> targets = ClickTargets();
    QWidget* target = targets[Draw(targets.size())];
    const QPoint at(static_cast<int>(Draw(std::max(1, target->width()))),
                    static_cast<int>(Draw(std::max(1, target->height()))));
    const QPoint away = at + QPoint(static_cast<int>(Draw(400)) - 200, static_cast<int>(Draw(400)) - 200);
    const std::string on = NameOf(target) + " at " + PointText(at);
    switch (Draw(6)) {
        case 0:
            m_event = "right click on " + on;
            Press(target, at, Qt::RightButton);
            Release(target, at, Qt::RightButton);
            break;
        case 1:
            // The window system reports the second press as a double-click.
            m_event = "double click on " + on;
            if (QWindow* window = WindowToPress(target))
                QTest::mouseDClick(window, Qt::LeftButton, {}, target->mapTo(target->window(), at));
            break;
        case 2: {
            // Two quick taps a few pixels apart, quicker than a double-click: on two
            // neighbouring keys they are two taps, on one key a double-click.
            const QPoint next = at + QPoint(static_cast<int>(Draw(9)) - 4, static_cast<int>(Draw(9)) - 4);
            m_event = "quick taps on " + on + " and " + PointText(next);
            Click(target, at);
            QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 20;
            Click(target, next);
            break;
        }
        case 3:
            m_event = "left press on " + on + ", released at " + PointText(away);
            Press(target, at, Qt::LeftButton);
            Release(target, away, Qt::LeftButton);
            break;
        case 4:
            m_event = "right press on " + on + ", released at " + PointText(away);
            Press(target, at, Qt::RightButton);
            Release(target, away, Qt::RightButton);
            break;
        default:
            // A drag along whatever lies there, such as a race bar.
            m_event = "drag on " + on + " to " + PointText(away);
            Press(target, at, Qt::LeftButton);
            for (int step = 1; step <= 4; ++step) MoveTo(target, at + (away - at) * step / 4);
            Release(target, away, Qt::LeftButton);
            break;
    }
}

// A child who knows the answer: the next digit of it, then the check; a new problem when
// one is offered; the start key when nothing else is.
void Monkey::HelpfulClick() {
    const TDrillState& s = m_form->Engine().State();
    const DrillScreen& screen = m_form->Engine().Screen();
    const std::string answer = std::to_string(s.ExpectedAnswer);
    const std::string& typed = s.AnswerText;
    std::string name;
    if (screen.DigitKeysEnabled) {
        const bool onTheWay =
            typed.size() < answer.size() && answer.compare(answer.size() - typed.size(), typed.size(), typed) == 0;
        if (onTheWay) {
            const char digit = answer[answer.size() - typed.size() - 1];
            name = "ColorButton" + std::to_string(digit == '0' ? 10 : digit - '0');
        } else {
            name = typed == answer ? "Button2" : "ColorButton11";
        }
    } else if (screen.ProblemKeyEnabled) {
        name = "Button1";
    } else if (screen.WipeEnabled) {
        name = "ColorButton11";
    } else if (screen.WelcomeVisible) {
        name = "Button3";
    } else {
        name = "ColorButton12";
    }
    QWidget* target = ControlNamed(*m_form, name);
    m_event = "helpful click on " + name;
    Click(target, target->rect().center());
}

// A child who presses digit keys again and again, then the check key: long answers.
void Monkey::MashDigits() {
    const DrillScreen& screen = m_form->Engine().Screen();
    if (!screen.DigitKeysEnabled) {
        HelpfulClick();
        return;
    }
    const std::string name =
        screen.CheckKeyEnabled && Draw(12) == 0 ? "Button2" : "ColorButton" + std::to_string(1 + Draw(10));
    m_event = "mashes " + name;
    QWidget* key = ControlNamed(*m_form, name);
    Click(key, key->rect().center());
}

// One tick of the clock, through its timer, while it runs.
void Monkey::Tick() {
    QTimer& clock = m_form->Clock();
    if (!clock.isActive()) {
        if (m_event.empty()) m_event = "no tick (the clock stands)";
        return;
    }
    if (m_event.empty()) m_event = "tick";
    BeginOperation(PointsAction::Tick);
    m_clockGate.open = true;
    QTimerEvent tick(clock.timerId());
    QCoreApplication::sendEvent(&clock, &tick);
    m_clockGate.open = false;
}

void Monkey::Menu() {
    const MenuEntry& entry = m_menu[Draw(m_menu.size())];
    m_event = std::string(entry.opensOnly ? "open menu " : "menu item ") + NameOf(entry.action);
    if (!ChooseMenuItem(entry.path, entry.action, entry.opensOnly)) m_event += " (greyed)";
    CloseMenus();
}

bool Monkey::ChooseMenuItem(const std::vector<QAction*>& path, QAction* action, bool openOnly) {
    CloseMenus();
    std::vector<QAction*> way = path;
    way.push_back(action);
    auto* bar = m_form->findChild<QMenuBar*>();
    // The menu bar's item is clicked; a greyed one opens nothing.
    Click(bar, bar->actionGeometry(way.front()).center());
    if (way.size() == 1) return QApplication::activePopupWidget() != nullptr;
    for (std::size_t level = 1; level < way.size(); ++level) {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || !way[level]->isEnabled()) return false;
        QAction* item = way[level];
        const bool last = level + 1 == way.size();
        if (last && !item->menu() && Draw(2) == 0) {
            // The last item by the mouse.
            Click(popup, popup->actionGeometry(item).center());
            return true;
        }
        // Down to the item, then Return, which opens a submenu or chooses.
        for (qsizetype i = 0; i <= popup->actions().size() && popup->activeAction() != item; ++i)
            Tap(popup->windowHandle(), Qt::Key_Down, Qt::NoModifier, "");
        if (popup->activeAction() != item) return false;
        if (last && openOnly && !item->menu()) return true;
        // Right opens a submenu as Return does; on an item that chooses, only Return chooses.
        Tap(popup->windowHandle(), item->menu() && Draw(2) ? Qt::Key_Right : Qt::Key_Return, Qt::NoModifier, "");
    }
    return true;
}

// Whatever menu is still open closes, as a child's Escape or a click elsewhere closes it.
void Monkey::CloseMenus() {
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        Tap(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape, Qt::NoModifier, "\x1b");
}

void Monkey::Key() {
    const std::uint64_t pick = Draw(std::size(kKeys) + 3);
    QWindow* window = KeyWindow();
    if (pick < std::size(kKeys)) {
        const KeySpec& key = kKeys[pick];
        m_event = std::string("key ") + key.name + " to " + NameOf(FocusedControl());
        Tap(window, key.key, key.modifiers, QString::fromUtf8(key.text));
        return;
    }
    // Alt with a letter or a digit, or a plain one, which the window offers to the keys'
    // accelerators when the focused control does not take it.
    const char c = pick == std::size(kKeys) ? static_cast<char>('0' + Draw(10)) : static_cast<char>('a' + Draw(26));
    const bool alt = pick != std::size(kKeys) + 2;
    const int key = c >= 'a' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0');
    m_event = std::string(alt ? "Alt+" : "key ") + c + " to " + NameOf(FocusedControl());
    if (alt) QTest::simulateEvent(window, true, Qt::Key_Alt, Qt::NoModifier, "", false);
    Tap(window, key, alt ? Qt::AltModifier : Qt::NoModifier, QString(QChar(c)));
    if (alt) QTest::simulateEvent(window, false, Qt::Key_Alt, Qt::AltModifier, "", false);
}

// A key held down long enough for the desktop to repeat it: X11 repeats it as a release and a
// press, both marked as repeats; other desktops repeat only the press.
void Monkey::HoldKey() {
    static const KeySpec held[] = {
        {Qt::Key_Space, Qt::NoModifier, " ", "Space"},      {Qt::Key_Return, Qt::NoModifier, "\r", "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter"}, {Qt::Key_Down, Qt::NoModifier, "", "Down"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},         {Qt::Key_5, Qt::NoModifier, "5", "5"},
    };
    const KeySpec& key = held[Draw(std::size(held))];
    const int repeats = 1 + static_cast<int>(Draw(30));
    const bool pairs = Draw(2) == 0;
    QWindow* window = KeyWindow();
    m_event = std::string("holds ") + key.name + " (" + std::to_string(repeats) + (pairs ? " X11" : " other") +
              " repeats) on " + NameOf(FocusedControl());
    m_heldKey = true;
    ++m_report.heldKeys;
    const QString text = QString::fromUtf8(key.text);
    QTest::simulateEvent(window, true, key.key, key.modifiers, text, false);
    for (int i = 0; i < repeats; ++i) {
        if (pairs) QTest::simulateEvent(window, false, key.key, key.modifiers, text, true);
        QTest::simulateEvent(window, true, key.key, key.modifiers, text, true);
    }
    QTest::simulateEvent(KeyWindow(), false, key.key, key.modifiers, text, false);
}

void Monkey::TypeName() {
    QWindow* window = KeyWindow();
    switch (Draw(3)) {
        case 0: {
            const QString& text = kNameTexts[Draw(std::size(kNameTexts))];
            m_event = "types \"" + text.toStdString() + "\" into " + NameOf(FocusedControl());
            const int key =
                text.at(0).isLetterOrNumber() && text.at(0).unicode() < 128 ? text.at(0).toUpper().unicode() : 0;
            Tap(window, key, Qt::NoModifier, text);
            break;
        }
        case 1: {
            // The input method hands its text to the control that takes it.
            QObject* target = QGuiApplication::focusObject();
            const QString& word = kImeWords[Draw(std::size(kImeWords))];
            m_event = "input method commits \"" + word.toStdString() + "\" to " + NameOf(target);
            if (!TakesInputMethod(target)) {
                m_event += " (takes none)";
                break;
            }
            QInputMethodEvent event;
            event.setCommitString(word);
            QCoreApplication::sendEvent(target, &event);
            break;
        }
        default:
            m_event = "Backspace to " + NameOf(FocusedControl());
            Tap(window, Qt::Key_Backspace, Qt::NoModifier, "\b");
            break;
    }
}

void Monkey::ChooseFromList() {
    const KindWidgets& row = kKindWidgets[Draw(kKindCount)];
    auto* list = static_cast<QListWidget*>(ControlNamed(*m_form, row.list));
    if (!list) {  // the bonus panel has never been shown: there is no list to click
        m_event = "list " + std::string(row.list) + ", not made yet";
        return;
    }
    const int index = static_cast<int>(Draw(static_cast<std::uint64_t>(list->count())));
    QListWidgetItem* item = list->item(index);
    m_event = "list " + std::string(row.list) + " item " + std::to_string(index);
    // The child scrolls the item into view with the scroll bar's arrows, then clicks it.
    QScrollBar* bar = list->verticalScrollBar();
    for (int i = 0; i < 12 && list->isVisible(); ++i) {
        const QRect shown = list->visualItemRect(item);
        if (list->viewport()->rect().contains(shown.center())) break;
        const bool down = shown.top() >= list->viewport()->height();
        Click(bar, down ? QPoint(bar->width() / 2, bar->height() - 3) : QPoint(bar->width() / 2, 2));
    }
    Click(list->viewport(), list->visualItemRect(item).center());
}

// Another window takes the focus, or the child comes back to the drill window or the About box.
void Monkey::SwitchWindows() {
    QWidget* to = m_otherProgram.get();
    switch (Draw(3)) {
        case 0: to = m_form.get(); break;
        case 1:
            if (TAboutBox* about = AboutBox(); about && about->isVisible()) to = about;
            break;
        default: break;
    }
    m_event = "the desktop activates " + NameOf(to) + (to == m_otherProgram.get() ? " (another program)" : "");
    ++m_report.focusChanges;
    CloseMenus();
    if (!to->isVisible()) to->show();
    to->activateWindow();
    QCoreApplication::processEvents();
}

// ---- Delivery ----

// A press in a window that is not active activates it first, as the desktop does; a press
// outside an open menu goes to the menu, which closes.
QWindow* Monkey::WindowToPress(QWidget* target) {
    QWidget* top = target->window();
    if (!top->isVisible() || !top->windowHandle()) return nullptr;
    if (!QApplication::activePopupWidget() && QGuiApplication::focusWindow() != top->windowHandle()) {
        top->activateWindow();
        QCoreApplication::processEvents();
    }
    return top->windowHandle();
}

void Monkey::Press(QWidget* target, QPoint local, Qt::MouseButton button) {
    QWidget* top = target->window();
    if (!WindowToPress(target)) return;
    QTest::mousePress(top->windowHandle(), button, {}, target->mapTo(top, local));
}

// A release off the window comes at its edge: the window has grabbed the pointer.
void Monkey::Release(QWidget* target, QPoint local, Qt::MouseButton button) {
    QWidget* top = target->window();
    if (!top->isVisible() || !top->windowHandle()) return;
    const QPoint at = target->mapTo(top, local);
    const QPoint inside(std::clamp(at.x(), 0, top->width() - 1), std::clamp(at.y(), 0, top->height() - 1));
    QTest::mouseRelease(top->windowHandle(), button, {}, inside);
}

void Monkey::MoveTo(QWidget* target, QPoint local) {
    QWidget* top = target->window();
    if (!top->isVisible() || !top->windowHandle()) return;
    const QPoint at = target->mapTo(top, local);
    QTest::mouseMove(top->windowHandle(),
                     QPoint(std::clamp(at.x(), 0, top->width() - 1), std::clamp(at.y(), 0, top->height() - 1)));
}

void Monkey::Click(QWidget* target, QPoint local) {
    Press(target, local, Qt::LeftButton);
    Release(target, local, Qt::LeftButton);
}

void Monkey::Tap(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!window) return;
    QTest::simulateEvent(window, true, key, modifiers, text, false);
    // The release goes to whichever window is active now: a key may have closed a window.
    QTest::simulateEvent(KeyWindow(), false, key, modifiers, text, false);
}

QWindow* Monkey::KeyWindow() {
    if (QWindow* active = QGuiApplication::focusWindow()) return active;
    if (m_form->isVisible()) {
        m_form->activateWindow();
        QCoreApplication::processEvents();
    }
    return QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : m_form->windowHandle();
}

QWidget* Monkey::FocusedControl() const { return QApplication::focusWidget(); }

TAboutBox* Monkey::AboutBox() const { return m_form->findChild<TAboutBox*>(); }

}  // namespace parumin::testing
