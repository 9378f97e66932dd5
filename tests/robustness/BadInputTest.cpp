// Bad input at the window: an absurdly long answer, settings files no program wrote, a long
// name, and a full disc at closing. Each must end in a clear message or none, lose nothing,
// and leave a window that goes on working (or, when closing, that closes).

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>

#include "AtomicFile.h"
#include "Cp932.h"
#include "FormLookup.h"
#include "IniFile.h"
#include "Invariants.h"
#include "NumberText.h"
#include "SettingsFileLines.h"
#include "WindowFixture.h"
#include "WindowRules.h"

#ifndef PARUMIN_DIGITS
#define PARUMIN_DIGITS 20000
#endif
namespace parumin::testing {

// Boxes in failure messages read as their kind and text.
void PrintTo(const Box& box, std::ostream* out) {
    *out << (box.kind == MessageKind::Error ? "error box \"" : "message \"") << box.text << "\"";
}

namespace {

using Texts = std::vector<std::string>;

class BadInput : public WindowTest {
protected:
    // A click delivered straight to the widget: no event loop turn and no pause, so that a
    // hundred thousand of them take seconds, not hours.
    static void QuickClick(QWidget* widget) {
        const QPointF at = QRectF(widget->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }
    // Digits on the keys, ones first, as a result is written.
    static void QuickType(TForm1& window, const std::string& digits) {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it)
            QuickClick(ControlNamed(window, "ColorButton" + std::to_string(*it == '0' ? 10 : *it - '0')));
    }
    void QuickType(const std::string& digits) { QuickType(*form, digits); }
    static std::string ManyDigits(std::size_t count) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + (i * 7 + 3) % 10);
        return digits;
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& path) { return ReadFileBytes(path).value_or(""); }
};

// Every press of a digit key lays the whole answer out again in its label, so typing 100,000
// digits through the widgets would take most of an hour; all but the last presses call the
// keys' handlers, and the window mirrors the drill from the last presses on.
void TypeThroughHandlers(TForm1& form, const std::string& digits) {
    constexpr TForm1::Handler keys[] = {
        &TForm1::ColorButton10Click, &TForm1::ColorButton1Click, &TForm1::ColorButton2Click, &TForm1::ColorButton3Click,
        &TForm1::ColorButton4Click,  &TForm1::ColorButton5Click, &TForm1::ColorButton6Click, &TForm1::ColorButton7Click,
        &TForm1::ColorButton8Click,  &TForm1::ColorButton9Click,
    };
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) (form.*keys[*it - '0'])();
}

TEST_F(BadInput, AnAnswerOfAHundredThousandDigitsIsRefusedAndTheWindowGoesOn) {
    Open();
    PassWelcome();
    QuickClick(Key(12));
    QuickClick(Find("Button1"));
    const std::string digits = ManyDigits(100000);
    TypeThroughHandlers(*form, digits.substr(3));
    QuickType(digits.substr(0, 3));
    ASSERT_EQ(Text("Label10"), digits);
    const TDrillState before = form->Engine().State();

    QuickClick(Find("Button2"));
    ASSERT_EQ(boxes, (std::vector<Box>{{MessageKind::Error, "'" + digits + "' は整数ではありません."}}));
    EXPECT_EQ(form->Engine().State(), before);
    EXPECT_TRUE(Find("Button2")->isEnabled());

    // The child wipes the answer and goes on with the same problem.
    QuickClick(Key(11));
    EXPECT_EQ(Text("Label10"), "");
    QuickType(RightAnswer());
    QuickClick(Find("Button2"));
    EXPECT_EQ(Text("Label19"), "せいかい");
    EXPECT_EQ(Text("Label17"), "1てん");
}

