#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "FirstFrameFonts.h"
#include "Font.h"

namespace parumin {

void InstallFontSubstitution() {
    const QStringList faces = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic")};
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName), faces);
}

void InstallQtTranslations() {
    // Qt's own texts (a text box's or a scroll bar's menu) in Japanese, like every other text of
    // the program, whatever language the desktop speaks. Debian ships them in
    // qt6-translations-l10n, which the package depends on.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void ConfigureApplication() {
    // The program ends when the drill window has closed and saved its settings (Project1.cpp),
    // not when Qt finds no window shown: boxes and the About box come and go before that.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitution();
    // Before any font is asked for: the first frame's fonts cost what it shows. Only on X11,
    // where that first frame is the desktop's to the pixel; on Wayland the small configuration
    // drew the small labels a shade apart from the desktop's (the Wayland lane saw it when the
    // window was maximised and drawn again), so there the desktop's loads at once.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) UseFirstFrameFonts(FirstFrameFamilies());
    InstallQtTranslations();
    // The program's face, at the desktop's size, as the application's font: widgets that lay
    // out text before they get their own font (a line edit does) then use the face already
    // loaded, not a second one. Message boxes and menus keep the desktop's size.
    QFont applicationFont = QApplication::font();
    applicationFont.setFamilies({InstalledFamily(DefaultFontName)});
    QApplication::setFont(applicationFont);
}

}  // namespace parumin
