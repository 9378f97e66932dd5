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

#include "AnswerOnScreen.h"
#include "ColorButton.h"
#include "FormLookup.h"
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

// The code page 932 bytes of every character the monkey may meet beyond plain ASCII: in the
// kinds' titles and signs, in the texts it types or commits and in the files it writes.
struct Cp932Char {
    char32_t c;
    const char* bytes;
};
constexpr Cp932Char kCp932Chars[] = {
    {U'く', "\x82\xAD"}, {U'り', "\x82\xE8"}, {U'あ', "\x82\xA0"}, {U'が', "\x82\xAA"}, {U'な', "\x82\xC8"},
    {U'し', "\x82\xB5"}, {U'の', "\x82\xCC"}, {U'た', "\x82\xBD"}, {U'ざ', "\x82\xB4"}, {U'ん', "\x82\xF1"},
    {U'い', "\x82\xA2"}, {U'ろ', "\x82\xEB"}, {U'さ', "\x82\xB3"}, {U'ひ', "\x82\xD0"}, {U'き', "\x82\xAB"},
    {U'２', "\x82\x51"}, {U'け', "\x82\xAF"}, {U'１', "\x82\x50"}, {U'か', "\x82\xA9"}, {U'ぱ', "\x82\xCF"},
    {U'る', "\x82\xE9"}, {U'み', "\x82\xDD"}, {U'ン', "\x83\x93"}, {U'漢', "\x8A\xBF"}, {U'ﾌ', "\xCC"},
    {U'ﾟ', "\xDF"},      {U'う', "\x82\xA4"}, {U'は', "\x82\xCD"}, {U'こ', "\x82\xB1"}, {U'ら', "\x82\xE7"},
    {U'　', "\x81\x40"}, {U'も', "\x82\xE0"}, {U'＋', "\x81\x7B"}, {U'－', "\x81\x7C"}, {U'Ｘ', "\x82\x77"},
};

// A text the window shows, in the bytes the settings file must hold for it; nothing when it
// holds a character the monkey never gave it.
std::optional<std::string> InCp932(const QString& text) {
    std::string bytes;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F) {  // printable ASCII is the same in code page 932
            bytes += static_cast<char>(c);
            continue;
        }
        const auto* found = std::find_if(std::begin(kCp932Chars), std::end(kCp932Chars),
                                         [c](const Cp932Char& known) { return known.c == c; });
        if (found == std::end(kCp932Chars)) return std::nullopt;
        bytes += found->bytes;
    }
    return bytes;
}

// What the menu items for the settings set, written out as the menus' tables give them.
struct MenuSetting {
    const char* item;
    const char* problemCount;  // or nullptr
    const char* timeLimit;     // seconds, or nullptr
    const char* minutes;       // what the window then shows for the time limit
    const std::string* penalty;
};
const MenuSetting kMenuSettings[] = {
    {"N10", nullptr, "60", "1", nullptr},
    {"N11", nullptr, "180", "3", nullptr},
    {"N12", nullptr, "300", "5", nullptr},
    {"N23", nullptr, "420", "7", nullptr},
    {"N13", nullptr, "600", "10", nullptr},
    {"N24", nullptr, "900", "15", nullptr},
    {"N32", nullptr, "1200", "20", nullptr},
    {"N33", nullptr, "1500", "25", nullptr},
    {"N14", "2", nullptr, nullptr, nullptr},
    {"N15", "5", nullptr, nullptr, nullptr},
    {"N26", "10", nullptr, nullptr, nullptr},
    {"N16", "15", nullptr, nullptr, nullptr},
    {"N17", "20", nullptr, nullptr, nullptr},
    {"N25", "25", nullptr, nullptr, nullptr},
    {"N18", "30", nullptr, nullptr, nullptr},
    {"N27", "40", nullptr, nullptr, nullptr},
    {"N29", nullptr, nullptr, nullptr, &cp932::kPenaltyOn},
    {"N30", nullptr, nullptr, nullptr, &cp932::kPenaltyOff},
};