// The real error box, one line of 100,000 digits long: it opens, is closed, and the window
// takes the next click. How long the box takes to come up is printed, not judged.
TEST_F(BadInput, TheRealErrorBoxOfAHundredThousandDigitsOpensAndCloses) {
    TForm1 plain(SettingsPath());
    plain.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
    QuickClick(ControlNamed(plain, "Button3"));
    QuickClick(ControlNamed(plain, "ColorButton12"));
    QuickClick(ControlNamed(plain, "Button1"));
    const std::string digits = ManyDigits(100000);
    TypeThroughHandlers(plain, digits.substr(3));
    QuickType(plain, digits.substr(0, 3));

    std::string seen;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::chrono::steady_clock::time_point shown;
    QTimer closer;
    closer.setInterval(1);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = std::chrono::steady_clock::now();
            seen = box->text().toStdString();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start();
    const auto pressed = std::chrono::steady_clock::now();
    QuickClick(ControlNamed(plain, "Button2"));
    closer.stop();
    std::cout << "the error box of 100,000 digits came up after "
              << std::chrono::duration<double>(shown - pressed).count() << " s" << std::endl;
    EXPECT_EQ(seen, "'" + digits + "' は整数ではありません.");
    EXPECT_EQ(icon, QMessageBox::Critical);

    QuickClick(ControlNamed(plain, "ColorButton11"));
    EXPECT_EQ(static_cast<QLabel*>(ControlNamed(plain, "Label10"))->text(), "");
    plain.PresentMessage = [](MessageKind, const std::string&) {};
}

// ---- Settings files no program wrote ----

struct BadFile {
    const char* what;
    // Puts the bad file (or folder, or link) at the settings path.
    std::function<void(const std::filesystem::path&)> make;
    // Problem count and minutes the window shows once it has read the file.
    const char* problemCount;
    const char* minutes;
    // True when closing cannot write the settings and must say so.
    bool saveFails;
    // Otherwise the program's lines that the file holds after closing, in their order.
    std::vector<std::string> programLines;
};

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Lines that no key of ours matches, around two values of ours, for about 50 MB.
std::string FiftyMegabytes() {
    std::string bytes = "[mondaisuu]\r\nmondaisuu=5\r\n";
    const std::string line = "; " + std::string(76, 'x') + "\r\n";
    while (bytes.size() < 50'000'000) bytes += line;
    return bytes + "[seigenjikan]\r\nseigenjikan=180\r\n";
}

// The lines of a file, split at CR LF.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// A line the program writes: the header of one of its sections, or a value of one of its keys.
bool IsTheProgramsLine(const std::string& line) {
    static const std::vector<std::string> starts = [] {
        std::vector<std::string> headersAndKeys;
        for (const std::string& written : SettingsLines({}))
            headersAndKeys.push_back(written.front() == '[' ? written : written.substr(0, written.find('=') + 1));
        return headersAndKeys;
    }();
    return std::any_of(starts.begin(), starts.end(), [&](const std::string& start) {
        return start.front() == '[' ? line == start : line.rfind(start, 0) == 0;
    });
}

std::vector<std::string> TheProgramsLines(const std::string& bytes) {
    std::vector<std::string> lines = LinesOf(bytes);
    std::erase_if(lines, [](const std::string& line) { return !IsTheProgramsLine(line); });
    return lines;
}

// What closing writes after "ＯＫ！" with the name たろう, the other values a first start's.
FileValues Closing(const char* problemCount = "2", const char* timeLimit = "60") {
    FileValues values;
    values.problemCount = problemCount;
    values.timeLimit = timeLimit;
    values.name = "\x82\xBD\x82\xEB\x82\xA4";  // たろう
    return values;
}

// A section that was in the file keeps its place; the others follow it in their order.
std::vector<std::string> NameSectionFirst(std::vector<std::string> lines) {
    const auto header = std::find(lines.begin(), lines.end(), "[namae]");
    std::rotate(lines.begin(), header, header + 2);
    return lines;
}

// Every line of `before` that the program does not write is in `after`, in its order.
std::vector<std::string> LinesLost(const std::string& before, const std::string& after) {
    const std::vector<std::string> kept = LinesOf(after);
    std::vector<std::string> lost;
    auto next = kept.begin();
    for (const std::string& line : LinesOf(before)) {
        if (IsTheProgramsLine(line)) continue;
        const auto found = std::find(next, kept.end(), line);
        if (found == kept.end()) {
            lost.push_back(line.substr(0, 60));
            continue;
        }
        next = found + 1;
    }
    return lost;
}

