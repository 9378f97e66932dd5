#pragma once
// How a TColorButton shows itself to a screen reader: a push button named by its caption
// (unless the window gives it a spoken name), pressed by the standard press action along the
// path of a click, with its short key if it has one, and its disabled, focused and pressed
// states. Nothing here paints.

#include <QAccessibleWidget>

namespace parumin {

class TColorButton;

class TColorButtonAccessible : public QAccessibleWidget {
public:
    explicit TColorButtonAccessible(TColorButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TColorButton* Button() const;
};

// A caption as it is spoken: "&" marks the accelerator and "&&" stands for "&".
QString CaptionWithoutAccelerator(const QString& caption);

}  // namespace parumin
