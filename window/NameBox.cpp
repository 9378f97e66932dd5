/*
 * Measures a name character by character in code page 932, and refuses any edit whose result is
 * too long or holds a character the page lacks. Showing a stored name first replaces the set of
 * such characters that are let through.
 */
#include "NameBox.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

#include "Cp932.h"
#include "IniFile.h"

namespace parumin {

namespace {

struct Measure {
    std::size_t bytes = 0;  // in code page 932, not counting the characters it cannot hold
    QString unheld;         // the characters it cannot hold, sorted
};

Measure MeasureInCp932(const QString& text) {
    Measure m;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const std::string bytes = EncodeCp932(character.toStdString());
        // Code page 932 writes "?" for a character it cannot hold.
        if (bytes == "?" && c != U'?')
            m.unheld += character;
        else
            m.bytes += bytes.size();
    }
    // std::includes needs both of its ranges sorted, and each of them comes from here.
    std::sort(m.unheld.begin(), m.unheld.end());
    return m;
}

}  // namespace

void TNameValidator::AllowStoredName(const QString& shown) { m_allowed = MeasureInCp932(shown).unheld; }

QValidator::State TNameValidator::validate(QString& text, int&) const {
    const Measure m = MeasureInCp932(text);
    if (m.bytes > kMaxValueBytes) return Invalid;
    // Repeats count: a stored name with one such character allows one of it, not two. An ordinary
    // name has none and passes.
    return std::includes(m_allowed.begin(), m_allowed.end(), m.unheld.begin(), m.unheld.end()) ? Acceptable : Invalid;
}

void MakeNameBox(QLineEdit& box) {
    box.setValidator(new TNameValidator(&box));
    QObject::connect(&box, &QLineEdit::inputRejected, &box, [] { QApplication::beep(); });
}

void ShowStoredName(QLineEdit& box, const QString& name) {
    if (auto* validator = box.findChild<TNameValidator*>()) validator->AllowStoredName(name);
    box.setText(name);
}

}  // namespace parumin
