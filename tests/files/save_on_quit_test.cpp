// The quit event with unsaved changes. When it goes ahead the process ends at once, so those
// paths run as death tests and the file is checked afterwards from the outside; when the
// save the user asked for does not complete, the program keeps running with the document.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "app/dispatch.h"
#include "app/apple_event_handlers.h"
#include "app/globals.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "platform/navigation.h"
#include "support/gui_test_support.h"
#include "tests/files/fault_documents.h"

namespace {

// Drives the quit event against a document whose disk copy holds fault document 0 while memory
// holds document 1, so the bytes in the file afterwards tell whether a save took place. Each test
// queues a click for the save question, and some also script the save dialog, before sending the
// event. Where quitting should succeed, the event runs in a forked child and the parent inspects
// the files the child left. Where it should be abandoned, the event runs in this process, so the
// document in memory can be compared as well.
class QuitEvent : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The "threadsafe" style would run the program again and repeat SetUp in the child.
        // mkdtemp would then make a second folder, and the parent would look for the result in the
        // wrong one.
        GTEST_FLAG_SET(death_test_style, "fast"); // the child must share this test's files
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-quit-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // and is the real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/a.empy";
        // The old document is on disk; the new one, in memory, has not been saved.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(EncodedFaultDocument(0).data()), kEmployeeFileSize);
        static FaultDocument document;
        MakeFaultDocument(1, document);
        gDocument->employee = document.employee;
        // Copies the whole entry table, not just the entries in use, because the tests compare
        // complete files byte for byte.
        std::memcpy(gDocument->stored.data(), document.entries, sizeof(PayrollEntryType) * MAX_PAYROLL_ENTRIES);
        gDocument->file = DocumentLocation{dir_, "a.empy"};
        gDocument->haveFileName = true;
        gDocument->changedSinceSave = true;
    }
    void TearDown() override
    {
        // The scripts capture the fixture or locals of a test body by reference, so none may stay
        // installed once the test is over.
        SetNavDialogScriptForTests(nullptr);
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    std::string dir_, path_;
};

TEST_F(QuitEvent, AnsweringSaveWritesTheFileAndEnds)
{
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }});
    // Passes only if the child exits with code 0; a SendQuitEvent that returns fails the test.
    EXPECT_EXIT(SendQuitEvent(), ::testing::ExitedWithCode(0), "");
    UnusedModalScripts(); // the child used it
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(1));
}

TEST_F(QuitEvent, AnsweringSaveWithoutAFileSavesThroughTheDialogAndEnds)
{
    // The location still names a.empy; only the flag says there is no file, which is why the old
    // file is checked below too.
    gDocument->haveFileName = false;
    SetNavDialogScriptForTests([this](const NavDialogRequest&) { return std::optional<std::string>(dir_ + "/b.empy"); });
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }});
    EXPECT_EXIT(SendQuitEvent(), ::testing::ExitedWithCode(0), "");
    UnusedModalScripts();
    EXPECT_EQ(FileBytes(dir_ + "/b.empy"), EncodedFaultDocument(1));
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(0));
}

TEST_F(QuitEvent, AnsweringDontSaveEndsWithTheFileAsItWas)
{
    ScriptModalLoops({[](WindowRef window) { Click(window, "not!"); }});
    EXPECT_EXIT(SendQuitEvent(), ::testing::ExitedWithCode(0), "");
    UnusedModalScripts();
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(0));
}

TEST_F(QuitEvent, ASaveDialogCancelledKeepsTheProgramRunningWithTheDocument)
{
    gDocument->haveFileName = false;
    int dialogs = 0;
    SetNavDialogScriptForTests([&](const NavDialogRequest& request) {
        dialogs++;
        EXPECT_EQ(request.kind, NavDialogKind::Save);
        // An empty optional stands for Cancel in the dialog.
        return std::optional<std::string>();
    });
    const std::vector<uint8_t> before = DocumentBytes();
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }});
    // Called directly, since a refused quit has to return; an exit here would end the whole test
    // program.
    EXPECT_EQ(SendQuitEvent(), userCanceledErr);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_FALSE(gApp.quitApplication);
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(0));

    // And the user can try again: this time the save completes and the program ends.
    SetNavDialogScriptForTests([this](const NavDialogRequest&) { return std::optional<std::string>(path_); });
    // The first click was used up in this process, so the second attempt needs its own.
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }});
    EXPECT_EXIT(SendQuitEvent(), ::testing::ExitedWithCode(0), "");
    UnusedModalScripts();
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(1));
}

TEST_F(QuitEvent, CancellingTheQuestionKeepsTheProgramRunning)
{
    const std::vector<uint8_t> before = DocumentBytes();
    ScriptModalLoops({[](WindowRef window) { Click(window, "cncl"); }});
    EXPECT_EQ(SendQuitEvent(), userCanceledErr);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_EQ(FileBytes(path_), EncodedFaultDocument(0));
}

TEST_F(QuitEvent, AFailedSaveKeepsTheProgramRunningWithTheDocument)
{
    // The folder does not exist, so the save fails when it tries to create the file.
    gDocument->file = DocumentLocation{dir_ + "/missing-folder", "a.empy"};
    const std::vector<uint8_t> before = DocumentBytes();
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }});
    EXPECT_EQ(SendQuitEvent(), userCanceledErr);
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Error creating Save file"});
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_TRUE(gDocument->haveFileName);
}

} // namespace
