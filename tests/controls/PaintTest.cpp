// The face as pixels: bevel shades, focus outline, caption and underline
// placement, the disabled look and the picture.

#include "ButtonFixture.h"

#include <QFontMetrics>
#include <QPainter>

namespace parumin::test {
namespace {

constexpr TColor Yellow = RGB(255, 255, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// Each channel moves by 64 on its own and stops at 0 or 255. Lightening yellow leaves red and
// green at 255 and lifts only blue, from 0 to 64; darkening turns 255 into 191 and leaves blue at
// 0. Black and white cover the two ends, where a sum or difference that wrapped round would give a
// quite different colour.
TEST(Shades, SixtyFourLighterOrDarkerCappedPerChannel) {
    EXPECT_EQ(LightenColor(Yellow), RGB(255, 255, 64));
    EXPECT_EQ(DarkenColor(Yellow), RGB(191, 191, 0));
    EXPECT_EQ(LightenColor(clBlack), RGB(64, 64, 64));
    EXPECT_EQ(DarkenColor(clBlack), RGB(0, 0, 0));
    EXPECT_EQ(LightenColor(clWhite), RGB(255, 255, 255));
    EXPECT_EQ(DarkenColor(clWhite), RGB(191, 191, 191));
}

// A system colour is a marker for a theme entry, not a set of channels, so shading its raw value
// would work on the wrong bits. The assertion first proves that the resolved value no longer
// carries the marker; otherwise the comparison after it could hold without any resolving.
TEST(Shades, SystemColourIsResolvedBeforeShading) {
    const TColor face = ColorToRGB(clBtnFace);
    ASSERT_EQ(face & clSystemColor, 0u);
    EXPECT_EQ(DarkenColor(clBtnFace), DarkenColor(face));
}

// Every pixel of every ring: left column and top row in the top-left shade,
// right column and bottom row (the two far corners included) in the other.
void ExpectRings(const QImage& img, int rings, QColor topLeft, QColor bottomRight) {
    const int W = img.width(), H = img.height();
    for (int k = 0; k < rings; ++k) {
        // Ring k is inset by k pixels on every side, with r and b as the last column and row that
        // belong to it. On an 89 x 81 face, ring 1 has l = t = 1, r = 87 and b = 79.
        const int l = k, t = k, r = W - 1 - k, b = H - 1 - k;
        // The loops for the left and top sides stop short of b and r, while those for the right
        // and bottom run through them. The corners (l, b) and (r, t) are thus claimed once, by the
        // bottom-right shade.
        for (int y = t; y < b; ++y) ASSERT_EQ(At(img, l, y), topLeft) << "ring " << k << " left at y " << y;
        for (int x = l; x < r; ++x) ASSERT_EQ(At(img, x, t), topLeft) << "ring " << k << " top at x " << x;
        for (int y = t; y <= b; ++y) ASSERT_EQ(At(img, r, y), bottomRight) << "ring " << k << " right at y " << y;
        for (int x = l; x <= r; ++x) ASSERT_EQ(At(img, x, b), bottomRight) << "ring " << k << " bottom at x " << x;
    }
}

struct BevelCase {
    TButtonBevel bevel;
    bool pressed;
    // True when the lighter shade is expected on the left and top, which makes the face look
    // raised; false swaps the two shades.
    bool lightTopLeft;
};

class BevelShades : public ButtonTest, public ::testing::WithParamInterface<BevelCase> {};

TEST_P(BevelShades, RingsTakeTheShadesOfTheFace) {
    const auto [bevel, pressed, lightTopLeft] = GetParam();
    button->SetColor(Yellow);
    button->SetBevelStyle(bevel);
    button->SetBevelSize(3);
    if (pressed) Press(Qt::LeftButton);
    const QImage img = Face();
    const QColor light = Q(RGB(255, 255, 64)), dark = Q(RGB(191, 191, 0));
    // A failed assertion inside the helper returns from the helper only, so the lines below still
    // run and a pressed button is still released.
    ExpectRings(img, 3, lightTopLeft ? light : dark, lightTopLeft ? dark : light);
    // Three rings take up columns and rows 0 to 2, which makes (3, 3) the first pixel of the plain
    // face.
    EXPECT_EQ(At(img, 3, 3), Q(Yellow)) << "the face starts inside the rings";
    if (pressed) Release(Qt::LeftButton);
}

// All four combinations of style and press: pressing swaps the shades, so a pressed lowered button
// has the same edges as a raised one at rest.
INSTANTIATE_TEST_SUITE_P(Bevels, BevelShades,
                         ::testing::Values(BevelCase{bbRaised, false, true}, BevelCase{bbRaised, true, false},
                                           BevelCase{bbLowered, false, false}, BevelCase{bbLowered, true, true}));

TEST_F(ButtonTest, NoBevelLeavesTheWholeFaceInItsColour) {
    button->SetColor(Yellow);
    button->SetBevelStyle(bbNone);
    const QImage img = Face();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(At(img, x, y), Q(Yellow)) << x << "," << y;
}

// The focus outline inverts every other pixel of its rectangle's border,
// starting at its top-left corner.
void ExpectFocusOutline(const QImage& img, QRect r, TColor face) {
    const QColor inverted = Inverted(face), plain = Q(face);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // QRect's right() and bottom() are the last pixels inside the rectangle, so they
            // belong to the border. QRect(3, 3, 69, 19) ends at column 71 and row 21.
            const bool onBorder =
                r.contains(x, y) && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
            // Parity is counted from the rectangle's own corner, not from the image's, so the
            // pattern moves with the outline. For a corner at (3, 3), pixel (3, 3) has distance 0
            // and is inverted, (4, 3) has distance 1 and is plain, and (71, 3) has distance 68 and
            // is inverted.
            const bool dotted = onBorder && ((x - r.left()) + (y - r.top())) % 2 == 0;
            if (dotted) {
                ASSERT_EQ(At(img, x, y), inverted) << x << "," << y;
            } else if (r.contains(x, y)) {
                ASSERT_EQ(At(img, x, y), plain) << x << "," << y;
            } else {
                // Bevel rings may lie outside the outline, so the plain face colour can't be
                // demanded here, only that no inverted dot has strayed out.
                ASSERT_NE(At(img, x, y), inverted) << x << "," << y;
            }
        }
}

class Focused : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // A fatal failure in a helper would end only that helper. The wrapper passes it on to
        // SetUp, and GoogleTest then skips the test body instead of reporting missing dots on a
        // button that never got the focus.
        ASSERT_NO_FATAL_FAILURE(FocusButton());
    }
};

