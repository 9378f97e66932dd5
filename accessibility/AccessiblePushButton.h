#pragma once
// How the window's push buttons ("もんだい", "こたえあわせ", "ＯＫ！", the bonus panel's) show
// themselves to a screen reader: named by their caption, pressed by the standard press action
// along the path of a click (Qt's own would press a button that a click could not reach), with
// their short key if they have one.

#include <QAccessibleWidget>

class QPushButton;

namespace parumin {

class TPushButtonAccessible : public QAccessibleWidget {
public:
    explicit TPushButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPushButton* Button() const;
};

}  // namespace parumin
