// The recovery copy in-process: it follows every stored change once the event loop is back,
// goes with a save and New, is offered at start (Recover, Discard, Later), is set aside when
// damaged, and is what a logout leaves. Signals, kills and full disks: recovery_process_test.
#include <QCoreApplication>
#include <QPushButton>
#include <QSessionManager>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "app/globals.h"
#include "app/recovery.h"
#include "app/startup.h"
#include "files/employee_io.h"
#include "files/file_identity.h"
#include "files/recovery.h"
#include "platform/apple_events.h"
#include "platform/navigation.h"
#include "tests/files/fault_documents.h"
#include "tests/files/first_layout_copy.h"
#include "ui/dialog_scripts.h"
#include "ui/payment_register.h"
#include "ui/recovery_question.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

const char* const kQuestionStart = "Kestova Payroll did not close normally. Recover the changes made to ";

// Uses lstat, so a symbolic link counts as present even when its target is gone: the question is
// whether the name is still in the folder.
bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The copy at `path`, when there is a sound one.
std::optional<RecoveryCopy> CopyAt(const std::string& path)
{
    const std::vector<uint8_t> bytes = FileBytes(path);
    RecoveryCopy copy;
    // Empty bytes, whether the file is empty or gave nothing to read, count as no copy and are
    // never decoded. A damaged copy gives nullopt as well, so a test that expects a copy also
    // checks that it decodes.
    if (bytes.empty() || DecodeRecoveryCopy(bytes.data(), bytes.size(), &copy) != RecoveryCopyFault::sound)
        return std::nullopt;
    return copy;
}

// Reads and decodes the file again at each call, so two calls around an action show the disk
// before and after it.
std::optional<RecoveryCopy> OwnCopy()
{
    return CopyAt(FSSpecPath(OwnRecoveryCopyLocation()));
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // bytes can be read back as soon as the function returns. An existing file is replaced, not
    // appended to.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> StateFolderNames()
{
    std::vector<std::string> names = FolderFileNames(RecoveryFolderPath());
    // The order in which a folder lists its names is not defined; sorting lets a test compare the
    // whole list with one written out by hand.
    std::sort(names.begin(), names.end());
    return names;
}

// Each test starts with no copy of its own, an empty private recovery folder and a fresh scratch
// folder for employee files. Left copies are planted in the recovery folder; dir_ holds only what
// the user would have saved.
class RecoveryTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The program's state outlives a single test, so its own copy is given up before the
        // folder is emptied. The folder is then made anew, so that a test can plant files in it
        // before the program has written anything there.
        RetireRecoveryCopy();
        fs::remove_all(RecoveryFolderPath());
        ASSERT_EQ(MakePrivateFolder(RecoveryFolderPath()), noErr);
        std::string pattern = (fs::temp_directory_path() / "kestova-recovery-XXXXXX").string();
        // mkdtemp writes the final name over the six X's in place, so it needs the string's own
        // writable buffer. dir_ takes the name only once the folder exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // A change made at the end of a test may still have its copy waiting for the event loop.
        // It is written here and retired on the next line; left waiting, it could turn up in the
        // recovery folder of the next test.
        QCoreApplication::processEvents();
        RetireRecoveryCopy();
        fs::remove_all(dir_);
        GuiTest::TearDown();
    }

    // The old document opened from a.empy, with three payments.
    void OpenDocument()
    {
        PutDocument(0);
        // The file gets the same bytes as the document in memory, so the two agree until a test
        // makes a change. The location is then set by hand, which lets Save write to a.empy
        // without asking for a name.
        WriteBytes(dir_ + "/a.empy", EncodedFaultDocument(0));
        gDocument->file = DocumentLocation{dir_, "a.empy"};
        gDocument->haveFileName = true;
        ShowEmployeeInfoWindow();
    }

    // A copy that a program which has ended left under `run`.
    std::string PlantLeftCopy(const std::string& run, const RecoveryCopy& copy)
    {
        // Nothing holds a lock on the matching .lock name, and that is what makes the copy look
        // left behind. The test of a running program plants the same kind of copy and takes the
        // lock.
        const std::string path = RecoveryFolderPath() + "/" + run + ".recovery";
        WriteBytes(path, EncodeRecoveryCopy(copy));
        return path;
    }

    // Describes work on Tomas.empy, a file that is not created here: a copy must be recoverable
    // when its file is not on disk. The time is fixed, so a test can make an older copy by
    // subtracting from it.
    RecoveryCopy LeftCopyOfNewDocument()
    {
        RecoveryCopy copy;
        copy.document = EncodedFaultDocument(1);
        copy.hasFile = true;
        copy.filePath = dir_ + "/Tomas.empy";
        copy.writtenAt = 1798761600;
        return copy;
    }

    std::string dir_;
};

