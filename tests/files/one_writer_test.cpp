// One writer per file in-process: a save over a file that another program changed since it
// was opened asks first (Save As..., Overwrite, Cancel), and a file another program holds
// opens read-only, so that its Save asks for a new file and never writes over the holder's.
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "files/employee_io.h"
#include "files/file_hold.h"
#include "files/recovery.h"
#include "platform/navigation.h"
#include "support/gui_test_support.h"
#include "tests/files/fault_documents.h"
#include "ui/dialog_scripts.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class OneWriter : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kestova-one-writer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        rosa_ = dir_ + "/rosa.empy";
        WriteBytes(rosa_, EncodedFaultDocument(0));
    }
    void TearDown() override
    {
        SetNavDialogScriptForTests(nullptr);
        LetGoOfFile(&gFilesState.documentHold);
        fs::remove_all(dir_);
        GuiTest::TearDown();
    }

    // Opens rosa.empy and stores a payment in it, not saved.
    void OpenAndChange()
    {
        const FSSpec location{dir_, "rosa.empy"};
        ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
        ASSERT_TRUE(AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0)));
    }

    // The save dialog answered with `name` in the folder (Cancel when empty); counts its asks.
    void AnswerSaveDialog(const std::string& name)
    {
        SetNavDialogScriptForTests([this, name](const NavDialogRequest& request) -> std::optional<std::string> {
            EXPECT_EQ(request.kind, NavDialogKind::Save);
            saveDialogs_++;
            if (name.empty())
                return std::nullopt;
            return dir_ + "/" + name;
        });
    }

    std::string dir_, rosa_;
    int saveDialogs_ = 0;
};

TEST_F(OneWriter, ASaveOverAFileChangedBehindItsBackAsksFirst)
{
    struct Case {
        const char* button;
        bool saved;            // what DoSaveEmployee says
        bool rosaIsOurs;       // rosa.empy holds this window's work afterwards
        const char* newFile;   // Save As... writes it here
    };
    const Case cases[] = {
        {"cncl", false, false, nullptr},
        {"chow", true, true, nullptr},
        {"chsa", true, false, "rosa 2.empy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ResetProgramState();
        WriteBytes(rosa_, EncodedFaultDocument(0));
        OpenAndChange();
        const std::vector<uint8_t> ours = EmployeeFileBytes(*gDocument);
        // Another program saves its own work over the file.
        const std::vector<uint8_t> theirs = EncodedFaultDocument(1);
        WriteBytes(rosa_, theirs);
        AnswerSaveDialog(c.newFile ? c.newFile : "");
        std::string question, details;
        ScriptModalLoops({[&](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "ChangedFile");
            question = TextOf(w, "mesg");
            details = TextOf(w, "info");
            EXPECT_TRUE(IsDefaultButton(w, "chsa")) << "Save As... is the default";
            Click(w, c.button);
        }});
        EXPECT_EQ(DoSaveEmployee(*gDocument, false), c.saved);
        EXPECT_EQ(question, "rosa.empy was changed by another program since you opened it");
        EXPECT_NE(details.find("it was changed on "), std::string::npos) << details;
        EXPECT_EQ(FileBytes(rosa_), c.rosaIsOurs ? ours : theirs);
        EXPECT_EQ(saveDialogs_, c.newFile ? 1 : 0);
        if (c.newFile) {
            EXPECT_EQ(FileBytes(dir_ + "/" + c.newFile), ours);
            EXPECT_EQ(gDocument->file.name, c.newFile);
        }
        EXPECT_EQ(gDocument->changedSinceSave, !c.saved);
        saveDialogs_ = 0;
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(OneWriter, ASaveAsksOnlyWhenTheFileIsNotTheOneOpenedOrLastSaved)
{
    OpenAndChange();
    // Nothing changed it: no question, twice (the second save compares with the first's file).
    EXPECT_TRUE(DoSaveEmployee(*gDocument, false));
    ASSERT_TRUE(AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0)));
    EXPECT_TRUE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(FileBytes(rosa_), EmployeeFileBytes(*gDocument));

    // The same bytes written again by another program still give a new time: asked.
    ASSERT_TRUE(AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0)));
    const std::vector<uint8_t> saved = FileBytes(rosa_);
    fs::last_write_time(rosa_, fs::last_write_time(rosa_) + std::chrono::seconds(5));
    ScriptModalLoops({PressButton("ChangedFile", "cncl")});
    EXPECT_FALSE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(FileBytes(rosa_), saved);

    // The file removed meanwhile: nobody's newer work is there, the save puts it back.
    fs::remove(rosa_);
    EXPECT_TRUE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(FileBytes(rosa_), EmployeeFileBytes(*gDocument));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A file opened well after its last change is not read again while its status stays as it
