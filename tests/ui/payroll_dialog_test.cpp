// The payroll payment dialog, driven through its real window.
#include <cmath>
#include <cstring>
#include <filesystem>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/totals.h"
#include "ui/dialog_scripts.h"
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
    CalculatePayroll(e, 0, 0, gross, employee, remaining);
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
        ASSERT_EQ(gEmployee.numPayrollEntries, i + 1);
        const PayrollEntryType expected = Expected(gross, remaining, gEmployee);
        const PayrollEntryType& stored = gPayrollEntries[i];
        EXPECT_EQ(stored.ssEmployee, expected.ssEmployee) << "payment " << i;
        EXPECT_EQ(stored.netPay, expected.netPay) << "payment " << i;
        totalSs += stored.ssEmployer + stored.ssEmployee;
        totalNet += stored.netPay;
        remaining = std::max(0.0, remaining - gross);
    }
    // The fifth payment is taxed only on the 800 left of the base; the sixth has none.
    EXPECT_EQ(gPayrollEntries[4].ssEmployee, 49.60);
    EXPECT_EQ(gPayrollEntries[5].ssEmployee, 0);
    EXPECT_EQ(gPayrollEntries[5].ssEmployer, 0);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy"), "13800.00");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "ssbl"), "0.00");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "toss"), FormatAmount(totalSs));
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "toss"), "1240.00");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "netp"), FormatAmount(totalNet));
    const auto menu = PayrollMenuContents();
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[0].first, "January 1");
    EXPECT_EQ(menu[5].first, "March 15");
    EXPECT_EQ(menu[5].second, 5u);
}

TEST_F(PayrollDialogTest, RecalculatingAStoredEntryCountsItsOwnGrossAgainstTheBase)
{
    SetUpEmployee();
    AddPayment("1", "1", "6000");
    AddPayment("1", "15", "3000");
    ASSERT_EQ(gRemainingSocialSecurityBaseLimit, 1000);
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "gros"), "3000.00");
        Click(w, "calc");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(1);
    EXPECT_EQ(gPayrollEntries[1].ssEmployee, 62.00) << "its own 3000 already counted";
    EXPECT_EQ(gEmployee.numPayrollEntries, 2);
}

TEST_F(PayrollDialogTest, ReopenedEntryShowsItsFiguresAndKeepsThemWithoutRecalculating)
{
    SetUpEmployee();
    AddPayment("2", "28", "812.346", "first note");
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "year"), "2026");
        EXPECT_EQ(TextOf(w, "mont"), "2");
        EXPECT_EQ(TextOf(w, "day "), "28");
        EXPECT_EQ(TextOf(w, "gros"), "812.35");
        EXPECT_EQ(TextOf(w, "Note"), "first note");
        EXPECT_EQ(TextOf(w, "netp"), FormatAmount(gPayrollEntries[0].netPay));
        Type(w, "Note", "changed note");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(gPayrollEntries[0].grossPay, 812.346) << "not recalculated, so not read back";
    EXPECT_STREQ(gPayrollEntries[0].note, "changed note");

    ScriptModalLoops({[](WindowRef w) {
        Click(w, "calc");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(gPayrollEntries[0].grossPay, 812.35) << "recalculated from the shown text";
}

TEST_F(PayrollDialogTest, OkStoresTheFiguresOfTheLastCalculate)
{
    SetUpEmployee();
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "1");
        Type(w, "gros", "1000");
        Click(w, "calc");
        Type(w, "gros", "2000");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(gPayrollEntries[0].grossPay, 1000);
}

TEST_F(PayrollDialogTest, DeletingEntryTwoOfFiveRenumbersTheMenu)
{
    SetUpEmployee();
    for (int i = 1; i <= 5; i++)
        AddPayment(std::to_string(i), "10", std::to_string(100 * i));
    ScriptModalLoops({PressButton("PayrollPayment", "clea")});
    ChooseMenuCommand(2);
    EXPECT_EQ(gEmployee.numPayrollEntries, 4);
    const auto menu = PayrollMenuContents();
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"January 10", 0}, {"February 10", 1}, {"April 10", 2}, {"May 10", 3}};
    EXPECT_EQ(menu, expected);
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy"), "1200.00");
    EXPECT_EQ(gPayrollEntries[4].grossPay, 500) << "the former last slot keeps its bytes";
}

TEST_F(PayrollDialogTest, WrongOrderAndFullStore)
{
    SetUpEmployee();
    gChangedSinceSave = false;

    // OK before Calculate: the alert, the dialog stays open, the document counts as changed.
    ScriptModalLoops({[](WindowRef w) {
        Click(w, "ok  ");
        EXPECT_TRUE(w->isVisible());
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"You need to click Calculate first!"});
    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_TRUE(gChangedSinceSave);

    // Delete on a new payment stores nothing.
    gChangedSinceSave = false;
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "gros", "10");
        Click(w, "calc");
        Click(w, "clea");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_TRUE(gChangedSinceSave);

    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        AddPayment("1", std::to_string(i + 1), "1");
    ASSERT_EQ(gEmployee.numPayrollEntries, 50);
    PayrollEntryType before[MAX_PAYROLL_ENTRIES];
    std::memcpy(before, gPayrollEntries, sizeof before);
    AddPayment("12", "31", "999");
    EXPECT_EQ(RecordedAlerts().back(), "gNumPayrollEntries >= MAX_PAYROLL_ENTRIES - cannot save this payroll");
    EXPECT_EQ(gEmployee.numPayrollEntries, 50);
    EXPECT_EQ(std::memcmp(before, gPayrollEntries, sizeof before), 0);
    EXPECT_EQ(PayrollMenuContents().size(), 50u);
}

