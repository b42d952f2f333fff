// Saving and opening with real files in a temporary folder, the save and open dialogs
// answered through their test seam, and the save question answered through its buttons.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "app/globals.h"
#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "platform/file_kinds.h"
#include "platform/folders.h"
#include "platform/navigation.h"
#include "support/gui_test_support.h"
#include "ui/save_and_open.h"
#include "ui/dialog_scripts.h"
#include "tests/files/fault_documents.h"

namespace {

// The save and open dialogs as the user answers them: each request is recorded and gets the
// next answer, a path or nothing for Cancel.
class FileDialogs {
public:
    FileDialogs()
    {
        SetNavDialogScriptForTests([this](const NavDialogRequest& request) -> std::optional<std::string> {
            requests.push_back(request);
            if (answers.empty()) {
                ADD_FAILURE() << "a file dialog opened that the test did not expect";
                return std::nullopt;
            }
            std::optional<std::string> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    ~FileDialogs() { SetNavDialogScriptForTests(nullptr); }
    std::vector<NavDialogKind> Kinds() const
    {
        std::vector<NavDialogKind> kinds;
        for (const NavDialogRequest& r : requests)
            kinds.push_back(r.kind);
        return kinds;
    }
    std::vector<std::optional<std::string>> answers;
    std::vector<NavDialogRequest> requests;
};

using Kinds = std::vector<NavDialogKind>;

void AnswerSave(WindowRef window) { Click(window, "ok  "); }
void AnswerDontSave(WindowRef window) { Click(window, "not!"); }

class SaveRoundTrip : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // A document that was saved to `name` and then changed.
    void SavedAndChanged(const std::string& name, int which)
    {
        PutDocument(which);
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(DocumentBytes().data()), kEmployeeFileSize);
        gDocument->file = DocumentLocation{dir_, name};
        gDocument->haveFileName = true;
        gDocument->employee.fedRate = 0.3;
        gDocument->changedSinceSave = true;
    }
    std::string dir_;
};

TEST_F(SaveRoundTrip, FirstSaveSuggestsTheNameInTheDesktopFolderAndWritesTheWholeFile)
{
    const std::string home = Path("home");
    std::filesystem::create_directories(home + "/Desktop");
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    FSSpec desktop;
    FindDesktopFolder(&desktop); // as start-up does
    gDocument->file = LocationOf(desktop);
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");

    PutDocument(1);
    gDocument->changedSinceSave = true;
    FileDialogs dialogs;
    dialogs.answers = {Path("Oyelaran")}; // typed without the suffix
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));

    ASSERT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Save});
    EXPECT_EQ(dialogs.requests[0].offeredPath, home + "/Desktop/Kestova Payroll Saved Employee");
    EXPECT_EQ(dialogs.requests[0].fileTypes, std::vector<OSType>{kEmployeeFileType});
    EXPECT_EQ(dialogs.requests[0].defaultSuffix, ".empy");
    EXPECT_EQ(FileBytes(Path("Oyelaran.empy")), EncodedFaultDocument(1));
    EXPECT_TRUE(gDocument->haveFileName);
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_EQ(gDocument->file.folder, dir_);
    EXPECT_EQ(gDocument->file.name, "Oyelaran.empy");
    EXPECT_EQ(GetFrameWindow()->windowTitle().toStdString(), "Oyelaran[*] \u2014 Kestova Payroll");
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(SaveRoundTrip, SaveAfterSaveWritesWithoutADialogAndOpeningRestoresTheDocument)
{
    PutDocument(0);
    gDocument->changedSinceSave = true;
    FileDialogs dialogs;
    dialogs.answers = {Path("a.empy")};
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    ASSERT_EQ(FileBytes(Path("a.empy")), EncodedFaultDocument(0));

    PutDocument(1);
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Save}) << "the second Save asked again";
    EXPECT_EQ(FileBytes(Path("a.empy")), EncodedFaultDocument(1));
    EXPECT_FALSE(gDocument->changedSinceSave);

    // Save As always asks, and the document then lives in the new file.
    dialogs.answers = {Path("b.empy")};
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    EXPECT_EQ(dialogs.Kinds(), (Kinds{NavDialogKind::Save, NavDialogKind::Save}));
    EXPECT_EQ(dialogs.requests[1].offeredPath, dir_ + "/a.empy") << "Save As suggests the file's own name";
    EXPECT_EQ(FileBytes(Path("b.empy")), EncodedFaultDocument(1));
    EXPECT_EQ(gDocument->file.name, "b.empy");

    // Opening the first file brings it back byte for byte; a plain Save then goes back to it.
    PutDocument(0);
    dialogs.answers = {Path("a.empy")};
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    EXPECT_EQ(dialogs.requests.back().kind, NavDialogKind::Open);
    EXPECT_EQ(dialogs.requests.back().offeredPath, dir_);
    EXPECT_EQ(dialogs.requests.back().fileTypes, std::vector<OSType>{kEmployeeFileType});
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    EXPECT_EQ(gDocument->file.name, "a.empy");
    gDocument->employee.ssWageBase = 1;
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(FileBytes(Path("a.empy")), DocumentBytes());
    EXPECT_EQ(FileBytes(Path("b.empy")), EncodedFaultDocument(1));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// The extension goes to the file with the 29,564 bytes and comes back with them; a social
