// The payroll payment dialog, driven through its real window.
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "payroll/document.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/totals.h"
#include "ui/dialog_scripts.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {

class PayrollDialogTest : public GuiTest {
protected:
    void SetUpEmployee(EmployeeFields fields = {})
    {
        ScriptModalLoops({FillEmployee(fields)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    }
    void AddPayment(const std::string& month, const std::string& day, const std::string& gross,
                    const std::string& note = "")
    {
        ScriptModalLoops({Payment(month, day, gross, note)});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    }
};

// The same arithmetic, in the same order, as a check on what the dialog stored.
PayrollEntryType Expected(double gross, double remaining, const EmployeeType& employee)
{
    PayrollEntryType e = {};
    CalculatePayroll(e, 0, 0, gross, employee, remaining, 0); // far below the Additional Medicare threshold
    DeriveFigures(e);
    return e;
}

TEST_F(PayrollDialogTest, BiweeklyYearCrossingTheWageBase)
{
    SetUpEmployee(); // wage base 10000, 6.2 % each share
    const double gross = 2300;
    double remaining = 10000;
    double totalSs = 0, totalNet = 0;
    for (int i = 0; i < 6; i++) {
        AddPayment(std::to_string(1 + i / 2), std::to_string(i % 2 ? 15 : 1), "2300");
        ASSERT_EQ(gDocument->employee.numPayrollEntries, i + 1);
        const PayrollEntryType expected = Expected(gross, remaining, gDocument->employee);
        const PayrollEntryType& stored = gDocument->stored[i];
        EXPECT_EQ(stored.ssEmployee, expected.ssEmployee) << "payment " << i;
        EXPECT_EQ(stored.netPay, expected.netPay) << "payment " << i;
        totalSs += stored.ssEmployer + stored.ssEmployee;
        totalNet += stored.netPay;
        remaining = std::max(0.0, remaining - gross);
    }
    // The fifth payment is taxed only on the 800 left of the base; the sixth has none.
    EXPECT_EQ(gDocument->stored[4].ssEmployee, 49.60);
    EXPECT_EQ(gDocument->stored[5].ssEmployee, 0);
    EXPECT_EQ(gDocument->stored[5].ssEmployer, 0);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "13800.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "ssbl"), "0.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "toss"), FormatAmount(totalSs));
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "toss"), "1240.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "netp"), FormatAmount(totalNet));
    const auto menu = PayrollMenuContents();
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[0].first, "January 1");
    EXPECT_EQ(menu[5].first, "March 15");
    EXPECT_EQ(menu[5].second, 5u);
}

// A stored payment is recalculated against the base left before it in date order; the
// payments after it keep their stored figures when kept as paid.
TEST_F(PayrollDialogTest, RecalculatingAStoredPaymentCountsOnlyThePaymentsBeforeIt)
{
    SetUpEmployee(); // wage base 10000
    AddPayment("1", "1", "6000");
    AddPayment("1", "15", "3000");
    AddPayment("1", "30", "2000"); // crosses the base: 1000 of it taxed
    ASSERT_EQ(FormatAmount(gDocument->stored[2].ssEmployee), "62.00");
    const PayrollEntryType later = gDocument->stored[2];

    // Moving a payment onto a day that has one asks first, and is answered: store it. The
    // payment already on that day, changed in place, is not asked about again.
    const struct { int slot; const char* day; const char* gross; const char* ssEmployee; bool sameDay; } cases[] = {
        {2, "30", "2000.00", "62.00", false},  // used to drop to 0: its own gross counted as paid
        {1, "15", "3000.00", "186.00", false}, // 4000 left after January 1
        {1, "1", "3000.00", "186.00", true},   // moved onto January 1: entered after that day's payment
        {0, "1", "6500.00", "403.00", false},  // the first payment of the year has the whole base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        std::vector<std::function<void(WindowRef)>> scripts = {AnsweringLaterPayments(
            [&c](WindowRef w) {
                Type(w, "day ", c.day);
                Type(w, "gros", c.gross);
                Click(w, "ok  ");
            },
            "keep")};
        if (c.sameDay)
            scripts.push_back(StoreOnTheSameDate());
        ScriptModalLoops(scripts);
        ChooseMenuCommand(static_cast<uint32_t>(c.slot));
        EXPECT_EQ(FormatAmount(gDocument->stored[c.slot].ssEmployee), c.ssEmployee);
        EXPECT_EQ(gDocument->employee.numPayrollEntries, 3);
    }
    EXPECT_EQ(std::memcmp(&gDocument->stored[2], &later, sizeof later), 0) << "a later payment keeps its figures";
}

