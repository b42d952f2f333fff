// File > Open Recent: the list kept in the user's settings, its menu, and opening from it,
// with real employee files in a temporary folder.
#include <QAction>
#include <QMenu>
#include <QSettings>

#include <fstream>
#include <sstream>
#include <filesystem>
#include <unistd.h>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "app/globals.h"
#include "app/recent_files.h"
#include "files/employee_io.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/apple_events.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "ui/dialog_scripts.h"

namespace fs = std::filesystem;

namespace {

// Checks the recent files from the pure list rules up to the menu the user sees. The first tests
// need no window: they cover the order of the list and the command number of each place. The
// fixture's tests then open, save and clear through menu commands with scripted file dialogs, and
// compare three things that must agree: the list in the settings, the items of the Open Recent
// menu and the document in gDocument.
TEST(RecentListTest, NewestFirstEachOnceAtMostTen)
{
    // A full list. Adding "x" to it pushes "9" off the end, while adding "9" again only moves it
    // to the front and keeps all ten.
    const std::vector<std::string> ten = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::string added;
        std::vector<std::string> after;
    } cases[] = {
        {"into an empty list", {}, "a", {"a"}},
        {"a new one goes first", {"a", "b"}, "c", {"c", "a", "b"}},
        {"one already there moves first", {"a", "b", "c"}, "c", {"c", "a", "b"}},
        {"the first stays first", {"a", "b"}, "a", {"a", "b"}},
        {"the oldest falls off the eleventh", ten, "x", {"x", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"moving one within ten drops none", ten, "9", {"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithRecentFile(c.before, c.added), c.after) << c.what;
}

TEST(RecentListTest, EachPlaceHasItsCommand)
{
    // Number to command and back must give the same place, for every place the menu can have.
    for (int i = 0; i < kMaxRecentFiles; i++)
        EXPECT_EQ(RecentFileIndex(RecentFileCommand(i)), i);
    EXPECT_EQ(RecentFileCommand(0), FOUR_CHAR_CODE("rcn0"));
    // The near misses matter most: ':' follows '9' in ASCII, so "rcn:" would be an eleventh place,
    // and "rcm9" differs only in its prefix. 0 and 49 are payroll item numbers, which must not be
    // taken for recent files.
    for (uint32_t other : {FOUR_CHAR_CODE("open"), FOUR_CHAR_CODE("rcn:"), FOUR_CHAR_CODE("rcm9"), 0u, 49u})
        EXPECT_EQ(RecentFileIndex(other), -1) << other;
}

// The list lives in the user's settings and so outlasts a test, which is why it is emptied both
// before and after each one.
class RecentFilesTest : public GuiTest {
protected:
    void SetUp() override
    {
        // The list and the remembered file are cleared before the base set-up, so that nothing
        // built there starts from an earlier test's files.
        WriteRecentFiles({});
        gApp.lastRecentFile.clear();
        GuiTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "kestova-recent-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        // The folder has just been removed, so paths left in the list would point at files that no
        // longer exist.
        WriteRecentFiles({});
        GuiTest::TearDown();
    }

    // An employee file of that name, holding that employee's name.
    std::string MakeFile(const std::string& name)
    {
        const std::string path = folder_ + "/" + name + ".empy";
        // The employee is named after the file, so the name in gDocument later tells which file
        // was opened.
        WriteEmployeeFile(path, name, "2026");
        return path;
    }

    // The next file dialog answers `path`, as the user choosing it there.
    static void AnswerNextFileDialog(const std::string& path)
    {
        // Serves one dialog only: it takes itself out when called, so a second dialog cannot be
        // given the same answer by accident.
        SetNavDialogScriptForTests([path](const NavDialogRequest&) -> std::optional<std::string> {
            std::string answer = path; // the script, and what it holds, ends with the next line
            SetNavDialogScriptForTests(nullptr);
            return answer;
        });
    }

    static void OpenWithDialog(const std::string& path)
    {
        // The dialog runs inside the menu command, so its answer must be in place first.
        AnswerNextFileDialog(path);
        ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    }

    // The text and command of each item, in menu order. Actions without a command, such as
    // separators, are left out, but Clear Recent is counted, so the size is one more than the
    // number of files.
    static std::vector<std::pair<std::string, uint32_t>> RecentMenu()
    {
        std::vector<std::pair<std::string, uint32_t>> items;
        for (QAction* action : GetMenuHandle(kRecentMenuID)->actions())
            if (action->property("command").isValid())
                items.emplace_back(action->text().toStdString(), action->property("command").toUInt());
        return items;
    }

    static bool ClearEnabled() { return IsMenuCommandEnabled(GetMenuHandle(kRecentMenuID), FOUR_CHAR_CODE("clrr")); }

    std::string folder_;
};

TEST_F(RecentFilesTest, OpenedAndSavedFilesAreListedNewestFirstAndReopened)
{
    ASSERT_NE(GetMenuHandle(kRecentMenuID), nullptr);
    EXPECT_FALSE(ClearEnabled()) << "nothing to clear yet";
    const std::string first = MakeFile("First"), second = MakeFile("Second");
    OpenWithDialog(first);
    OpenWithDialog(second);
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{second, first}));
    const auto menu = RecentMenu();
    // Two files and Clear Recent.
    ASSERT_EQ(menu.size(), 3u);
    // rfind with position 0 tests only the beginning of the text; what follows the dash is not
    // checked.
    EXPECT_EQ(menu[0].first.rfind("Second.empy \u2014 ", 0), 0u) << menu[0].first;
    EXPECT_EQ(menu[1].first.rfind("First.empy \u2014 ", 0), 0u) << menu[1].first;
    EXPECT_EQ(menu[2], (std::pair<std::string, uint32_t>{"Clear Recent", FOUR_CHAR_CODE("clrr")}));
    EXPECT_TRUE(ClearEnabled());

    // Choosing the older one opens it and brings it first.
    ChooseMenuCommand(menu[1].second);
    // The command was taken from the second item, so this also shows that each item's command
    // leads to its own file.
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "First");
    EXPECT_EQ(FSSpecPath(SpecOf(gDocument->file)), first);
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{first, second}));

    // Save As under a new name lists the new file first.
    const std::string copy = folder_ + "/Copy.empy";
    // Save As asks for its file through the same kind of dialog, so the same one-time answer
    // serves it.
    AnswerNextFileDialog(copy);
    ChooseMenuCommand(FOUR_CHAR_CODE("svas"));
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{copy, first, second}));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// Opening again the file at the top of the list, last week's file from the file manager, leaves
// the settings file as it was: a note added to it by hand is still there afterwards.
TEST_F(RecentFilesTest, ReopeningTheNewestFileLeavesTheSettingsUnwritten)
{
    const std::string newest = MakeFile("Newest"), older = MakeFile("Older");
    // Seeds the list directly, with the file to be reopened already at its top, instead of opening
    // both files first.
    ASSERT_TRUE(WriteRecentFiles({newest, older}));
    // QSettings is used here only to learn where the file is; the format, scope and names must
    // match the program's own for it to be the same file.
    const std::string settings =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestova-payroll", "kestova-payroll")
            .fileName()
            .toStdString();
    // A line starting with ';' is a comment in this format, and QSettings does not keep comments
    // when it rewrites the file, so any rewrite would lose it. The temporary stream is closed at
    // the end of the statement, before the file is read back.
    std::ofstream(settings, std::ios::app) << "; written by hand\n";
    const auto contents = [&settings] {
        std::stringstream text;
        text << std::ifstream(settings).rdbuf();
        return text.str();
    };
    const std::string before = contents();

    AppleEvent event = MakeOpenDocumentsEvent({newest}, folder_);
    EXPECT_EQ(MyAE_OpenDocument(&event, nullptr, 0), noErr);
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Newest");
    // The whole text is compared: an unchanged list alone would not show that the file was left
    // unwritten.
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{newest, older}));

    // The other one does move first, and is written.
    OpenWithDialog(older);
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{older, newest}));
    EXPECT_EQ(RecentMenu()[0].first.rfind("Older.empy \u2014 ", 0), 0u) << RecentMenu()[0].first;
}

