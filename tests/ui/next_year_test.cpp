// A new payroll year through the real windows: the setup's question before it moves the
// payments to another year, answered in the real alert, and File > Start Next Year.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "payroll/document.h"
#include "payroll/history.h"
#include "payroll/pascal_strings.h"
#include "support/gui_test_support.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// The alert as the user sees it, answered by one of its buttons (the default's text, or Cancel).
struct SeenAlert {
    std::string text, informative;
};

// Has to be called before the step that raises the alert. That step blocks in the alert's own
// event loop, and the zero timer fires there, with the alert as the active modal widget. `seen` is
// held by reference and must live until then.
void AnswerNextAlert(SeenAlert& seen, bool accept)
{
    QTimer::singleShot(0, [&seen, accept] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Leaves the lambda when no message box is up, before the null pointer would be used. The
        // texts are then copied ahead of the click that closes the box.
        ASSERT_NE(box, nullptr) << "no alert shown";
        seen = {box->text().toStdString(), box->informativeText().toStdString()};
        if (accept)
            box->defaultButton()->click();
        else
            box->button(QMessageBox::Cancel)->click();
    });
}

class NextYearTest : public GuiTest {
protected:
    // Ana Lima in 2025, with the rates of the default fields and nine payments.
    void SetUpNinePayments()
    {
        EmployeeFields fields;
        fields.year = "2025";
        ScriptModalLoops({FillEmployee(fields)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        // One payment on the 15th of each month from January to September; the number is what the
        // question must name.
        for (int month = 1; month <= 9; month++) {
            ScriptModalLoops({Payment(std::to_string(month), "15", "1000")});
            ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        }
        ASSERT_EQ(gDocument->employee.numPayrollEntries, 9);
    }
    // The setup edited with `fields`, the question shown in the real alert and answered.
    // On Cancel the setup stays open, the year focused, and is then closed.
    void EditSetup(const EmployeeFields& fields, SeenAlert& seen, bool accept)
    {
        // `fields` and `accept` are copied into the script, while `seen` stays a reference so that
        // the caller gets the texts.
        ScriptModalLoops({[&, fields, accept](WindowRef w) {
            // With nullptr the script fills in the fields and presses no button, which leaves room
            // to arm the answer before OK is clicked.
            FillEmployee(fields, nullptr)(w);
            // This order matters: the click on OK does not return until the alert is answered, so
            // the answer must already be waiting.
            AnswerNextAlert(seen, accept);
            Click(w, "ok  ");
            if (!accept) {
                EXPECT_TRUE(w->isVisible()) << "Cancel goes back to the setup";
                QWidget* focused = w->focusWidget();
                EXPECT_EQ(focused, ControlOf(w, "year"))
                    << "the year has the focus, not " << (focused ? focused->objectName().toStdString() : "none");
                Click(w, "not!");
            }
        }});
        // Takes the recorder away so that the alert really appears; with one set, its message
        // would go to the recorder and there would be no box to answer.
        SetAlertRecorderForTests(std::function<void(const std::string&)>(nullptr));
        ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    }
};

TEST_F(NextYearTest, ChangingTheYearAsksBeforeItMovesThePaymentsAndNamesTheNewYearsRates)
{
    SetUpNinePayments();
    EmployeeFields fields;
    fields.year = "2026";
    SeenAlert seen;

    EditSetup(fields, seen, false);
    EXPECT_EQ(seen.text, "Move the 9 payments of 2025 to 2026?");
    // The rates are named because the wage base left in the setup, 10000 by default, is not the
    // official one of the new year.
    EXPECT_NE(seen.informative.find("2026's official rates: social security 6.20 %, Medicare 1.45 %, wage base "
                                    "184500."),
              std::string::npos)
        << seen.informative;
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2025");

    // The same edit as before, now accepted: the cancelled attempt must have left nothing behind
    // that keeps the question from coming again.
    EditSetup(fields, seen, true);
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2026");
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 9);
    EXPECT_EQ(UndoName(*gDocument), "Edit Employee") << "and Undo takes it back";

    // The official figures typed: the question names no rates.
    fields.year = "2024";
    fields.wageBase = "168600";
    EditSetup(fields, seen, true);
    EXPECT_EQ(seen.text, "Move the 9 payments of 2026 to 2024?");
    EXPECT_EQ(seen.informative.find("official rates"), std::string::npos) << seen.informative;
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2024");
}

TEST_F(NextYearTest, TheSameYearOrNoPaymentsAskNothing)
{
    std::vector<std::string> asked;
    // Messages are collected here in place of real alerts, so an empty list at the end of the
    // first part proves that nothing was asked.
    SetAlertRecorderForTests([&asked](const std::string& message) { asked.push_back(message); });
    EmployeeFields fields;
    fields.year = "2025";
    ScriptModalLoops({FillEmployee(fields)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    fields.year = "2026";
    ScriptModalLoops({FillEmployee(fields)});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2026") << "no payments to move";

    ScriptModalLoops({Payment("1", "15", "1000")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    // Now there is a payment but the year stays 2026: a change of name alone must not raise the
    // question.
    fields.name = "Ana Lima Souza";
    ScriptModalLoops({FillEmployee(fields)});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima Souza");
    // The message after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(asked.empty()) << asked.front();

    // One payment is named as one.
    fields.year = "2027";
    ScriptModalLoops({FillEmployee(fields)});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Move the payment of 2026 to 2027?");
}

TEST_F(NextYearTest, StartNextYearMakesAnUntitledDocumentOfThisEmployeeInTheNextYearWithoutPayments)
{
    EmployeeFields fields;
    fields.year = "2025";
    ScriptModalLoops({[fields](WindowRef w) {
        FillEmployee(fields, nullptr)(w);
        // Typed separately so that the test can follow a personal detail into the next year's
        // setup.
        Type(w, "ssn ", "123-45-6789");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    for (int month = 1; month <= 3; month++) {
        ScriptModalLoops({Payment(std::to_string(month), "15", "1000")});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    }
    // Gives the document a file name without writing a file. Otherwise the check for an untitled
    // document at the end would hold from the start.
    gDocument->file = DocumentLocation{"/home/ana", "Ana 2025.empy"};
    gDocument->haveFileName = true;

    // Unsaved changes are asked about first; Cancel there, or in the setup, keeps this year.
    ScriptModalLoops({PressButton("VerifySave", "cncl")});
    ChooseMenuCommand(FOUR_CHAR_CODE("nxyr"));
    AsIfSaved();
    ScriptModalLoops({PressButton("NewEmployee", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("nxyr"));
    // The current document is replaced after OK in the new setup, not before: both cancelled
    // attempts leave the year, the payments and the file name in place.
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2025");
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 3);
    EXPECT_TRUE(gDocument->haveFileName);

    std::string offered;
    ScriptModalLoops({[&offered](WindowRef w) {
        EXPECT_EQ(TextOf(w, "name"), "Ana Lima");
        EXPECT_EQ(TextOf(w, "year"), "2026");
        // The setup opens with the old rates and the old base of 10000. The button then replaces
        // the base with 184500, and the withholding stays at 12 %, as the checks below show.
        EXPECT_EQ(TextOf(w, "fed "), "12.00") << "this employee's rates";
        EXPECT_EQ(TextOf(w, "wgbl"), "10000");
        EXPECT_EQ(TextOf(w, "ssn "), "123-45-6789") << "and details";
        QWidget* button = ControlOf(w, "offr");
        // Removes the shortcut mark & from the label so that it compares as the user reads it.
        offered = qobject_cast<QAbstractButton*>(button)->text().remove('&').toStdString();
        EXPECT_TRUE(button->isEnabled());
        Click(w, "offr");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("nxyr"));
    EXPECT_EQ(offered, "Use 2026's Official Rates");
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2026");
    EXPECT_EQ(gDocument->employee.fedRate, 0.12);
    EXPECT_EQ(gDocument->employee.ssWageBase, 184500) << "the year's official base, as offered";
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);
    // Typed with dashes, stored as nine digits; the window puts the dashes back when it shows the
    // number.
    EXPECT_EQ(gDocument->extension.employee.socialSecurityNumber, "123456789");
    EXPECT_FALSE(gDocument->haveFileName) << "untitled";
    // windowTitle returns Qt's [*] marker as it was set, not the sign shown for unsaved changes.
    EXPECT_EQ(GetFrameWindow()->windowTitle().toStdString(), "Untitled[*] \u2014 Kestova Payroll");
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_FALSE(CanUndo(*gDocument)) << "a new document";
    EXPECT_TRUE(PayrollMenuContents().empty());
    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts().front();
}

TEST_F(NextYearTest, AYearThatIsNotFourDigitsHasNoNextYear)
{
    EmployeeFields fields;
    ScriptModalLoops({FillEmployee(fields)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    // Written into the document directly as a Pascal string, past the setup window.
    c2pstrcpy(gDocument->employee.year, "next"); // as an old file may hold it
    // No script is queued: the command must stop at the alert, before any window opens, and leave
    // the employee as it was.
    ChooseMenuCommand(FOUR_CHAR_CODE("nxyr"));
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "There is no next year of \u201Cnext\u201D.");
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
}

} // namespace