// An entry of an old file with an unrounded gross shows it with two decimals. OK with its date
// and gross pay as shown keeps the stored figures and takes the note; Calculate works it out
// from the shown text.
TEST_F(PayrollDialogTest, ReopenedEntryKeepsItsStoredFiguresUntilCalculated)
{
    SetUpEmployee();
    AddPayment("2", "28", "812.35", "first note");
    gDocument->stored[0].grossPay = 812.346;
    gDocument->stored[0].federalTax = 812.346 * 0.12;
    AsIfSaved();
    const DocumentState before = CurrentDocumentState();
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "year"), "2026");
        EXPECT_EQ(TextOf(w, "mont"), "2");
        EXPECT_EQ(TextOf(w, "day "), "28");
        EXPECT_EQ(TextOf(w, "gros"), "812.35");
        EXPECT_EQ(TextOf(w, "fedx"), "97.48"); // 97.48152 as stored
        EXPECT_EQ(TextOf(w, "Note"), "first note");
        Click(w, "not!");
    }});
    ChooseMenuCommand(0);
    EXPECT_TRUE(CurrentDocumentState() == before) << "opened and cancelled, nothing changes";

    ScriptModalLoops({[](WindowRef w) {
        Type(w, "gros", "812.35"); // typed again as shown
        Type(w, "Note", "changed note");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(gDocument->stored[0].grossPay, 812.346) << "kept as stored";
    EXPECT_EQ(gDocument->stored[0].federalTax, 812.346 * 0.12);
    EXPECT_STREQ(gDocument->stored[0].note, "changed note");
    EXPECT_TRUE(gDocument->changedSinceSave);

    ScriptModalLoops({[](WindowRef w) {
        Click(w, "calc");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(gDocument->stored[0].grossPay, 812.35) << "recalculated from the shown text";
    EXPECT_EQ(gDocument->stored[0].federalTax, 97.48); // 812.35 x 12 % = 97.482

    // Confirmed again as it stands, it changes nothing.
    gDocument->changedSinceSave = false;
    ScriptModalLoops({PressButton("PayrollPayment", "ok  ")});
    ChooseMenuCommand(0);
    EXPECT_FALSE(gDocument->changedSinceSave);
}

TEST_F(PayrollDialogTest, OkCalculatesFromTheFieldsAsTheyStand)
{
    SetUpEmployee();
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "1");
        Type(w, "gros", "1000");
        Click(w, "calc");
        EXPECT_EQ(TextOf(w, "fedx"), "120.00");
        Type(w, "gros", "2000");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(gDocument->stored[0].grossPay, 2000);
    EXPECT_EQ(gDocument->stored[0].federalTax, 240);

    // A stored payment changed without Calculate: February 21, 1350 becomes February 20, 1300.
    AddPayment("2", "21", "1350");
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "gros", "1,300.00");
        Type(w, "day ", "20");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(1);
    EXPECT_EQ(gDocument->stored[1].grossPay, 1300);
    EXPECT_EQ(gDocument->stored[1].day, 20);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "3300.00");
    EXPECT_EQ(PayrollMenuContents().at(1).first, "February 20");
    EXPECT_TRUE(RecordedAlerts().empty()) << "no \"click Calculate first\" any more";
}

TEST_F(PayrollDialogTest, DeletingEntryTwoOfFiveRenumbersTheMenu)
{
    SetUpEmployee();
    for (int i = 1; i <= 5; i++)
        AddPayment(std::to_string(i), "10", std::to_string(100 * i));
    // Delete asks first, as the register's Delete key does; Cancel goes back to the payment.
    std::string asked;
    auto answer = [&asked](const char* button) { return AnswerDeleteQuestion(asked, button); };
    bool stillOpen = false;
    ScriptModalLoops({[&stillOpen](WindowRef w) {
                          Click(w, "clea");
                          stillOpen = RunningDialog("PayrollPayment") == w;
                          Click(w, "not!");
                      },
                      answer("not!")});
    ChooseMenuCommand(2);
    EXPECT_EQ(asked, "Delete the payment of March 10?");
    EXPECT_TRUE(stillOpen) << "Cancel closed the payment";
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 5) << "Cancel deleted it";

    ScriptModalLoops({PressButton("PayrollPayment", "clea"), answer("clea")});
    ChooseMenuCommand(2);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 4);
    const auto menu = PayrollMenuContents();
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"January 10", 0}, {"February 10", 1}, {"April 10", 2}, {"May 10", 3}};
    EXPECT_EQ(menu, expected);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "1200.00");
    EXPECT_EQ(gDocument->stored[4].grossPay, 500) << "the former last slot keeps its bytes";
}