TEST_F(RecentFilesTest, AHandedOverFileIsListedToo)
{
    const std::string path = MakeFile("Handed");
    AppleEvent event = MakeOpenDocumentsEvent({path}, folder_);
    // The handler is called directly, as for a file passed in from outside, so no file dialog is
    // scripted.
    EXPECT_EQ(MyAE_OpenDocument(&event, nullptr, 0), noErr);
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Handed");
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{path}));
}

TEST_F(RecentFilesTest, AMissingFileIsDroppedWithTheOpenAlertAndTheDocumentStays)
{
    const std::string kept = MakeFile("Kept"), gone = MakeFile("Gone");
    // Opened first, so that the second opening moves it down to index 1, the item chosen below.
    OpenWithDialog(gone);
    OpenWithDialog(kept);
    fs::remove(gone);
    ChooseMenuCommand(RecentMenu()[1].second);
    EXPECT_EQ(RecordedAlerts(), (std::vector<std::string>{"Error opening file"}));
    // The failed opening must not have replaced or emptied the document already open.
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Kept");
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{kept}));
    // The menu must follow the list: the one file that is left, and Clear Recent.
    EXPECT_EQ(RecentMenu().size(), 2u);
}

TEST_F(RecentFilesTest, UnsavedChangesAreAskedAboutFirst)
{
    const std::string first = MakeFile("First"), second = MakeFile("Second");
    OpenWithDialog(first);
    OpenWithDialog(second);
    // Set after both openings, which would otherwise have asked the save question themselves.
    gDocument->changedSinceSave = true;
    ScriptModalLoops({PressButton("VerifySave", "not!")});
    ChooseMenuCommand(RecentMenu()[1].second);
    EXPECT_EQ(UnusedModalScripts(), 0u) << "the save question was not asked";
    // Don't Save lets the opening go on, so the chosen file replaces the changed document.
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "First");
}

TEST_F(RecentFilesTest, ClearRecentEmptiesTheListUntilAnotherFileIsOpened)
{
    const std::string first = MakeFile("First"), second = MakeFile("Second");
    OpenWithDialog(first);
    ChooseMenuCommand(FOUR_CHAR_CODE("clrr"));
    EXPECT_TRUE(ReadRecentFiles().empty()) << "the open document is not put back by the command itself";
    // Clear Recent itself stays in the menu, but disabled, as there is nothing left to clear.
    EXPECT_EQ(RecentMenu().size(), 1u);
    EXPECT_FALSE(ClearEnabled());
    OpenWithDialog(second);
    // Only the newly opened file: the one listed before the clearing does not come back.
    EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{second}));
}

} // namespace
