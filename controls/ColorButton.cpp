#include "ColorButton.h"

namespace parumin {

TColorButton::TColorButton(QWidget* parent) : TCustomControl(parent) {
    resize(75, 25);
    SetTabStop(true);
    // The face is filled on every paint; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Alignment, bevel and colour repaint even when unchanged; spacing and style
// only on a real change.

void TColorButton::SetAlignment(TAlignment value) {
    FAlignment = value;
    Repaint();
}

void TColorButton::SetBevelStyle(TButtonBevel value) {
    FBevelStyle = value;
    Repaint();
}

void TColorButton::SetBevelSize(int value) {
    FBevelSize = value < 1 ? 1 : value;
    Repaint();
}

void TColorButton::SetColor(TColor value) {
    FColor = value;
    Repaint();
}

void TColorButton::SetPicture(const TPicture* value) {
    if (value == &FPicture) return;
    FPicture.Assign(value);
    Repaint();
}

void TColorButton::SetSpacing(int value) {
    if (value < 0) value = 0;
    if (value == FSpacing) return;
    FSpacing = value;
    Repaint();
}

void TColorButton::SetStyle(TButtonStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    Repaint();
}

void TColorButton::Loaded() { FState = Enabled() ? cbsUp : cbsDisabled; }

void TColorButton::TextChanged() { Repaint(); }

void TColorButton::FontChanged() { Repaint(); }

void TColorButton::EnabledChanged() {
    FState = Enabled() ? cbsUp : cbsDisabled;
    Repaint();
}

void TColorButton::DoEnter() {
    FFocused = true;
    Repaint();
    TCustomControl::DoEnter();
}

void TColorButton::DoExit() {
    FFocused = false;
    Repaint();
    TCustomControl::DoExit();
}

void TColorButton::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    TCustomControl::KeyDown(key, shift);
    // Auto-repeat of Space comes here again and simply shows the press again.
    if (key == Qt::Key_Space && Enabled()) {
        FState = cbsDown;
        Repaint();
    }
}

void TColorButton::KeyUp(int& key, Qt::KeyboardModifiers shift) {
    TCustomControl::KeyUp(key, shift);
    if (key == Qt::Key_Space && Enabled()) {
        FState = cbsUp;
        Click();
        Repaint();
    }
    // Enter clicks without ever showing a press. OnClick may have disabled
    // the button, and a disabled button must not click again.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FState != cbsDisabled) Click();
}

// Space stops here. Enter goes on up to the form as well, whose default button it presses;
// the button itself clicks on the release.
bool TColorButton::KeepsKey(int key, bool press) const {
    if (key == Qt::Key_Space) return true;
    return !press && (key == Qt::Key_Return || key == Qt::Key_Enter);
}

void TColorButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (Enabled()) {
        FState = cbsDown;
        Repaint();
    }
}

void TColorButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    // A click, if any, has already run: the face showed the press throughout.
    TCustomControl::MouseUp(button, shift, x, y);
    if (Enabled()) {
        FState = cbsUp;
        Repaint();
    }
}

bool TColorButton::DialogChar(char32_t ch) {
    if (IsAccel(ch, Caption()) && Enabled()) {
        Click();
        return true;
    }
    return TCustomControl::DialogChar(ch);
}

namespace {

// Length of the UTF-8 sequence starting with byte b; a stray byte counts as one.
std::size_t Utf8Length(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

char32_t DecodeAt(const std::string& s, std::size_t i, std::size_t len) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (len == 1) return b;
    char32_t c = b & (0x7F >> len);
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

char32_t FoldAscii(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

}  // namespace

char32_t CaptionAccelerator(const std::string& caption) {
    char32_t accel = 0;
    std::size_t i = 0;
    while (i < caption.size()) {
        // Multi-byte characters are stepped over whole: an "&" byte can only
        // ever be a character of its own.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            const std::size_t len = Utf8Length(static_cast<unsigned char>(caption[i + 1]));
            const char32_t next = DecodeAt(caption, i + 1, len);
            if (next != U'&') accel = next;
            i += 1 + len;
        } else {
            i += Utf8Length(static_cast<unsigned char>(caption[i]));
        }
    }
    return accel;
}

bool IsAccel(char32_t ch, const std::string& caption) {
    const char32_t accel = CaptionAccelerator(caption);
    return accel != 0 && FoldAscii(ch) == FoldAscii(accel);
}

}  // namespace parumin
