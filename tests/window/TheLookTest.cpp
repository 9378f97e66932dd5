// The window as the child sees it, read off its pixels: the faces and captions of the colour
// keys, enabled and disabled; each label's colour, background, size, weight and slant; each
// panel's colour; and the pictures. Every value is the game's own, written out here.

#include <QFontInfo>

#include "Ink.h"
#include "ThroughTheWindow.h"

namespace parumin::testing {
namespace {

using TheLook = ThroughTheWindow;

QColor Hex(QRgb rrggbb) { return QColor::fromRgb(rrggbb); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// A colour key's face and caption colour, and the two shades of its disabled caption: the face
// 64 lighter per channel (the copy one pixel right and down) and 64 darker (the copy on top).
struct KeyLook {
    int number;
    std::optional<QColor> face;  // none: a system colour, whose tone is the desktop's
    QColor caption;
    QColor light, dark;
    int captionPixels = 64;
};

const KeyLook kKeys[] = {
    {1, Hex(0xFFFF00), Hex(0xFF0000), QColor(255, 255, 64), QColor(191, 191, 0)},
    {2, Hex(0x00A600), Hex(0x00FFFF), QColor(64, 230, 64), QColor(0, 102, 0)},
    {3, Hex(0xFF00FF), Hex(0x00FF00), QColor(255, 64, 255), QColor(191, 0, 191)},
    {4, Hex(0xFF0000), Hex(0x008000), QColor(255, 64, 64), QColor(191, 0, 0)},
    {5, Hex(0x808000), Hex(0xFFFF00), QColor(192, 192, 64), QColor(64, 64, 0)},
    {6, Hex(0x2D2DFF), Hex(0xFFFFFF), QColor(109, 109, 255), QColor(0, 0, 191)},
    {7, Hex(0x800080), Hex(0x00FFFF), QColor(192, 64, 192), QColor(64, 0, 64)},
    {8, Hex(0xFF8000), Hex(0x800000), QColor(255, 192, 64), QColor(191, 64, 0)},
    {9, Hex(0x00FFFF), Hex(0x008000), QColor(64, 255, 255), QColor(0, 191, 191)},
    {10, Hex(0xFF80C0), Hex(0x0000FF), QColor(255, 192, 255), QColor(191, 64, 128)},
    {11, std::nullopt, Hex(0x0000FF), {}, {}, 32},
    {12, Hex(0xE3F088), Hex(0x0000FF), QColor(255, 255, 200), QColor(163, 176, 72), 24},
    {13, Hex(0xC950E2), Hex(0x00FF00), QColor(255, 144, 255), QColor(137, 16, 162), 32},
};

// The key as it shows in `window`, a picture of the client area: the face at two corners
// inside the bevel, and the ink of the caption inside the focus outline's place.
void ExpectKey(const QImage& window, const TColorButton& key, const KeyLook& look, bool enabled) {
    SCOPED_TRACE("key " + std::to_string(look.number) + (enabled ? " enabled" : " disabled"));
    const QRect at = key.geometry();
    const QColor face = Pixel(window, at.topLeft() + QPoint(6, 6));
    EXPECT_EQ(Pixel(window, at.bottomRight() - QPoint(6, 6)), face);
    if (look.face) {
        EXPECT_EQ(face, *look.face);
    }
    const QRect inside = at.adjusted(5, 5, -5, -5);
    const std::optional<QColor> ink = DominantInk(window, face, inside);
    ASSERT_TRUE(ink.has_value()) << "no caption";
    if (enabled) {
        EXPECT_EQ(*ink, look.caption);
        const QString caption = QString::fromStdString(key.Caption());
        const InkShape shape = ShapeOf(window.copy(inside), face, look.caption);
        const InkShape drawn =
            ShapeOf(Drawn(caption, look.captionPixels, false, false, face, look.caption), face, look.caption);
        EXPECT_NEAR(shape.extent.height(), drawn.extent.height(), 1) << "the caption's size";
        EXPECT_NEAR(shape.extent.width(), drawn.extent.width(), 1) << "the caption's size";
    } else if (look.face) {
        EXPECT_EQ(*ink, look.dark) << "the darker copy lies on top";
        EXPECT_GE(InkBetween(window, *look.face, look.light, inside).atLeastHalf, 10)
            << "the lighter copy shows right of and below it";
    } else {
        EXPECT_NE(*ink, look.caption) << "a disabled caption is embossed in the face's shades";
    }
}

TEST_F(TheLook, EachColourKeyShowsItsFaceAndCaptionEnabledAndDisabled) {
    Open();
    ClickOn("Button3");
    QWidget* client = Find("Panel2")->parentWidget();
    // Between runs only the start key and "⇔" take a click.
    const QImage between = Pixels(*client);
    for (const KeyLook& look : kKeys) ExpectKey(between, *Key(look.number), look, look.number >= 12);

    // In a run with a problem on show, every key but "⇔" does.
    ClickOn(Key(12));
    ClickOn("Button1");
    const QImage running = Pixels(*client);
    for (const KeyLook& look : kKeys) ExpectKey(running, *Key(look.number), look, look.number != 13);
}

// A label's text colour (none: the window-text colour), background, character height, weight
// and slant.
struct LabelLook {
    const char* name;
    std::optional<QColor> text;
    QColor background;
    int pixels;
    bool bold = false, italic = false;
};

const QColor kSum = Hex(0x8FAEC5);
const QColor kRace = Hex(0x325E92);
const QColor kResult = Hex(0x5ECE72);

// Qt leaves out synthetic bold above this height; the written sum's weight is measured on its
// own (BoldNumbersTest.cpp).
constexpr int kLargestSyntheticBold = 64;

void ExpectLabel(QLabel& label, const LabelLook& look) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(label.isVisible());
    ASSERT_FALSE(label.text().isEmpty());
    const QColor text = look.text.value_or(WindowText());
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), look.pixels);

