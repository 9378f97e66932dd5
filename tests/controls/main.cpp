// One runner for the control tests: GoogleTest inside a QApplication on the
// offscreen platform, with the program's font family mapped and its input
// rules installed as the program itself does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>

#include "InputRules.h"

int main(int argc, char** argv) {
    // The tests draw and read pixels, never a screen; this also lets the
    // build list the tests without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    parumin::TInputRules inputRules(app);
    return RUN_ALL_TESTS();
}
