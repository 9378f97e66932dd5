#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

#include "Font.h"

namespace parumin {

void InstallFontSubstitution() {
    const QStringList faces = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")};
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName), faces);
}

void ConfigureApplication() {
    // The program ends when the drill window has closed and saved its settings (Project1.cpp),
    // not when Qt finds no window shown: boxes and the About box come and go before that.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitution();
    // The program's face, at the desktop's size, as the application's font: widgets that lay
    // out text before they get their own font (a line edit does) then use the face already
    // loaded, not a second one. Message boxes and menus keep the desktop's size.
    QFont applicationFont = QApplication::font();
    applicationFont.setFamilies({InstalledFamily(DefaultFontName)});
    QApplication::setFont(applicationFont);
}

}  // namespace parumin
