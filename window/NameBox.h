#pragma once
// The name box takes only a name that the settings file gives back whole: characters code page
// 932 can hold, at most as many bytes as a read of the file returns. Whatever would break that
// (typed, pasted or committed by an input method) is refused as a whole, with a beep.

#include <QString>
#include <QValidator>

class QLineEdit;

namespace parumin {

class TNameValidator : public QValidator {
public:
    explicit TNameValidator(QObject* parent) : QValidator(parent) {}
    // A name read from the file may hold bytes that are no character of code page 932, which
    // the box shows as characters it would refuse; those, and only those, stay allowed.
    void AllowStoredName(const QString& shown);
    State validate(QString& text, int& cursor) const override;

private:
    QString m_allowed;  // the stored name's characters that code page 932 cannot hold, sorted
};

// Gives a line edit the name box's rule and its beep.
void MakeNameBox(QLineEdit& box);
// Shows the name read from the settings file.
void ShowStoredName(QLineEdit& box, const QString& name);

}  // namespace parumin
