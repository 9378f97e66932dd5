// The name box takes only what the settings file gives back whole: characters code page 932
// can hold, up to the 2,047 bytes a read returns. Typed keys, a real paste and an input
// method's commit each reach it as they do from a child; whatever is refused is refused
// whole, and the box signals it (the program beeps).

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>

#include "SettingsFileLines.h"
#include "WindowFixture.h"

namespace parumin::testing {
namespace {

class NameBoxTest : public WindowTest {
protected:
    QLineEdit* Box() { return Find<QLineEdit>("Edit1"); }
    std::string BoxText() { return Box()->text().toStdString(); }
    // A key whose press types `text`, as a keyboard layout or a compose key gives it.
    void Type(const char* text) {
        QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_unknown, QString::fromUtf8(text), Qt::NoModifier);
    }
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier);
    }
    void Commit(const char* text) {
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(Box(), &commit);
    }
    // The file written at closing: a first start's, with this name in code page 932.
    static std::string FileWithName(std::string name) {
        FileValues values;
        values.name = std::move(name);
        return SettingsFile(values);
    }
};

TEST_F(NameBoxTest, CharactersCodePage932CannotHoldAreRefusedHoweverTheyCome) {
    Open();
    QSignalSpy refusals(Box(), &QLineEdit::inputRejected);
    for (const char* key : {"a", "é", "野", "한", "𠮷", "ｶ"}) Type(key);
    EXPECT_EQ(BoxText(), "a野ｶ");
    EXPECT_EQ(refusals.count(), 3);

    Paste(QString::fromUtf8("𠮷野é"));  // one character it cannot hold refuses the whole paste
    EXPECT_EQ(BoxText(), "a野ｶ");
    Paste(QString::fromUtf8("家①"));
    EXPECT_EQ(BoxText(), "a野ｶ家①");

    Commit("한글");
    EXPECT_EQ(BoxText(), "a野ｶ家①");
    Commit("やまだ");
    EXPECT_EQ(BoxText(), "a野ｶ家①やまだ");
    EXPECT_EQ(refusals.count(), 5);

    form->close();
    EXPECT_EQ(SettingsBytes(), FileWithName("a\x96\xEC\xB6\x89\xC6\x87\x40\x82\xE2\x82\xDC\x82\xBE"));
}

TEST_F(NameBoxTest, TheNameStopsAtTheBytesAReadGivesBackAndNeverInsideACharacter) {
    Open();
    QSignalSpy refusals(Box(), &QLineEdit::inputRejected);
    Paste(QString(1100, QChar(0x3042)));  // 2,200 bytes: refused whole
    EXPECT_TRUE(Box()->text().isEmpty());
    Paste(QString(1023, QChar(0x3042)));  // 2,046 bytes
    EXPECT_EQ(Box()->text().size(), 1023);
    Type("あ");  // two more bytes would be 2,048
    Commit("い");
    Type("a");  // one more byte is 2,047
    Type("b");
    EXPECT_EQ(refusals.count(), 4);
    std::string name, bytes;
    for (int i = 0; i < 1023; ++i) name += "あ", bytes += "\x82\xA0";
    name += "a", bytes += "a";
    EXPECT_EQ(BoxText(), name);

    form->close();
    EXPECT_EQ(SettingsBytes(), FileWithName(bytes)) << "the whole name is written";
}

// A hand-edited file may hold a byte that is no character; the box shows it as a mark it
// would refuse. The name stays editable, and left as it was it is saved byte for byte.
TEST_F(NameBoxTest, AStoredNameWithAStrayByteStaysEditableAndComesBackUnchanged) {
    const std::string file = FileWithName("\x82\xE2\x82\xDC\x82");  // やま and a lone lead byte 0x82
    WriteSettingsBytes(file);
    Open();
    QSignalSpy refusals(Box(), &QLineEdit::inputRejected);
    Box()->end(false);
    Type("だ");
    EXPECT_EQ(refusals.count(), 0);
    EXPECT_TRUE(Box()->text().endsWith(QString::fromUtf8("だ")));
    QTest::keyClick(Box(), Qt::Key_Backspace);
    form->close();
    EXPECT_EQ(SettingsBytes(), file);
}

}  // namespace
}  // namespace parumin::testing