    const QImage seen = Pixels(label);
    EXPECT_EQ(DominantInk(seen, QColor(1, 2, 3)), look.background) << "the label's own background";
    const InkOnTheWay ink = InkBetween(seen, look.background, text);
    EXPECT_GT(ink.share, 0.97) << "the text is drawn in " << text.name().toStdString() << ", and only in it";
    EXPECT_GT(ink.fullest, 0.75) << "somewhere the text shows in its own colour";

    auto shapeAs = [&](bool bold, bool italic) {
        return ShapeOf(Drawn(label.text(), look.pixels, bold, italic, look.background, text), look.background, text);
    };
    const InkShape shape = ShapeOf(seen, look.background, text);
    const InkShape same = shapeAs(look.bold, look.italic);
    // Emboldening thickens strokes by a twenty-fourth of the height.
    const int slack = 1 + (look.bold ? look.pixels / 24 : 0);
    EXPECT_NEAR(shape.extent.height(), same.extent.height(), slack) << "the text's size";
    EXPECT_NEAR(shape.extent.width(), same.extent.width(), slack + (look.italic ? 1 : 0)) << "the text's size";

    const InkShape otherSlant = shapeAs(look.bold, !look.italic);
    EXPECT_LT(std::abs(shape.lean - same.lean), std::abs(shape.lean - otherSlant.lean))
        << (look.italic ? "slanted" : "upright") << ": leans " << shape.lean << ", upright text "
        << shapeAs(look.bold, false).lean << ", slanted " << shapeAs(look.bold, true).lean;

    if (look.pixels <= kLargestSyntheticBold) {
        const InkShape otherWeight = shapeAs(!look.bold, look.italic);
        EXPECT_LT(std::abs(std::log(shape.ink / same.ink)), std::abs(std::log(shape.ink / otherWeight.ink)))
            << (look.bold ? "bold" : "regular") << ": ink " << shape.ink << ", regular text "
            << shapeAs(false, look.italic).ink << ", bold " << shapeAs(true, look.italic).ink;
    }
}

