// The payment dialog's pay period, hours and overtime, reimbursement, method and check number,
// driven through its real window and checked against figures worked by hand.
#include <QComboBox>
#include <QTableView>

#include <string>
#include <vector>

#include "payroll/calculation.h"
#include "payroll/document.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

class PaymentDetailsDialogTest : public GuiTest {
protected:
    // An employee of 2026 paid every Friday for the workweek Saturday to Friday.
    void SetUpEmployee(PayBasis basis, bool livesIn = false)
    {
        gDocument->changedSinceSave = false; // each case starts a new employee without a question
        ScriptModalLoops({FillEmployee({})});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        EmployeeDetails& details = gDocument->extension.employee;
        details.basis = basis;
        details.frequency = PayFrequency::Weekly;
        details.livesIn = livesIn;
        details.workweekStart = Weekday::saturday;
    }
};

struct Typed {
    std::string first, last, hours, rate, gross, reimbursement;
};

void TypeDetails(WindowRef w, const Typed& t)
{
    Type(w, "mont", "1");
    Type(w, "day ", "9");
    Type(w, "pfir", t.first);
    Type(w, "plst", t.last);
    Type(w, "hour", t.hours);
    Type(w, "rate", t.rate);
    Type(w, "gros", t.gross);
    Type(w, "reim", t.reimbursement);
}

double NetPayOf(double gross)
{
    PayrollEntryType e = {};
    CalculatePayroll(e, 9, 1, gross, gDocument->employee, 10000, 0);
    DeriveFigures(e);
    return e.netPay;
}

