#pragma once
// Reading text and faces off a window's pixels: the colour most of the ink has, how large
// the ink is, how heavy and how far it leans. Antialiased edges are counted by how far they
// lie from the background towards the text colour, so no single edge pixel decides anything.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
namespace parumin::testing {

inline QImage Pixels(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QColor Pixel(const QImage& image, QPoint at) { return QColor(image.pixel(at)).toRgb(); }

inline int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The exact colour that most pixels of `area` other than `background` have; none when every
// pixel is background.
inline std::optional<QColor> DominantInk(const QImage& image, QColor background, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb rgb = image.pixel(x, y) | 0xFF000000u; QColor(rgb) != background) ++counts[rgb];
    if (counts.empty()) return std::nullopt;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor(most->first);
}

inline int CountOf(const QImage& image, QColor colour, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += QColor(image.pixel(x, y)) == colour;
    return count;
}

// Antialiased text of one colour over one background: each pixel is the one laid over the
// other with some coverage. How much of the ink of `area` lies on that way from `background`
// to `text`, and the coverage of the pixel that comes closest to the text colour itself.
struct InkOnTheWay {
    double share = 0;     // of all ink, 1 when every pixel is such a blend
    double fullest = 0;   // 1 where the text shows in its own colour
    int atLeastHalf = 0;  // pixels covered at least half
};

inline InkOnTheWay InkBetween(const QImage& image, QColor background, QColor text, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    const double dr = text.red() - background.red(), dg = text.green() - background.green(),
                 db = text.blue() - background.blue();
    const double length = dr * dr + dg * dg + db * db;
    InkOnTheWay way;
    double all = 0, onTheWay = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = Pixel(image, {x, y});
            const double weight = Distance(p, background);
            if (weight == 0) continue;
            all += weight;
            const double pr = p.red() - background.red(), pg = p.green() - background.green(),
                         pb = p.blue() - background.blue();
            const double coverage = std::clamp((pr * dr + pg * dg + pb * db) / length, 0.0, 1.0);
            const double off =
                std::abs(pr - coverage * dr) + std::abs(pg - coverage * dg) + std::abs(pb - coverage * db);
            if (off > 12) continue;  // rounding of the blend, never another colour
            onTheWay += weight;
            way.fullest = std::max(way.fullest, coverage);
            way.atLeastHalf += coverage >= 0.5;
        }
    way.share = all > 0 ? onTheWay / all : 0;
    return way;
}

// The shape of text of one colour on one background.
struct InkShape {
    double ink = 0;  // in whole pixels' worth
    QSize extent;    // of the pixels inked at least half
    // How far the ink's middle moves right for each pixel upwards: 0 for upright text,
    // about a fifth for text slanted as italics are.
    double lean = 0;
};

inline InkShape ShapeOf(const QImage& image, QColor background, QColor text) {
    const double full = Distance(text, background);
    InkShape shape;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    double sumW = 0, sumY = 0, sumYY = 0, sumX = 0, sumXY = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double w = std::min(1.0, Distance(Pixel(image, {x, y}), background) / full);
            if (w <= 0) continue;
            shape.ink += w;
            sumW += w, sumY += w * y, sumYY += w * y * y, sumX += w * x, sumXY += w * x * y;
            if (w >= 0.5)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
        }
    if (right >= left) shape.extent = QSize(right - left + 1, bottom - top + 1);
    const double varianceY = sumYY / sumW - (sumY / sumW) * (sumY / sumW);
    if (sumW > 0 && varianceY > 0) shape.lean = -(sumXY / sumW - (sumX / sumW) * (sumY / sumW)) / varianceY;
    return shape;
}

// `text` as plain Qt draws it in the game's face, "ＭＳ Ｐゴシック", `pixels` high.
inline QImage Drawn(const QString& text, int pixels, bool bold, bool italic, QColor background, QColor colour) {
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * pixels, metrics.height() + 2 * pixels, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(pixels, pixels + metrics.ascent()), text);
    return image;
}

}  // namespace parumin::testing
