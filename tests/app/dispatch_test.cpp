// The command dispatch, the quit flag and its timer, and every fatal path of start-up and
// of the windows, each fatal one in a child process.
#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "payroll/document.h"
#include "app/alerts.h"
#include "app/dispatch.h"
#include "app/startup.h"
#include "app/globals.h"
#include "payroll/conversions.h"
#include "support/test_folders.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

// The status Send returns is the dispatcher's own. It does not tell whether a dialog opened: a
// payment number opens one and still comes back as eventNotHandledErr, so the tests look at the
// state as well.
class DispatchTest : public GuiTest {
protected:
    OSStatus Send(uint32_t command) { return ProcessHICommand(GetFrameWindow(), command); }
};

// Payments are numbered from 0, so sixty of them take the commands 0 to 59, and 60 is the first
// number past the end.
TEST_F(DispatchTest, PayrollItemNumbersOpenTheirSlotUpTo49AndEachPaymentAfterThem)
{
    PayrollEntryType entry{};
    for (int i = 0; i < 60; i++) {
        // The payments looked at get a gross pay of their own and the others get 1. Command 49
        // must show 4949.00; a dispatch that was one off would show 1.00.
        entry.grossPay = i == 0 ? 11 : i == 49 ? 4949 : i == 59 ? 5959 : 1;
        AppendPayrollEntry(*gDocument, entry);
    }
    // Cleared after the payments are added, so that the last check speaks only of the dialogs
    // opened and cancelled below.
    gDocument->changedSinceSave = false;
    for (uint32_t command : {0u, 49u, 59u}) {
        std::string shown;
        // The script runs while Send is still inside the dialog's modal loop, so the reference to
        // the local string is good. The field is read before the click that ends the dialog.
        ScriptModalLoops({[&shown](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "PayrollPayment");
            shown = TextOf(w, "gros");
            Click(w, "not!");
        }});
        EXPECT_EQ(Send(command), eventNotHandledErr);
        // The flag and the number are checked after the dialog has gone: cancelling leaves both as
        // the command set them.
        EXPECT_TRUE(gUi.editingPayroll);
        EXPECT_EQ(gUi.editingPayrollEntryNum, static_cast<int16_t>(command));
        EXPECT_EQ(shown, command == 0 ? "11.00" : command == 49 ? "4949.00" : "5959.00");
    }
    // 60, past the payments, and every other unknown command do nothing: no dialog opens
    // (none is scripted).
    for (uint32_t command : {60u, 999u, 0xFFFFFFFFu, FOUR_CHAR_CODE("zzzz")})
        EXPECT_EQ(Send(command), eventNotHandledErr);
    EXPECT_FALSE(gDocument->changedSinceSave);
}

TEST_F(DispatchTest, DialogButtonsReachingTheApplicationChangeNothing)
{
    // The codes are four characters long, so "ok" is filled up with two spaces. Read as numbers
    // they lie far above any payment number.
    for (const char* button : {"calc", "ok  ", "not!", "clea"})
        EXPECT_EQ(Send(FourCharCodeFromText(button)), eventNotHandledErr) << button;
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_FALSE(gApp.quitApplication);
    // Neither "calc" nor "ok" may add a payment when it arrives here instead of in its dialog.
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);
}

TEST_F(DispatchTest, QuitIsHandledAndTheTimerEndsTheLoop)
{
    // The command only raises the flag and returns; it is the timer that ends the event loop.
    EXPECT_EQ(Send(FOUR_CHAR_CODE("quit")), noErr);
    EXPECT_TRUE(gApp.quitApplication);

    // The flag is already up when the timer is set, so the loop started below has only to wait for
    // the timer to see it.
    SetMyMainLoopEventTimer(MyMainLoop);
    bool loopEnded = false;
    // A watchdog: if the timer never ends the loop, the test fails instead of hanging.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    // The exit status tells who ended the loop: 0 for the timer, 1 for the watchdog after five
    // seconds.
    const int status = QCoreApplication::exec();
    loopEnded = status == 0;
    EXPECT_TRUE(loopEnded) << "the quit flag was not acted on by the timer";
    // The timer has to go before another may be set, since setting a second one is fatal. Removing
    // it clears the pointer, and a further removal is no error.
    EXPECT_EQ(RemoveMyMainLoopEventTimer(), noErr);
    EXPECT_EQ(gApp.mainLoopTimer, nullptr);
    EXPECT_EQ(RemoveMyMainLoopEventTimer(), noErr) << "no timer: nothing to remove";
}

TEST_F(DispatchTest, QuitWithUnsavedChangesAsksAndDontSaveQuitsWithoutSaving)
{
    gDocument->changedSinceSave = true;
    ScriptModalLoops({PressButton("VerifySave", "not!")});
    EXPECT_EQ(Send(FOUR_CHAR_CODE("quit")), noErr);
    EXPECT_TRUE(gApp.quitApplication);
    // The mark is still there, so the quit neither saved the document nor passed it off as saved.
    EXPECT_TRUE(gDocument->changedSinceSave);
}

