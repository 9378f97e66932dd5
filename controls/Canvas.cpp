#include "Canvas.h"

#include "Picture.h"

#include <QFontMetrics>
#include <cstdlib>
#include <vector>

namespace parumin {

namespace {

// The pixels of a one-pixel line from a to b, b itself excluded (Bresenham).
std::vector<QPoint> LinePixels(TPoint a, TPoint b) {
    std::vector<QPoint> pixels;
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        pixels.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

}  // namespace

TCanvas::TCanvas(QPaintDevice* device) : FPainter(device) { FPainter.setRenderHint(QPainter::Antialiasing, false); }

void TCanvas::FillRect(const TRect& r) {
    if (r.Right > r.Left && r.Bottom > r.Top)
        FPainter.fillRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, ToQColor(Brush.Color()));
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.empty()) return;
    MoveTo(points.front().x, points.front().y);
    for (const TPoint& p : points.subspan(1)) LineTo(p.x, p.y);
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TPoint to{x, y};
    if (Pen.Width <= 1) {
        // Plotted as whole pixels so that exactly the end point is left out,
        // whatever the paint engine's cap rules are. Filled rectangles, not
        // points: a one-pixel pen is centred on the pixel's corner, which at a
        // device pixel ratio of 2 shifts it by half a pixel.
        const QColor color = ToQColor(Pen.Color);
        if (FPenPos.x == x && FPenPos.y == y) {
            // No pixel: the end point is the start.
        } else if (FPenPos.x == x || FPenPos.y == y) {
            // A straight run, one rectangle from the start up to the end.
            const int left = x < FPenPos.x ? x + 1 : FPenPos.x;
            const int top = y < FPenPos.y ? y + 1 : FPenPos.y;
            const int width = FPenPos.x == x ? 1 : std::abs(x - FPenPos.x);
            const int height = FPenPos.y == y ? 1 : std::abs(y - FPenPos.y);
            FPainter.fillRect(left, top, width, height, color);
        } else {
            for (const QPoint& p : LinePixels(FPenPos, to)) FPainter.fillRect(p.x(), p.y(), 1, 1, color);
        }
    } else {
        FPainter.setPen(QPen(ToQColor(Pen.Color), Pen.Width, Qt::SolidLine, Qt::FlatCap));
        FPainter.drawLine(FPenPos.x, FPenPos.y, x, y);
    }
    FPenPos = to;
}

void TCanvas::PrepareFont() { FPainter.setFont(Font.ToQFont()); }

void TCanvas::TextOut(int x, int y, const std::string& text) {
    PrepareFont();
    const QString s = QString::fromStdString(text);
    const QFontMetrics fm = FPainter.fontMetrics();
    if (Brush.Style() == bsSolid)
        FPainter.fillRect(x, y, fm.horizontalAdvance(s), fm.height(), ToQColor(Brush.Color()));
    FPainter.setPen(ToQColor(Font.Color));
    FPainter.drawText(x, y + fm.ascent(), s);
    FPenPos = {x + fm.horizontalAdvance(s), y};
}

int TCanvas::TextWidth(const std::string& text) {
    PrepareFont();
    return FPainter.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) {
    // One line's cell height, the same for every text in a font.
    PrepareFont();
    return FPainter.fontMetrics().height();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    // Every other pixel of the outline, in a checkerboard phase anchored at the
    // top-left corner so that the dots run on round the corners.
    std::vector<QPoint> dots;
    auto dot = [&](int x, int y) {
        if (((x - r.Left) + (y - r.Top)) % 2 == 0) dots.emplace_back(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
    // White under Difference gives 255 - channel: a true inversion.
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QPoint& d : dots) FPainter.fillRect(d.x(), d.y(), 1, 1, Qt::white);
    FPainter.restore();
}

void TCanvas::StretchDraw(const TRect& r, const TPicture& picture) {
    const QImage* image = picture.Graphic();
    if (!image) return;
    FPainter.drawImage(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), *image);
}

}  // namespace parumin