// security number in it makes the file its owner's alone, whatever the old file allowed.
TEST_F(SaveRoundTrip, TheExtensionIsSavedAndOpenedAndTheSocialSecurityNumberMakesTheFilePrivate)
{
    PutDocument(1);
    EmployeeExtension& extension = gDocument->extension;
    extension.employee.socialSecurityNumber = "123456789";
    extension.employee.address = {"12 Elm Street", "", "Springfield", "IL", "62704"};
    extension.employee.frequency = PayFrequency::Weekly;
    extension.payments.resize(2);
    extension.payments[1].hoursWorked = 4500;
    extension.payments[1].hourlyRate = 2000;
    extension.payments[1].checkNumber = "1001";
    const EmployeeExtension saved = extension;
    std::ofstream(Path("rosa.empy"), std::ios::binary) << "old";
    chmod(Path("rosa.empy").c_str(), 0644);
    gDocument->file = DocumentLocation{dir_, "rosa.empy"};
    gDocument->haveFileName = true;
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_TRUE(RecordedAlerts().empty());

    const std::vector<uint8_t> bytes = FileBytes(Path("rosa.empy"));
    ASSERT_GT(bytes.size(), kEmployeeFileSize);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + kEmployeeFileSize), EncodedFaultDocument(1));
    struct stat st;
    ASSERT_EQ(stat(Path("rosa.empy").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    PutDocument(0);
    gDocument->extension = EmployeeExtension{};
    const FSSpec location{dir_, "rosa.empy"};
    ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    EXPECT_EQ(gDocument->extension.employee, saved.employee);
    EXPECT_EQ(gDocument->extension.payments, saved.payments);
    EXPECT_TRUE(RecordedAlerts().empty());

    // Without a number the file keeps the permissions it had.
    gDocument->extension.employee.socialSecurityNumber.clear();
    chmod(Path("rosa.empy").c_str(), 0640);
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    ASSERT_EQ(stat(Path("rosa.empy").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SaveRoundTrip, SavingThroughASymbolicLinkReplacesTheFileAndKeepsTheLink)
{
    std::filesystem::create_directories(Path("real"));
    SavedAndChanged("real/kept.empy", 0);
    std::filesystem::create_symlink(Path("real/kept.empy"), Path("link.empy"));
    gDocument->file = DocumentLocation{dir_, "link.empy"};
    PutDocument(1);
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.empy")));
    EXPECT_EQ(FileBytes(Path("real/kept.empy")), EncodedFaultDocument(1));
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("real")), {}), 1)
        << "nothing left beside the real file";
}