TEST_F(DispatchTest, FrameCloseSendsQuitAndTheTitleFollowsTheDocument)
{
    WindowRef frame = GetFrameWindow();
    // The [*] is Qt's placeholder for the mark of a modified window. windowTitle() gives it back
    // as it was set, so it belongs in the expected text.
    EXPECT_EQ(frame->windowTitle().toStdString(), "Untitled[*] \u2014 Kestova Payroll");
    EXPECT_FALSE(frame->isWindowModified());
    ScriptModalLoops({FillEmployee({})});
    Send(FOUR_CHAR_CODE("new "));
    EXPECT_TRUE(frame->isWindowModified()) << "unsaved changes are marked";
    // The new employee left unsaved changes, so closing the frame asks first, and the answer has
    // to be scripted before the close.
    ScriptModalLoops({PressButton("VerifySave", "not!")});
    frame->close();
    EXPECT_TRUE(gApp.quitApplication) << "closing the frame is Quit";
}

TEST_F(DispatchTest, WebSiteAddressDefaultsToTheAboutPage)
{
    EXPECT_EQ(WebSiteAddress(), "file://" + gApp.resourcesFolder + "/about.html");
    EXPECT_TRUE(fs::exists(gApp.resourcesFolder + "/about.html"));
}

// The test build names no web address, as a build from the sources does.
TEST_F(DispatchTest, ABuildWithoutAWebAddressOffersNoWebItem)
{
    auto* frame = qobject_cast<QMainWindow*>(GetFrameWindow());
    // Stops the test here when the frame is no QMainWindow, as the cast then gives null and the
    // next lines read through it.
    ASSERT_NE(frame, nullptr);
    int items = 0;
    for (QAction* action : frame->menuWidget()->findChildren<QAction*>())
        if (action->property("command").toString() == QStringLiteral("Kweb")) {
            ++items;
            EXPECT_FALSE(action->isVisible()) << "the Help menu shows no web item";
        }
    // The item must exist and be hidden. Without this count the loop would also pass if no action
    // carried the command.
    EXPECT_EQ(items, 1);
}

// --- Fatal paths: each ends the process with status 1 after its alert ---

void RecordAlertsToStderr()
{
    // EXPECT_EXIT matches its pattern against what the child writes to stderr, so the alerts have
    // to go there to be seen by the parent.
    SetAlertRecorderForTests([](const std::string& message) { std::fprintf(stderr, "ALERT: %s\n", message.c_str()); });
}

class FatalTest : public GuiTest {
protected:
    void SetUp() override
    {
        // In this style the child starts the test program afresh and runs the test up to its own
        // EXPECT_EXIT, instead of going on from a bare fork. Threads already running in the parent
        // are then no trouble.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        GuiTest::SetUp();
    }
    // A copy of the interface definition without `missing`.
    std::string DefinitionWithout(const std::string& missing)
    {
        const std::string folder = TemporaryFolderForThisRun("kestova-nib");
        // Takes a flat folder: each entry is copied by its file name, and copy_file throws on a
        // subfolder.
        for (const auto& entry : fs::directory_iterator(std::string(KESTOVA_TEST_RESOURCES) + "/Resources"))
            if (entry.path().filename() != missing)
                fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
        return folder;
    }
    // Called inside the EXPECT_EXIT statement, so that only the child loses its interface
    // definition and the parent's gNibs stays as it was.
    void UseDefinition(const std::string& folder)
    {
        DisposeNibReference(gNibs);
        CreateNibReferenceWithFolder(folder, &gNibs);
    }
};

TEST_F(FatalTest, MissingWindowsAndControls)
{
    struct Case {
        const char* missing;
        std::function<void()> action;
        const char* message;
    };
    const Case cases[] = {
        {"EmployeeInfo.ui", [] { ShowEmployeeInfoWindow(); }, "ShowEmployeeInfoWindow: CreateWindowFromNib failed!"},
        {"NewEmployee.ui", [] { DoNewEmployeeDialog(true); }, "DoNewEmployeeDialog: CreateWindowFromNib failed!"},
        {"PayrollPayment.ui", [] { DoNewPayrollDialog(false); }, "DoNewPayrollDialog: CreateWindowFromNib failed!"},
        {"VerifySave.ui", [] { AskIfSave(); }, "AskIfSave: CreateWindowFromNib failed!"},
    };
    for (const Case& c : cases) {
        const std::string folder = DefinitionWithout(c.missing);
        // The message is used as a regular expression and may match anywhere in the child's
        // stderr, so other output around it does no harm.
        EXPECT_EXIT(
            {
                UseDefinition(folder);
                RecordAlertsToStderr();
                c.action();
            },
            ::testing::ExitedWithCode(1), std::string("ALERT: ") + c.message)
            << c.missing;
        fs::remove_all(folder);
    }
}

