// The employee setup dialog, driven through its real window.
#include <QDialog>
#include <QKeyEvent>
#include <QApplication>

#include <cstring>

#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "platform/navigation.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

class EmployeeDialogTest : public GuiTest {};

TEST_F(EmployeeDialogTest, NewEmployeeOkStoresTheFieldsAndRefreshes)
{
    ScriptModalLoops({FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));

    EXPECT_EQ(PascalStringText(gEmployee.name), "Ana Lima");
    EXPECT_EQ(PascalStringText(gEmployee.year), "2026");
    EXPECT_EQ(gEmployee.fedRate, 12 * 0.01);
    EXPECT_EQ(gEmployee.ssEmployerRate, 6.2 * 0.01);
    EXPECT_NE(gEmployee.ssEmployerRate, 0.062) << "read as the typed value times 0.01";
    EXPECT_EQ(gEmployee.ssWageBase, 10000);
    EXPECT_EQ(gEmployee.medicareEmployeeRate, 1.45 * 0.01);
    EXPECT_TRUE(gChangedSinceSave);
    ASSERT_NE(gEmployeeInfoWindow, nullptr);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "name"), "Ana Lima");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "ssbl"), "10000.00");
    EXPECT_EQ(gRemainingSocialSecurityBaseLimit, 10000);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(EmployeeDialogTest, NewEmployeeCancelledDropsTheEntriesButKeepsTheRecordAndTheSummary)
{
    ScriptModalLoops({FillEmployee({}), Payment("3", "15", "1000"), Payment("4", "1", "500")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(gEmployee.numPayrollEntries, 2);
    gChangedSinceSave = false; // as after a save
    gHaveFileName = true;

    ScriptModalLoops({PressButton("NewEmployee", "not!")}); // nothing unsaved: no question
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));

    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_FALSE(gChangedSinceSave);
    EXPECT_FALSE(gHaveFileName);
    EXPECT_EQ(PascalStringText(gEmployee.name), "Ana Lima");
    EXPECT_EQ(gEmployee.fedRate, 12 * 0.01);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy"), "1500.00") << "the summary is not refreshed";
    EXPECT_EQ(PayrollMenuContents().size(), 2u) << "the menu still lists the previous entries";
}

TEST_F(EmployeeDialogTest, NewEmployeeAsksAboutUnsavedChangesFirst)
{
    gChangedSinceSave = true;
    gHaveFileName = false;
    c2pstrcpy(gEmployee.name, "Old");
    gEmployee.numPayrollEntries = 3;
    // Answering save, then cancelling the save dialog: nothing is dropped, no setup opens.
    SetNavDialogScriptForTests([](const NavDialogRequest&) { return std::nullopt; });
    ScriptModalLoops({PressButton("VerifySave", "ok  ")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gEmployee.numPayrollEntries, 3);
    EXPECT_TRUE(gChangedSinceSave);

    // Answering don't save goes on to the new employee.
    ScriptModalLoops({PressButton("VerifySave", "not!"), PressButton("NewEmployee", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_FALSE(gChangedSinceSave);
}

TEST_F(EmployeeDialogTest, EditThenOkStoresEachFigureBackFromItsShownText)
{
    gEmployee.fedRate = 0.06255;     // shown as 6.25
    gEmployee.ssWageBase = 950.6;    // shown as 951
    gEmployee.ssEmployerRate = 0.062;
    c2pstrcpy(gEmployee.name, "Bo");
    std::string shownFed, shownBase;
    ScriptModalLoops({[&](WindowRef w) {
        shownFed = TextOf(w, "fed ");
        shownBase = TextOf(w, "wgbl");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(shownFed, "6.25");
    EXPECT_EQ(shownBase, "951");
    EXPECT_EQ(gEmployee.fedRate, 6.25 * 0.01);
    EXPECT_EQ(gEmployee.ssWageBase, 951);
    EXPECT_EQ(gEmployee.ssEmployerRate, 6.2 * 0.01);
    EXPECT_EQ(PascalStringText(gEmployee.name), "Bo");
}

TEST_F(EmployeeDialogTest, BadInputIsStoredAsReadAndNeverSplitsACharacter)
{
    EmployeeFields f;
    f.name = std::string(300, 'n');
    f.year = std::string(254, 'y') + "\xC3\xA9"; // a two-byte character across the limit
    f.fed = "abc";
    f.ssEmployer = "";
    f.ssEmployee = "  7.65%";
    f.wageBase = "1e308";
    f.mcEmployer = "inf";
    f.mcEmployee = "-1.45";
    ScriptModalLoops({FillEmployee(f)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));

    EXPECT_EQ(gEmployee.name[0], 255);
    EXPECT_EQ(gEmployee.year[0], 254) << "the cut falls before the character, not inside it";
    EXPECT_EQ(gEmployee.fedRate, 0);
    EXPECT_EQ(gEmployee.ssEmployerRate, 0);
    EXPECT_EQ(gEmployee.ssEmployeeRate, 7.65 * 0.01);
    EXPECT_EQ(gEmployee.ssWageBase, 1e308);
    EXPECT_TRUE(std::isinf(gEmployee.medicareEmployerRate));
    EXPECT_EQ(gEmployee.medicareEmployeeRate, -1.45 * 0.01);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "base").size(), 309u);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "mcer"), "inf");
    ReportTypedInputs("employee setup", 8,
                      "a 300-byte name, a character across the 255-byte limit, letters, empty, a trailing %, "
                      "1e308, inf and a negative rate, one in each field");
}

TEST_F(EmployeeDialogTest, NonAsciiNameSurvivesTheRoundTrip)
{
    EmployeeFields f;
    f.name = "Zoë Ångström 李";
    ScriptModalLoops({FillEmployee(f)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(PascalStringText(gEmployee.name), f.name);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "name"), f.name);
}

TEST_F(EmployeeDialogTest, EscapeAndTheCloseButtonCancel)
{
    gEmployee.fedRate = 0.5;
    for (int how = 0; how < 2; how++) {
        ScriptModalLoops({[how](WindowRef w) {
            Type(w, "fed ", "1");
            if (how == 0) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(w, &escape);
            } else {
                w->close();
            }
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
        EXPECT_EQ(gEmployee.fedRate, 0.5) << (how == 0 ? "Escape" : "close button");
        EXPECT_FALSE(gChangedSinceSave);
    }
}

TEST_F(EmployeeDialogTest, OkWithAnEmptyWageBaseGivesNoSocialSecurity)
{
    EmployeeFields f;
    f.wageBase = "";
    ScriptModalLoops({FillEmployee(f), Payment("1", "5", "1000")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(gEmployee.numPayrollEntries, 1);
    EXPECT_EQ(gPayrollEntries[0].ssEmployer, 0);
    EXPECT_EQ(gPayrollEntries[0].ssEmployee, 0);
}

} // namespace
