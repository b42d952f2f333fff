// Files handed over by the file manager, several at once, over a document with unsaved changes.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "app/dispatch.h"
#include "app/apple_event_handlers.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "platform/navigation.h"
#include "support/gui_test_support.h"
#include "tests/files/fault_documents.h"

namespace {

// Each test hands two files in one open-documents event to MyAE_OpenDocument while the document in
// memory has unsaved changes, and varies the answer to the question about them. SetUp writes both
// files into a fresh temporary folder and builds the event. The answers must be scripted before
// the handler is called, since the dialogs come up inside that call. The outcome is then read from
// the return code, gDocument and the document's bytes.
class OpenDocumentsEvent : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-odoc-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's in place, so the pattern has to
        // be a writable string and is only usable as a path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        for (int which : {0, 1})
            std::ofstream(dir_ + "/" + std::to_string(which) + ".empy", std::ios::binary)
                .write(reinterpret_cast<const char*>(EncodedFaultDocument(which).data()), kEmployeeFileSize);
        // The document in memory has changes and no file yet.
        c2pstrcpy(gDocument->employee.name, "Unsaved Work");
        gDocument->employee.numPayrollEntries = 0;
        gDocument->changedSinceSave = true;
        gDocument->file = DocumentLocation{dir_, ""};
        event_ = MakeOpenDocumentsEvent({"0.empy", "1.empy"}, dir_);
    }
    void TearDown() override
    {
        // A script can capture a test's locals by reference, as the dialog counter is, and those
        // are gone by now, so it must not stay set.
        SetNavDialogScriptForTests(nullptr);
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    std::string dir_;
    AppleEvent event_;
};

TEST_F(OpenDocumentsEvent, ASaveThatDoesNotCompleteStopsTheRemainingFiles)
{
    const std::vector<uint8_t> before = DocumentBytes();
    int dialogs = 0;
    SetNavDialogScriptForTests([&](const NavDialogRequest&) {
        dialogs++;
        return std::optional<std::string>(); // the save dialog cancelled
    });
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }}); // asked once only
    EXPECT_EQ(MyAE_OpenDocument(&event_, nullptr, 0), userCanceledErr);
    // Going on to 1.empy would meet the same unsaved changes again; a count of 1 shows the handler
    // stopped at the first file.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_FALSE(gDocument->haveFileName);
}

// The first file opened has no unsaved changes, so the next is opened without a question.
TEST_F(OpenDocumentsEvent, DontSaveOpensEachFileInTurnAndTheLastStays)
{
    ScriptModalLoops({[](WindowRef window) { Click(window, "not!"); }});
    EXPECT_EQ(MyAE_OpenDocument(&event_, nullptr, 0), noErr);
    // Matching document 1 rather than 0 shows that the files are opened in the event's order.
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    EXPECT_EQ(gDocument->file.name, "1.empy");
    EXPECT_TRUE(gDocument->haveFileName);
    EXPECT_FALSE(gDocument->changedSinceSave);
}

TEST_F(OpenDocumentsEvent, CancellingTheQuestionOpensNothing)
{
    const std::vector<uint8_t> before = DocumentBytes();
    ScriptModalLoops({[](WindowRef window) { Click(window, "cncl"); }});
    EXPECT_EQ(MyAE_OpenDocument(&event_, nullptr, 0), userCanceledErr);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_FALSE(gDocument->haveFileName);
}

TEST_F(OpenDocumentsEvent, ACompletedSaveGoesOnWithTheFiles)
{
    // The answer lies inside dir_, so TearDown removes the saved file with the rest.
    SetNavDialogScriptForTests([this](const NavDialogRequest&) { return std::optional<std::string>(dir_ + "/saved.empy"); });
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }}); // saved: nothing left to ask
    EXPECT_EQ(MyAE_OpenDocument(&event_, nullptr, 0), noErr);
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    // The unsaved work went to its own file before 0.empy and 1.empy took its place in memory.
    EXPECT_EQ(std::filesystem::file_size(dir_ + "/saved.empy"), kEmployeeFileSize);
    EXPECT_FALSE(gDocument->changedSinceSave);
}

} // namespace
