#pragma once
// How the program's buttons show themselves to a screen reader: a push button named by its
// caption (unless the window gives it a spoken name), pressed by the standard press action along
// the path of a click, with its short key if it has one, and its disabled, focused and pressed
// states. Each kind of button says only what its caption is, whether it is held down, and what
// its click is. Nothing here paints.

#include <QAccessibleWidget>

class QPushButton;

namespace parumin {

class TColorButton;

class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

protected:
    virtual QString Caption() const = 0;
    virtual bool IsDown() const = 0;
    // Runs the button's click; called only where a click could land.
    virtual void Click() = 0;
};

// The colour key, which knows nothing of the window.
class TColorButtonAccessible final : public TButtonAccessible {
public:
    explicit TColorButtonAccessible(TColorButton* button);

private:
    QString Caption() const override;
    bool IsDown() const override;
    void Click() override;
    TColorButton* Button() const;
};

// The window's push buttons ("もんだい", "こたえあわせ", "ＯＫ！", the bonus panel's): Qt's own
// interface would press one that a click could not reach.
class TPushButtonAccessible final : public TButtonAccessible {
public:
    explicit TPushButtonAccessible(QPushButton* button);

private:
    QString Caption() const override;
    bool IsDown() const override;
    void Click() override;
    QPushButton* Button() const;
};

// A caption as it is spoken: "&" marks the accelerator and "&&" stands for "&".
QString CaptionWithoutAccelerator(const QString& caption);

}  // namespace parumin