// A multiplier as reading gives it back: without the blanks around it (the multiplication's
// reset value "1.5 " comes back as "1.5").
std::string WithoutBlanksAround(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A name whose value the file gives back unchanged: no blank or quote at either end.
bool ComesBackUnchanged(const std::string& text) {
    const auto plain = [](char c) { return c != ' ' && c != '\t' && c != '"' && c != '\''; };
    return text.empty() || (plain(text.front()) && plain(text.back()));
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Where two files part, line by line, for the report.
std::string FirstDifference(const std::string& expected, const std::string& found) {
    std::size_t at = 0;
    while (at < expected.size() && at < found.size() && expected[at] == found[at]) ++at;
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    auto shown = [&](const std::string& bytes) {
        if (from >= bytes.size()) return std::string("the end of the file");
        std::string escaped;
        for (const unsigned char c : bytes.substr(from, 60)) {
            if (c >= 0x20 && c < 0x7F) {
                escaped += static_cast<char>(c);
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                escaped += hex;
            }
        }
        return "\"" + escaped + "\"";
    };
    return "at byte " + std::to_string(at) + ": there should be " + shown(expected) + ", the file has " + shown(found);
}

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
        ++m_report.windowEvents.keys;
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
// number or too big), or a long name. The monkey writes the whole file itself, line by line.
void Monkey::EditSettingsFile() {
    FileValues& values = m_inFile;
    std::string edit;
    switch (Draw(8)) {
        case 0:
            values.problemCount = "2", values.timeLimit = "10", m_inFileMinutes = "0", edit = "a ten-second race";
            break;
        case 1: values.timeLimit = "0", m_inFileMinutes = "0", edit = "no time limit"; break;
        case 2: values.problemCount = "0", edit = "no problems"; break;
        case 3:
            values.kindTitle = "\x82\xCF\x82\xE9\x82\xDD\x82\xF1";                        // ぱるみん
            values.sign = Draw(2) ? "\x82\x77" : cp932::kPlus, edit = "an unknown kind";  // Ｘ or ＋
            break;
        case 4: values.multipliers.fill(Draw(2) ? "abc" : "1e300"), edit = "multipliers that give no bonus"; break;
        case 5: values.multipliers.fill("2e7"), edit = "multipliers of twenty million"; break;
        case 6:  // 1,100 "a" and あいう
            values.name = std::string(1100, 'a') + "\x82\xA0\x82\xA2\x82\xA4", edit = "a long name";
            break;
        default:
            values.problemCount = "5", values.timeLimit = "60", m_inFileMinutes = "1";
            edit = "five problems in a minute";
            break;
    }
    std::ofstream(m_settingsFile, std::ios::binary | std::ios::trunc) << SettingsFile(values);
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
    // The program starts with what the file holds.
    m_chosen = m_inFile;
    for (std::string& multiplier : m_chosen.multipliers) multiplier = WithoutBlanksAround(multiplier);
    m_chosenMinutes = m_inFileMinutes;
    NoteMenuChoices();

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

// The settings that the menu items choose, noted as the monkey's events choose them.
void Monkey::NoteMenuChoices() {
    for (const MenuSetting& setting : kMenuSettings)
        QObject::connect(MenuItemNamed(*m_form, setting.item), &QAction::triggered, m_form.get(), [this, &setting] {
            if (setting.problemCount) m_chosen.problemCount = setting.problemCount;
            if (setting.timeLimit) m_chosen.timeLimit = setting.timeLimit, m_chosenMinutes = setting.minutes;
            if (setting.penalty) m_chosen.penalty = *setting.penalty;
        });
}

MonkeyReport Monkey::Run(long windowEvents) {
    while (m_report.windowEvents.Total() < windowEvents && m_report.failure.empty()) {
        for (std::uint64_t& draw : m_draws) draw = m_random();
        m_nextDraw = 0;
        OneEvent();
        ++m_report.steps;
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
    m_report.failure.push_back("after step " + std::to_string(m_report.steps) + " (" +
                               std::to_string(m_report.windowEvents.Total()) + " window events): " + m_event);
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

// The window closed: the farewell came first and alone, the file holds what the window had, and
// the program starts again from that file.
void Monkey::CheckClosingAndStartAgain() {
    ++m_report.restarts;
    std::vector<std::string> broken;
    if (!m_closed || m_form->isVisible()) broken.push_back("the window did not close");
    const std::string farewellEnd = "さん、またべんきょうしようね";
    const bool farewell =
        !m_shown.empty() && m_shown.front().size() >= farewellEnd.size() &&
        m_shown.front().compare(m_shown.front().size() - farewellEnd.size(), farewellEnd.size(), farewellEnd) == 0;
    if (!farewell) broken.push_back("closing showed no farewell first");
    if (m_shown.size() != 1) broken.push_back("closing showed " + std::to_string(m_shown.size()) + " boxes");
    for (std::string& rule : BrokenSettingsFile()) broken.push_back(std::move(rule));

    Note(m_event);
    m_shown.clear();
    if (Draw(2) == 0) EditSettingsFile();
    m_form.reset();
    Open();
    for (std::string& rule : BrokenStartFromFile()) broken.push_back(std::move(rule));
    const DrillSnapshot reopened = Snapshot();
    for (std::string& rule : BrokenStateRules(reopened.State, reopened.Screen)) broken.push_back(std::move(rule));
    for (std::string& rule : BrokenWindowRules(*m_form)) broken.push_back(std::move(rule));
    if (!broken.empty()) Fail(std::move(broken));
}

// The file the closed window wrote holds, line by line, what the monkey chose and what the
// window showed as it closed: the problem count, time limit and penalty from the file it started
// with and the menu items chosen since; the kind, the sign and the name box as shown; the
// multipliers as the bonus panel shows them, or as the file gave them when the panel was never
// made.
std::vector<std::string> Monkey::BrokenSettingsFile() {
    std::vector<std::string> broken;
    FileValues expected = m_chosen;
    const auto shown = [&](const char* name, const QString& text, std::string& into) {
        if (const std::optional<std::string> bytes = InCp932(text))
            into = *bytes;
        else
            broken.push_back(std::string(name) + " shows \"" + text.toStdString() +
                             "\", which the monkey never gave it");
    };
    shown("Label18", LabelText("Label18"), expected.kindTitle);
    shown("Label8", LabelText("Label8"), expected.sign);
    shown("Edit1", NameBoxText(), expected.name);
    if (ControlNamed(*m_form, "Panel7"))
        for (std::size_t i = 0; i < kKindWidgets.size(); ++i) {
            const char* label = kKindWidgets[i].multiplierLabel;
            shown(label, LabelText(label), expected.multipliers[i]);
        }
    const std::string file = SettingsFile(expected);
    const std::string found = FileBytes(m_settingsFile);
    if (found != file)
        broken.push_back("the settings file differs from what the window had " + FirstDifference(file, found));
    m_inFile = expected;
    m_inFileMinutes = m_chosenMinutes;
    return broken;
}

// The window started again shows what the file holds: the problem count and the minutes, the
// kind and its sign, the name in the box (unless blanks or quotes around it are dropped on
// reading), and no points yet.
std::vector<std::string> Monkey::BrokenStartFromFile() {
    std::vector<std::string> broken;
    const auto expect = [&](const char* name, const QString& text, const std::string& bytes) {
        if (InCp932(text) != bytes)
            broken.push_back("the program started again with " + std::string(name) + " showing \"" +
                             text.toStdString() + "\" for a file that holds another value");
    };
    expect("Label11", LabelText("Label11"), m_inFile.problemCount);
    expect("Label12", LabelText("Label12"), m_inFileMinutes);
    expect("Label18", LabelText("Label18"), m_inFile.kindTitle);
    expect("Label8", LabelText("Label8"), m_inFile.sign);
    if (ComesBackUnchanged(m_inFile.name)) expect("Edit1", NameBoxText(), m_inFile.name);
    if (LabelText("Label17") != QStringLiteral("ポイント")) broken.push_back("the program started again with points");
    return broken;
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
            if (Press(target, at, Qt::RightButton)) ++m_report.windowEvents.rightClicks;
            Release(target, at, Qt::RightButton);
            break;
        case 1:
            // The window system reports the second press as a double-click.
            m_event = "double click on " + on;
            if (QWindow* window = WindowToPress(target)) {
                QTest::mouseDClick(window, Qt::LeftButton, {}, target->mapTo(target->window(), at));
                ++m_report.windowEvents.doubleClicks;
            }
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
            if (Press(target, at, Qt::LeftButton)) ++m_report.windowEvents.pressesReleasedElsewhere;
            Release(target, away, Qt::LeftButton);
            break;
        case 4:
            m_event = "right press on " + on + ", released at " + PointText(away);
            if (Press(target, at, Qt::RightButton)) ++m_report.windowEvents.pressesReleasedElsewhere;
            Release(target, away, Qt::RightButton);
            break;
        default:
            // A drag along whatever lies there, such as a race bar.
            m_event = "drag on " + on + " to " + PointText(away);
            if (Press(target, at, Qt::LeftButton)) ++m_report.windowEvents.drags;
            for (int step = 1; step <= 4; ++step) MoveTo(target, at + (away - at) * step / 4);
            Release(target, away, Qt::LeftButton);
            break;
    }
}

// A child who knows the answer, worked out from the sum on show: the next digit of it, then the
// check; a new problem when one is offered; the start key when nothing else is.
void Monkey::HelpfulClick() {
    const DrillScreen screen = ScreenAsSeen(*m_form);
    const std::optional<std::int64_t> right = RightAnswerShown(*m_form);
    const std::string answer = right ? std::to_string(*right) : "";
    const std::string typed = screen.AnswerDisplay == "？" ? "" : screen.AnswerDisplay;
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
    const DrillScreen screen = ScreenAsSeen(*m_form);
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
    ++m_report.ticks;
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
    ++m_report.windowEvents.heldKeys;
    m_report.windowEvents.keyRepeats += repeats;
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
            ++m_report.inputMethodCommits;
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

bool Monkey::Press(QWidget* target, QPoint local, Qt::MouseButton button) {
    QWidget* top = target->window();
    if (!WindowToPress(target)) return false;
    QTest::mousePress(top->windowHandle(), button, {}, target->mapTo(top, local));
    return true;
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
    if (Press(target, local, Qt::LeftButton)) ++m_report.windowEvents.clicks;
    Release(target, local, Qt::LeftButton);
}

void Monkey::Tap(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (!window) return;
    ++m_report.windowEvents.keys;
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

QString Monkey::LabelText(const char* name) const {
    return static_cast<const QLabel*>(ControlNamed(*m_form, name))->text();
}

QString Monkey::NameBoxText() const { return static_cast<const QLineEdit*>(ControlNamed(*m_form, "Edit1"))->text(); }

TAboutBox* Monkey::AboutBox() const { return m_form->findChild<TAboutBox*>(); }

}  // namespace parumin::testing
