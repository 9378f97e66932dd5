/*
 * Runs the accessibility tests inside one QApplication on the offscreen platform, with fonts,
 * input rules, short keys and event recording in place before the first test.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "AccessibleEvents.h"
#include "InputRules.h"
#include "ShortKeys.h"
#include "Startup.h"

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    parumin::InstallFontSubstitution();
    parumin::TInputRules inputRules(app);
    parumin::TShortKeys shortKeys;
    inputRules.GiveKeysMeaning(shortKeys);
    parumin::testing::StartRecordingAccessibleEvents();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
