// The entry point of every window test program: an offscreen application with configuration,
// state and runtime folders of its own (the user's settings and recovery copies are never
// touched, and the toolkit makes no runtime folder in the temporary folder), then the tests.
// The folders go when the program ends.
#include <QApplication>

#include <gtest/gtest.h>

#include "support/test_folders.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before anything reads a setting: the settings' folder is worked out once per process.
    qputenv("XDG_CONFIG_HOME", TemporaryFolderForThisRun("kestova-test-configuration").c_str());
    qputenv("XDG_STATE_HOME", TemporaryFolderForThisRun("kestova-test-state").c_str());
    qputenv("XDG_RUNTIME_DIR", TemporaryFolderForThisRun("kestova-test-runtime").c_str());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