TEST_F(TheLook, EachLabelShowsItsColourSizeWeightAndSlant) {
    StoredSettings stored;
    stored.Name = "じろう";  // a returning child: both lines around the name box have a text
    WriteSettings(stored);
    Open();
    {
        const LabelLook welcome[] = {
            {"Label22", std::nullopt, kSum, 19},
            {"Label20", std::nullopt, kSum, 16},
            {"Label21", std::nullopt, kSum, 16},
        };
        for (const LabelLook& look : welcome) ExpectLabel(*Find<QLabel>(look.name), look);
    }

    // A run with one problem answered: every label of the window has a text.
    ClickOn("Button3");
    ClickOn(Key(12));
    AnswerANewProblem();
    ClickOn("Button1");
    Answer(First() + Second());
    const LabelLook window[] = {
        {"Label18", Hex(0x00FFFF), Hex(0x39868C), 29}, {"Label1", Hex(0x000080), kSum, 133, true},
        {"Label8", Hex(0x800000), kSum, 133, true},    {"Label7", Hex(0x008000), kSum, 133, true},
        {"Label10", Hex(0xFF0000), kSum, 133, true},   {"Label13", std::nullopt, kSum, 13},
        {"Label11", Hex(0xFF0000), kSum, 29},          {"Label15", std::nullopt, kSum, 13},
        {"Label14", std::nullopt, kSum, 13},           {"Label12", Hex(0xFF0000), kSum, 29},
        {"Label16", std::nullopt, kSum, 13},           {"Label2", Hex(0xFFFF00), kRace, 13},
        {"Label3", Hex(0xFFFF00), kRace, 13},          {"Label4", Hex(0xFFFF00), kRace, 13},
        {"Label5", Hex(0xFFFF00), kRace, 13},          {"Label6", Hex(0xFFFF00), kRace, 13},
        {"Label19", Hex(0xFF0000), kResult, 24, true}, {"Label17", Hex(0x0000FF), kResult, 21, false, true},
        {"Label25", Hex(0xFFFF00), Hex(0x83BA83), 11},
    };
    for (const LabelLook& look : window) ExpectLabel(*Find<QLabel>(look.name), look);

    ClickOn("Button2");  // the goal: its boxes are answered
    ChooseFromMenu({"File1", "N35"});
    const LabelLook bonusPanel[] = {
        {"Label26", Hex(0x008080), ButtonFace(), 24}, {"Label48", std::nullopt, ButtonFace(), 16},
        {"Label29", std::nullopt, ButtonFace(), 13},  {"Label36", std::nullopt, ButtonFace(), 24},
        {"Label31", std::nullopt, ButtonFace(), 24},
    };
    for (const LabelLook& look : bonusPanel) ExpectLabel(*Find<QLabel>(look.name), look);

    ChooseFromMenu({"N2", "N6"});
    ASSERT_NE(About(), nullptr);
    for (const char* name : {"ProductName", "Version", "Comments"})
        ExpectLabel(*About()->findChild<QLabel*>(name), {name, std::nullopt, ButtonFace(), 12});
}

// The push buttons, the name box and the lists draw their text as the toolkit draws it, in the
// game's face at the game's character heights.
TEST_F(TheLook, PushButtonsTheNameBoxAndTheListsTakeTheirFontSizes) {
    Open();
    ChooseFromMenu({"File1", "N35"});
    const QString face = QFontInfo(QFont(QString::fromUtf8("ＭＳ Ｐゴシック"))).family();
    const std::pair<const char*, int> sizes[] = {
        {"Button1", 37}, {"Button2", 37}, {"Button3", 24},  {"Edit1", 24},
        {"Button5", 13}, {"Button4", 24}, {"ListBox1", 13}, {"ListBox2", 13},
    };
    for (const auto& [name, pixels] : sizes) {
        const QFontInfo font(Find(name)->font());
        EXPECT_EQ(font.pixelSize(), pixels) << name;
        EXPECT_EQ(font.family(), face) << name;
    }
}

// A panel's colour where the child sees it, and its raised one-pixel frame: lighter at the top
// left than at the bottom right, the panel's colour right inside it.
struct PanelLook {
    const char* name;  // empty: the window's own client area
    QPoint seenAt;     // in the client area, where nothing lies over the panel
    QColor colour;
};

void ExpectPanels(QWidget& client, std::initializer_list<PanelLook> panels,
                  const std::function<QWidget*(const char*)>& find) {
    const QImage seen = Pixels(client);
    for (const PanelLook& look : panels) {
        SCOPED_TRACE(*look.name ? look.name : "the window");
        EXPECT_EQ(Pixel(seen, look.seenAt), look.colour);
        if (!*look.name) continue;
        const QImage panel = Pixels(*find(look.name));
        const QColor topLeft = Pixel(panel, {0, 0});
        const QColor bottomRight = Pixel(panel, {panel.width() - 1, panel.height() - 1});
        EXPECT_GT(topLeft.lightness(), bottomRight.lightness());
        EXPECT_EQ(Pixel(panel, {1, panel.height() / 2}), look.colour);
    }
}