struct FocusCase {
    TButtonBevel bevel;
    int bevelSize, spacing, w, h;
    QRect outline;  // (l, t, r, b) exclusive, as QRect(l, t, r - l, b - t)
};

class FocusOutline : public Focused, public ::testing::WithParamInterface<FocusCase> {};

// The inset is bevel width + spacing - 1 on each side, and a button without a bevel counts as
// width 0 whatever its bevel size says.
TEST_P(FocusOutline, SitsSpacingMinusOneInsideTheBevel) {
    const FocusCase c = GetParam();
    button->SetBounds(0, 0, c.w, c.h);
    button->SetColor(Blue);
    button->SetBevelStyle(c.bevel);
    button->SetBevelSize(c.bevelSize);
    button->SetSpacing(c.spacing);
    ExpectFocusOutline(Face(), c.outline, Blue);
}

// For 75 x 25 the inset is 2 + 2 - 1 = 3, leaving 69 x 19. Without a bevel it is 0 + 2 - 1 = 1, so
// 60 x 40 leaves 58 x 38 although the size is still 2. For a bevel of 4 it is 5, so 89 x 81 leaves
// 79 x 71.
INSTANTIATE_TEST_SUITE_P(Outlines, FocusOutline,
                         ::testing::Values(FocusCase{bbRaised, 2, 2, 75, 25, QRect(3, 3, 69, 19)},
                                           FocusCase{bbNone, 2, 2, 60, 40, QRect(1, 1, 58, 38)},
                                           FocusCase{bbRaised, 4, 2, 89, 81, QRect(5, 5, 79, 71)}));