// One line of 10 MB: a name of double-byte characters ("あ" in code page 932).
std::string TenMegabyteLine() {
    std::string bytes = "[namae]\r\nnamae=";
    for (int i = 0; i < 5'000'000; ++i) bytes += "\x82\xa0";
    return bytes + "\r\n";
}

TEST_F(BadInput, ASettingsFileNoProgramWroteStartsTheWindowAndClosingKeepsWhatItHolds) {
    const BadFile files[] = {
        {"random bytes", [](const auto& file) { WriteBytes(file, RandomBytes(1 << 20)); }, nullptr, nullptr, false,
         SettingsLines(Closing())},
        {"50 MB", [](const auto& file) { WriteBytes(file, FiftyMegabytes()); }, "5", "3", false,
         SettingsLines(Closing("5", "180"))},
        {"one line of 10 MB", [](const auto& file) { WriteBytes(file, TenMegabyteLine()); }, "2", "1", false,
         NameSectionFirst(SettingsLines(Closing()))},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, "2", "1", true, {}},
        {"a dangling link", [](const auto& file) { std::filesystem::create_symlink("elsewhere.ini", file); }, "2", "1",
         false, SettingsLines(Closing())},
        {"a dangling link into a missing folder",
         [](const auto& file) { std::filesystem::create_symlink("missing/parumin.ini", file); },
         "2",
         "1",
         true,
         {}},
    };
    for (const BadFile& bad : files) {
        SCOPED_TRACE(bad.what);
        std::filesystem::remove_all(SettingsPath());
        std::filesystem::remove_all(SettingsPath().parent_path() / "elsewhere.ini");
        bad.make(SettingsPath());
        const std::string before = ReadBytes(SettingsPath());
        const bool link = std::filesystem::is_symlink(SettingsPath());
        const bool folder = std::filesystem::is_directory(SettingsPath());
        boxes.clear();
        Open();

        const TDrillState& state = form->Engine().State();
        EXPECT_EQ(BrokenStateRules(state, ScreenAsSeen(*form)), Texts{});
        EXPECT_EQ(BrokenWindowRules(*form), Texts{});
        if (bad.problemCount) {
            EXPECT_EQ(Text("Label11"), bad.problemCount);
            EXPECT_EQ(Text("Label12"), bad.minutes);
        }
        // The window works: a won run of two problems.
        PassWelcome("たろう");
        QuickClick(Key(12));
        for (int i = 0; i < state.ProblemCount; ++i) {
            QuickClick(Find("Button1"));
            QuickType(RightAnswer());
            QuickClick(Find("Button2"));
        }
        boxes.clear();
        form->close();

        EXPECT_FALSE(form->isVisible());
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].text, "たろうさん、またべんきょうしようね");
        if (bad.saveFails) {
            EXPECT_EQ(boxes, (std::vector<Box>{boxes[0],
                                               {MessageKind::Error, SettingsPath().string() + " に書き込めません."}}));
            EXPECT_EQ(ReadBytes(SettingsPath()), before);
        } else {
            EXPECT_EQ(boxes.size(), 1u);
            // Every line the program does not write stays as it was, however many there are,
            // and the program's own lines hold what the window held when it closed.
            const std::string after = ReadBytes(SettingsPath());
            EXPECT_EQ(LinesLost(before, after), Texts{});
            EXPECT_EQ(TheProgramsLines(after), bad.programLines);
        }
        // A link stays a link (its target is written), a folder stays a folder.
        EXPECT_EQ(std::filesystem::is_symlink(SettingsPath()), link);
        EXPECT_EQ(std::filesystem::is_directory(SettingsPath()), folder);
    }
}

