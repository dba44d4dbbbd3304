#pragma once
// What the tests of the menu commands start from: a clean program state, the recording file
// dialogs, a temporary program folder with its "turniere" folder, and an end of the process
// that is counted instead of taken.
#include "data/Globals.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class MenuCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        platform::SetFileDialogs(nullptr);
        dialogs().Clear();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("turniere"));
        ProgramDir = dir.path();
        exits = 0;
        platform::SetExitProcessHook([this] { ++exits; });
        Prepare();
    }
    // What a test adds to the program folder and the state before each case.
    virtual void Prepare() {}
    void TearDown() override
    {
        platform::SetExitProcessHook(nullptr);
        platform::ClearProgramEndRequest();
    }

    static platform::RecordingFileDialogs& dialogs() { return platform::RecordingFileDialogsDouble(); }

    QTemporaryDir dir;
    int exits = 0;
};