// Here the inset comes to 0 + 0 - 1 = -1: the border lies one pixel beyond each edge and is
// clipped, so even the outermost pixels keep the face colour.
TEST_F(Focused, WithoutSpacingAndBevelTheOutlineFallsOutsideTheFace) {
    button->SetColor(Blue);
    button->SetBevelStyle(bbNone);
    button->SetSpacing(0);
    const QImage img = Face();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ASSERT_EQ(At(img, x, y), Q(Blue)) << x << "," << y;
}

TEST_F(Focused, OutlineNeedsShowFocusAndGoesWithTheFocus) {
    button->SetColor(Blue);
    button->SetStyle({bsCenter, bsShowKey});
    // With a bevel and a spacing of 2 each, (3, 3) is the outline's top-left corner and so its
    // first inverted dot. That one pixel tells whether the outline is drawn at all. The button has
    // the focus here, so only the missing bsShowFocus can keep the dot away.
    EXPECT_EQ(At(Face(), 3, 3), Q(Blue));
    button->SetStyle({bsCenter, bsShowFocus, bsShowKey});
    EXPECT_EQ(At(Face(), 3, 3), Inverted(Blue));
    // The style still asks for the outline, so from here on its absence can come only from the
    // lost focus.
    button->clearFocus();
    EXPECT_FALSE(button->Focused());
    EXPECT_EQ(At(Face(), 3, 3), Q(Blue));
}

// Where the caption must be: the face, with the text drawn by plain Qt with
// the top-left of its cell at (x, y), each copy in its own colour.
struct TextCopy {
    int x, y;
    TColor color;
};

// Size, face colour and font are read from the button, so the button must be fully set up before
// this is called. No bevel is drawn, which is why callers compare only an area inside the rings.
// Copies are painted in list order, a later one covering an earlier one.
QImage Expected(const TColorButton& b, const std::string& text, std::initializer_list<TextCopy> copies) {
    QImage img(b.width(), b.height(), QImage::Format_RGB32);
    img.fill(Q(b.Color()));
    QPainter p(&img);
    p.setFont(b.Font().ToQFont());
    const QFontMetrics fm = p.fontMetrics();
    for (const TextCopy& c : copies) {
        p.setPen(Q(c.color));
        // drawText places the baseline, not the top of the cell; adding the ascent turns the
        // cell's top into the baseline Qt wants.
        p.drawText(c.x, c.y + fm.ascent(), QString::fromStdString(text));
    }
    return img;
}

// Compares the area inside the bevel ring(s), or the given area.
void ExpectSameInside(const QImage& actual, const QImage& expected, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ASSERT_EQ(At(actual, x, y), At(expected, x, y)) << x << "," << y;
}

TFont CaptionFont(int height, TColor color) {
    TFont f;
    f.Height = height;
    f.Color = color;
    return f;
}

// Measured through the same QFont that Expected draws with, so the expected positions follow
// whatever font the platform really supplies.
int CellHeight(const TFont& f) { return QFontMetrics(f.ToQFont()).height(); }
int TextW(const TFont& f, const char* t) { return QFontMetrics(f.ToQFont()).horizontalAdvance(QString::fromUtf8(t)); }

TEST_F(ButtonTest, CentredCaptionOnAWideBevel) {
    const TFont font = CaptionFont(40, Blue);
    button->SetFont(font);
    button->SetColor(Yellow);
    button->SetBevelSize(4);
    button->SetCaption("7");
    // 89 x 81, m = 6: X = half(77 - tw) + 6, Y = half(69 - th) + 6.
    const int x = (77 - TextW(font, "7")) / 2 + 6;
    const int y = (69 - CellHeight(font)) / 2 + 6;
    // The area is the face less four ring pixels on each side: 89 - 8 = 81 and 81 - 8 = 73.
    ExpectSameInside(Face(), Expected(*button, "7", {{x, y, Blue}}), QRect(4, 4, 81, 73));
}

