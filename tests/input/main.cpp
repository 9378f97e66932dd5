#include <gtest/gtest.h>

#include <QApplication>

#include "InputRules.h"
#include "ShortKeys.h"
#include "Startup.h"

// Runs on the X server of DISPLAY, under its window manager (run-under-wm.sh).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    parumin::ConfigureApplication();
    parumin::TInputRules inputRules(app);
    parumin::TShortKeys shortKeys;
    inputRules.GiveKeysMeaning(shortKeys);
    return RUN_ALL_TESTS();
}
