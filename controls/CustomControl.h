#pragma once
// Base of the program's custom-painted controls: a QWidget with a caption,
// a font and an enabled state that announce their changes, click and
// double-click, focus entry and exit, key and mouse events in a fixed order,
// and callbacks the window hooks its handlers to.

#include "Font.h"

#include <QWidget>
#include <functional>
#include <set>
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

    // A release of a button other than the left one that Qt delivered to the control that
    // had its press, while the pointer was over this control.
    void UncapturedMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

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

    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Leaves the control, unless it is still the form's focused control. Qt moves the focus of
    // an inactive window without telling the control that loses it; this catches up.
    void FollowFormFocus();
    void Press(QMouseEvent* event);

    std::string FCaption;
    TFont FFont;
    bool FClicked = false;           // a left press began here and may still click
    bool FEntered = false;           // the form's focused control, even while the window is inactive
    std::set<int> FKeysPressedHere;  // a key's release reaches only the control that had its press
};

}  // namespace parumin