TEST_F(SaveRoundTrip, SaveAsCancelledKeepsTheFileNameAndTheUnsavedChanges)
{
    SavedAndChanged("a.empy", 0);
    ChooseMenuCommand(FOUR_CHAR_CODE("zzzz"));
    const std::string title = GetFrameWindow()->windowTitle().toStdString();
    FileDialogs dialogs;
    dialogs.answers = {std::nullopt};
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    EXPECT_TRUE(gDocument->haveFileName);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_EQ(gDocument->file.name, "a.empy");
    EXPECT_EQ(GetFrameWindow()->windowTitle().toStdString(), title);
    EXPECT_EQ(title, "a[*] \u2014 Kestova Payroll");
    EXPECT_TRUE(GetFrameWindow()->isWindowModified());
    EXPECT_EQ(FileBytes(Path("a.empy")), EncodedFaultDocument(0));

    // So the next plain Save writes the file without asking.
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Save});
    EXPECT_EQ(FileBytes(Path("a.empy")), DocumentBytes());
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A file its owner made read-only (0444, in a folder we may write) is not replaced.
TEST_F(SaveRoundTrip, AReadOnlyFileIsNotReplaced)
{
    SavedAndChanged("kept.empy", 0);
    ASSERT_EQ(chmod(Path("kept.empy").c_str(), 0444), 0);
    const std::vector<uint8_t> changed = DocumentBytes();
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Error opening Save file"});
    EXPECT_EQ(RecordedAlertExplanations(),
              std::vector<std::string>{"\u201Ckept.empy\u201D in " + dir_ + "\nThe file is read-only. Use Save As "
                                       "to save the employee under another name or in another folder."});
    EXPECT_EQ(FileBytes(Path("kept.empy")), EncodedFaultDocument(0));
    EXPECT_EQ(std::filesystem::status(Path("kept.empy")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0444));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "nothing left beside it";
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_TRUE(gDocument->haveFileName);

    // Save As puts the document elsewhere; a failed Save As changes nothing either.
    FileDialogs dialogs;
    dialogs.answers = {Path("kept.empy"), Path("copy.empy")};
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    EXPECT_EQ(RecordedAlerts().size(), 2u);
    EXPECT_EQ(FileBytes(Path("kept.empy")), EncodedFaultDocument(0));
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    EXPECT_EQ(FileBytes(Path("copy.empy")), changed);
    EXPECT_EQ(gDocument->file.name, "copy.empy");
    EXPECT_FALSE(gDocument->changedSinceSave);
}

// After a Save As that fails, the title and the next plain Save still mean the file that is
// open, not the location that could not be written.
TEST_F(SaveRoundTrip, AFailedSaveAsKeepsTheOpenFile)
{
    SavedAndChanged("a.empy", 0);
    std::filesystem::create_directory(Path("taken.empy")); // a folder of that name
    FileDialogs dialogs;
    dialogs.answers = {Path("taken.empy")};
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Error writing Save file"});
    EXPECT_EQ(gDocument->file.name, "a.empy");
    EXPECT_EQ(GetFrameWindow()->windowTitle().toStdString(), "a[*] \u2014 Kestova Payroll");
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(FileBytes(Path("a.empy")), DocumentBytes());
}

// Save As to what is not a file says what it is and leaves it as it was; the open file stays
// the document's.
TEST_F(SaveRoundTrip, SaveAsToWhatIsNotAFileIsRefusedInWords)
{
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;
        const char* words;
    };
    const auto device = [](const std::string& path) {
        return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; // as /dev/null
    };
    const Case cases[] = {
        {"a character device", device, "That is a device, not a file."},
        {"a named pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; },
         "That is a named pipe, not a file."},
        {"a link to nothing", [](const std::string& p) { return symlink("missing.empy", p.c_str()) == 0; },
         "That is a link to a file that does not exist."},
        {"a loop of links", [](const std::string& p) { return symlink(p.c_str(), p.c_str()) == 0; },
         "That is a link that leads round in a loop, not to a file."},
        {"a link to a device",
         [&](const std::string& p) { return device(p + ".device") && symlink((p + ".device").c_str(), p.c_str()) == 0; },
         "That is a device, not a file."},
    };
    SavedAndChanged("a.empy", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = Path("target.empy");
        if (!c.make(target)) {
            std::printf("skipped %s: %s\n", c.name, std::strerror(errno));
            continue;
        }
        struct stat before, after;
        ASSERT_EQ(lstat(target.c_str(), &before), 0);
        const size_t alerts = RecordedAlerts().size();
        FileDialogs dialogs;
        dialogs.answers = {target};
        ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
        ASSERT_EQ(RecordedAlerts().size(), alerts + 1);
        EXPECT_EQ(RecordedAlerts().back(), "Error writing Save file");
        EXPECT_EQ(RecordedAlertExplanations().back(), "\u201Ctarget.empy\u201D in " + dir_ + "\n" + c.words);
        ASSERT_EQ(lstat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(gDocument->file.name, "a.empy");
        EXPECT_TRUE(gDocument->changedSinceSave);
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path().filename() != "a.empy")
                std::filesystem::remove(entry.path());
    }
}

