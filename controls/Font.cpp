/*
 * Builds a QFont from a TFont, looking up each family's installed face once and reusing the
 * answer.
 */
#include "Font.h"

#include <QFontDatabase>
#include <QHash>

namespace parumin {

QString InstalledFamily(const std::string& name) {
    // Kept until the program ends, so substitutions must be registered before a family's first
    // lookup; later ones go unseen.
    static QHash<QString, QString> resolved;
    const QString family = QString::fromStdString(name);
    if (const auto found = resolved.constFind(family); found != resolved.constEnd()) return *found;
    QString face = family;
    for (const QString& candidate : QFont::substitutes(family)) {
        if (QFontDatabase::hasFamily(candidate)) {
            face = candidate;
            break;
        }
    }
    resolved.insert(family, face);
    return face;
}

QFont TFont::ToQFont() const {
    QFont f(InstalledFamily(Name));
    // Qt rejects pixel sizes of zero or less, so a Height of 0 or -12 becomes 1.
    f.setPixelSize(Height > 0 ? Height : 1);
    f.setBold(Bold);
    return f;
}

}  // namespace parumin
