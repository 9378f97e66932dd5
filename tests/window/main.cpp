/*
 * Runs the window tests on Qt's offscreen platform, which has to be chosen before the QApplication
 * is constructed.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "InputRules.h"
#include "Startup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    parumin::InstallFontSubstitution();
    parumin::TInputRules inputRules(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
