#pragma once
// TColorButton: the big coloured push button of the drill window. It paints
// its whole face itself (colour, bevel, picture, caption, focus outline,
// accelerator underline) and clicks on a left mouse release inside it, on a
// release of Space or Enter, and on its accelerator character.

#include "Canvas.h"
#include "Color.h"
#include "CustomControl.h"
#include "Picture.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace parumin {

// Where the caption sits, and through it the picture.
enum TAlignment : std::uint8_t {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight,
};

// How the bevel looks while the button is up.
enum TButtonBevel : std::uint8_t { bbLowered, bbNone, bbRaised };

enum TButtonStyles : std::uint8_t { bsAutoSize, bsCenter, bsStretch, bsShowFocus, bsShowKey };

// A set of TButtonStyles; member n is bit n.
class TButtonStyle {
public:
    constexpr TButtonStyle() = default;
    constexpr TButtonStyle(std::initializer_list<TButtonStyles> members) {
        for (TButtonStyles m : members) FBits = std::uint8_t(FBits | (1u << m));
    }
    constexpr bool Contains(TButtonStyles m) const { return (FBits >> m) & 1u; }
    constexpr std::uint8_t Bits() const { return FBits; }
    constexpr bool operator==(const TButtonStyle&) const = default;

private:
    std::uint8_t FBits = 0;
};

enum TColorButtonState : std::uint8_t { cbsUp, cbsDown, cbsDisabled };

// The bevel's shades of a face colour: 64 lighter or darker in each channel.
TColor LightenColor(TColor c);
TColor DarkenColor(TColor c);

// The accelerator character of a caption, or 0. "&&" is a literal ampersand.
char32_t CaptionAccelerator(const std::string& caption);
// Whether ch is the caption's accelerator, ASCII letters in either case.
bool IsAccel(char32_t ch, const std::string& caption);

class TColorButton : public TCustomControl {
public:
    explicit TColorButton(QWidget* parent = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    TButtonBevel BevelStyle() const { return FBevelStyle; }
    int BevelSize() const { return FBevelSize; }
    TColor Color() const { return FColor; }
    // The picture may be changed in place; that repaints nothing.
    TPicture& Picture() { return FPicture; }
    const TPicture& Picture() const { return FPicture; }
    int Spacing() const { return FSpacing; }
    TButtonStyle Style() const { return FStyle; }
    bool Focused() const { return FFocused; }
    TColorButtonState State() const { return FState; }

    // Each setter repaints at once, before it returns (see the .cpp for which
    // ones skip an unchanged value).
    void SetAlignment(TAlignment value);
    void SetBevelStyle(TButtonBevel value);
    void SetBevelSize(int value);
    void SetColor(TColor value);
    void SetPicture(const TPicture* value);
    void SetSpacing(int value);
    void SetStyle(TButtonStyle value);

    // Called once the window has set up the button's properties.
    void Loaded();

    bool DialogChar(char32_t ch) override;

protected:
    void TextChanged() override;
    void FontChanged() override;
    void EnabledChanged() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

    bool KeepsKey(int key, bool press) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(TCanvas& canvas);
    void DrawCaption(TCanvas& canvas, int d);

    TAlignment FAlignment = alMiddleCenter;
    TButtonBevel FBevelStyle = bbRaised;
    int FBevelSize = 2;
    TColor FColor = clBtnFace;
    TPicture FPicture;
    int FSpacing = 2;
    TButtonStyle FStyle{bsCenter, bsShowFocus, bsShowKey};
    bool FFocused = false;
    TColorButtonState FState = cbsUp;
};

}  // namespace parumin