TEST_F(RecoveryTest, EveryStoredChangeIsInTheCopyOnceTheEventLoopIsBack)
{
    // Each change as the user makes it: a menu command and the dialog it opens.
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const auto command = [](uint32_t id, std::function<void(WindowRef)> script) {
        return [id, script] {
            ScriptModalLoops({script});
            ChooseMenuCommand(id);
        };
    };
    const std::vector<Change> changes = {
        {"a stored payment", command(FOUR_CHAR_CODE("newp"), Payment("3", "30", "1200", "March"))},
        {"a payment deleted in its dialog", [] {
             ScriptModalLoops({AnsweringLaterPayments(PressButton("PayrollPayment", "clea"), "rcal"),
                               PressButton("DeletePayment", "clea")});
             ChooseMenuCommand(1);
         }},
        {"a payment deleted from the register", [] {
             QWidget* table = ControlOf(gUi.registerWindow, "regi");
             ASSERT_NE(table, nullptr);
             SetTableSelectedRow(table, 0);
             ScriptModalLoops({[](WindowRef w) { Click(w, "clea"); }});
             ProcessHICommand(gUi.registerWindow, FOUR_CHAR_CODE("delp"));
         }},
        // In the document's own year, so that no payment is asked about.
        {"a confirmed setup", command(FOUR_CHAR_CODE("edit"), FillEmployee([] {
             EmployeeFields fields;
             fields.year = "2025";
             return fields;
         }()))},
    };
    OpenDocument();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const std::vector<uint8_t> before = DocumentBytes();
        change.make();
        ASSERT_TRUE(gDocument->changedSinceSave);
        ASSERT_NE(DocumentBytes(), before);
        // The command, and the dialog it ran, did not wait for the copy.
        EXPECT_NE(OwnCopy() ? OwnCopy()->document : std::vector<uint8_t>(), DocumentBytes());

        QCoreApplication::processEvents();
        const std::optional<RecoveryCopy> copy = OwnCopy();
        ASSERT_TRUE(copy) << "no sound copy after " << change.name;
        EXPECT_EQ(copy->document, DocumentBytes());
        EXPECT_TRUE(copy->hasFile);
        EXPECT_EQ(copy->filePath, dir_ + "/a.empy");
    }
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(RecoveryTest, CommandsThatChangeNothingWriteNothing)
{
    OpenDocument();
    ScriptModalLoops({Payment("3", "30", "1200")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    QCoreApplication::processEvents();
    const std::string path = FSSpecPath(OwnRecoveryCopyLocation());
    // Held open, the copy's inode cannot be given to a new file: a rewrite shows as a new one.
    const int held = open(path.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    struct stat first;
    fstat(held, &first);

    ScriptModalLoops({PressButton("PayrollPayment", "not!"),
                      [](WindowRef w) { Type(w, "gros", "999"); Click(w, "calc"); Click(w, "not!"); },
                      PressButton("NewEmployee", "not!"),
                      PressButton("PayrollPayment", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    ChooseMenuCommand(0);
    QCoreApplication::processEvents();
    struct stat now;
    ASSERT_EQ(stat(path.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, first.st_ino) << "the copy was written again without a change";

    ScriptModalLoops({Payment("4", "30", "1300")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    QCoreApplication::processEvents();
    ASSERT_EQ(stat(path.c_str(), &now), 0);
    EXPECT_NE(now.st_ino, first.st_ino) << "a change was not written";
    EXPECT_EQ(OwnCopy()->document, DocumentBytes());
    close(held);
}

TEST_F(RecoveryTest, ASaveRemovesTheCopyAndNewReplacesIt)
{
    OpenDocument();
    const std::string path = FSSpecPath(OwnRecoveryCopyLocation());
    ScriptModalLoops({Payment("3", "30", "1200")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Exists(path));
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_FALSE(Exists(path)) << "the copy outlived the save";

    ScriptModalLoops({Payment("4", "30", "1300")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Exists(path));
    const std::vector<uint8_t> changed = DocumentBytes();
    // New asks first. Don't Save, then Cancel in the setup: nothing happened, the copy stays.
    ScriptModalLoops({PressButton("VerifySave", "not!"), PressButton("NewEmployee", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    QCoreApplication::processEvents();
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->document, changed);
    // Don't Save, then OK: the old employee's changes are gone from the copy too; what it
    // holds now is the new, untitled employee.
    ScriptModalLoops({PressButton("VerifySave", "not!"), FillEmployee(EmployeeFields{})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    QCoreApplication::processEvents();
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->document, DocumentBytes());
    EXPECT_FALSE(OwnCopy()->hasFile);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(RecoveryTest, AnUntitledDocumentsCopyNamesNoFile)
{
    // A single script is enough: the program starts with nothing unsaved, so New opens the setup
    // without the save question.
    ScriptModalLoops({FillEmployee(EmployeeFields{})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    QCoreApplication::processEvents();
    const std::optional<RecoveryCopy> copy = OwnCopy();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->hasFile);
    EXPECT_EQ(copy->filePath, "");
    EXPECT_EQ(copy->document, DocumentBytes());
}

TEST_F(RecoveryTest, AnOfferedCopyIsRecoveredDiscardedOrKeptForLater)
{
    for (RecoveryAnswer answer : {RecoveryAnswer::recover, RecoveryAnswer::discard, RecoveryAnswer::later}) {
        const char* button = answer == RecoveryAnswer::recover ? "rcvr" : answer == RecoveryAnswer::discard ? "dscd" : "latr";
        SCOPED_TRACE(button);
        ResetProgramState();
        RetireRecoveryCopy();
        const RecoveryCopy left = LeftCopyOfNewDocument();
        fs::remove(left.filePath); // the save of the round before would make the copy older than its file
        const std::string leftPath = PlantLeftCopy("4242-17", left);
        const std::vector<uint8_t> leftBytes = FileBytes(leftPath);

        std::string question, details;
        ScriptModalLoops({[&](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "RecoverChanges");
            question = TextOf(w, "mesg");
            details = TextOf(w, "info");
            Click(w, button);
        }});
        OfferRecoveryCopies();
        EXPECT_EQ(question, std::string(kQuestionStart) + "Tomas since it was last saved?");
        EXPECT_NE(details.find("Employee: Tomas Oyelaran, year 2026, 50 payments."), std::string::npos) << details;
        EXPECT_NE(details.find(left.filePath), std::string::npos) << details;

        switch (answer) {
        case RecoveryAnswer::recover: {
            EXPECT_EQ(DocumentBytes(), left.document);
            EXPECT_TRUE(gDocument->changedSinceSave);
            EXPECT_TRUE(gDocument->haveFileName);
            EXPECT_EQ(FSSpecPath(SpecOf(gDocument->file)), left.filePath);
            EXPECT_NE(GetFrameWindow()->windowTitle().toStdString().find("Tomas"), std::string::npos);
            // The recovered work is this program's copy now; the old one is gone.
            EXPECT_FALSE(Exists(leftPath));
            ASSERT_TRUE(OwnCopy());
            EXPECT_EQ(OwnCopy()->document, left.document);
            // Save writes it to its own file, without a dialog.
            ChooseMenuCommand(FOUR_CHAR_CODE("save"));
            QCoreApplication::processEvents();
            EXPECT_EQ(FileBytes(left.filePath), left.document);
            EXPECT_FALSE(gDocument->changedSinceSave);
            EXPECT_FALSE(OwnCopy());
            break;
        }
        case RecoveryAnswer::discard:
            EXPECT_FALSE(Exists(leftPath));
            EXPECT_FALSE(gDocument->changedSinceSave);
            EXPECT_NE(DocumentBytes(), left.document);
            break;
        case RecoveryAnswer::later: {
            EXPECT_EQ(FileBytes(leftPath), leftBytes);
            EXPECT_FALSE(gDocument->changedSinceSave);
            // Let go of: the next start may take it.
            FileLockRef lock;
            EXPECT_EQ(FSpLockFile(FSSpec{RecoveryFolderPath(), "4242-17.lock"}, true, &lock), noErr);
            FSpUnlockFile(&lock);
            break;
        }
        }
        EXPECT_TRUE(RecordedAlerts().empty());
        fs::remove_all(RecoveryFolderPath());
        fs::create_directories(RecoveryFolderPath());
    }
}

TEST_F(RecoveryTest, TheExtensionIsInTheCopyAndComesBackWithTheRecoveredDocument)
{
    // The new document, its 50 slots full, with the employee's identity, a pay period and a
    // 51st payment that only the extension holds.
    PutDocument(1);
    EmployeeExtension extension = FaultExtension();
    extension.payments[0].period = PayPeriod{CalendarDate{2026, 3, 2}, CalendarDate{2026, 3, 8}};
    extension.laterPayments.push_back(StoredSlot(*gDocument, 7));
    const DocumentLocation file{dir_, "Tomas.empy"};
    LoadDocument(*gDocument, gDocument->employee, StoredSlots(*gDocument), &file, true, &extension);
    UpdateRecoveryCopyNow();
    const std::vector<uint8_t> whole = EmployeeFileBytes(*gDocument);
    ASSERT_GT(whole.size(), kEmployeeFileSize);

    const std::string ownPath = FSSpecPath(OwnRecoveryCopyLocation());
    const std::optional<RecoveryCopy> written = CopyAt(ownPath);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->document, whole);
    struct stat st;
    ASSERT_EQ(stat(ownPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a copy with a social security number is its owner's alone";

    // Left by a program that ended: a fresh start recovers it.
    const std::vector<uint8_t> stored = FileBytes(ownPath);
    ResetProgramState();
    RetireRecoveryCopy();
    WriteBytes(RecoveryFolderPath() + "/4242-17.recovery", stored);
    std::string details;
    ScriptModalLoops({[&](WindowRef w) { details = TextOf(w, "info"); Click(w, "rcvr"); }});
    OfferRecoveryCopies();
    EXPECT_NE(details.find("51 payments."), std::string::npos) << details;
    EXPECT_EQ(gDocument->extension.employee, extension.employee);
    EXPECT_EQ(gDocument->extension.payments, extension.payments);
    // The 51st payment is one of the list, after the 50 slots.
    EXPECT_TRUE(gDocument->extension.laterPayments.empty());
    ASSERT_EQ(PaymentCount(*gDocument), 51);
    EXPECT_EQ(StoredSlot(*gDocument, 50).grossPay, extension.laterPayments[0].grossPay);
    EXPECT_STREQ(StoredSlot(*gDocument, 50).note, extension.laterPayments[0].note);
    EXPECT_EQ(EmployeeFileBytes(*gDocument), whole);
    EXPECT_TRUE(gDocument->changedSinceSave);
    // The program's own copy, which takes over, keeps the extension and stays private.
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->document, whole);
    ASSERT_EQ(stat(ownPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Save writes the whole file, extension and all.
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    QCoreApplication::processEvents();
    EXPECT_EQ(FileBytes(dir_ + "/Tomas.empy"), whole);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A file whose bytes after its 29,564 were ignored when it was opened: recovered, the document
// still knows, and its next save over the file asks first, as it would have before the crash.
TEST_F(RecoveryTest, ARecoveredDocumentStillAsksBeforeSavingOverItsFilesIgnoredBytes)
{
    PutDocument(3);
    std::vector<uint8_t> bytes = EmployeeFileBytes(*gDocument);
    bytes.insert(bytes.end(), {'n', 'o', 't', ' ', 'o', 'u', 'r', 's'});
    WriteBytes(dir_ + "/Tail.empy", bytes);
    const FSSpec location{dir_, "Tail.empy"};
    ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
    ASSERT_FALSE(gDocument->ignoredTail.empty());
    const int count = PaymentCount(*gDocument);
    DeletePayrollEntry(*gDocument, 0);
    UpdateRecoveryCopyNow();

    const std::vector<uint8_t> stored = FileBytes(FSSpecPath(OwnRecoveryCopyLocation()));
    ResetProgramState();
    RetireRecoveryCopy();
    WriteBytes(RecoveryFolderPath() + "/4242-17.recovery", stored);
    ScriptModalLoops({PressButton("RecoverChanges", "rcvr")});
    OfferRecoveryCopies();
    ASSERT_EQ(PaymentCount(*gDocument), count - 1);
    EXPECT_FALSE(gDocument->ignoredTail.empty());
    ASSERT_TRUE(OwnCopy());
    EXPECT_TRUE(OwnCopy()->fileHadIgnoredBytes) << "the copy that takes over keeps it too";

    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    QCoreApplication::processEvents();
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Save over the bytes of the file that were ignored?"});
    EXPECT_EQ(FileBytes(dir_ + "/Tail.empy").size(), kEmployeeFileSize) << "answered Save Anyway";
    EXPECT_TRUE(gDocument->ignoredTail.empty());
}

TEST_F(RecoveryTest, ACopyFromBeforeTheExtensionWasKeptIsRecoveredAsBefore)
{
    // The document in memory has an extension; the old copy has none, so neither has the
    // recovered document.
    PutDocument(0);
    EmployeeExtension extension = FaultExtension();
    LoadDocument(*gDocument, gDocument->employee, StoredSlots(*gDocument), nullptr, false, &extension);
    const RecoveryCopy left = LeftCopyOfNewDocument();
    WriteBytes(RecoveryFolderPath() + "/4242-17.recovery", EncodeFirstLayoutCopy(left));
    ScriptModalLoops({PressButton("RecoverChanges", "rcvr")});
    OfferRecoveryCopies();
    EXPECT_EQ(DocumentBytes(), left.document);
    // Holds only if recovery cleared the extension loaded at the start of the test. Had it been
    // left in place, one employee's identity would be attached to another's document.
    EXPECT_TRUE(gDocument->extension.IsEmpty());
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_EQ(FSSpecPath(SpecOf(gDocument->file)), left.filePath);
    EXPECT_FALSE(Exists(RecoveryFolderPath() + "/4242-17.recovery"));
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->document, left.document);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(RecoveryTest, OnlyTheNewestOfSeveralCopiesIsRecovered)
{
    RecoveryCopy older = LeftCopyOfNewDocument();
    older.hasFile = false;
    older.filePath.clear();
    // One hour older than the other copy. This one also names no file, so the wording of the
    // question shows which of the two was offered.
    older.writtenAt -= 3600;
    const std::string olderPath = PlantLeftCopy("100-1", older);
    const std::string newerPath = PlantLeftCopy("200-2", LeftCopyOfNewDocument());
    std::string question;
    // Only one answer is scripted. After Recover the program has a document with unsaved work, so
    // a second question must not come; it would find no script.
    ScriptModalLoops({[&](WindowRef w) { question = TextOf(w, "mesg"); Click(w, "rcvr"); }});
    OfferRecoveryCopies();
    EXPECT_EQ(question, std::string(kQuestionStart) + "Tomas since it was last saved?");
    EXPECT_FALSE(Exists(newerPath));
    EXPECT_TRUE(Exists(olderPath)) << "the other copy waits for the next start";
}

TEST_F(RecoveryTest, TheCopyOfAProgramStillRunningIsNotOffered)
{
    const std::string path = PlantLeftCopy("777-1", LeftCopyOfNewDocument());
    const std::vector<uint8_t> bytes = FileBytes(path);
    FileLockRef running;
    // The test itself plays the running program by holding the lock that belongs to the copy's
    // name. The offer must fail to get it and then leave everything under that name alone.
    ASSERT_EQ(FSpLockFile(FSSpec{RecoveryFolderPath(), "777-1.lock"}, true, &running), noErr);
    // Its half-written replacement is its own business too.
    WriteBytes(RecoveryFolderPath() + "/.777-1.recovery.saving-777-3", {1, 2, 3});
    OfferRecoveryCopies(); // a question would find no script and fail the test
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_TRUE(Exists(RecoveryFolderPath() + "/.777-1.recovery.saving-777-3"));
    FSpUnlockFile(&running);
}

TEST_F(RecoveryTest, WhatEndedRunsLeftHalfDoneIsCleared)
{
    PlantLeftCopy("300-1", LeftCopyOfNewDocument());
    WriteBytes(RecoveryFolderPath() + "/.300-1.recovery.saving-300-4", {1, 2, 3});
    WriteBytes(RecoveryFolderPath() + "/400-9.lock", {}); // killed before its first copy
    ScriptModalLoops({PressButton("RecoverChanges", "latr")});
    OfferRecoveryCopies();
    // The test never wrote 300-1.lock: it comes from the offer, which locks a copy before asking
    // about it, and Later keeps both. The lock without a copy and the half-written file are gone.
    EXPECT_EQ(StateFolderNames(), (std::vector<std::string>{"300-1.lock", "300-1.recovery"}));
}

// A settings file not to be trusted is set aside as the program starts; a user who started it
// from the desktop sees no standard error, so the window says it too, once, naming where the
// old file now is; a sound settings file says nothing.
TEST_F(RecoveryTest, ASettingsFileSetAsideAtTheStartIsSaidInAnAlert)
{
    const std::string folder = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/kestova-payroll";
    const std::string file = folder + "/kestova-payroll.conf";
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    SayIfTheSettingsWereSetAside();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "The settings file could not be used, so the program starts with fresh settings.");
    std::string aside;
    for (const auto& entry : fs::directory_iterator(folder))
        aside = entry.path().string();
    EXPECT_TRUE(aside.starts_with(file + ".set-aside-")) << aside;
    EXPECT_EQ(RecordedAlertExplanations()[0], "It was set aside as " + aside + ", where you can look at what it held.");
    // Said once: the fresh settings are sound.
    SayIfTheSettingsWereSetAside();
    EXPECT_EQ(RecordedAlerts().size(), 1u);
    fs::remove_all(folder);
}

TEST_F(RecoveryTest, DamagedCopiesAreSetAsideWithAnAlertAndTheStartGoesOn)
{
    struct Damaged {
        const char* name;
        std::vector<uint8_t> bytes;
        bool folder = false;
    };
    std::vector<uint8_t> badCount = EncodeRecoveryCopy(LeftCopyOfNewDocument());
    // A document has 50 payment slots, so 51 is the smallest count that is too large.
    badCount[561] = 51;
    std::vector<uint8_t> badSum = EncodeRecoveryCopy(LeftCopyOfNewDocument());
    // Flipping one bit changes the byte whatever it held before, so the checksum can no longer
    // match.
    badSum[kEmployeeRecordSize + 7] ^= 0x40;
    const std::vector<Damaged> damaged = {
        {"short", std::vector<uint8_t>(100, 0x5A)},
        {"empty", {}},
        {"an employee file alone", EncodedFaultDocument(1)},
        {"a bad count", badCount},
        {"changed bytes", badSum},
        {"unreadable: a folder", {}, true},
    };
    // Gives the cases the names 500-1 to 505-1, so the loop after the offer can find each one
    // again by its index.
    for (size_t i = 0; i < damaged.size(); i++) {
        const std::string path = RecoveryFolderPath() + "/" + std::to_string(500 + i) + "-1.recovery";
        if (damaged[i].folder)
            fs::create_directory(path);
        else
            WriteBytes(path, damaged[i].bytes);
    }
    // A sound copy beside them is still offered.
    PlantLeftCopy("900-1", LeftCopyOfNewDocument());
    // One script for seven planted entries: the six damaged ones must raise alerts, not questions,
    // and must not keep the sound one from being offered.
    ScriptModalLoops({PressButton("RecoverChanges", "latr")});
    OfferRecoveryCopies();

    ASSERT_EQ(RecordedAlerts().size(), damaged.size());
    for (const std::string& alert : RecordedAlerts())
        EXPECT_EQ(alert, "A recovery copy could not be read, so it has been set aside under a new name.");
    for (size_t i = 0; i < damaged.size(); i++) {
        SCOPED_TRACE(damaged[i].name);
        const std::string run = std::to_string(500 + i) + "-1";
        EXPECT_FALSE(Exists(RecoveryFolderPath() + "/" + run + ".recovery")) << "still offered at the next start";
        std::string setAside;
        // The test knows the set-aside name only up to "damaged-", so it looks for the prefix and
        // takes the rest from the folder.
        for (const std::string& name : StateFolderNames())
            if (name.rfind(run + ".recovery.damaged-", 0) == 0)
                setAside = name;
        ASSERT_FALSE(setAside.empty()) << "not set aside";
        const std::string path = RecoveryFolderPath() + "/" + setAside;
        if (damaged[i].folder)
            EXPECT_TRUE(fs::is_directory(path));
        else
            EXPECT_EQ(FileBytes(path), damaged[i].bytes) << "the set-aside copy was changed";
        // The alerts all have the same text, so the explanation is what tells the user which file
        // is meant. It must hold the exact new name in curly quotes.
        bool alerted = false;
        for (const std::string& explanation : RecordedAlertExplanations())
            alerted = alerted || explanation.find("\u201C" + setAside + "\u201D") != std::string::npos;
        EXPECT_TRUE(alerted) << "no alert names " << setAside;
    }
    EXPECT_TRUE(Exists(RecoveryFolderPath() + "/900-1.recovery"));
}

TEST_F(RecoveryTest, ALogoutAsksWhenItMayAndIsCancelledWhenTheSaveDidNotHappen)
{
    struct Row {
        const char* name;
        OSType reason;
        const char* answer; // the save question's button, or null when no question may come
        bool saveFails;
        OSErr result;
        bool changedAfter;
        bool copyAfter;
    };
    const Row rows[] = {
        {"interaction allowed, Save", kAELogOut, "ok  ", false, noErr, false, false},
        {"interaction allowed, Don't Save", kAELogOut, "not!", false, noErr, false, false},
        {"interaction allowed, the save fails", kAELogOut, "ok  ", true, userCanceledErr, true, true},
        {"no interaction allowed", kAEReallyLogOut, nullptr, false, noErr, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetProgramState();
        RetireRecoveryCopy();
        OpenDocument();
        ScriptModalLoops({Payment("3", "30", "1200")});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        // The copy is written by the logout itself when it was not yet.
        if (row.reason == kAELogOut)
            QCoreApplication::processEvents();
        if (row.saveFails)
            gDocument->file = DocumentLocation{dir_ + "/missing-folder", "a.empy"};
        const std::vector<uint8_t> document = DocumentBytes();
        if (row.answer)
            ScriptModalLoops({PressButton("VerifySave", row.answer)});
        EXPECT_EQ(SendQuitEvent(row.reason), row.result);
        EXPECT_FALSE(gApp.quitApplication) << "the session manager ends the program, not the logout request";
        EXPECT_EQ(gDocument->changedSinceSave, row.changedAfter);
        EXPECT_EQ(DocumentBytes(), document);
        const std::optional<RecoveryCopy> copy = OwnCopy();
        EXPECT_EQ(copy.has_value(), row.copyAfter);
        if (copy) {
            EXPECT_EQ(copy->document, document);
        }
        if (row.answer && std::string(row.answer) == "ok  " && !row.saveFails) {
            EXPECT_EQ(FileBytes(dir_ + "/a.empy"), document);
        }
    }
}

TEST_F(RecoveryTest, TheSessionManagersRequestReachesTheLogout)
{
    auto* manager = qApp->findChild<QSessionManager*>();
    if (!manager)
        GTEST_SKIP() << "this platform has no session manager";
    // The request takes two steps, from Qt's signal to a quit event and from the event to its
    // handler, so both must be set up before the signal is emitted.
    AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, MyAE_QuitApplication, 0, false);
    StartDeliveringQuitRequests();
    OpenDocument();
    // Puts a different document in memory than the one in a.empy, so the bytes found later tell
    // whether the file or only the copy received it. The flag is set by hand because no command
    // made this change.
    PutDocument(1);
    gDocument->changedSinceSave = true;
    // Whether the question comes is the session manager's to say (offscreen allows none).
    bool asked = false;
    if (manager->allowsInteraction())
        ScriptModalLoops({[&](WindowRef w) { asked = true; PressButton("VerifySave", "ok  ")(w); }});
    // Emitted by hand with the application's real session manager. The work is done when emit
    // returns, so the checks need no event loop turn.
    emit qApp->commitDataRequest(*manager);
    if (asked) {
        EXPECT_EQ(FileBytes(dir_ + "/a.empy"), EncodedFaultDocument(1));
        EXPECT_FALSE(gDocument->changedSinceSave);
    } else {
        ASSERT_TRUE(OwnCopy());
        EXPECT_EQ(OwnCopy()->document, EncodedFaultDocument(1));
    }
}

TEST_F(RecoveryTest, AStateFolderThatCannotBeWrittenIsSaidOnceAndTheProgramGoesOn)
{
    const std::string saved = std::getenv("XDG_STATE_HOME");
    // A file where the state folder would be: nothing can be made inside it.
    WriteBytes(dir_ + "/not-a-folder", {0});
    setenv("XDG_STATE_HOME", (dir_ + "/not-a-folder").c_str(), 1);
    OpenDocument();
    // On days the document has no payment on (it has days 1 to 28).
    for (const auto& [day, gross] : {std::pair{"29", "1200"}, {"30", "1300"}, {"31", "1400"}}) {
        ScriptModalLoops({Payment("3", day, gross)});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        QCoreApplication::processEvents();
    }
    setenv("XDG_STATE_HOME", saved.c_str(), 1);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].rfind("Recovery is unavailable", 0), 0u) << RecordedAlerts()[0];
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 6);
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    EXPECT_EQ(FileBytes(dir_ + "/a.empy"), DocumentBytes());
    EXPECT_EQ(RecordedAlerts().size(), 1u);
}

// --- A copy never replaces newer work ---

class NewerWorkTest : public RecoveryTest {
protected:
    // Tomas.empy as it was when the work in the copy began, and the copy of that work.
    RecoveryCopy CopyOfWorkOnTomas(int64_t writtenAt = 1798761600, FileDigestKind kind = FileDigestKind::content)
    {
        WriteBytes(tomas(), EncodedFaultDocument(0));
        RecoveryCopy copy = LeftCopyOfNewDocument();
        copy.writtenAt = writtenAt;
        EXPECT_EQ(ReadFileIdentity(FSSpec{dir_, "Tomas.empy"}, &copy.origin, kind), noErr);
        return copy;
    }
    // Another save of Tomas.empy, after the copy was made.
    std::vector<uint8_t> SaveNewerWork()
    {
        std::vector<uint8_t> newer = EncodedFaultDocument(0);
        newer[kEmployeeRecordSize + 10] ^= 0x01;
        WriteBytes(tomas(), newer);
        return newer;
    }
    std::string tomas() const { return dir_ + "/Tomas.empy"; }

    // Answers the save dialog with `name` in the folder, or Cancel when empty.
    void AnswerSaveDialog(const std::string& name)
    {
        SetNavDialogScriptForTests([this, name](const NavDialogRequest&) -> std::optional<std::string> {
            saveDialogs_++;
            return name.empty() ? std::nullopt : std::optional<std::string>(dir_ + "/" + name);
        });
    }
    void TearDown() override
    {
        SetNavDialogScriptForTests(nullptr);
        RecoveryTest::TearDown();
    }
    int saveDialogs_ = 0;
};

TEST_F(NewerWorkTest, ACopyWhoseFileWasSavedSinceIsOfferedOnlyAsANewFile)
{
    struct Case {
        const char* name;
        const char* button;
        const char* newFile; // the save dialog's answer; Cancel when empty
    };
    const Case cases[] = {
        {"recovered to a new file", "rcvr", "Tomas recovered.empy"},
        {"recovered, the save dialog cancelled", "rcvr", ""},
        {"later", "latr", ""},
        {"discarded", "dscd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        RetireRecoveryCopy();
        saveDialogs_ = 0;
        const RecoveryCopy left = CopyOfWorkOnTomas();
        const std::string leftPath = PlantLeftCopy("4242-17", left);
        const std::vector<uint8_t> newer = SaveNewerWork();
        AnswerSaveDialog(c.newFile);

        std::string question, details;
        ScriptModalLoops({[&](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "RecoverAsNewFile");
            EXPECT_TRUE(IsDefaultButton(w, "latr")) << "Recover is not the default";
            question = TextOf(w, "mesg");
            details = TextOf(w, "info");
            Click(w, c.button);
        }});
        OfferRecoveryCopies();
        // Both dates: when the file was saved, and when the copy's work was last changed.
        EXPECT_NE(question.find("Tomas was saved on "), std::string::npos) << question;
        EXPECT_NE(question.find("Recover them as a new file?"), std::string::npos) << question;
        EXPECT_NE(details.find("Last changed on 2027-01-0"), std::string::npos) << details;

        EXPECT_EQ(FileBytes(tomas()), newer) << "the newer file must stay as it is";
        const bool recovered = std::string(c.button) == "rcvr";
        EXPECT_EQ(saveDialogs_, recovered ? 1 : 0);
        EXPECT_EQ(Exists(leftPath), std::string(c.button) == "latr");
        if (recovered && *c.newFile) {
            EXPECT_EQ(FileBytes(dir_ + "/" + c.newFile), left.document);
            EXPECT_EQ(gDocument->file.name, c.newFile);
            EXPECT_FALSE(gDocument->changedSinceSave);
            EXPECT_FALSE(OwnCopy()) << "saved, the work needs no copy";
        } else if (recovered) {
            // Still open, unsaved, with no file: Save asks where, and the copy keeps the work.
            EXPECT_EQ(DocumentBytes(), left.document);
            EXPECT_TRUE(gDocument->changedSinceSave);
            EXPECT_FALSE(gDocument->haveFileName);
            ASSERT_TRUE(OwnCopy());
            EXPECT_EQ(OwnCopy()->document, left.document);
            EXPECT_FALSE(OwnCopy()->hasFile);
        } else {
            EXPECT_FALSE(gDocument->changedSinceSave);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
        fs::remove_all(RecoveryFolderPath());
        fs::create_directories(RecoveryFolderPath());
        fs::remove(dir_ + "/Tomas recovered.empy");
    }
}

TEST_F(NewerWorkTest, WhetherTheFileIsNewerIsToldByItsBytesOrElseByItsTime)
{
    struct Case {
        const char* name;
        bool keepOrigin;   // a copy that knows its file's bytes; else one from before it did
        bool changeBytes;  // the file saved with other bytes since
        int64_t fileAge;   // seconds the file's time lies after the copy's
        const char* nib;
        FileDigestKind kind = FileDigestKind::content; // SHA-256 in copies of earlier versions
    };
    const Case cases[] = {
        {"the same bytes, touched since", true, false, 3600, "RecoverChanges"},
        {"other bytes with an old time", true, true, -3600, "RecoverAsNewFile"},
        {"an old copy, its file older", false, false, -3600, "RecoverChanges"},
        {"an old copy, its file newer", false, false, 3600, "RecoverAsNewFile"},
        {"a copy with SHA-256, the same bytes", true, false, 3600, "RecoverChanges", FileDigestKind::sha256},
        {"a copy with SHA-256, other bytes", true, true, -3600, "RecoverAsNewFile", FileDigestKind::sha256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        RetireRecoveryCopy();
        RecoveryCopy left = CopyOfWorkOnTomas(static_cast<int64_t>(std::time(nullptr)) - 7200, c.kind);
        if (!c.keepOrigin)
            left.origin = DocumentFileIdentity{};
        PlantLeftCopy("4242-17", left);
        if (c.changeBytes)
            SaveNewerWork();
        const auto at = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(
            static_cast<std::time_t>(left.writtenAt + c.fileAge)));
        fs::last_write_time(tomas(), at);
        std::string nib;
        ScriptModalLoops({[&](WindowRef w) { nib = WindowNibName(w); Click(w, "latr"); }});
        OfferRecoveryCopies();
        EXPECT_EQ(nib, c.nib);
        fs::remove_all(RecoveryFolderPath());
        fs::create_directories(RecoveryFolderPath());
    }
}

TEST_F(NewerWorkTest, LaterKeepsTheCopyOverItsFileOnlyUntilTheFileIsSaved)
{
    const RecoveryCopy left = CopyOfWorkOnTomas();
    PlantLeftCopy("4242-17", left);
    ScriptModalLoops({PressButton("RecoverChanges", "latr")});
    OfferRecoveryCopies();

    // The file opened, a payment added, saved: the work in the copy is older than the file now.
    const FSSpec location{dir_, "Tomas.empy"};
    ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
    ScriptModalLoops({Payment("5", "30", "1400")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    QCoreApplication::processEvents();
    const std::vector<uint8_t> saved = FileBytes(tomas());
    ASSERT_NE(saved, EncodedFaultDocument(0));

    ResetProgramState();
    RetireRecoveryCopy();
    ScriptModalLoops({PressButton("RecoverAsNewFile", "latr")});
    OfferRecoveryCopies();
    EXPECT_EQ(FileBytes(tomas()), saved);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(NewerWorkTest, TwoProgramsKilledOverOneFileEachRecoverTheirOwnWithoutReplacingTheOther)
{
    RecoveryCopy first = CopyOfWorkOnTomas(1798761600);
    RecoveryCopy second = first;
    second.document = EncodedFaultDocument(0);
    second.document[kEmployeeRecordSize + 20] ^= 0x01;
    second.writtenAt -= 60;
    PlantLeftCopy("100-1", first);
    PlantLeftCopy("200-2", second);

    // The newer copy first, over the file it started from; saved.
    ScriptModalLoops({PressButton("RecoverChanges", "rcvr")});
    OfferRecoveryCopies();
    ChooseMenuCommand(FOUR_CHAR_CODE("save"));
    QCoreApplication::processEvents();
    EXPECT_EQ(FileBytes(tomas()), first.document);

    // The other program's work then goes to a file of its own.
    ResetProgramState();
    RetireRecoveryCopy();
    AnswerSaveDialog("Tomas, second window.empy");
    ScriptModalLoops({PressButton("RecoverAsNewFile", "rcvr")});
    OfferRecoveryCopies();
    EXPECT_EQ(FileBytes(tomas()), first.document);
    EXPECT_EQ(FileBytes(dir_ + "/Tomas, second window.empy"), second.document);
    for (const std::string& name : StateFolderNames())
        EXPECT_FALSE(name.ends_with(".recovery")) << name << " was left";
}

TEST_F(NewerWorkTest, TheRecoveredDocumentIsTheOpenDocumentWhenItsFileIsHandedOver)
{
    const RecoveryCopy left = CopyOfWorkOnTomas();
    PlantLeftCopy("4242-17", left);
    ScriptModalLoops({PressButton("RecoverChanges", "rcvr")});
    OfferRecoveryCopies();
    // Started with the file, as a double-click does: the file arrives after the question, and
    // is the document already. No question, nothing read again.
    const AppleEvent event = MakeOpenDocumentsEvent({"Tomas.empy"}, dir_);
    EXPECT_EQ(MyAE_OpenDocument(&event, nullptr, 0), noErr);
    EXPECT_EQ(DocumentBytes(), left.document);
    EXPECT_TRUE(gDocument->changedSinceSave);
    ASSERT_TRUE(OwnCopy());
    EXPECT_EQ(OwnCopy()->document, left.document);

    // A question that would drop it says what Don't Save would throw away.
    std::string question, dontSave;
    ScriptModalLoops({[&](WindowRef w) {
        question = TextOf(w, "mesg");
        dontSave = static_cast<QPushButton*>(ControlOf(w, "dont"))->text().toStdString();
        Click(w, "cncl");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_NE(question.find("recovered"), std::string::npos) << question;
    EXPECT_EQ(dontSave, "&Discard Recovered Changes");
    EXPECT_TRUE(OwnCopy());
    EXPECT_EQ(FileBytes(tomas()), EncodedFaultDocument(0));
}

} // namespace