TEST_F(TheLook, EachPanelShowsItsColour) {
    Open();
    QWidget* client = Find("Panel2")->parentWidget();
    auto find = [this](const char* name) { return Find(name); };
    ExpectPanels(*client, {{"Panel6", {36, 480}, Hex(0x8FAEC5)}}, find);
    // The welcome line's frame is sunken: darker at the top left than at the bottom right.
    const QImage frame = Pixels(*Find("Panel6")).copy(Find("Bevel1")->geometry());
    EXPECT_LT(Pixel(frame, {0, 0}).lightness(), Pixel(frame, {frame.width() - 1, frame.height() - 1}).lightness());
    EXPECT_EQ(Pixel(frame, {1, 20}), Hex(0x8FAEC5)) << "with the panel's colour inside";
    ClickOn("Button3");
    ExpectPanels(*client,
                 {
                     {"", {10, 300}, Hex(0xA99C6B)},
                     {"Panel5", {36, 20}, Hex(0x39868C)},
                     {"Panel2", {37, 300}, Hex(0x8FAEC5)},
                     {"Panel1", {200, 358}, Hex(0x0D67A4)},
                     {"Panel3", {36, 572}, Hex(0x325E92)},
                     {"Panel4", {588, 570}, Hex(0x5ECE72)},
                 },
                 find);
    ChooseFromMenu({"File1", "N35"});
    ExpectPanels(*client, {{"Panel7", {36, 316}, ButtonFace()}}, find);

    // The About box's panel: a lowered outer ring round a raised inner one, on the box's colour.
    ChooseFromMenu({"N2", "N6"});
    const QImage about = Pixels(*About());
    EXPECT_EQ(Pixel(about, {4, 100}), ButtonFace());
    const QImage panel = Pixels(*About()->findChild<QWidget*>("Panel1"));
    const QPoint far(panel.width() - 1, panel.height() - 1);
    EXPECT_LT(Pixel(panel, {0, 0}).lightness(), Pixel(panel, far).lightness()) << "the outer ring, lowered";
    EXPECT_GT(Pixel(panel, {1, 1}).lightness(), Pixel(panel, far - QPoint(1, 1)).lightness()) << "the inner, raised";
    EXPECT_EQ(Pixel(panel, {2, 80}), ButtonFace());
}

// A 32 × 32 picture drawn at its natural size in the top-left corner of its 33 × 33 box: the
// colour of its ground, a colour its drawing holds, and what shows in the box beside it (none
// where the box's last column and row lie on its panel's frame).
void ExpectPicture(QWidget& picture, std::function<bool(QColor)> ground, QColor drawnIn, std::optional<QColor> around) {
    SCOPED_TRACE(picture.objectName().toStdString());
    ASSERT_TRUE(picture.isVisible());
    ASSERT_EQ(picture.size(), QSize(33, 33));
    const QImage seen = Pixels(*picture.parentWidget()).copy(picture.geometry());
    if (around) {
        for (int i = 0; i < 33; ++i) {
            EXPECT_EQ(Pixel(seen, {32, i}), *around) << "the box's right column, at " << i;
            EXPECT_EQ(Pixel(seen, {i, 32}), *around) << "the box's bottom row, at " << i;
        }
    }
    const QImage drawing = seen.copy(0, 0, 32, 32);
    EXPECT_TRUE(ground(Pixel(drawing, {0, 0}))) << "the ground is " << Pixel(drawing, {0, 0}).name().toStdString();
    EXPECT_GE(CountOf(drawing, drawnIn, drawing.rect()), 16) << drawnIn.name().toStdString();
}

bool Yellow(QColor c) { return c == Hex(0xFFFF00); }
bool Grey(QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() > 64 && c.red() < 224; }

TEST_F(TheLook, ThePicturesShowWhereTheyShow) {
    Open();
    ExpectPicture(*Find("Image1"), Yellow, Hex(0x000000), Hex(0x8FAEC5));  // the icon: a face on yellow
    ClickOn("Button3");
    ClickOn(Key(12));
    AnswerANewProblem();
    ExpectPicture(*Find("Image2"), Yellow, Hex(0xFF0000), std::nullopt);  // やったね in red on yellow
    AnswerANewProblem(1);
    ExpectPicture(*Find("Image3"), Grey, Hex(0xFFFF00), std::nullopt);  // がーん in yellow on grey
    ClickOn(Key(12));
    ChooseFromMenu({"File1", "N35"});
    ExpectPicture(*Find("Image4"), Yellow, Hex(0x000000), ButtonFace());
    ChooseFromMenu({"N2", "N6"});
    ExpectPicture(*About()->findChild<QWidget*>("ProgramIcon"), Yellow, Hex(0x000000), ButtonFace());
}

}  // namespace
}  // namespace parumin::testing