TEST_F(SaveRoundTrip, OpeningWithUnsavedChangesAsksFirstAndSavesTheOldDocumentBeforeReading)
{
    std::ofstream(Path("b.empy"), std::ios::binary)
        .write(reinterpret_cast<const char*>(EncodedFaultDocument(1).data()), kEmployeeFileSize);

    // A document with a file: the answer save writes it there without a dialog.
    SavedAndChanged("a.empy", 0);
    const std::vector<uint8_t> changed = DocumentBytes();
    FileDialogs dialogs;
    dialogs.answers = {Path("b.empy")};
    ScriptModalLoops({AnswerSave});
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    EXPECT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Open});
    EXPECT_EQ(FileBytes(Path("a.empy")), changed);
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    EXPECT_EQ(gDocument->file.name, "b.empy");
    EXPECT_FALSE(gDocument->changedSinceSave);

    // A document without a file goes through the save dialog, then the open dialog.
    PutDocument(0);
    gDocument->haveFileName = false;
    gDocument->changedSinceSave = true;
    dialogs.requests.clear();
    dialogs.answers = {Path("new.empy"), Path("b.empy")};
    ScriptModalLoops({AnswerSave});
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    EXPECT_EQ(dialogs.Kinds(), (Kinds{NavDialogKind::Save, NavDialogKind::Open}));
    EXPECT_EQ(FileBytes(Path("new.empy")), EncodedFaultDocument(0));
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));

    // Don't save: nothing is written, and the file just opened has no unsaved changes.
    SavedAndChanged("a.empy", 0);
    dialogs.requests.clear();
    dialogs.answers = {Path("b.empy")};
    ScriptModalLoops({AnswerDontSave});
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    EXPECT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Open});
    EXPECT_EQ(FileBytes(Path("a.empy")), EncodedFaultDocument(0));
    EXPECT_EQ(DocumentBytes(), EncodedFaultDocument(1));
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_FALSE(GetFrameWindow()->isWindowModified());
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A save the user asked for that does not complete stops the operation that asked: the save
// dialog cancelled, or the file not writable.
TEST_F(SaveRoundTrip, AnUnfinishedSaveStopsOpenNewAndQuit)
{
    const std::string gone = Path("gone");
    struct Case {
        const char* command;
        bool viaDialog; // the document has no file, and the save dialog is cancelled
    };
    for (const Case& c : {Case{"open", true}, Case{"open", false}, Case{"new ", true}, Case{"new ", false},
                          Case{"quit", true}, Case{"quit", false}}) {
        SCOPED_TRACE(std::string(c.command) + (c.viaDialog ? ", save dialog cancelled" : ", save failed"));
        ResetProgramState();
        PutDocument(0);
        gDocument->employee.fedRate = 0.3;
        const std::vector<uint8_t> before = DocumentBytes();
        gDocument->changedSinceSave = true;
        FileDialogs dialogs;
        if (c.viaDialog) {
            gDocument->file = DocumentLocation{dir_, ""};
            dialogs.answers = {std::nullopt};
        } else {
            gDocument->file = DocumentLocation{gone, "a.empy"}; // a folder that is not there
            gDocument->haveFileName = true;
        }
        const FSSpec location = SpecOf(gDocument->file);
        ScriptModalLoops({AnswerSave}); // and no further dialog: one would fail the test
        ChooseMenuCommand(FourCharCodeFromText(c.command));

        EXPECT_EQ(dialogs.Kinds(), c.viaDialog ? Kinds{NavDialogKind::Save} : Kinds{});
        EXPECT_EQ(DocumentBytes(), before);
        EXPECT_TRUE(gDocument->changedSinceSave);
        EXPECT_FALSE(gApp.quitApplication);
        EXPECT_EQ(gDocument->file.folder, location.folder);
        EXPECT_EQ(RecordedAlerts(), c.viaDialog ? std::vector<std::string>{}
                                                : std::vector<std::string>{"Error creating Save file"});
        EXPECT_EQ(UnusedModalScripts(), 0u);
    }
}