TEST_F(PayrollDialogTest, OkOnEmptyFieldsDeleteOnANewPaymentAndAFullStoreChangeNothing)
{
    SetUpEmployee();
    AsIfSaved();
    const DocumentState before = CurrentDocumentState();

    // OK on the empty fields: the month is refused, the dialog stays open, nothing is marked.
    ScriptModalLoops({[](WindowRef w) {
        ExpectRefused(w, "ok  ", "mont", "Month must be a number from 1 to 12.");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_TRUE(CurrentDocumentState() == before);

    // A payment that was never stored has nothing to delete.
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "1");
        Type(w, "gros", "10");
        Click(w, "calc");
        EXPECT_FALSE(ControlOf(w, "clea")->isEnabled()) << "Delete is off for a new payment";
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_TRUE(CurrentDocumentState() == before);

    // The 51st payment through the dialog is stored after the 50 slots.
    for (int i = 0; i < MAX_PAYROLL_ENTRIES + 1; i++)
        AddPayment(std::to_string(1 + i / 28), std::to_string(i % 28 + 1), "1");
    ASSERT_EQ(PaymentCount(*gDocument), 51);
    EXPECT_EQ(StoredSlot(*gDocument, 50).month, 2);
    EXPECT_EQ(StoredSlot(*gDocument, 50).day, 23);

    // A full document refuses the payment with an alert and keeps the dialog and what was
    // typed in it, so that nothing goes without the user's word.
    while (CanAppendPayment(*gDocument))
        AppendPayrollEntry(*gDocument, StoredSlot(*gDocument, 0));
    AsIfSaved();
    const DocumentState full = CurrentDocumentState();
    std::string gross;
    ScriptModalLoops({[&gross](WindowRef w) {
        Type(w, "mont", "12");
        Type(w, "day ", "31");
        Type(w, "gros", "999");
        Click(w, "ok  ");
        gross = TextOf(w, "gros");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(RecordedAlerts().back(), "The payment cannot be stored");
    EXPECT_EQ(gross, "999") << "the dialog stayed open with what was typed";
    EXPECT_TRUE(CurrentDocumentState() == full) << "nothing stored, nothing marked";
}

// Only the Payroll menu's own items are live; a command naming another slot shows what the
// slot holds, never counts it and never loses a live entry.
TEST_F(PayrollDialogTest, ASlotThatIsNotLiveStaysOutOfTheCount)
{
    SetUpEmployee();
    AddPayment("1", "1", "6000");
    gDocument->stored[7].month = 3;
    gDocument->stored[7].day = 3;
    gDocument->stored[7].grossPay = 500;
    AsIfSaved();
    const DocumentState before = CurrentDocumentState();
    ScriptModalLoops({PressButton("PayrollPayment", "clea")});
    ChooseMenuCommand(7);
    EXPECT_TRUE(CurrentDocumentState() == before) << "Delete has no live entry to remove";

    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "gros"), "500.00");
        Type(w, "day ", "4"); // a new date: worked out again
        Type(w, "Note", "stale");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(7);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_STREQ(gDocument->stored[7].note, "stale");
    EXPECT_EQ(FormatAmount(gDocument->stored[7].ssEmployee), "31.00") << "4000 of the base left after January";
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "6000.00");
}

// Each row: one field typed wrong. Calculate and OK refuse it with its alert, focus and select
// it; nothing is calculated, shown or stored. Mended, the payment is stored.
TEST_F(PayrollDialogTest, ARefusedFieldIsFocusedAndNothingIsCalculatedOrStored)
{
    const struct { const char* month; const char* day; const char* gross; const char* signature; const char* alert; } cases[] = {
        {"Mar", "21", "1200", "mont", "Month must be a number from 1 to 12."},
        {"13", "21", "1200", "mont", "Month must be a number from 1 to 12."},
        {"0", "21", "1200", "mont", "Month must be a number from 1 to 12."},
        {"3", "45", "1200", "day ", "Day must be a number from 1 to 31 for March 2026."},
        {"3", "15th", "1200", "day ", "Day must be a number from 1 to 31 for March 2026."},
        {"3", "40000", "1200", "day ", "Day must be a number from 1 to 31 for March 2026."},
        {"2", "29", "1200", "day ", "Day must be a number from 1 to 28 for February 2026."},
        {"4", "31", "1200", "day ", "Day must be a number from 1 to 30 for April 2026."},
        {"3", "21", "1,200,00", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
        {"3", "21", "1e308", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
        {"3", "21", "inf", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
        {"3", "21", "", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
        {"3", "21", "812.346", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
        {"3", "21", "0x10", "gros", "Gross pay must be an amount such as 1200 or 1,200.00."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.day + " " + c.gross);
        ResetProgramState();
        SetUpEmployee();
        AddPayment("1", "2", "100");
        AsIfSaved();
        const DocumentState before = CurrentDocumentState();
        ScriptModalLoops({[&c, &before](WindowRef w) {
            Type(w, "mont", c.month);
            Type(w, "day ", c.day);
            Type(w, "gros", c.gross);
            const std::string shownNet = TextOf(w, "netp");
            ExpectRefused(w, "calc", c.signature, c.alert);
            EXPECT_EQ(TextOf(w, "netp"), shownNet) << "nothing calculated";
            ExpectRefused(w, "ok  ", c.signature, c.alert);
            EXPECT_TRUE(CurrentDocumentState() == before) << "nothing stored";
            Type(w, "mont", "3");
            Type(w, "day ", "21");
            Type(w, "gros", "$1,200.00");
            Click(w, "ok  ");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        ASSERT_EQ(gDocument->employee.numPayrollEntries, 2);
        EXPECT_EQ(gDocument->stored[1].grossPay, 1200) << "\"$1,200.00\" stores what \"1200\" stores";
        EXPECT_EQ(RecordedAlerts().size(), 2u);
    }
    ReportTypedInputs("payroll payment", std::size(cases),
                      "a month name, months 0 and 13, days past the month's end, 15th, 40000, February 29 of a "
                      "common year, misplaced commas, an exponent, inf, empty and three decimals in the gross pay, hex");
}

// An old file's odd entry opens and shows as it always did; only confirming it with the odd
// text in place is refused.
TEST_F(PayrollDialogTest, AnOldFilesOddEntryOpensAndIsRefusedOnlyWhenConfirmed)
{
    SetUpEmployee();
    AddPayment("1", "2", "100");
    PayrollEntryType& odd = gDocument->stored[0];
    odd.month = 0;
    odd.day = -25536;
    odd.grossPay = 1e308;
    ShowEmployeeInfoWindow();
    EXPECT_EQ(PayrollMenuContents().at(0).first, "?????" "-25536");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "10000000000000.00"); // held at the bound
    AsIfSaved();
    const DocumentState before = CurrentDocumentState();

    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "mont"), "0");
        EXPECT_EQ(TextOf(w, "day "), "-25536");
        EXPECT_EQ(TextOf(w, "gros"), "10000000000000.00") << "a huge gross pay shows held at the bound";
        Click(w, "not!");
    }});
    ChooseMenuCommand(0);
    ScriptModalLoops({[](WindowRef w) {
        ExpectRefused(w, "ok  ", "mont", "Month must be a number from 1 to 12.");
        Type(w, "mont", "5");
        ExpectRefused(w, "ok  ", "day ", "Day must be a number from 1 to 31 for May 2026.");
        Click(w, "not!");
    }});
    ChooseMenuCommand(0);
    EXPECT_TRUE(CurrentDocumentState() == before);
}

TEST_F(PayrollDialogTest, NewPaymentCarriesTheReservedBytesOfTheEntryLastOpened)
{
    SetUpEmployee();
    AddPayment("1", "1", "100");
    const uint8_t marker[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(gDocument->stored[0].reserved, marker, 8);
    ScriptModalLoops({PressButton("PayrollPayment", "not!")});
    ChooseMenuCommand(0);
    AddPayment("1", "2", "100");
    EXPECT_EQ(std::memcmp(gDocument->stored[1].reserved, marker, 8), 0);
}

TEST_F(PayrollDialogTest, AFigureWithoutItsControlIsLeftOutAndTheRestStillShow)
{
    SetUpEmployee();
    // Only the day's lookup is checked: a definition without "fedx" still works.
    const std::string folder = CopyOfDefinition("PayrollPayment.ui", ">fedx</string>", ">zzzz</string>");
    UseDefinition(folder);
    std::string net, total;
    ScriptModalLoops({[&](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "1");
        Type(w, "gros", "1000");
        Click(w, "calc");
        net = TextOf(w, "netp");
        total = TextOf(w, "net3");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_EQ(net, FormatAmount(gDocument->stored[0].netPay));
    EXPECT_EQ(total, FormatAmount(FiguresOf(gDocument->stored[0]).totalTax));
    EXPECT_TRUE(RecordedAlerts().empty());
    std::filesystem::remove_all(folder);
}

} // namespace

// After Calculate a screen reader hears the first result, as its field takes the focus, and Tab
// goes on through every result in reading order, then what is paid beside the pay, before the
// note.
TEST_F(PayrollDialogTest, CalculateFocusesTheFirstResultAndTabReadsTheRest)
{
    SetUpEmployee();
    std::vector<std::string> visited;
    ScriptModalLoops({[&](WindowRef w) {
        Type(w, "mont", "3");
        Type(w, "day ", "15");
        Type(w, "gros", "1000");
        Click(w, "calc");
        for (int i = 0; i < 14 && w->focusWidget(); i++) {
            visited.push_back(w->focusWidget()->property("signature").toString().toStdString());
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w->focusWidget(), &tab);
        }
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    const std::vector<std::string> expected = {"fedx", "ssee", "mcee", "nett", "netp",
                                               "sser", "mcer", "net2", "net3", "reim",
                                               "paid", "meth", "chk#", "Note"};
    EXPECT_EQ(visited, expected);
}

// A refused field keeps the focus: Calculate moves it only once there are results.
TEST_F(PayrollDialogTest, ARefusedCalculateLeavesTheFocusInTheRefusedField)
{
    SetUpEmployee();
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "13");
        Type(w, "day ", "15");
        Type(w, "gros", "1000");
        ExpectRefused(w, "calc", "mont", "Month must be a number from 1 to 12.");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
}

// The grey "not calculated" of the figures shows whole at the dialog's narrowest: its boxes of
// figures go one above the other before a field is made narrower than the words.
TEST_F(PayrollDialogTest, NotCalculatedShowsWholeWhenNarrow)
{
    SetUpEmployee();
    ScriptModalLoops({[](WindowRef w) {
        int checked = 0;
        for (const int width : {1, 640, 1900}) {
            SCOPED_TRACE(width);
            w->resize(width, 700);
            w->layout()->activate();
            QApplication::processEvents();
            for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
                if (field->placeholderText().isEmpty() || !field->isVisibleTo(w))
                    continue;
                SCOPED_TRACE(field->objectName().toStdString());
                EXPECT_TRUE(field->text().isEmpty());
                // A line edit keeps 2 pixels on each side of its text.
                EXPECT_GE(field->contentsRect().width() - field->textMargins().left() - field->textMargins().right(),
                          field->fontMetrics().horizontalAdvance(field->placeholderText()) + 2 * 2)
                    << "the placeholder is cut";
                checked++;
            }
        }
        EXPECT_GE(checked, 3 * 10);
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
}
