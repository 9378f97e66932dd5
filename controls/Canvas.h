#pragma once
// Drawing surface for custom-painted controls: integer pixel geometry with
// exclusive right and bottom edges, lines that leave out their end point, text
// placed by the top-left corner of its character cell.

#include "Color.h"
#include "Font.h"

#include <QPainter>
#include <span>
#include <string>

namespace parumin {

class TPicture;

struct TPoint {
    int x = 0;
    int y = 0;
};

// (Left, Top, Right, Bottom); Right and Bottom are outside the rectangle.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
public:
    TColor Color() const { return FColor; }
    TBrushStyle Style() const { return FStyle; }
    // Choosing a colour means painting with it, so a clear brush turns solid.
    void SetColor(TColor c) {
        FColor = c;
        FStyle = bsSolid;
    }
    void SetStyle(TBrushStyle s) { FStyle = s; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device);

    TFont Font;
    TBrush Brush;
    TPen Pen;

    void FillRect(const TRect& r);
    // Joins the points; the last point itself is left out, as with LineTo.
    void Polyline(std::span<const TPoint> points);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A solid brush fills the text cell first; a clear one leaves it alone.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // Dotted outline drawn by inverting every other pixel; drawing it twice
    // restores what was there.
    void DrawFocusRect(const TRect& r);
    // Draws the picture scaled into r; an empty picture draws nothing.
    void StretchDraw(const TRect& r, const TPicture& picture);

private:
    void PrepareFont();

    QPainter FPainter;
    TPoint FPenPos;
};

}  // namespace parumin