TEST_F(ButtonTest, CaptionWiderThanTheFaceStartsLeftOfIt) {
    const TFont font = CaptionFont(29, Blue);
    // The exact width matters because it makes the leftover space negative and odd. Half of -15 is
    // -7 when cut toward zero but -8 when rounded down, so only this kind of case tells the two
    // roundings apart.
    ASSERT_EQ(TextW(font, "あああ"), 80) << "the case needs a caption exactly 80 pixels wide";
    button->SetBounds(0, 0, 73, 40);
    button->SetFont(font);
    button->SetColor(Yellow);
    button->SetCaption("あああ");
    // half(73 - 8 - 80) + 4 = half(-15) + 4 = -3
    const int y = (40 - 8 - CellHeight(font)) / 2 + 4;
    // The caption begins at x = -3, so its first columns fall under the bevel or off the face. The
    // comparison starts at column 2, where the rest of the text must show unshifted.
    ExpectSameInside(Face(), Expected(*button, "あああ", {{-3, y, Blue}}), QRect(2, 2, 69, 36));
}

struct PlaceCase {
    TAlignment alignment;
    char column;  // 'L', 'C', 'R'
    char row;     // 'T', 'M', 'B'
};

class CaptionPlacement : public ButtonTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CaptionPlacement, FollowsTheAlignmentsColumnAndRow) {
    const auto [alignment, column, row] = GetParam();
    const TFont font = CaptionFont(20, Blue);
    button->SetBounds(0, 0, 120, 70);
    button->SetFont(font);
    button->SetColor(Yellow);
    button->SetSpacing(3);
    button->SetAlignment(alignment);
    button->SetCaption("Ab");
    const int m = 5, tw = TextW(font, "Ab"), th = CellHeight(font);
    // The margin m is the bevel of 2 plus the spacing of 3. A text 30 pixels wide would start at 5
    // for 'L', at 120 - 5 - 30 = 85 for 'R' and at (120 - 10 - 30) / 2 + 5 = 45 for 'C'. Rows work
    // the same way with the height of 70.
    const int x = column == 'L' ? m : column == 'R' ? 120 - m - tw : (120 - 2 * m - tw) / 2 + m;
    const int y = row == 'T' ? m : row == 'B' ? 70 - m - th : (70 - 2 * m - th) / 2 + m;
    ExpectSameInside(Face(), Expected(*button, "Ab", {{x, y, Blue}}), QRect(2, 2, 116, 66));
}

// Each column and each row appears in two cases, so a mix-up of the two axes shows without listing
// every alignment.
INSTANTIATE_TEST_SUITE_P(Alignments, CaptionPlacement,
                         ::testing::Values(PlaceCase{alTopLeft, 'L', 'T'}, PlaceCase{alTopRight, 'R', 'T'},
                                           PlaceCase{alMiddleLeft, 'L', 'M'}, PlaceCase{alMiddleCenter, 'C', 'M'},
                                           PlaceCase{alBottomCenter, 'C', 'B'}, PlaceCase{alBottomRight, 'R', 'B'}));

TEST_F(ButtonTest, DisabledCaptionIsEmbossedAndTheBevelLooksUp) {
    const TFont font = CaptionFont(40, Blue);
    button->SetFont(font);
    button->SetColor(Yellow);
    button->SetCaption("4");
    Press(Qt::LeftButton);
    // Disabling comes while the mouse button is still down: the disabled look must win over the
    // pressed one, so the rings below are expected in raised order.
    button->SetEnabled(false);
    EXPECT_EQ(button->State(), cbsDisabled);
    const QImage img = Face();
    ExpectRings(img, 2, Q(LightenColor(Yellow)), Q(DarkenColor(Yellow)));
    const int x = (81 - TextW(font, "4")) / 2 + 4;
    const int y = (73 - CellHeight(font)) / 2 + 4;
    // The light copy, one pixel down and to the right, must come first. The dark copy then covers
    // it where they overlap, leaving light only along the lower right edges of the strokes; the
    // other order would give a different picture.
    ExpectSameInside(img, Expected(*button, "4", {{x + 1, y + 1, LightenColor(Yellow)}, {x, y, DarkenColor(Yellow)}}),
                     QRect(2, 2, 85, 77));
    EXPECT_EQ(button->Font().Color, Blue) << "the button's own font keeps its colour";
    Release(Qt::LeftButton);
}

TEST_F(ButtonTest, EnablingAgainShowsTheButtonUp) {
    button->SetColor(Yellow);
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(button->State(), cbsUp);
    // Pixel (0, 0) belongs to the outer ring's top-left side, so the lighter shade there means the
    // raised, unpressed look.
    EXPECT_EQ(At(Face(), 0, 0), Q(LightenColor(Yellow)));
}

