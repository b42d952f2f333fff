// The employee setup dialog, driven through its real window.
#include <QDialog>
#include <QKeyEvent>
#include <QApplication>

#include <cstring>

#include "payroll/document.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "platform/navigation.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// Opens the program's dialogs by menu command and answers them from scripts queued beforehand,
// then checks what reached the global gDocument, the summary window, the frame title and the
// recorded alerts. Scripts must be queued before the command that opens their dialogs, in the
// order the dialogs appear. The tests cover storing typed fields, cancelling, the question about
// unsaved changes, refused input, the length limit of names and a zero wage base. Some tests set
// gDocument fields by hand to reach a starting state without going through a dialog.
class EmployeeDialogTest : public GuiTest {
protected:
    // An employee with two payments, saved as "ana.empy".
    void SavedEmployeeWithPayments()
    {
        // One script answers one dialog: the setup first, then a payment for each "newp" below.
        // The amounts make 4900.00 for the year, which the cancel test builds on.
        ScriptModalLoops({FillEmployee({}), Payment("3", "15", "1000"), Payment("4", "1", "3900")});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        // A failing ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(gDocument->employee.numPayrollEntries, 2);
        // The name and flag are set directly, so no save dialog has to be scripted. The name also
        // decides the "ana" in the title expected later.
        gDocument->file.name = "ana.empy";
        gDocument->haveFileName = true;
        AsIfSaved();
    }
};