// A name of 2,047 bytes of double-byte text, the longest a settings file gives back: whole
// characters, or cut in the middle of the last one by the 2,047-byte limit of reading.
TEST_F(BadInput, ANameOf2047BytesOfDoubleByteTextIsGreetedShownAndKeptByteForByte) {
    std::string whole;  // 1,023 "あ" and one "a"
    for (int i = 0; i < 1023; ++i) whole += "\x82\xa0";
    whole += "a";
    const std::string cut = std::string(whole, 0, 2046) + "\x82\xa0\x82\xa0";  // longer; reads back cut
    for (const std::string& stored : {whole, cut}) {
        SCOPED_TRACE(stored.size());
        WriteBytes(SettingsPath(), "[namae]\r\nnamae=" + stored + "\r\n");
        const std::string name = DecodeCp932(stored.substr(0, kMaxValueBytes));
        boxes.clear();
        Open();
        EXPECT_EQ(Text("Label20"), "まいど");
        EXPECT_EQ(Text("Label21"), "さんですね！");
        EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QString::fromStdString(name));
        Click("Button3");
        EXPECT_EQ(Find<QLabel>("Label2")->text(), QString::fromStdString(name));
        EXPECT_EQ(BrokenWindowRules(*form), Texts{});
        form->close();
        EXPECT_EQ(BoxTexts(), Texts{name + "さん、またべんきょうしようね"});
        EXPECT_NE(ReadBytes(SettingsPath()).find("\r\nnamae=" + stored.substr(0, kMaxValueBytes) + "\r\n"),
                  std::string::npos);
    }
}

// A hand-edited multiplier of "+-5" is no number, like "abc": the win reports it and adds no
// bonus, rather than being read as -5 and costing the child ten points.
TEST_F(BadInput, AMultiplierWithTwoSignsIsNoNumber) {
    StoredSettings stored;
    stored.Multipliers[IndexOf(Kind::CarryAddition)] = "+-5";
    WriteSettings(stored);
    Open();
    PassWelcome("たろう");
    QuickClick(Key(12));
    for (int i = 0; i < 2; ++i) {
        QuickClick(Find("Button1"));
        QuickType(RightAnswer());
        QuickClick(Find("Button2"));
    }
    EXPECT_EQ(boxes, (std::vector<Box>{{MessageKind::Message, "ゴール、おめでとう！たろうさん"},
                                       {MessageKind::Message, "あなたのかちです"},
                                       {MessageKind::Error, "'+-5' は正しい数ではありません."}}));
    EXPECT_EQ(Text("Label17"), "2てん");
}

// ---- A file the program may not read, and a full disc ----

// Opens a drill window on the settings file, notes what it shows, closes it and says what the
// closing showed. Boxes are answered at once.
struct OpenedAndClosed {
    std::string problemCount;
    std::vector<Box> boxes;
    bool closed = false;
};

OpenedAndClosed OpenAndClose(const std::filesystem::path& file, const char* name) {
    OpenedAndClosed result;
    TForm1 window(file);
    window.PresentMessage = [&](MessageKind kind, const std::string& text) { result.boxes.push_back({kind, text}); };
    window.OnClosed = [&] { result.closed = true; };
    window.ShowCentred();
    result.problemCount = static_cast<QLabel*>(ControlNamed(window, "Label11"))->text().toStdString();
    static_cast<QLineEdit*>(ControlNamed(window, "Edit1"))->setText(QString::fromUtf8(name));
    window.Run(&TForm1::Button3Click);
    window.close();
    result.closed = result.closed && !window.isVisible();
    return result;
}

const std::string kOldFile = "; the parent's note\r\n[mondaisuu]\r\nmondaisuu=5\r\n[namae]\r\nnamae=old\r\n";

// Opened without read permission, the file gives nothing; closing cannot write it and says so.
void ExpectNothingReadAndTheSaveRefused(const std::filesystem::path& file) {
    const OpenedAndClosed run = OpenAndClose(file, "たろう");
    EXPECT_EQ(run.problemCount, "2");  // the defaults, not the file's 5
    EXPECT_EQ(run.boxes, (std::vector<Box>{{MessageKind::Message, "たろうさん、またべんきょうしようね"},
                                           {MessageKind::Error, file.string() + " に書き込めません."}}));
    EXPECT_TRUE(run.closed);
}