// The accelerator underline lies on the row just below the text cell.
struct UnderlineCase {
    const char* caption;
    const char* shown;
    bool showKey;
    const char* before;   // text left of the line
    const char* through;  // text up to the line's end; equal to before: no line
};

void PrintTo(const UnderlineCase& c, std::ostream* os) {
    *os << '"' << c.caption << "\"" << (c.showKey ? " with" : " without") << " bsShowKey";
}

class Underline : public ButtonTest, public ::testing::WithParamInterface<UnderlineCase> {};

// The first ampersand is dropped from the shown text and the character behind it gets the line.
// The line's ends are measured as widths of the text before it and up to its end, so they hold for
// any glyph widths.
TEST_P(Underline, MarksTheCharacterAfterTheFirstAmpersand) {
    const UnderlineCase c = GetParam();
    const TFont font = CaptionFont(24, Blue);
    button->SetBounds(0, 0, 140, 60);
    button->SetFont(font);
    button->SetColor(Yellow);
    button->SetAlignment(alTopLeft);
    TButtonStyle style{bsCenter, bsShowFocus};
    if (c.showKey) style = {bsCenter, bsShowFocus, bsShowKey};
    button->SetStyle(style);
    button->SetCaption(c.caption);
    const QImage img = Face();

    const int m = 4, th = CellHeight(font);
    // The height th + m - 2, counted from row 2, ends at row m + th - 1, the last row of the text
    // cell. The underline's own row is left out because Expected doesn't draw it.
    ExpectSameInside(img, Expected(*button, c.shown, {{m, m, Blue}}), QRect(2, 2, 136, th + m - 2));
    const int lineY = m + th;
    const int from = m + TextW(font, c.before), to = m + TextW(font, c.through);
    for (int x = 2; x < 138; ++x) {
        // The range is half-open. When before and through are equal it is empty, and the whole row
        // must then be yellow.
        const bool onLine = x >= from && x < to;
        ASSERT_EQ(At(img, x, lineY), Q(onLine ? Blue : Yellow)) << "x " << x;
    }
}

// Only the first ampersand is special: "A&B&c" keeps its second one as text, and in "A&&B" the
// second one is itself the underlined character. One at the very end has nothing to mark and just
// disappears. Without bsShowKey the ampersand is still removed, but no line is drawn.
INSTANTIATE_TEST_SUITE_P(Captions, Underline,
                         ::testing::Values(UnderlineCase{"A&Bc", "ABc", true, "A", "AB"},
                                           UnderlineCase{"A&Bc", "ABc", false, "", ""},
                                           UnderlineCase{"A&B&c", "AB&c", true, "A", "AB"},
                                           UnderlineCase{"AB&", "AB", true, "", ""},
                                           UnderlineCase{"A&&B", "A&B", true, "A", "A&"},
                                           UnderlineCase{"あ&いう", "あいう", true, "あ", "あい"}));

TEST_F(ButtonTest, EmptyCaptionDrawsNothing) {
    button->SetColor(Yellow);
    // Going through "&" first makes the empty caption a change from a non-empty one, so leftovers
    // of the earlier caption would show in the face.
    button->SetCaption("&");
    button->SetCaption("");
    const QImage img = Face();
    for (int y = 2; y < 79; ++y)
        for (int x = 2; x < 87; ++x) ASSERT_EQ(At(img, x, y), Q(Yellow)) << x << "," << y;
}

QImage Solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The box covered by colour c, as (l, t, r, b) exclusive.
QRect Covered(const QImage& img, QColor c) {
    // A default QRect is null and uniting it with a pixel gives just that pixel, so no special
    // first step is needed. If the colour doesn't occur, the result stays null, which callers can
    // test with isNull().
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) == c) box |= QRect(x, y, 1, 1);
    return box;
}

struct PictureCase {
    TButtonStyle style;
    TAlignment alignment;
    QRect placed;
};

