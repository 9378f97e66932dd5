// How a colour button draws its face: background, bevel, focus outline,
// picture, caption, in that order, from scratch on every paint.

#include "ColorButton.h"

#include <QPaintEvent>
#include <algorithm>
#include <array>

namespace parumin {

namespace {

constexpr int ShadeStep = 64;

// v / 2 truncated toward zero, so a caption wider than the face starts left
// of the inset by half the excess: half(-15) is -7.
constexpr int half(int v) { return v / 2; }

constexpr bool IsLeftColumn(TAlignment a) { return a == alTopLeft || a == alMiddleLeft || a == alBottomLeft; }
constexpr bool IsRightColumn(TAlignment a) { return a == alTopRight || a == alMiddleRight || a == alBottomRight; }
constexpr bool IsTopRow(TAlignment a) { return a <= alTopRight; }
constexpr bool IsBottomRow(TAlignment a) { return a >= alBottomLeft; }

// Position of the first byte of the UTF-8 character that starts at or after i.
std::size_t NextCharEnd(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

TColor LightenColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    auto up = [](int v) { return std::uint8_t(std::min(v + ShadeStep, 255)); };
    return RGB(up(GetRValue(rgb)), up(GetGValue(rgb)), up(GetBValue(rgb)));
}

TColor DarkenColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    auto down = [](int v) { return std::uint8_t(std::max(v - ShadeStep, 0)); };
    return RGB(down(GetRValue(rgb)), down(GetGValue(rgb)), down(GetBValue(rgb)));
}

void TColorButton::paintEvent(QPaintEvent*) {
    TCanvas canvas(this);
    Paint(canvas);
}

void TColorButton::Paint(TCanvas& canvas) {
    // There is no design mode in this program: a disabled button always
    // looks disabled.
    if (!Enabled())
        FState = cbsDisabled;
    else if (FState == cbsDisabled)
        FState = cbsUp;

    const int B = FBevelSize;
    const int S = FSpacing;
    const int m = B + S;
    const QImage* image = FPicture.Graphic();
    const int pw = image ? FPicture.Width() : 0;
    const int ph = image ? FPicture.Height() : 0;

    // Sized to the picture while painting, as the picture may change at any
    // time without telling the button. The new area is painted next time.
    if (FStyle.Contains(bsAutoSize) && image) resize(pw + 2 * B, ph + 2 * B);
    const int W = width();
    const int H = height();

    canvas.Font = Font();
    canvas.Brush.SetColor(FColor);
    canvas.FillRect({0, 0, W, H});

    TRect R{0, 0, W, H};
    if (FBevelStyle != bbNone) {
        // Pressed, a raised bevel swaps its shades; a lowered one shows the
        // pressed shades while up and the raised ones while pressed.
        const bool sunken = (FState == cbsDown) != (FBevelStyle == bbLowered);
        const TColor topLeft = sunken ? DarkenColor(FColor) : LightenColor(FColor);
        const TColor bottomRight = sunken ? LightenColor(FColor) : DarkenColor(FColor);
        canvas.Pen.Width = 1;
        for (int k = 0; k < B; ++k) {
            const int l = k, t = k, r = W - 1 - k, b = H - 1 - k;
            canvas.Pen.Color = topLeft;
            canvas.Polyline(std::array{TPoint{l, b}, TPoint{l, t}, TPoint{r, t}});
            canvas.Pen.Color = bottomRight;
            canvas.Polyline(std::array{TPoint{r, t}, TPoint{r, b}, TPoint{l - 1, b}});
        }
        R = {B, B, W - B, H - B};
    }

    if (FFocused && FStyle.Contains(bsShowFocus) && Enabled())
        canvas.DrawFocusRect({R.Left + S - 1, R.Top + S - 1, R.Right - S + 1, R.Bottom - S + 1});

    // The picture takes the side opposite the caption.
    TRect P;
    if (FStyle.Contains(bsStretch)) {
        P = {m, m, W - m, H - m};
    } else {
        int left = half(W - pw);
        int top = half(H - ph);
        if (!FStyle.Contains(bsCenter)) {
            if (IsTopRow(FAlignment))
                top = H - m - ph;
            else if (IsBottomRow(FAlignment))
                top = m;
            else if (FAlignment == alMiddleLeft)
                left = W - m - pw;
            else if (FAlignment == alMiddleRight)
                left = m;
        }
        P = {left, top, left + pw, top + ph};
    }
    canvas.StretchDraw(P, FPicture);

    if (!Caption().empty()) {
        canvas.Brush.SetStyle(bsClear);
        if (Enabled()) {
            DrawCaption(canvas, 0);
        } else {
            // Embossed: a light copy one pixel down and right under a dark one.
            canvas.Font.Color = LightenColor(FColor);
            DrawCaption(canvas, 1);
            canvas.Font.Color = DarkenColor(FColor);
            DrawCaption(canvas, 0);
        }
    }
}

void TColorButton::DrawCaption(TCanvas& canvas, int d) {
    const std::string& caption = Caption();
    const std::size_t amp = caption.find('&');
    std::string text = caption;
    if (amp != std::string::npos) text.erase(amp, 1);

    const int W = width();
    const int H = height();
    const int m = FBevelSize + FSpacing;
    const int tw = canvas.TextWidth(text);
    const int th = canvas.TextHeight(text);

    int X = half(W - 2 * m - tw) + m + d;
    if (IsLeftColumn(FAlignment))
        X = m + d;
    else if (IsRightColumn(FAlignment))
        X = W - m - tw + d;
    int Y = half(H - 2 * m - th) + m + d;
    if (IsTopRow(FAlignment))
        Y = m + d;
    else if (IsBottomRow(FAlignment))
        Y = H - m - th + d;

    canvas.TextOut(X, Y, text);

    if (amp != std::string::npos && FStyle.Contains(bsShowKey)) {
        // Under the character that followed the "&": from the end of the text
        // before it to the end of that whole character. A trailing "&" gives a
        // line of no length.
        canvas.Pen.Color = canvas.Font.Color;
        const int y = Y + canvas.TextHeight("ABC");
        canvas.MoveTo(X + canvas.TextWidth(text.substr(0, amp)), y);
        canvas.LineTo(X + canvas.TextWidth(text.substr(0, NextCharEnd(text, amp))), y);
    }
}

}  // namespace parumin
