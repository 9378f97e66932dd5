// ぱるみん: start-up. The drill window is made first, so it is the program's main window; the
// About box follows, hidden; the event loop runs until the drill window has closed.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "Font.h"
#include "Settings.h"
#include "SettingsPlace.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[]) {
    using namespace parumin;
    // Without a display the platform plugin would abort; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("parumin: no display found (DISPLAY and WAYLAND_DISPLAY are empty); start it from a desktop.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitution();
    // The program's face, at the desktop's size, as the application's font: widgets that lay
    // out text before they get their own font (a line edit does) then use the face already
    // loaded, not a second one. Message boxes and menus keep the desktop's size.
    QFont applicationFont = QApplication::font();
    applicationFont.setFamilies({InstalledFamily(DefaultFontName)});
    QApplication::setFont(applicationFont);

    TForm1 Form1(SettingsPlaceOfThisProgram());
    TAboutBox AboutBox(&Form1);
    Form1.SetAboutBox(&AboutBox);
    Form1.OnClosed = [] { QCoreApplication::quit(); };
    Form1.ShowCentred();
    return QApplication::exec();
}
