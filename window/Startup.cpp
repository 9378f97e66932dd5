#include "Startup.h"

#include <QFont>
#include <QStringList>

#include "Font.h"

namespace parumin {

void InstallFontSubstitution() {
    const QStringList faces = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")};
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName), faces);
}

}  // namespace parumin

// The pictures are compiled into this static library; its resource initialiser must be
// called by name, or the linker may leave it out.
void InitPictureResources() { Q_INIT_RESOURCE(pictures); }
