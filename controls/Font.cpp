#include "Font.h"

namespace parumin {

QFont TFont::ToQFont() const
{
    QFont f(QString::fromStdString(Name));
    f.setPixelSize(Height > 0 ? Height : 1);
    f.setBold(Bold);
    return f;
}

} // namespace parumin
