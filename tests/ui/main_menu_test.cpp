// The menu bar as the user meets it: the Payroll menu never runs empty, and the employee's
// commands wait until there is an employee.
#include <QAction>
#include <QMenu>

#include <filesystem>
#include <unistd.h>
#include <vector>

#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/navigation.h"
#include "support/test_folders.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// One menu entry reduced to what these tests compare. The defaulted equality takes in all three
// members, so comparing two lists checks labels, states and order at once.
struct ShownItem {
    std::string label;
    bool enabled;
    bool sendsCommand;
    bool operator==(const ShownItem&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It must stay in the namespace of
// ShownItem to be found there. It names just the departures from the usual: disabled, or without a
// command.
std::ostream& operator<<(std::ostream& out, const ShownItem& item)
{
    return out << '"' << item.label << '"' << (item.enabled ? "" : " disabled") << (item.sendsCommand ? "" : " no command");
}

// Everything the open Payroll menu would show, placeholder included.
std::vector<ShownItem> ShownPayrollItems()
{
    std::vector<ShownItem> items;
    // Emitting the signal by hand fills the menu without opening it. Without this the list would
    // show the state of an earlier opening.
    emit GetMenuHandle(100)->aboutToShow(); // filled as it opens
    for (QAction* action : GetMenuHandle(100)->actions())
        if (action->isVisible())
            items.push_back({action->text().toStdString(), action->isEnabled(), action->property("command").isValid()});
    return items;
}

// Above the payments, always: the command that enters one like the last and Recalculate the
// Year (on once there is an employee), and a separator.
std::vector<ShownItem> Shown(bool haveEmployee, const std::vector<ShownItem>& payments)
{
    // The labels hold the & that marks the shortcut letter, because QAction::text returns it. The
    // separator has an empty text, is enabled and carries no command.
    std::vector<ShownItem> items = {{"New Payment &Like the Last\u2026", haveEmployee, true},
                                    {"&Recalculate the Year\u2026", haveEmployee, true},
                                    {"", true, false}};
    items.insert(items.end(), payments.begin(), payments.end());
    return items;
}
const std::vector<ShownItem> kNoPaymentsYet = {{"No payments yet", false, false}};

class MainMenuTest : public GuiTest {
protected:
    static bool EmployeeCommandsEnabled(bool expected)
    {
        // True when all three commands are in the expected state. The two expectations further
        // down say which pair differs when they are not in step, which the plain result could not
        // tell.
        const bool edit = IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("edit"));
        const bool pay = IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("newp"));
        const bool like = IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("nwlk"));
        EXPECT_EQ(edit, pay) << "Edit Employee and New Payment go together";
        EXPECT_EQ(pay, like) << "New Payment and New Payment Like the Last go together";
        return edit == expected && pay == expected && like == expected;
    }
};

TEST_F(MainMenuTest, AnEmptyPayrollMenuShowsOneDisabledItemThatIsNoPayment)
{
    EXPECT_EQ(ShownPayrollItems(), Shown(false, kNoPaymentsYet)) << "at start";
    // The count leaves out the fixed entries and the placeholder, so it is 0 although the menu
    // shows four lines.
    EXPECT_EQ(CountMenuItems(GetMenuHandle(100)), 0);

    // Both scripts are queued at once and used in turn: the setup's by "new ", the payment's by
    // "newp".
    ScriptModalLoops({FillEmployee({}), Payment("3", "15", "1000")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(ShownPayrollItems(), Shown(true, kNoPaymentsYet)) << "after the setup";
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(ShownPayrollItems(), Shown(true, {{"March 15", true, true}}));
    // Two commands, the separator and March 15. ShownPayrollItems skips hidden actions, so a
    // placeholder merely made invisible would show up in this count alone.
    EXPECT_EQ(GetMenuHandle(100)->actions().size(), 4) << "the placeholder is gone, not hidden";

    // Two windows and no third: with no payment left there is none to ask about after the
    // deletion.
    ScriptModalLoops({PressButton("PayrollPayment", "clea"), PressButton("DeletePayment", "clea")});
    ChooseMenuCommand(0);
    EXPECT_EQ(ShownPayrollItems(), Shown(true, kNoPaymentsYet)) << "after the only payment was deleted";
    EXPECT_EQ(CountMenuItems(GetMenuHandle(100)), 0) << "the placeholder is not an item";
    EXPECT_TRUE(PayrollMenuContents().empty());
}

TEST_F(MainMenuTest, EmployeeCommandsWaitForACompletedSetup)
{
    EXPECT_TRUE(EmployeeCommandsEnabled(false)) << "at start";
    // The actions are checked as well as the command state. In Qt a disabled QAction does not
    // react to its shortcut, so this covers the keyboard too.
    for (QAction* action : GetFrameWindow()->findChildren<QAction*>()) {
        const QString command = action->property("command").toString();
        if (command == "edit" || command == "newp") {
            EXPECT_FALSE(action->isEnabled()) << "the menu item and its shortcut are off";
        }
    }

    ScriptModalLoops({PressButton("NewEmployee", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_TRUE(EmployeeCommandsEnabled(false)) << "a cancelled setup makes no employee";

    ScriptModalLoops({FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_TRUE(EmployeeCommandsEnabled(true));
}

TEST_F(MainMenuTest, EmployeeCommandsAreOnOnceAFileIsOpened)
{
    // Removed with the run's folder even when the test stops early.
    const std::filesystem::path dir = TemporaryFolderForThisRun("kestova-menu");
    const std::string path = (dir / "Ana.empy").string();
    ASSERT_NO_FATAL_FAILURE(WriteEmployeeFile(path, "Ana Lima"));

    std::string title;
    // Stands in for the file dialog and returns the path as the user's choice. It refers to local
    // variables, so it is taken out again right after the command.
    SetNavDialogScriptForTests([&](const NavDialogRequest& request) -> std::optional<std::string> {
        title = request.title;
        return path;
    });
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    SetNavDialogScriptForTests(nullptr);
    // The file may go now: the document has been read into memory and the checks below look at
    // that.
    std::filesystem::remove_all(dir);

    EXPECT_EQ(title, "Open Employee File");
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
    EXPECT_TRUE(EmployeeCommandsEnabled(true));
    EXPECT_EQ(ShownPayrollItems(), Shown(true, kNoPaymentsYet)) << "a file without payments";
}

} // namespace
