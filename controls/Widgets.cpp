#include "Widgets.h"

#include "Pictures.h"

#include <algorithm>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include "Font.h"

namespace parumin {

QFont ProgramFont(int pixelHeight, bool bold, bool italic) {
    QFont font = TFont{DefaultFontName, pixelHeight, bold}.ToQFont();
    font.setItalic(italic);
    return font;
}

namespace {

// One ring of a bevel, inset by `inset`: raised is light top-left and dark bottom-right.
void DrawRing(QPainter& painter, const QRect& rect, int inset, BevelCut cut) {
    if (cut == BevelCut::None) return;
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    const QColor topLeft = cut == BevelCut::Raised ? light : dark;
    const QColor bottomRight = cut == BevelCut::Raised ? dark : light;
    // Filled rectangles, not lines: a one-pixel pen is centred on the pixels' corners, which
    // on a screen of device pixel ratio 2 shifts the ring by half a pixel.
    const QRect r = rect.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
}

}  // namespace

TPanel::TPanel(QWidget* parent, TColor color, BevelCut outer, BevelCut inner)
    : QWidget(parent), m_color(color), m_outer(outer), m_inner(inner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_color));
    DrawRing(painter, rect(), 0, m_outer);
    DrawRing(painter, rect(), m_outer == BevelCut::None ? 0 : 1, m_inner);
}

TBevel::TBevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawRing(painter, rect(), 0, BevelCut::Lowered);
}

TLabel::TLabel(QWidget* parent, QColor background) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::SetCaption(const std::string& text) {
    const QString caption = ToQString(text);
    if (caption == this->text() && !size().isEmpty()) return;
    setText(caption);
    if (isVisible())
        Resize();
    else
        m_sizePending = true;
}

void TLabel::showEvent(QShowEvent* event) {
    if (m_sizePending) Resize();
    QLabel::showEvent(event);
}

namespace {

// Qt draws glyphs above this size as outlines, and then leaves out the synthetic bold that
// a face without a bold style of its own needs.
constexpr int kLargestBitmapGlyph = 64;

// The widening that synthetic bold gives smaller text: a twenty-fourth of the em.
qreal SyntheticBoldWidth(const QFont& font) { return font.pixelSize() / 24.0; }

bool HasBoldFace(const QFont& font) {
    const QStringList styles = QFontDatabase::styles(QFontInfo(font).family());
    return std::any_of(styles.begin(), styles.end(), [](const QString& s) { return s.contains("Bold"); });
}

}  // namespace

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) m_drawsOwnBold.reset();
    QLabel::changeEvent(event);
}

// Large bold text is drawn here: the outlines of the regular glyphs, filled and stroked by the
// width that synthetic bold adds, placed where QLabel would place the text. Drawn as paths, they
// stay sharp at any device pixel ratio. Only the glyphs of the part being painted are drawn: the
// label of a very long answer is far wider than the window.
void TLabel::paintEvent(QPaintEvent* event) {
    if (!m_drawsOwnBold)
        m_drawsOwnBold = font().bold() && font().pixelSize() > kLargestBitmapGlyph && !HasBoldFace(font());
    if (!*m_drawsOwnBold) return QLabel::paintEvent(event);
    if (m_glyphsText != text()) {
        QTextLayout layout(text(), font());
        QTextOption oneLine;
        oneLine.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(oneLine);
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        m_glyphs = layout.glyphRuns();
        m_glyphsText = text();
    }
    const QFontMetricsF metrics(font());
    const QRectF box = contentsRect();
    const QPointF lineTop(box.left(), box.top() + (box.height() - metrics.height()) / 2);
    const qreal pen = SyntheticBoldWidth(font());
    const qreal margin = pen + metrics.maxWidth();
    const QRectF painted = QRectF(event->rect()).adjusted(-margin, 0, margin, 0);
    QPainterPath glyphs;
    for (const QGlyphRun& run : m_glyphs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QPointF at = lineTop + positions[i];
            if (at.x() < painted.left() || at.x() > painted.right()) continue;
            glyphs.addPath(face.pathForGlyph(indexes[i]).translated(at));
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(glyphs);
}

void TLabel::Resize() {
    // Without text and a width of its own the label is no wider than nothing; its height asks
    // for its font, and can wait for a caption (the verdict's, empty until the first answer).
    if (text().isEmpty() && m_fixedWidth == 0) {
        m_sizePending = true;
        resize(0, m_fixedHeight > 0 ? m_fixedHeight : height());
        if (m_rightEdge >= 0) move(m_rightEdge, y());
        return;
    }
    m_sizePending = false;
    const QSize hint = sizeHint();
    resize(m_fixedWidth > 0 ? m_fixedWidth : hint.width(), m_fixedHeight > 0 ? m_fixedHeight : hint.height());
    if (m_rightEdge >= 0) move(m_rightEdge - width(), y());
}

TImage::TImage(QWidget* parent, std::string_view picture) : QLabel(parent), m_pictureName(picture) {
    setFocusPolicy(Qt::NoFocus);
}

// Drawn here, not by QLabel, which smooths a picture that it scales: on a screen of device
// pixel ratio 2 each pixel of the art must stay one sharp block.
void TImage::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) m_picture = PictureNamed(m_pictureName);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, m_picture);
}

void TImage::mousePressEvent(QMouseEvent* event) { m_pressed = event->button() == Qt::LeftButton; }

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && OnClick) OnClick();
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) { setSelectionMode(QAbstractItemView::SingleSelection); }

int TListBox::SelectedIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TListBox::ChooseItem(int row) {
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    Chosen();
}

void TListBox::Chosen() {
    if (OnClick) OnClick();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    m_selectedAtPress = SelectedIndex();
    m_pressed = event->button() == Qt::LeftButton;
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (!m_pressed || event->button() != Qt::LeftButton) return;
    m_pressed = false;
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    if (SelectedIndex() >= 0 && (onItem || SelectedIndex() != m_selectedAtPress)) Chosen();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = SelectedIndex();
    QListWidget::keyPressEvent(event);
    if (SelectedIndex() != before && SelectedIndex() >= 0) Chosen();
}

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setMinimum(0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TTrackBar::Show(int position, int maximum) {
    if (this->maximum() != maximum) setMaximum(maximum);
    if (value() != position) setValue(position);
}

}  // namespace parumin