TEST_F(SaveRoundTrip, NewEmployeeAsksAboutUnsavedChangesFirst)
{
    SavedAndChanged("a.empy", 0);
    const std::vector<uint8_t> changed = DocumentBytes();
    ScriptModalLoops({AnswerSave, FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(FileBytes(Path("a.empy")), changed);
    EXPECT_FALSE(gDocument->haveFileName);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);

    // The new employee's first save offers the folder of the last file, not the desktop.
    FileDialogs dialogs;
    dialogs.answers = {std::nullopt};
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    ASSERT_EQ(dialogs.Kinds(), Kinds{NavDialogKind::Save});
    EXPECT_EQ(dialogs.requests[0].offeredPath, dir_ + "/Kestova Payroll Saved Employee");

    // Without unsaved changes nothing is asked.
    gDocument->changedSinceSave = false;
    ScriptModalLoops({[](WindowRef window) {
        EXPECT_EQ(WindowNibName(window), "NewEmployee");
        Click(window, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
}

// Cancel, Escape and the title-bar button of the question abandon the command that asked:
// nothing is saved, opened, started or quit.
TEST_F(SaveRoundTrip, CancellingTheQuestionAbandonsTheCommand)
{
    const std::function<void(WindowRef)> answers[] = {
        [](WindowRef w) { Click(w, "cncl"); },
        [](WindowRef w) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &escape);
        },
        [](WindowRef w) { w->close(); },
    };
    for (const char* command : {"open", "new ", "quit"}) {
        for (size_t how = 0; how < std::size(answers); how++) {
            SCOPED_TRACE(std::string(command) + ", answer " + std::to_string(how));
            ResetProgramState();
            SavedAndChanged("a.empy", 0);
            const std::vector<uint8_t> before = DocumentBytes();
            FileDialogs dialogs; // any file dialog would fail the test
            ScriptModalLoops({answers[how]});
            ChooseMenuCommand(FourCharCodeFromText(command));
            EXPECT_EQ(DocumentBytes(), before);
            EXPECT_EQ(FileBytes(Path("a.empy")), EncodedFaultDocument(0));
            EXPECT_TRUE(gDocument->changedSinceSave);
            EXPECT_TRUE(gDocument->haveFileName);
            EXPECT_EQ(gDocument->file.name, "a.empy");
            EXPECT_FALSE(gApp.quitApplication);
            EXPECT_TRUE(dialogs.requests.empty());
        }
    }
    // Closing the frame asks the same question.
    ScriptModalLoops({answers[0]});
    GetFrameWindow()->close();
    EXPECT_FALSE(gApp.quitApplication);
    EXPECT_TRUE(GetFrameWindow()->isVisible());
}

} // namespace

// The file layer reads and writes and says what happened: no dialog, no alert. The failed step
// and the reason come back as a value, and a failure changes nothing.
TEST_F(SaveRoundTrip, TheFileLayerSaysWhatHappenedAndShowsNothing)
{
    FileDialogs dialogs; // any dialog fails the test
    SavedAndChanged("kept.empy", 0);
    const std::vector<uint8_t> changed = DocumentBytes();
    ASSERT_EQ(chmod(Path("kept.empy").c_str(), 0444), 0);
    const SaveResult refused = SaveEmployee(*gDocument, FSSpec{dir_, "kept.empy"});
    EXPECT_FALSE(refused.Saved());
    EXPECT_EQ(refused.failedStep, ReplaceStep::open);
    EXPECT_EQ(refused.error, wrPermErr);
    EXPECT_TRUE(gDocument->changedSinceSave);

    const SaveResult saved = SaveEmployee(*gDocument, FSSpec{dir_, "copy.empy"});
    EXPECT_TRUE(saved.Saved());
    EXPECT_EQ(FileBytes(Path("copy.empy")), changed);
    EXPECT_EQ(gDocument->file.name, "copy.empy");
    EXPECT_FALSE(gDocument->changedSinceSave);

    std::ofstream(Path("rosa.txt"), std::ios::binary) << "hello\n";
    const EmployeeFileReading reading = LoadEmployee(*gDocument, FSSpec{dir_, "rosa.txt"});
    EXPECT_EQ(reading.problem, EmployeeFileProblem::wrongLength);
    EXPECT_EQ(reading.length, 6u);
    EXPECT_EQ(DocumentBytes(), changed);
    EXPECT_EQ(gDocument->file.name, "copy.empy");

    const EmployeeFileReading missing = LoadEmployee(*gDocument, FSSpec{dir_, "gone.empy"});
    EXPECT_EQ(missing.problem, EmployeeFileProblem::cannotOpen);
    EXPECT_EQ(missing.error, fnfErr);

    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(RecordedAlerts().empty());
}