TEST_F(PayrollDialogTest, AbandonedNewEmployeeKeepsTheOldRemainingBaseAndItsStaleMenu)
{
    SetUpEmployee();
    AddPayment("1", "1", "6000");
    AddPayment("2", "1", "6000"); // base used up
    ASSERT_EQ(gRemainingSocialSecurityBaseLimit, 0);
    ScriptModalLoops({PressButton("VerifySave", "not!"), PressButton("NewEmployee", "not!")});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ASSERT_EQ(gEmployee.numPayrollEntries, 0);
    ASSERT_EQ(PayrollMenuContents().size(), 2u);

    // The menu still lists slot 1, which is no longer live. Delete there removes nothing:
    // the count never drops below zero.
    ScriptModalLoops({PressButton("PayrollPayment", "clea")});
    ChooseMenuCommand(1);
    EXPECT_EQ(gEmployee.numPayrollEntries, 0);
    EXPECT_EQ(gPayrollEntries[1].grossPay, 6000);

    AddPayment("3", "1", "1000");
    EXPECT_EQ(gPayrollEntries[0].ssEmployee, 0) << "the last refresh's base still applies";
    EXPECT_EQ(gEmployee.numPayrollEntries, 1);
    EXPECT_EQ(gRemainingSocialSecurityBaseLimit, 9000) << "the refresh after storing recomputes it";

    // OK on a slot that is not live writes the slot and leaves the count alone.
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "Note", "stale");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(1);
    EXPECT_EQ(gEmployee.numPayrollEntries, 1);
    EXPECT_STREQ(gPayrollEntries[1].note, "stale");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy"), "1000.00");
}

TEST_F(PayrollDialogTest, BadTypedInputIsStoredAsReadAndShownWhole)
{
    SetUpEmployee();
    AddPayment("abc", "40000", "1e308", std::string(600, 'x'));
    ASSERT_EQ(gEmployee.numPayrollEntries, 1);
    const PayrollEntryType& e = gPayrollEntries[0];
    EXPECT_EQ(e.month, 0);
    EXPECT_EQ(e.day, -25536);
    EXPECT_EQ(e.grossPay, 1e308);
    EXPECT_EQ(std::strlen(e.note), 511u);
    EXPECT_EQ(PayrollMenuContents().at(0).first, "?????" "-25536");
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy").size(), 312u);

    AddPayment("12", "1", "inf", std::string(510, 'n') + "\xE2\x82\xAC"); // a 3-byte character at 510
    const PayrollEntryType& f = gPayrollEntries[1];
    EXPECT_TRUE(std::isinf(f.grossPay));
    EXPECT_EQ(std::strlen(f.note), 510u) << "cut before the character, not inside it";
    EXPECT_EQ(TextOf(gEmployeeInfoWindow, "topy"), "inf");

    AddPayment(" 7", "15th", "", "café ☕");
    EXPECT_EQ(gPayrollEntries[2].month, 7);
    EXPECT_EQ(gPayrollEntries[2].day, 15);
    EXPECT_EQ(gPayrollEntries[2].grossPay, 0);
    EXPECT_STREQ(gPayrollEntries[2].note, "café ☕");

    // Reopened, a huge gross pay shows in full.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "gros").size(), 312u);
        EXPECT_EQ(TextOf(w, "Note").size(), 511u);
        Click(w, "not!");
    }});
    ChooseMenuCommand(0);
    ReportTypedInputs("payroll payment", 12,
                      "letters, 40000 as a day, 1e308, inf and empty gross pay, a 600-byte note, a character "
                      "across the 511-byte limit, leading blanks, 15th, non-ASCII notes, over three payments");
}

TEST_F(PayrollDialogTest, NewPaymentCarriesTheReservedBytesOfTheEntryLastOpened)
{
    SetUpEmployee();
    AddPayment("1", "1", "100");
    const uint8_t marker[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(gPayrollEntries[0].reserved, marker, 8);
    ScriptModalLoops({PressButton("PayrollPayment", "not!")});
    ChooseMenuCommand(0);
    AddPayment("1", "2", "100");
    EXPECT_EQ(std::memcmp(gPayrollEntries[1].reserved, marker, 8), 0);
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
    ASSERT_EQ(gEmployee.numPayrollEntries, 1);
    EXPECT_EQ(net, FormatAmount(gPayrollEntries[0].netPay));
    EXPECT_EQ(total, FormatAmount(FiguresOf(gPayrollEntries[0]).totalTax));
    EXPECT_TRUE(RecordedAlerts().empty());
    std::filesystem::remove_all(folder);
}

} // namespace
