// Draws the thirteen coloured keys of the drill window at their places, one
// disabled, one focused and one held down, and saves the window as a PNG.
// A tool for looking at the keys, not part of the game:
//   colorbutton_keys docs/colorbuttons.png

#include "ColorButton.h"
#include "InputRules.h"

#include <QApplication>
#include <QFont>
#include <QTest>
#include <QWidget>
#include <cstdio>

using namespace parumin;

namespace {

// Places are in window pixels, and neighbours overlap by one: a key at 472 that is 89 wide ends at
// pixel 560, where the next one starts. The name is what main later uses to find a key again.
struct Key {
    const char* name;
    int left, top, width, height;
    TColor face;
    const char* caption;
    TColor captionColor;
    int fontHeight;
};

// In stacking order: a later key lies above an earlier one.
const Key Keys[] = {
    {"ColorButton1", 472, 264, 89, 81, ColorFromHex(0xFFFF00), "1", ColorFromHex(0xFF0000), 64},
    {"ColorButton2", 560, 264, 89, 81, ColorFromHex(0x00A600), "2", ColorFromHex(0x00FFFF), 64},
    {"ColorButton3", 648, 264, 89, 81, ColorFromHex(0xFF00FF), "3", ColorFromHex(0x00FF00), 64},
    {"ColorButton4", 472, 184, 89, 81, ColorFromHex(0xFF0000), "4", ColorFromHex(0x008000), 64},
    {"ColorButton5", 560, 184, 89, 81, ColorFromHex(0x808000), "5", ColorFromHex(0xFFFF00), 64},
    {"ColorButton6", 648, 184, 89, 81, ColorFromHex(0x2D2DFF), "6", ColorFromHex(0xFFFFFF), 64},
    {"ColorButton7", 472, 96, 89, 89, ColorFromHex(0x800080), "7", ColorFromHex(0x00FFFF), 64},
    {"ColorButton8", 560, 96, 89, 89, ColorFromHex(0xFF8000), "8", ColorFromHex(0x800000), 64},
    {"ColorButton9", 648, 96, 89, 89, ColorFromHex(0x00FFFF), "9", ColorFromHex(0x008000), 64},
    {"ColorButton10", 472, 344, 89, 81, ColorFromHex(0xFF80C0), "0", ColorFromHex(0x0000FF), 64},
    {"ColorButton11", 560, 344, 177, 81, clGradientActiveCaption, "やりなおし", ColorFromHex(0x0000FF), 32},
    {"ColorButton12", 48, 104, 105, 105, ColorFromHex(0xE3F088), "スタート", ColorFromHex(0x0000FF), 24},
    {"ColorButton13", 368, 16, 73, 73, ColorFromHex(0xC950E2), "⇔", ColorFromHex(0x00FF00), 32},
};

}  // namespace

// Returns 2 for a wrong call, 1 when the window does not come up or the picture cannot be saved,
// and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // A platform chosen by the caller is kept; otherwise no display is needed. It has to be set
    // before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    parumin::TInputRules inputRules(app);

    QWidget window;
    // Holds all the keys: the rightmost end at 648 + 89 = 737 and the lowest at 344 + 81 = 425.
    window.setFixedSize(760, 440);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0xA9, 0x9C, 0x6B));
    window.setPalette(pal);

    QMap<QString, TColorButton*> byName;
    for (const Key& k : Keys) {
        // Created in table order, because Qt puts a later sibling above an earlier one; the window
        // owns the keys.
        auto* b = new TColorButton(&window);
        b->setObjectName(QString::fromLatin1(k.name));
        b->SetBounds(k.left, k.top, k.width, k.height);
        b->SetColor(k.face);
        TFont font;
        font.Height = k.fontHeight;
        font.Color = k.captionColor;
        b->SetFont(font);
        b->SetCaption(k.caption);
        // Called once the properties are set; it takes the key's state from Enabled.
        b->Loaded();
        byName[b->objectName()] = b;
    }

    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // The focus shows only in an active window, so this must succeed before a key is focused.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;

    byName["ColorButton11"]->SetEnabled(false);
    byName["ColorButton8"]->setFocus(Qt::TabFocusReason);
    // Pressed without a release, so the key is still down when the picture is taken. The press
    // does not take the focus away from ColorButton8.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, byName["ColorButton12"]->geometry().center());

    // Qt chooses the image format by the file name's extension.
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, byName["ColorButton12"]->geometry().center());
    return 0;
}