// Renames a control's signature in a copy of the interface definition.
std::string DefinitionWithRenamedControl(const std::string& file, const std::string& signature)
{
    const std::string folder = TemporaryFolderForThisRun("kestova-nib");
    for (const auto& entry : fs::directory_iterator(std::string(KESTOVA_TEST_RESOURCES) + "/Resources"))
        fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
    const std::string path = folder + "/" + file;
    FILE* in = std::fopen(path.c_str(), "rb");
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        text.append(buffer, n);
    std::fclose(in);
    // The brackets on both sides make the match a whole string element, so "day " is not found at
    // the end of a longer text.
    const std::string needle = ">" + signature + "</string>";
    const size_t at = text.find(needle);
    // A signature that is not in the file fails here by name; otherwise the unchanged copy would
    // only show up as a child that did not die.
    EXPECT_NE(at, std::string::npos) << signature << " in " << file;
    // Replacing at npos would throw. Only the first match is renamed.
    if (at != std::string::npos)
        text.replace(at, needle.size(), ">zzzz</string>");
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return folder;
}

TEST_F(FatalTest, CheckedControlLookups)
{
    struct Case {
        const char* file;
        const char* signature;
        std::function<void()> action;
        const char* message;
    };
    // The first two cases fail while the window is being filled. The last two need a button
    // pressed, since their controls are looked up only when the entered data is read. The expected
    // text need not name the function called: the "mcer" case opens the new employee dialog and
    // expects ShowEmployeeInfoWindow.
    const Case cases[] = {
        {"EmployeeInfo.ui", "netp", [] { ShowEmployeeInfoWindow(); }, "ShowEmployeeInfoWindow: GetControlByID failed!"},
        {"NewEmployee.ui", "mcer", [] { DoNewEmployeeDialog(true); }, "ShowEmployeeInfoWindow: GetControlByID failed!"},
        {"NewEmployee.ui", "wgbl",
         [] {
             ScriptModalLoops({PressButton("NewEmployee", "ok  ")});
             DoNewEmployeeDialog(false);
         },
         "ExtractAndVerifyNewEmployeeData: GetControlByID failed!"},
        {"PayrollPayment.ui", "day ",
         [] {
             ScriptModalLoops({PressButton("PayrollPayment", "calc")});
             DoNewPayrollDialog(false);
         },
         "CalculateThisPayroll: GetControlByID failed!"},
    };
    for (const Case& c : cases) {
        const std::string folder = DefinitionWithRenamedControl(c.file, c.signature);
        EXPECT_EXIT(
            {
                UseDefinition(folder);
                RecordAlertsToStderr();
                c.action();
            },
            ::testing::ExitedWithCode(1), std::string("ALERT: ") + c.message)
            << c.file << " without " << c.signature;
        fs::remove_all(folder);
    }
}

TEST_F(FatalTest, MissingPayrollMenuAndSecondTimer)
{
    // The menu is found by its id, so changing 100 to 7 hides it from the lookup. The question
    // marks are escaped because the pattern would take them as repetition signs.
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            GetMenuHandle(100)->setProperty("menuId", 7);
            ShowEmployeeInfoWindow();
        },
        ::testing::ExitedWithCode(1), "ALERT: Where did the Payroll menu go\\?\\?\\?");
    // The first call succeeds; it is the second, with the timer still set, that ends the child.
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            SetMyMainLoopEventTimer(MyMainLoop);
            SetMyMainLoopEventTimer(MyMainLoop);
        },
        ::testing::ExitedWithCode(1), "ALERT: timer already set!");
}

// Each check gets one step further than the one before: no bundle, a bundle without an interface
// definition, no resources folder, and then a folder that is there but cannot be converted.
TEST_F(FatalTest, StartUpWithoutItsSurroundings)
{
    const std::string prefix = TemporaryFolderForThisRun("kestova-prefix");
    fs::create_directories(prefix + "/bin");
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            RunKestovaPayrollWithBundle(nullptr, {}, "/");
        },
        ::testing::ExitedWithCode(1), "ALERT: Cannot locate Main Bundle!");
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            RunKestovaPayrollWithBundle(CFBundleCreateForExecutableFolder(prefix + "/bin"), {}, "/");
        },
        ::testing::ExitedWithCode(1), "ALERT: CreateNibReferenceWithCFBundle failed!");
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            gApp.bundle = CFBundleCreateForExecutableFolder(prefix + "/bin");
            GetMyApplicationResourcesFolder();
        },
        ::testing::ExitedWithCode(1), "ALERT: You don't seem to have a Resources folder");
    // The checks before and after this line run the same statement, so the folder made here is all
    // that changes the alert. It must not be made any earlier.
    fs::create_directories(prefix + "/share/kestova-payroll");
    EXPECT_EXIT(
        {
            RecordAlertsToStderr();
            gApp.bundle = CFBundleCreateForExecutableFolder(prefix + "/bin");
            GetMyApplicationResourcesFolder();
        },
        ::testing::ExitedWithCode(1), "ALERT: error converting FSRef to FSSpec");
    fs::remove_all(prefix);
}

TEST_F(FatalTest, CleanQuitEndsTheProcessWithSuccessAfterItsCleanUp)
{
    // Status 0 sets this ending apart from the fatal ones, which give 1. The bundle is set in the
    // child, so the parent's gApp keeps its own.
    EXPECT_EXIT(
        {
            gApp.bundle = CFBundleCreateForExecutableFolder("/nowhere/bin");
            CleanQuit();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
