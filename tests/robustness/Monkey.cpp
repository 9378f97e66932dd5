#include "Monkey.h"
#include "FormLookup.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <fstream>

#include "AtomicFile.h"
#include "ColorButton.h"
#include "Layout.h"
#include "Settings.h"
#include "SettingsReadBack.h"
#include "Unit2.h"
#include "WindowMirror.h"

namespace parumin::testing {

namespace {

constexpr std::size_t kRecentEvents = 25;
constexpr long kFlushEvery = 50;
constexpr std::uint64_t kCloseOdds = 2500;   // one event in this many closes the program
constexpr std::uint64_t kPersonaOdds = 400;  // one event in this many changes the child's ways

DrillSnapshot SnapshotOf(const TForm1& form) { return {form.Engine().State(), form.Engine().Screen()}; }

std::string NameOf(const QObject* object) {
    const QString name = object->objectName();
    return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
}

std::string PointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

const QString kNameTexts[] = {"a", "Z", "1", " ", "'", "\"", "<", "&", "あ", "ン", "漢", "ﾌﾟ", "☺"};
const QString kImeWords[] = {"たろう", "はなこ", "ぱるみん", "さくら　もも", "<b>x</b>"};

}  // namespace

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
    Open();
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

Monkey::~Monkey() {
    if (m_form) m_form->PresentMessage = [](MessageKind, const std::string&) {};
    m_form.reset();
}

void Monkey::Open() {
    m_closed = false;
    m_form = std::make_unique<TForm1>(m_settingsFile);
    m_form->PresentMessage = [this](MessageKind kind, const std::string& text) { Answer(kind, text); };
    m_form->OnClosed = [this] { m_closed = true; };
    m_form->ShowCentred();

    // The operations that may change Points are noted as they run.
    auto* startKey = static_cast<TColorButton*>(ControlNamed(*m_form, "ColorButton12"));
    startKey->OnClick = [this, click = startKey->OnClick] {
        m_actions.push_back(PointsAction::StartOrStop);
        click();
    };
    QObject::connect(static_cast<QPushButton*>(ControlNamed(*m_form, "Button2")), &QPushButton::clicked, m_form.get(),
                     [this] { m_actions.push_back(PointsAction::Check); });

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
    Flush();
}

MonkeyReport Monkey::Run(long events) {
    for (long i = 0; i < events && m_report.failure.empty(); ++i) {
        for (std::uint64_t& draw : m_draws) draw = m_random();
        m_nextDraw = 0;
        OneEvent();
        ++m_report.events;
        if (m_report.events % kFlushEvery == 0) Flush();
    }
    return m_report;
}

// Posted events (repaints among them) are delivered; the window system's events (activation,
// exposure) only while the clock stands, so that no tick of the real timer ever comes.
void Monkey::Flush() {
    QCoreApplication::sendPostedEvents();
    if (!m_form->Clock().isActive()) QCoreApplication::processEvents();
}

void Monkey::OneEvent() {
    BeginEvent();
    if (Draw(kCloseOdds) == 0) {
        CloseAndStartAgain(Draw(2) == 0);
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

    if (m_closed) {  // Alt+F4 is not sent, but the About box's keys must not close the window
        Note(m_event + " closed the window");
        m_report.failure = {"event " + std::to_string(m_report.events) + " closed the window unasked"};
        return;
    }
    Check(m_event, m_before);
}

void Monkey::BeginEvent() {
    m_before = SnapshotOf(*m_form);
    m_actions.clear();
    m_shown.clear();
    m_nestedChange = 0;
    m_nestedBroken.clear();
    m_event.clear();
}

void Monkey::RandomEvent() {
    const std::uint64_t kind = Draw(1000);
    if (kind < 280)
        ClickControl(false);
    else if (kind < 320)
        OtherMouse();
    else if (kind < 440)
        HelpfulClick();
    else if (kind < 540)
        Tick();
    else if (kind < 630)
        Menu();
    else if (kind < 780)
        Key();
    else if (kind < 810)
        TypeName();
    else if (kind < 850)
        ChooseFromList();
    else
        ClickControl(true);
}

void Monkey::Check(const std::string& event, const DrillSnapshot& before) {
    DrillSnapshot after = SnapshotOf(*m_form);
    std::vector<std::string> broken = BrokenStateRules(after.State, after.Screen);

    std::vector<PointsAction> scoring;
    for (PointsAction action : m_actions)
        if (action != PointsAction::Other) scoring.push_back(action);
    if (scoring.size() > 1) broken.push_back("the monkey cannot account for two scoring operations in one event");
    // Ticks that arrived inside error boxes were accounted for on their own.
    DrillSnapshot outer = after;
    outer.State.Points = static_cast<std::int32_t>(static_cast<std::uint32_t>(after.State.Points) -
                                                   static_cast<std::uint32_t>(m_nestedChange));
    for (std::string& rule :
         BrokenPointsRules(scoring.empty() ? PointsAction::Other : scoring.front(), before, outer, m_shown))
        broken.push_back(std::move(rule));
    for (std::string& rule : BrokenMirrorRules(*m_form)) broken.push_back(std::move(rule));
    for (std::string& rule : m_nestedBroken) broken.push_back(std::move(rule));

    Note(event);
    if (broken.empty()) return;
    m_report.failure.push_back("after event " + std::to_string(m_report.events) + ": " + event);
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
    for (std::string& rule : BrokenMirrorRules(*m_form)) m_nestedBroken.push_back("behind \"" + text + "\": " + rule);

    // The clock's ticks go on arriving while an error box of a run is open.
    if (kind == MessageKind::Error && m_boxDepth == 0 && m_form->Clock().isActive() && Draw(3) == 0) {
        ++m_boxDepth;
        const DrillSnapshot before = SnapshotOf(*m_form);
        const std::size_t shownBefore = m_shown.size();
        m_form->Run(&TForm1::Timer1Timer);
        const DrillSnapshot after = SnapshotOf(*m_form);
        const std::vector<std::string> shownByTick(m_shown.begin() + static_cast<long>(shownBefore), m_shown.end());
        for (std::string& rule : BrokenPointsRules(PointsAction::Tick, before, after, shownByTick))
            m_nestedBroken.push_back("a tick inside the error box: " + rule);
        m_nestedChange += std::int64_t{after.State.Points} - before.State.Points;
        m_event += " (a tick came while the error box was open)";
        --m_boxDepth;
    }
}

// ---- Closing and starting again ----

void Monkey::CloseAndStartAgain(bool byMenu) {
    auto* nameBox = static_cast<QLineEdit*>(ControlNamed(*m_form, "Edit1"));
    const StoredSettings closing = m_form->Engine().CurrentSettings(nameBox->text().toStdString());
    QAction* quit = MenuItemNamed(*m_form, "N5");
    const bool menuReachable = MenuItemNamed(*m_form, "File1")->isEnabled();
    if (byMenu && menuReachable) {
        m_event = "menu しゅうりょう";
        emit MenuItemNamed(*m_form, "File1")->menu()->aboutToShow();
        quit->trigger();
    } else {
        m_event = "close box";
        m_form->close();
    }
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
    if (Draw(2) == 0) EditSettingsFile();
    Open();
    const DrillSnapshot reopened = SnapshotOf(*m_form);
    StoredSettings inFile;
    LoadSettings(m_settingsFile, inFile);
    if (m_form->Engine().CurrentSettings(inFile.Name) != inFile)
        broken.push_back("the program started again with other settings than the file holds");
    if (reopened.State.Points != 0) broken.push_back("the program started again with points");
    for (std::string& rule : BrokenStateRules(reopened.State, reopened.Screen)) broken.push_back(std::move(rule));
    for (std::string& rule : BrokenMirrorRules(*m_form)) broken.push_back(std::move(rule));
    if (broken.empty()) return;
    m_report.failure.push_back("after event " + std::to_string(m_report.events) + ": " + m_event);
    for (std::string& rule : broken) m_report.failure.push_back("broken: " + rule);
    for (const std::string& recent : m_recent) m_report.failure.push_back("  " + recent);
}

// ---- The events ----

std::vector<QWidget*> Monkey::ClickTargets() const {
    std::vector<QWidget*> targets;
    // The bonus panel's controls are there once the menu has first shown it.
    for (auto rows : {MainWindowControls(), BonusPanelControls()})
        for (const ControlSpec& row : rows)
            if (QWidget* control = ControlNamed(*m_form, NameOf(row.control))) targets.push_back(control);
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
    QWidget* top = target->window();
    const QPoint local(static_cast<int>(Draw(std::max(1, target->width()))),
                       static_cast<int>(Draw(std::max(1, target->height()))));
    const QPoint inWindow = target->mapTo(top, local);
    QWidget* hit = top->childAt(inWindow) ? top->childAt(inWindow) : top;
    const QPoint at = hit->mapFrom(top, inWindow);
    const QPoint away = at + QPoint(static_cast<int>(Draw(400)) - 200, static_cast<int>(Draw(400)) - 200);
    switch (Draw(5)) {
        case 0:
            m_event = "right click on " + NameOf(hit);
            Press(hit, at, Qt::RightButton, false);
            Release(hit, at, Qt::RightButton);
            break;
        case 1:
            // The two clicks of a double click are checked one by one: a push button takes
            // the second press as a click of its own.
            m_event = "first click of a double click on " + NameOf(hit);
            Press(hit, at, Qt::LeftButton, false);
            Release(hit, at, Qt::LeftButton);
            Check(m_event, m_before);
            if (!m_report.failure.empty()) return;
            BeginEvent();
            m_event = "second click of a double click on " + NameOf(hit);
            Press(hit, at, Qt::LeftButton, true);
            Release(hit, at, Qt::LeftButton);
            break;
        case 2:
            m_event = "left press on " + NameOf(hit) + ", released at " + PointText(away);
            Press(hit, at, Qt::LeftButton, false);
            Release(hit, away, Qt::LeftButton);
            break;
        case 3:
            m_event = "right press on " + NameOf(hit) + ", released at " + PointText(away);
            Press(hit, at, Qt::RightButton, false);
            Release(hit, away, Qt::RightButton);
            break;
        default: {
            // A drag along whatever lies there, such as a race bar.
            m_event = "drag on " + NameOf(hit) + " to " + PointText(away);
            Press(hit, at, Qt::LeftButton, false);
            for (int step = 1; step <= 4; ++step) {
                const QPoint p = at + (away - at) * step / 4;
                QMouseEvent move(QEvent::MouseMove, p, hit->mapTo(top, p), hit->mapToGlobal(p), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(hit, &move);
            }
            Release(hit, away, Qt::LeftButton);
            break;
        }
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

void Monkey::Tick() {
    // The clock sends ticks only while it runs; now and then one comes late, after it stopped.
    const bool running = m_form->Clock().isActive();
    if (!running && Draw(10) != 0) {
        m_event = "no tick (the clock stands)";
        return;
    }
    m_event = running ? "tick" : "a late tick";
    m_actions.push_back(PointsAction::Tick);
    m_form->Run(&TForm1::Timer1Timer);
}

void Monkey::Menu() {
    const MenuEntry& entry = m_menu[Draw(m_menu.size())];
    m_event = std::string(entry.opensOnly ? "open menu " : "menu item ") + NameOf(entry.action);
    // A greyed item, or one below a greyed item, cannot be reached.
    const bool reachable =
        std::all_of(entry.path.begin(), entry.path.end(), [](QAction* a) { return a->isEnabled(); }) &&
        entry.action->isEnabled();
    if (!reachable) {
        m_event += " (greyed)";
        return;
    }
    // Each submenu on the way opens first; opening "たしざん" or "ひきざん" already selects a kind.
    for (QAction* above : entry.path) emit above->menu()->aboutToShow();
    if (entry.opensOnly)
        emit entry.action->menu()->aboutToShow();
    else
        entry.action->trigger();
}

void Monkey::Key() {
    struct KeySpec {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* name;
    };
    static const KeySpec keys[] = {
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
    const std::uint64_t pick = Draw(std::size(keys) + 3);
    if (pick < std::size(keys)) {
        const KeySpec& key = keys[pick];
        m_event = std::string("key ") + key.name + " to " + NameOf(KeyTarget());
        SendKey(key.key, key.modifiers, QString::fromUtf8(key.text));
        return;
    }
    // Alt with a letter or a digit, or a plain one, which the window offers to the keys'
    // accelerators when the focused control does not take it.
    const char c = pick == std::size(keys) ? static_cast<char>('0' + Draw(10)) : static_cast<char>('a' + Draw(26));
    const bool alt = pick != std::size(keys) + 2;
    const int key = c >= 'a' ? Qt::Key_A + (c - 'a') : Qt::Key_0 + (c - '0');
    m_event = std::string(alt ? "Alt+" : "key ") + c + " to " + NameOf(KeyTarget());
    SendKey(key, alt ? Qt::AltModifier : Qt::NoModifier, QString(QChar(c)));
}

void Monkey::TypeName() {
    QWidget* target = KeyTarget();
    switch (Draw(3)) {
        case 0: {
            const QString& text = kNameTexts[Draw(std::size(kNameTexts))];
            m_event = "types \"" + text.toStdString() + "\" into " + NameOf(target);
            SendKey(text.at(0).isLetterOrNumber() && text.at(0).unicode() < 128 ? text.at(0).toUpper().unicode() : 0,
                    Qt::NoModifier, text);
            break;
        }
        case 1: {
            const QString& word = kImeWords[Draw(std::size(kImeWords))];
            m_event = "input method commits \"" + word.toStdString() + "\" to " + NameOf(target);
            QInputMethodEvent event;
            event.setCommitString(word);
            QApplication::sendEvent(target, &event);
            break;
        }
        default:
            m_event = "Backspace to " + NameOf(target);
            SendKey(Qt::Key_Backspace, Qt::NoModifier, "\b");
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
    const int item = static_cast<int>(Draw(static_cast<std::uint64_t>(list->count())));
    // The child scrolls the item into view, then clicks it (if the panel shows at all).
    list->scrollToItem(list->item(item));
    const QRect rect = list->visualItemRect(list->item(item));
    m_event = "list " + std::string(row.list) + " item " + std::to_string(item);
    Click(list->viewport(), rect.center());
}

// ---- Delivery ----

void Monkey::Click(QWidget* target, QPoint local) {
    QWidget* top = target->window();
    const QPoint inWindow = target->mapTo(top, local);
    QWidget* hit = top->childAt(inWindow) ? top->childAt(inWindow) : top;
    const QPoint at = hit->mapFrom(top, inWindow);
    if (hit != target) m_event += " (lands on " + NameOf(hit) + ")";
    Press(hit, at, Qt::LeftButton, false);
    Release(hit, at, Qt::LeftButton);
}

void Monkey::Press(QWidget* hit, QPoint local, Qt::MouseButton button, bool doubleClick) {
    // A press gives the focus to the first control from the one under the pointer upwards
    // that takes it by click, as the platform does.
    for (QWidget* w = hit; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w->isWindow()) break;
    }
    QMouseEvent event(doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, local,
                      hit->mapTo(hit->window(), local), hit->mapToGlobal(local), button, button, Qt::NoModifier);
    QApplication::sendEvent(hit, &event);
}

void Monkey::Release(QWidget* hit, QPoint local, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonRelease, local, hit->mapTo(hit->window(), local), hit->mapToGlobal(local),
                      button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(hit, &event);
}

TAboutBox* Monkey::AboutBox() const { return m_form->findChild<TAboutBox*>(); }

QWidget* Monkey::KeyTarget() const {
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (TAboutBox* about = AboutBox(); about && about->isVisible() && about->isActiveWindow())
        return about->focusWidget() ? about->focusWidget() : about;
    return m_form->focusWidget() ? m_form->focusWidget() : m_form.get();
}

void Monkey::SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(KeyTarget(), &press);
    // The release goes to wherever the focus is now (Tab has moved it).
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(KeyTarget(), &release);
}

}  // namespace parumin::testing