// Root reads and writes any file, so as root the case runs again in a child process as the
// user nobody; PARUMIN_UNREADABLE_FILE tells the child where the file is.
TEST_F(BadInput, AFileWithoutReadPermissionLoadsNothingAndIsNotOverwritten) {
    if (const char* file = std::getenv("PARUMIN_UNREADABLE_FILE")) {
        ExpectNothingReadAndTheSaveRefused(file);
        return;
    }
    const std::filesystem::path folder = SettingsPath().parent_path();
    std::filesystem::permissions(folder, std::filesystem::perms::all);  // the child must reach the file
    WriteBytes(SettingsPath(), kOldFile);
    std::filesystem::permissions(SettingsPath(), std::filesystem::perms::none);
    if (::geteuid() != 0) {
        ExpectNothingReadAndTheSaveRefused(SettingsPath());
    } else {
        // A copy of this program in the folder, so that nobody can run it wherever the build lies.
        const std::filesystem::path self = folder / "bad_input_tests";
        std::filesystem::copy_file("/proc/self/exe", self);
        const std::string command =
            "PARUMIN_UNREADABLE_FILE='" + SettingsPath().string() +
            "' HOME=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups '" + self.string() +
            "' --gtest_filter=BadInput.AFileWithoutReadPermissionLoadsNothingAndIsNotOverwritten 2>&1";
        std::string output;
        FILE* child = ::popen(command.c_str(), "r");
        ASSERT_NE(child, nullptr);
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, child)) > 0;) output.append(buffer, got);
        EXPECT_EQ(::pclose(child), 0) << output;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    }
    std::filesystem::permissions(SettingsPath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadBytes(SettingsPath()), kOldFile);
}

// A disc that fills up under the settings file: a small memory disc of our own when the
// system lets us mount one (in a mount namespace of this process, gone when it ends), and
// otherwise a limit on the size of the files this process writes, which fails the write the
// same way part of the way through.
class FullDisc {
public:
    explicit FullDisc(const std::filesystem::path& folder) : m_folder(folder / "disc") {
        std::filesystem::create_directory(m_folder);
        if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=64k") == 0) {
            m_mounted = true;
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisc() {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
        else {
            ::setrlimit(RLIMIT_FSIZE, &m_limit);
            std::signal(SIGXFSZ, m_oldHandler);
        }
    }
    const std::filesystem::path& Folder() const { return m_folder; }
    const char* How() const { return m_mounted ? "a full 64 KB memory disc" : "a file size limit"; }

    // Takes the rest of the space: on the memory disc a file fills it; otherwise no file may
    // grow past its size now.
    void Fill(const std::filesystem::path& file) {
        if (m_mounted) {
            std::ofstream filler(m_folder / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
            return;
        }
        const rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(file)), m_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    rlimit m_limit{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

TEST_F(BadInput, ClosingOnAFullDiscShowsTheErrorKeepsTheOldFileAndCloses) {
    FullDisc disc(SettingsPath().parent_path());
    std::cout << "full disc by " << disc.How() << std::endl;
    ::testing::Test::RecordProperty("full disc by", disc.How());
    const std::filesystem::path file = disc.Folder() / "parumin.ini";
    WriteBytes(file, kOldFile);
    disc.Fill(file);

    const OpenedAndClosed run = OpenAndClose(file, "あたらしいなまえのながいこども");
    EXPECT_EQ(run.problemCount, "5");
    EXPECT_EQ(run.boxes,
              (std::vector<Box>{{MessageKind::Message, "あたらしいなまえのながいこどもさん、またべんきょうしようね"},
                                {MessageKind::Error, file.string() + " に書き込めません."}}));
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(ReadBytes(file), kOldFile);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(disc.Folder()))
        left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_TRUE(left == Texts{"parumin.ini"} || left == (Texts{"filler", "parumin.ini"})) << left.size() << " files";
}

}  // namespace
}  // namespace parumin::testing
