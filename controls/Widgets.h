#pragma once
// The plain controls of the drill window, each a thin QWidget that looks and behaves the
// way the window's layout tables describe: panels with a one-pixel bevel, labels that size
// themselves to their text and paint their background, clickable pictures, and race bars
// that only mirror their counters.

#include <QGlyphRun>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSlider>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "Color.h"

namespace parumin {

// Texts inside the program are UTF-8 std::string; Qt's are QString.
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The program's face at a character height in pixels.
QFont ProgramFont(int pixelHeight, bool bold = false, bool italic = false);

enum class BevelCut { None, Raised, Lowered };

// A rectangle of its colour inside up to two one-pixel bevel rings (outer, then inner).
class TPanel : public QWidget {
public:
    TPanel(QWidget* parent, TColor color, BevelCut outer = BevelCut::Raised, BevelCut inner = BevelCut::None);
    TColor Color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TColor m_color;
    BevelCut m_outer;
    BevelCut m_inner;
};

// A sunken frame with no fill of its own.
class TBevel : public QWidget {
public:
    explicit TBevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that keeps its left edge, or its right edge when anchored right, as its text changes.
// Texts are always plain: a name such as "<b>x</b>" is shown as typed.
class TLabel : public QLabel {
public:
    TLabel(QWidget* parent, QColor background);
    void SetCaption(const std::string& text);
    void AnchorRightEdgeAt(int right) { m_rightEdge = right; }
    // A width or height above 0 stays fixed; 0 follows the text.
    void SetFixedExtent(int width, int height) { m_fixedWidth = width, m_fixedHeight = height; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Resize();
    // Both are worked out when first needed: each asks for the label's font, and a label that
    // never shows (the sum under the welcome panel at start-up) need not load it.
    bool m_sizePending = false;          // the caption changed while the label was out of sight
    std::optional<bool> m_drawsOwnBold;  // decided on the first paint after a change of font
    QString m_glyphsText;                // the text whose glyphs are laid out below
    QList<QGlyphRun> m_glyphs;
    int m_rightEdge = -1;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
};

// A picture drawn at its natural size in the top-left corner of its box; it can be clicked.
class TImage : public QLabel {
public:
    // Shows the picture of that name (PictureNamed).
    TImage(QWidget* parent, std::string_view picture);
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_pictureName;
    QPixmap m_picture;  // read on the first paint: a face that never shows is never read
    bool m_pressed = false;
};

// A list of texts with at most one selected item. OnClick runs when the user chooses an item:
// a click on an item (even the one already selected), a drag that changes the selection, or
// a key that moves the selection. Taking the focus, which makes an item current without
// selecting it, chooses nothing.
class TListBox : public QListWidget {
public:
    explicit TListBox(QWidget* parent);
    // The selected item's index, or -1 when none is selected.
    int SelectedIndex() const;
    // Chooses the item in `row` as a click on it does (a screen reader's press comes here).
    void ChooseItem(int row);
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Chosen();
    int m_selectedAtPress = -1;
    bool m_pressed = false;
};

// A race bar: ticks below, minimum 0. It only shows its counter: the mouse passes through it
// and it takes no keyboard focus, so nothing but the drill moves it.
class TTrackBar : public QSlider {
public:
    explicit TTrackBar(QWidget* parent);
    void Show(int position, int maximum);
};

}  // namespace parumin
