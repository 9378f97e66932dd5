// ぱるみん: start-up. The drill window is made first, so it is the program's main window (it
// makes its About box when the menu first asks for it); the event loop runs until the drill
// window has closed.
//
// The build links this file twice: the build's own program is a portable copy, and the one
// that `cmake --install` installs is built with PARUMIN_INSTALLED_COPY (SettingsPlace.h says
// where each keeps its settings).

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "FirstFrameFonts.h"
#include "Font.h"
#include "InputRules.h"
#include "Settings.h"
#include "SettingsPlace.h"
#include "ShortKeys.h"
#include "Startup.h"
#include "Unit1.h"

namespace {

#ifdef PARUMIN_INSTALLED_COPY
constexpr parumin::CopyKind kThisCopy = parumin::CopyKind::Installed;
#else
constexpr parumin::CopyKind kThisCopy = parumin::CopyKind::Portable;
#endif

}  // namespace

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
    ConfigureApplication();
    TInputRules inputRules(app);
    TShortKeys shortKeys;  // a screen reader's keys, while one is listening
    inputRules.GiveKeysMeaning(shortKeys);

    TForm1 Form1(SettingsPlaceOfThisProgram(kThisCopy));
    Form1.OnClosed = [] { QCoreApplication::quit(); };
    Form1.ShowCentred();
    UseDesktopFontsAfterFirstFrame(Form1);
    return QApplication::exec();
}