// 40 x 20.00 + 5 x 30.00 = 950.00 for a Friday's week of 45 hours; the reimbursement is paid
// beside the net pay and stays out of every stored figure; everything comes back when the
// payment is opened again, and OK on it unchanged keeps the details as they were.
TEST_F(PaymentDetailsDialogTest, HoursWorkOutTheGrossWithOvertimeAndTheDetailsAreStored)
{
    SetUpEmployee(PayBasis::hourly);
    std::vector<std::string> shown;
    ScriptModalLoops({[&](WindowRef w) {
        TypeDetails(w, {"2026-01-03", "1/9/2026", "45", "20", "", "25.50"});
        qobject_cast<QComboBox*>(ControlOf(w, "meth"))->setCurrentText("Check");
        Type(w, "chk#", "1043");
        Click(w, "calc");
        for (const char* field : {"rghr", "rgpy", "othr", "otpy", "gros", "netp", "paid"})
            shown.push_back(TextOf(w, field));
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
    const double net = NetPayOf(950);
    char paid[32];
    std::snprintf(paid, sizeof paid, "%.2f", net + 25.50);
    char netText[32];
    std::snprintf(netText, sizeof netText, "%.2f", net);
    EXPECT_EQ(shown, (std::vector<std::string>{"40.00", "800.00", "5.00", "150.00", "950.00", netText, paid}));
    EXPECT_EQ(gDocument->stored[0].grossPay, 950);
    EXPECT_EQ(gDocument->stored[0].netPay, net) << "the reimbursement is not in the stored net pay";

    PaymentDetails expected;
    expected.period = PayPeriod{{2026, 1, 3}, {2026, 1, 9}};
    expected.hoursWorked = 4500;
    expected.hourlyRate = 2000;
    expected.overtimeHours = 500;
    expected.overtimePay = 15000;
    expected.reimbursement = 2550;
    expected.method = PaymentMethod::check;
    expected.checkNumber = "1043";
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 0), expected);
    // The register shows the period in its own column, before the note.
    auto* table = qobject_cast<QTableView*>(ControlOf(gUi.registerWindow, "regi"));
    ASSERT_NE(table, nullptr);
    const int column = table->model()->columnCount() - 2;
    EXPECT_EQ(HeaderText(table, column), "Pay period");
    EXPECT_EQ(CellText(table, 0, column), "2026-01-03 to 2026-01-09");

    std::vector<std::string> reopened;
    ScriptModalLoops({[&](WindowRef w) {
        for (const char* field : {"pfir", "plst", "hour", "rate", "othr", "otpy", "reim", "chk#", "paid"})
            reopened.push_back(TextOf(w, field));
        reopened.push_back(qobject_cast<QComboBox*>(ControlOf(w, "meth"))->currentText().toStdString());
        Type(w, "Note", "week 1");
        Click(w, "ok  ");
    }});
    gUi.editingPayrollEntryNum = 0;
    ChooseMenuCommand(0);
    EXPECT_EQ(reopened, (std::vector<std::string>{"2026-01-03", "2026-01-09", "45.00", "20.00", "5.00", "150.00",
                                                  "25.50", "1043", paid, "Check"}));
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 0), expected);
    EXPECT_EQ(gDocument->stored[0].grossPay, 950);

    // Like the last: its hours and rate come over, and their split is shown once worked out,
    // not before.
    std::vector<std::string> next;
    ScriptModalLoops({[&](WindowRef w) {
        next = {TextOf(w, "pfir"), TextOf(w, "hour"), TextOf(w, "othr")};
        Click(w, "calc");
        next.push_back(TextOf(w, "othr"));
        next.push_back(TextOf(w, "gros"));
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("nwlk"));
    EXPECT_EQ(next, (std::vector<std::string>{"2026-01-10", "45.00", "", "5.00", "950.00"}));
}

// What the hours come to, or why they are refused, by the employee and the period.
TEST_F(PaymentDetailsDialogTest, HoursByWorkweekLiveInAndSalaried)
{
    struct Case {
        const char* what;
        PayBasis basis;
        bool livesIn;
        Typed typed;
        std::string gross, overtimeHours; // as shown after Calculate; empty when refused
        std::string refusedField, alert;
    };
    const std::string askTwoWeeks = "The pay period holds 2 workweeks (each starting on Saturday): type the hours of "
                                    "each, separated by commas, as in 45, 38.5.";
    const Case cases[] = {
        {"live-in, 50 hours: no overtime", PayBasis::hourly, true, {"2026-01-03", "2026-01-09", "50", "20", "", ""},
         "1000.00", "0.00", "", ""},
        // Each workweek stands alone: 45 and 35 are 5 hours of overtime, although 80 in all.
        {"two workweeks", PayBasis::hourly, false, {"2026-01-03", "2026-01-16", "45, 35", "20", "", ""},
         "1650.00", "5.00", "", ""},
        {"two workweeks as one number", PayBasis::hourly, false, {"2026-01-03", "2026-01-16", "80", "20", "", ""},
         "", "", "hour", askTwoWeeks},
        {"no period: each number a week", PayBasis::hourly, false, {"", "", "41+42", "10", "", ""}, "845.00", "3.00", "",
         ""},
        {"hours without a rate", PayBasis::hourly, false, {"", "", "40", "", "", ""}, "", "", "rate",
         "The hourly rate must be an amount, as 20.00."},
        {"more hours than a week has", PayBasis::hourly, false, {"", "", "169", "20", "", ""}, "", "", "hour",
         "The hours worked must be the hours of each workweek, 0 to 168, separated by commas, as in 45, 38.5."},
        {"a period ending before it starts", PayBasis::hourly, false, {"2026-01-09", "2026-01-03", "40", "20", "", ""},
         "", "", "plst", "The pay period's last day comes before its first day."},
        {"half a period", PayBasis::hourly, false, {"2026-01-03", "", "40", "20", "", ""}, "", "", "plst",
         "The pay period's last day must be a date, as 2026-01-09 or 1/9/2026."},
        {"a day that is none", PayBasis::hourly, false, {"2026-02-30", "2026-03-06", "40", "20", "", ""}, "", "",
         "pfir", "The pay period's first day must be a date, as 2026-01-03 or 1/3/2026."},
        {"a negative reimbursement", PayBasis::salaried, false, {"", "", "", "", "700", "-5"}, "", "", "reim",
         "The reimbursement must be an amount, as 35.50."},
        // Salaried, the hours are not asked and the gross is as typed.
        {"salaried", PayBasis::salaried, false, {"", "", "45", "20", "700", ""}, "700", "", "", ""},
        {"hourly without hours types the gross", PayBasis::hourly, false, {"", "", "", "", "312.40", ""}, "312.40", "",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUpEmployee(c.basis, c.livesIn);
        std::string gross, overtime;
        bool hoursEnabled = true;
        ScriptModalLoops({[&](WindowRef w) {
            hoursEnabled = ControlOf(w, "hour")->isEnabled();
            TypeDetails(w, c.typed);
            if (!c.refusedField.empty()) {
                ExpectRefused(w, "calc", c.refusedField.c_str(), c.alert);
            } else {
                Click(w, "calc");
                gross = TextOf(w, "gros");
                overtime = TextOf(w, "othr");
            }
            Click(w, "ok  ");
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        EXPECT_EQ(hoursEnabled, c.basis == PayBasis::hourly);
        if (!c.refusedField.empty()) {
            EXPECT_EQ(gDocument->employee.numPayrollEntries, 0) << "nothing stored";
            continue;
        }
        EXPECT_EQ(gross, c.gross);
        EXPECT_EQ(overtime, c.overtimeHours);
        ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
        EXPECT_EQ(PaymentDetailsOf(*gDocument, 0).hoursWorked.has_value(), !c.overtimeHours.empty());
    }
}

// A caregiver paid each day for the day, the workweek from Sunday: the dialog counts the hours
// that the week's earlier payments paid first, and says so. New Payment Like the Last carries
// the day's 9 hours on; Monday to Thursday are regular, Friday is 4 regular and 5 overtime,
// Saturday 9 overtime, and Sunday starts a new week.
TEST_F(PaymentDetailsDialogTest, DailyPaymentsOfOneWorkweekCountTheHoursBeforeFirst)
{
    SetUpEmployee(PayBasis::hourly);
    gDocument->extension.employee.frequency = PayFrequency::Daily;
    gDocument->extension.employee.workweekStart = Weekday::sunday;
    struct Shown {
        std::string date, regular, overtime, gross, note, overtimeDescription;
    };
    std::vector<Shown> shown;
    const auto calculateAndStore = [&shown](WindowRef w) {
        Click(w, "calc");
        shown.push_back({TextOf(w, "mont") + "/" + TextOf(w, "day "), TextOf(w, "rghr"), TextOf(w, "othr"),
                         TextOf(w, "gros"), TextOf(w, "hbef"),
                         ControlOf(w, "othr")->accessibleDescription().toStdString()});
        Click(w, "ok  ");
    };
    ScriptModalLoops({[&](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "5");
        Type(w, "pfir", "2026-01-05");
        Type(w, "plst", "2026-01-05");
        Type(w, "hour", "9");
        Type(w, "rate", "20");
        calculateAndStore(w);
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    for (int i = 0; i < 6; i++) {
        ScriptModalLoops({calculateAndStore});
        ChooseMenuCommand(FOUR_CHAR_CODE("nwlk"));
    }
    EXPECT_TRUE(RecordedAlerts().empty());
    ASSERT_EQ(shown.size(), 7u);
    const std::vector<std::vector<std::string>> expected = {
        {"1/5", "9.00", "0.00", "180.00"},  {"1/6", "9.00", "0.00", "180.00"}, {"1/7", "9.00", "0.00", "180.00"},
        {"1/8", "9.00", "0.00", "180.00"},  {"1/9", "4.00", "5.00", "230.00"}, {"1/10", "0.00", "9.00", "270.00"},
        {"1/11", "9.00", "0.00", "180.00"}, // Sunday: a new workweek
    };
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(shown[i].date, expected[i][0]);
        EXPECT_EQ(shown[i].regular, expected[i][1]);
        EXPECT_EQ(shown[i].overtime, expected[i][2]);
        EXPECT_EQ(shown[i].gross, expected[i][3]);
        EXPECT_EQ(PaymentDetailsOf(*gDocument, static_cast<int>(i)).overtimeHours,
                  std::stoi(expected[i][2]) * 100) << "stored as shown";
    }
    EXPECT_EQ(shown[0].note, "") << "nothing was paid before in the week";
    EXPECT_EQ(shown[4].note, "36.00 hours paid earlier in this workweek count first.");
    EXPECT_EQ(shown[4].overtimeDescription, shown[4].note) << "read with the overtime hours";
    EXPECT_EQ(shown[5].note, "45.00 hours paid earlier in this workweek count first.");
    EXPECT_EQ(shown[6].note, "");
}

} // namespace
