// Draws the drill window offscreen in three states (welcome panel, bonus panel, About box)
// into PNG files, for the documentation. Not a test.
// Usage: panels_screenshot OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "FormLookup.h"
#include "InputRules.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"

using parumin::testing::ControlNamed;
using parumin::testing::MenuItemNamed;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    parumin::InstallFontSubstitution();
    parumin::TInputRules inputRules(app);
    if (argc != 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;

    parumin::TForm1 form(std::filesystem::path(folder.path().toStdString()) / "parumin.ini");
    form.PresentMessage = [](parumin::MessageKind, const std::string&) {};
    form.ShowCentred();
    QApplication::processEvents();
    form.grab().save(out.filePath("welcome.png"));

    static_cast<QPushButton*>(ControlNamed(form, "Button3"))->click();
    MenuItemNamed(form, "N35")->trigger();
    static_cast<QListWidget*>(ControlNamed(form, "ListBox3"))->setCurrentRow(1);
    form.Run(&parumin::TForm1::ListBox3Click);  // the choice that a click on the item makes
    QApplication::processEvents();
    form.grab().save(out.filePath("bonus-panel.png"));

    parumin::TAboutBox about(&form);
    about.ShowInFront();
    QApplication::processEvents();
    about.grab().save(out.filePath("about.png"));
    return 0;
}
