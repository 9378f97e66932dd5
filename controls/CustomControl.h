#pragma once
// Base of the program's custom-painted controls: a QWidget with a caption,
// a font and an enabled state that announce their changes, click and
// double-click, focus entry and exit, key and mouse events in a fixed order,
// and callbacks the window hooks its handlers to.
//
// The control reads no mouse or key event of Qt's itself: the program's input rules
// (input/InputRules.h) judge each one and hand the control what it should react to.

#include "Font.h"

#include <QWidget>
#include <functional>
#include <string>

namespace parumin {

class TCustomControl : public QWidget {
public:
    explicit TCustomControl(QWidget* parent = nullptr);

    // Texts inside the program are UTF-8.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // Paints the whole control now, before returning.
    void Repaint() { repaint(); }

    // Fires OnClick; the window also calls it to click a control by program.
    virtual void Click();
    // Offered a typed character by the form; true when the control took it.
    virtual bool DialogChar(char32_t ch);

    // Handlers may change or clear (set to 0) the Qt key code they are given.
    using TKeyEvent = std::function<void(int& key, Qt::KeyboardModifiers shift)>;
    using TMouseEvent = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

    // What the input rules hand the control. A press says whether it is the second press of
    // a double-click; a release says whether it clicks (a left press that began here and
    // ends over the control). Key steps return whether the control keeps the key to itself,
    // so that it does not go on up to the form.
    void PointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at, bool secondOfDouble);
    void PointerReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at, bool clicks);
    bool KeyPressed(int key, Qt::KeyboardModifiers shift);
    bool KeyReleased(int key, Qt::KeyboardModifiers shift);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

protected:
    // Notifications a derived control reacts to. The Do*/Key*/Mouse* steps
    // fire their On* callback; an override calls the base first or last as
    // its behaviour needs.
    virtual void TextChanged() {}
    virtual void FontChanged() {}
    virtual void EnabledChanged() {}
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void KeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void DblClick();
    // Whether the control keeps a key's press or release from the form.
    virtual bool KeepsKey(int, bool /*press*/) const { return false; }

    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Leaves the control, unless it is still the form's focused control. Qt moves the focus of
    // an inactive window without telling the control that loses it; this catches up.
    void FollowFormFocus();

    std::string FCaption;
    TFont FFont;
    bool FEntered = false;  // the form's focused control, even while the window is inactive
};

}  // namespace parumin