// was: a digest it would no longer match is not even looked at. Once its status moves (here
// other bytes of the same length, written in place, the time put back), it is read and asked
// about.
TEST_F(OneWriter, ASettledFileIsToldUnchangedByItsStatusAndChangedWhenItMoves)
{
    OpenAndChange();
    ASSERT_TRUE(gDocument->fileIdentity.known);
    EXPECT_FALSE(gDocument->fileIdentity.settled) << "written just before it was opened";
    gDocument->fileIdentity.settled = true; // as if opened more than 2 seconds after it was written
    gDocument->fileIdentity.digest.fill(0x5A);
    EXPECT_TRUE(DoSaveEmployee(*gDocument, false)) << "not read: no question";
    EXPECT_EQ(FileBytes(rosa_), EmployeeFileBytes(*gDocument));

    ASSERT_TRUE(AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0)));
    gDocument->fileIdentity.settled = true;
    const fs::file_time_type written = fs::last_write_time(rosa_);
    std::vector<uint8_t> theirs = FileBytes(rosa_);
    theirs[100] ^= 1;
    {
        std::fstream file(rosa_, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(100);
        file.put(static_cast<char>(theirs[100]));
    }
    fs::last_write_time(rosa_, written);
    ScriptModalLoops({PressButton("ChangedFile", "cncl")});
    EXPECT_FALSE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(FileBytes(rosa_), theirs);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(OneWriter, AFileAnotherProgramHoldsOpensReadOnlyAndIsNeverSavedOver)
{
    // Another program holds rosa.empy and cannot be reached to show it.
    FileHold other;
    FileHolder holder;
    ASSERT_EQ(HoldFileForWriting(FSSpec{dir_, "rosa.empy"}, "", &other, &holder), HoldOutcome::held);
    const FSSpec location{dir_, "rosa.empy"};
    ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "rosa.empy is already open in another Kestova Payroll window");
    EXPECT_TRUE(gDocument->readOnly);
    UpdateFrameTitle();
    EXPECT_NE(GetFrameWindow()->windowTitle().toStdString().find("rosa (read-only)"), std::string::npos)
        << GetFrameWindow()->windowTitle().toStdString();

    ASSERT_TRUE(AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0)));
    const std::vector<uint8_t> theirs = FileBytes(rosa_);
    // Save asks where; the holder's own file is refused there too.
    AnswerSaveDialog("rosa.empy");
    EXPECT_FALSE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(saveDialogs_, 1);
    ASSERT_EQ(RecordedAlerts().size(), 2u);
    EXPECT_EQ(RecordedAlerts()[1], "rosa.empy is already open in another Kestova Payroll window");
    EXPECT_NE(RecordedAlertExplanations()[1].find("Another Kestova Payroll window has this file open."), std::string::npos)
        << RecordedAlertExplanations()[1];
    EXPECT_EQ(FileBytes(rosa_), theirs);
    EXPECT_TRUE(gDocument->readOnly);

    // Another name: saved, and the document is that file's, no longer read-only.
    AnswerSaveDialog("rosa copy.empy");
    EXPECT_TRUE(DoSaveEmployee(*gDocument, false));
    EXPECT_EQ(FileBytes(dir_ + "/rosa copy.empy"), EmployeeFileBytes(*gDocument));
    EXPECT_FALSE(gDocument->readOnly);
    EXPECT_EQ(FileBytes(rosa_), theirs);

    // Once the other program lets go, this one may hold rosa.empy.
    LetGoOfFile(&other);
    ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
    EXPECT_FALSE(gDocument->readOnly);
    EXPECT_EQ(HoldFileForWriting(location, "", &other, &holder), HoldOutcome::heldElsewhere);
}

} // namespace