class PicturePlacement : public ButtonTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PicturePlacement, TakesTheSideOppositeTheCaption) {
    const PictureCase c = GetParam();
    // 61 x 40 with a 10 x 6 picture: half(51) = 25, half(34) = 17, m = 4.
    button->SetBounds(0, 0, 61, 40);
    button->SetColor(Yellow);
    button->SetStyle(c.style);
    button->SetAlignment(c.alignment);
    TPicture pic;
    pic.SetImage(Solid(10, 6, Qt::red));
    button->SetPicture(&pic);
    EXPECT_EQ(Covered(Face(), Qt::red), c.placed);
}

// Stretching wins over centring and fills 61 - 8 by 40 - 8. bsCenter alone ignores the alignment.
// With neither, a top caption sends the picture to y = 40 - 4 - 6 = 30, a middle-left one to x =
// 61 - 4 - 10 = 47, and a middle-centre one leaves it in the middle.
INSTANTIATE_TEST_SUITE_P(Styles, PicturePlacement,
                         ::testing::Values(PictureCase{{bsStretch, bsCenter}, alTopLeft, QRect(4, 4, 53, 32)},
                                           PictureCase{{bsCenter}, alTopLeft, QRect(25, 17, 10, 6)},
                                           PictureCase{{}, alTopLeft, QRect(25, 30, 10, 6)},
                                           PictureCase{{}, alTopRight, QRect(25, 30, 10, 6)},
                                           PictureCase{{}, alMiddleLeft, QRect(47, 17, 10, 6)},
                                           PictureCase{{}, alMiddleCenter, QRect(25, 17, 10, 6)},
                                           PictureCase{{}, alMiddleRight, QRect(4, 17, 10, 6)},
                                           PictureCase{{}, alBottomCenter, QRect(25, 4, 10, 6)}));

TEST_F(ButtonTest, PictureWiderThanTheFaceIsCentredTowardZero) {
    // 35 columns, each a different red; on a 20-wide face the left edge is
    // half(20 - 35) = -7, so column 7 shows at x = 0.
    QImage strip(35, 4, QImage::Format_RGB32);
    // The red value encodes the source column, so a single pixel of the face reveals how far the
    // picture was shifted.
    for (int x = 0; x < 35; ++x)
        for (int y = 0; y < 4; ++y) strip.setPixelColor(x, y, QColor(100 + x, 0, 0));
    button->SetBounds(0, 0, 20, 20);
    button->SetBevelStyle(bbNone);
    TPicture pic;
    pic.SetImage(strip);
    button->SetPicture(&pic);
    // Row 8 is the picture's first row, half(20 - 4). Red 107 means column 7; rounding the
    // negative half down would put column 8 there, with red 108.
    EXPECT_EQ(At(Face(), 0, 8), QColor(107, 0, 0));
}

TEST_F(ButtonTest, AutoSizeFitsThePictureAndTheBevel) {
    button->SetStyle({bsAutoSize, bsCenter});
    button->Repaint();
    EXPECT_EQ(button->size(), QSize(89, 81)) << "no picture, no change";
    TPicture pic;
    pic.SetImage(Solid(32, 32, Qt::red));
    button->SetPicture(&pic);
    // Only the bevel is added, 32 + 2 * 2 = 36; the spacing doesn't count, so the picture touches
    // the rings.
    EXPECT_EQ(button->size(), QSize(36, 36));
    const QImage img = Face();
    EXPECT_EQ(Covered(img, Qt::red), QRect(2, 2, 32, 32));
}

TEST_F(ButtonTest, PictureIsCopiedInAndChangingItInPlaceRepaintsNothing) {
    button->SetColor(Yellow);
    TPicture pic;
    pic.SetImage(Solid(8, 8, Qt::red));
    button->SetPicture(&pic);
    // Only the caller's picture turns green. The button must go on showing the red one it was
    // given, centred at half(89 - 8) = 40 and half(81 - 8) = 36.
    pic.SetImage(Solid(8, 8, Qt::green));
    EXPECT_EQ(Covered(Face(), Qt::red), QRect(40, 36, 8, 8));
    // A null pointer takes the picture away, so no red pixel is left and the box is null.
    button->SetPicture(nullptr);
    EXPECT_TRUE(Covered(Face(), Qt::red).isNull());
}

}  // namespace
}  // namespace parumin::test