TEST_F(EmployeeDialogTest, NewEmployeeOkStoresTheFieldsAndRefreshes)
{
    // Two fields carry extra signs: the dollar sign and comma, and the space and percent sign,
    // must be dropped before the number is read. The other fields keep the defaults of
    // EmployeeFields.
    EmployeeFields f;
    f.wageBase = "$10,000";
    f.ssEmployer = "6.2 %";
    ScriptModalLoops({FillEmployee(f)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));

    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2026");
    // EXPECT_EQ compares doubles exactly, so the expected value repeats the multiplication by 0.01
    // instead of giving the rounded literal.
    EXPECT_EQ(gDocument->employee.fedRate, 12 * 0.01);
    EXPECT_EQ(gDocument->employee.ssEmployerRate, 6.2 * 0.01) << "\"6.2 %\" stores what \"6.2\" stores";
    // 6.2 * 0.01 and the literal 0.062 are different doubles. Turning the percentage into a rate
    // by another route could give the literal and fail here.
    EXPECT_NE(gDocument->employee.ssEmployerRate, 0.062) << "read as the typed value times 0.01";
    EXPECT_EQ(gDocument->employee.ssWageBase, 10000) << "\"$10,000\" stores what \"10000\" stores";
    EXPECT_EQ(gDocument->employee.medicareEmployeeRate, 1.45 * 0.01);
    EXPECT_TRUE(gDocument->changedSinceSave);
    ASSERT_NE(gUi.employeeInfoWindow, nullptr);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "name"), "Ana Lima");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "ssbl"), "10000.00");
    // No payment exists yet, so the whole wage base of 10000 is still left.
    EXPECT_EQ(RemainingWageBase(*gDocument), 10000);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(EmployeeDialogTest, NewEmployeeCancelledLeavesTheEarlierDocumentExactlyAsItWas)
{
    SavedEmployeeWithPayments();
    // Both passes use the same document, so the second also depends on the first cancel having
    // left it whole.
    for (bool unsaved : {false, true}) {
        SCOPED_TRACE(unsaved ? "with unsaved changes, answered Don't Save" : "saved");
        gDocument->changedSinceSave = unsaved;
        // The flag was just set directly. A command is run before the snapshot is taken, because
        // the title in that snapshot is expected to agree with the flag.
        ChooseMenuCommand(FOUR_CHAR_CODE("zzzz"));
        const DocumentState before = CurrentDocumentState();
        // The question about unsaved changes comes before the setup dialog, so its answer has to
        // be queued first. In the saved pass no question appears, and an extra script would be out
        // of step.
        if (unsaved)
            ScriptModalLoops({PressButton("VerifySave", "not!")});
        ScriptModalLoops({[](WindowRef w) {
            Type(w, "name", "Someone Else"); // typed, then abandoned
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        EXPECT_TRUE(CurrentDocumentState() == before);
        // "[*]" is Qt's placeholder for the modified mark, and windowTitle() returns it as
        // written. The extension ".empy" is not part of the title.
        EXPECT_EQ(before.title, std::string("ana[*] \u2014 Kestova Payroll") + (unsaved ? " (modified)" : ""));
    }
    // The next payment adds to the year as it stood: 4900.00 and 1200.00 make 6100.00.
    ScriptModalLoops({Payment("5", "1", "1200")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "6100.00");
    EXPECT_EQ(PayrollMenuContents().size(), 3u);
}

TEST_F(EmployeeDialogTest, NewEmployeeOkStartsOverOnlyThen)
{
    // The helper leaves the document as saved, so New goes straight to the setup and one script is
    // enough.
    SavedEmployeeWithPayments();
    EmployeeFields f;
    f.name = "Bea Costa";
    ScriptModalLoops({FillEmployee(f)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);
    // The new employee must not inherit "ana.empy"; otherwise a later save could go over the
    // earlier employee's file.
    EXPECT_FALSE(gDocument->haveFileName);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "name"), "Bea Costa");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "0.00");
    EXPECT_TRUE(PayrollMenuContents().empty());
    EXPECT_EQ(GetFrameWindow()->windowTitle().toStdString(), "Untitled[*] \u2014 Kestova Payroll");
}

TEST_F(EmployeeDialogTest, NewEmployeeAsksAboutUnsavedChangesFirst)
{
    // With unsaved changes and no file name, answering save has to ask for a name, which is where
    // the scripted navigation dialog steps in. The entry count of 3 is a marker that shows whether
    // the document was replaced.
    gDocument->changedSinceSave = true;
    gDocument->haveFileName = false;
    c2pstrcpy(gDocument->employee.name, "Old");
    gDocument->employee.numPayrollEntries = 3;
    // Answering save, then cancelling the save dialog: nothing is dropped, no setup opens.
    SetNavDialogScriptForTests([](const NavDialogRequest&) { return std::nullopt; });
    // No script for the setup is queued here, since the command must stop once the save dialog
    // returns no file.
    ScriptModalLoops({PressButton("VerifySave", "ok  ")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 3);
    EXPECT_TRUE(gDocument->changedSinceSave);

    // Cancelling the question: no setup opens either.
    ScriptModalLoops({PressButton("VerifySave", "cncl")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 3);
    EXPECT_TRUE(gDocument->changedSinceSave);

    // Answering don't save goes on to the new employee, which OK starts.
    ScriptModalLoops({PressButton("VerifySave", "not!"), FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
}

TEST_F(EmployeeDialogTest, EditThenOkStoresEachFigureBackFromItsShownText)
{
    // The dialog stores what it shows, so confirming without typing can still change a figure:
    // 0.06255 is shown as 6.25 and comes back as 0.0625, and 950.6 comes back as 951.
    gDocument->employee.fedRate = 0.06255;     // shown as 6.25
    gDocument->employee.ssWageBase = 950.6;    // shown as 951
    gDocument->employee.ssEmployerRate = 0.062;
    c2pstrcpy(gDocument->employee.name, "Bo");
    c2pstrcpy(gDocument->employee.year, "2026");
    std::string shownFed, shownBase;
    // Capturing by reference works because the script runs inside ChooseMenuCommand, while both
    // strings are still alive. They are checked after the dialog has closed.
    ScriptModalLoops({[&](WindowRef w) {
        shownFed = TextOf(w, "fed ");
        shownBase = TextOf(w, "wgbl");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(shownFed, "6.25");
    EXPECT_EQ(shownBase, "951");
    EXPECT_EQ(gDocument->employee.fedRate, 6.25 * 0.01);
    EXPECT_EQ(gDocument->employee.ssWageBase, 951);
    // Even 0.062 moves, to the neighbouring double that 6.2 * 0.01 gives.
    EXPECT_EQ(gDocument->employee.ssEmployerRate, 6.2 * 0.01);
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Bo");
    EXPECT_TRUE(gDocument->changedSinceSave);

    // Confirmed again as it now stands, nothing changes and nothing is marked.
    gDocument->changedSinceSave = false;
    // The figures now equal what their shown texts give, so a second OK finds no difference: 6.25
    // * 0.01 is shown as 6.25 and read back as the same double.
    ScriptModalLoops({PressButton("NewEmployee", "ok  ")});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_FALSE(gDocument->changedSinceSave);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// Each row: one field typed wrong, the others right. OK refuses it with its alert, focuses
// and selects it, stores nothing; the corrected text is then accepted.
TEST_F(EmployeeDialogTest, ARefusedFieldIsFocusedAndNothingIsStored)
{
    // The member pointer lets one loop spoil any field and later restore it; the signature names
    // the matching control in the window. A new row needs both to mean the same field.
    const struct {
        const char* signature;
        std::string EmployeeFields::*field;
        const char* typed;
        const char* alert;
    } cases[] = {
        {"name", &EmployeeFields::name, "   ", "Name must not be empty."},
        {"year", &EmployeeFields::year, "26", "Payroll year must be four digits, such as 2025."},
        {"year", &EmployeeFields::year, "2026 2027", "Payroll year must be four digits, such as 2025."},
        {"fed ", &EmployeeFields::fed, "ten",
         "Federal withholding must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
        {"fed ", &EmployeeFields::fed, "", "Federal withholding must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
        {"sser", &EmployeeFields::ssEmployer, "6,2",
         "Social security, employer must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
        {"ssee", &EmployeeFields::ssEmployee, "101",
         "Social security, employee must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
        {"wgbl", &EmployeeFields::wageBase, "176,100.50",
         "Social security wage base must be whole dollars such as 176100 or 176,100."},
        {"wgbl", &EmployeeFields::wageBase, "1e308",
         "Social security wage base must be whole dollars such as 176100 or 176,100."},
        {"wgbl", &EmployeeFields::wageBase, "", "Social security wage base must be whole dollars such as 176100 or 176,100."},
        {"mcer", &EmployeeFields::mcEmployer, "inf",
         "Medicare, employer must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
        {"mcee", &EmployeeFields::mcEmployee, "-1.45",
         "Medicare, employee must be a percentage from 0 to 100, such as 6.2 or 6.2%."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.signature) + " typed as \"" + c.typed + "\"");
        // Each row starts from a fresh state, so one alert per row can be expected below. "Before"
        // is a name the dialog would replace if a refused OK stored anything.
        ResetProgramState();
        c2pstrcpy(gDocument->employee.name, "Before");
        const DocumentState before = CurrentDocumentState();
        EmployeeFields wrong;
        wrong.*c.field = c.typed;
        ScriptModalLoops({[&](WindowRef w) {
            // FillEmployee returns a script, which is called here at once inside the outer one.
            // The dialog has to stay open afterwards, as ExpectRefused presses OK itself.
            FillEmployee(wrong, nullptr)(w);
            ExpectRefused(w, "ok  ", c.signature, c.alert);
            EXPECT_TRUE(CurrentDocumentState() == before) << "nothing stored";
            // The right text comes from a default EmployeeFields through the same member pointer.
            // The other fields were right from the start, so this one correction must be enough
            // for OK.
            Type(w, c.signature, EmployeeFields{}.*c.field);
            Click(w, "ok  ");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
        EXPECT_EQ(gDocument->employee.ssWageBase, 10000);
        EXPECT_EQ(RecordedAlerts().size(), 1u);
    }
    ReportTypedInputs("employee setup", std::size(cases),
                      "blank name, short and doubled years, letters, empty, a comma for the point, 101 %, cents and "
                      "an exponent in the wage base, inf and a negative rate");
}

TEST_F(EmployeeDialogTest, LongNamesAreCutWithoutSplittingACharacter)
{
    // A Pascal string keeps its length in one byte, so 255 bytes is the most it holds. In the
    // second row 254 letters and a two-byte character make 256; cutting at 255 would leave half a
    // character, so 254 are kept.
    const struct { std::string name; size_t kept; } cases[] = {
        {std::string(300, 'n'), 255},
        {std::string(254, 'n') + "\xC3\xA9", 254}, // a two-byte character across the limit
        {"Zoë Ångström 李", std::string("Zoë Ångström 李").size()},
    };
    for (const auto& c : cases) {
        EmployeeFields f;
        f.name = c.name;
        gDocument->changedSinceSave = false; // no question before the next New
        ScriptModalLoops({FillEmployee(f)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        const std::string stored = PascalStringText(gDocument->employee.name);
        // substr counts bytes, as kept does, not characters.
        EXPECT_EQ(stored, c.name.substr(0, c.kept));
        EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "name"), stored);
    }
}

TEST_F(EmployeeDialogTest, EscapeAndTheCloseButtonCancel)
{
    gDocument->employee.fedRate = 0.5;
    for (int how = 0; how < 2; how++) {
        // how is captured by value, and the typed "1" would store 0.01 if either way of closing
        // counted as OK.
        ScriptModalLoops({[how](WindowRef w) {
            Type(w, "fed ", "1");
            if (how == 0) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                // sendEvent delivers the key before it returns and does not take ownership, so the
                // event can live on the stack.
                QApplication::sendEvent(w, &escape);
            } else {
                w->close();
            }
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
        EXPECT_EQ(gDocument->employee.fedRate, 0.5) << (how == 0 ? "Escape" : "close button");
        EXPECT_FALSE(gDocument->changedSinceSave);
    }
}

TEST_F(EmployeeDialogTest, AWageBaseOfZeroGivesNoSocialSecurity)
{
    EmployeeFields f;
    // Zero is a valid wage base, unlike the empty text refused above. It leaves nothing taxable,
    // so a payment of 1000 gives exactly 0 for both shares.
    f.wageBase = "0";
    ScriptModalLoops({FillEmployee(f), Payment("1", "5", "1000")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_EQ(gDocument->stored[0].ssEmployer, 0);
    EXPECT_EQ(gDocument->stored[0].ssEmployee, 0);
}

} // namespace
