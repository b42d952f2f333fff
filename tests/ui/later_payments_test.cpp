// Later payments kept true through the real windows: the question after a change, its two
// answers, Recalculate the Year on an old file, and a stored payment that keeps its figures.
#include <QPushButton>

#include <cstring>

#include "payroll/calculation.h"
#include "payroll/document.h"
#include "payroll/conversions.h"
#include "payroll/history.h"
#include "payroll/totals.h"
#include "ui/dialog_scripts.h"

namespace {

// 2025: the wage base is 176,100.00 (SSA, "Contribution and benefit base", 2025).
EmployeeFields Setup2025(const std::string& fed = "10")
{
    EmployeeFields f;
    f.year = "2025";
    // The rate is text in percent, as typed into the setup: "10" withholds 10,000.00 from a gross
    // of 100,000.00, and "12" is stored as 0.12. Fields not set here keep the defaults of
    // EmployeeFields.
    f.fed = fed;
    f.wageBase = "176100";
    return f;
}

// What the script from Answer saw of the question. `asked` stays false when the window did not
// come up, so a test asserts it before it trusts the texts.
struct Question {
    bool asked = false;
    std::string title, heading, list, explanation;
    bool recalculateIsDefault = false;
};

// Reads the question, then answers it with `button`.
std::function<void(WindowRef)> Answer(Question& q, const char* button)
{
    // The lambda holds `q` by reference and runs later, inside the modal loop, so the Question
    // must outlive the ChooseMenuCommand call that opens the window. `button` is kept as a bare
    // pointer; the callers pass string literals.
    return [&q, button](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "RecalculatePayments");
        q.asked = true;
        q.title = w->windowTitle().toStdString();
        q.heading = TextOf(w, "ques");
        q.list = TextOf(w, "list");
        q.explanation = TextOf(w, "info");
        // The button is found by its "command" property, not by its label. Were there no such
        // button, recalculateIsDefault would stay false and the tests that expect true would fail.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->property("command").toString() == QStringLiteral("rcal"))
                q.recalculateIsDefault = b->isDefault();
        // The click comes last because it answers the question: the texts and the default button
        // have to be read while the window still stands as it was shown.
        Click(w, button);
    };
}

// Edits the gross of a payment window that is already filled and presses OK without Calculate, so
// the payment's own figures are worked out again because the gross changed.
std::function<void(WindowRef)> TypeGross(const std::string& gross)
{
    return [gross](WindowRef w) {
        Type(w, "gros", gross);
        Click(w, "ok  ");
    };
}

// The tests work on the global gDocument through menu commands. The scripts for the windows a
// command will open are queued first, in the order the windows appear, because the command runs
// those windows before it returns.
class LaterPaymentsTest : public GuiTest {
protected:
    void SetUpEmployee(EmployeeFields fields = Setup2025())
    {
        ScriptModalLoops({FillEmployee(fields)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    }
    void AddPayment(const std::string& month, const std::string& day, const std::string& gross)
    {
        // One script is queued, for the payment window alone. This suits a payment that changes no
        // later one; a payment that does needs an Answer script after it, as the tests with a
        // Question queue.
        ScriptModalLoops({Payment(month, day, gross)});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    }
    // Two payments of 100,000.00: the second is taxed on the 76,100.00 of the base left.
    void PayTwiceAHundredThousand()
    {
        SetUpEmployee();
        AddPayment("1", "15", "100000");
        AddPayment("2", "15", "100000");
        ASSERT_EQ(FormatAmount(gDocument->stored[1].ssEmployee), "4718.20");
        // Clears the unsaved state left by the setup and the two payments, so that a later check
        // of changedSinceSave speaks of the test's own edit.
        AsIfSaved();
    }
    Cents YearsSocialSecurity() const
    {
        // Adds up the employee's share over the slots in use. For the two payments of 100,000.00
        // that is 6,200.00 + 4,718.20 = 10,918.20, already the most the 2025 base allows.
        return SumPayments(StoredSlots(*gDocument), LiveSlots(gDocument->employee)).ssEmployee;
    }
};

TEST_F(LaterPaymentsTest, RaisingTheFirstAsksAndRecalculatesTheSecondToTheYearsMaximum)
{
    PayTwiceAHundredThousand();
    Question q;
    // Two windows follow each other: the payment's, where the gross becomes 120,000.00, then the
    // question that the change raises about February.
    ScriptModalLoops({TypeGross("120000"), Answer(q, "rcal")});
    // A payment is opened by its index instead of a four-character command; 0 is the January
    // payment, stored[0].
    ChooseMenuCommand(0);
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.heading, "1 later payment changes:");
    // January now uses 120,000.00 of the base, leaving 56,100.00, and 6.2 % of that is 3,478.20.
    // Medicare gains 0.9 % of the 20,000.00 by which the year's 220,000.00 passes 200,000.00:
    // 1,450.00 + 180.00. The employer pays no such extra, so its Medicare is not listed. Net pay
    // is 100,000.00 - 10,000.00 - 3,478.20 - 1,630.00 = 84,891.80.
    EXPECT_EQ(q.list, "February 15: social security 4718.20 \u2192 3478.20, Medicare 1450.00 \u2192 1630.00, "
                      "employer's social security 4718.20 \u2192 3478.20, net pay 83831.80 \u2192 84891.80");
    EXPECT_NE(q.explanation.find("Federal withholding stays as paid"), std::string::npos) << q.explanation;
    EXPECT_TRUE(q.recalculateIsDefault);

    const PayrollEntryType& second = gDocument->stored[1];
    EXPECT_EQ(FormatAmount(second.ssEmployee), "3478.20");
    EXPECT_EQ(FormatAmount(second.federalTax), "10000.00");
    // Amounts of type Cents are whole cents, and the digit separator stands where the decimal
    // point would: 10918'20 is 10,918.20, here 7,440.00 + 3,478.20. Without the recalculation it
    // would be 7,440.00 + 4,718.20 = 12,158.20.
    EXPECT_EQ(YearsSocialSecurity(), 10918'20) << "6.2 % of the 176,100.00 base, not 12,158.20";
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "toss"), "21836.40") << "the summary shows both shares";
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_EQ(gDocument->stored[1].month, 2);
    EXPECT_EQ(gDocument->stored[1].day, 15);

    // The recalculation is one step of its own: Undo takes it back and leaves the edit.
    EXPECT_EQ(UndoName(*gDocument), "Recalculate Payments");
    // The edit and the recalculation are two entries in the history. This takes back the newer
    // one, so February returns to 4,718.20 while January keeps its 120,000.00.
    ASSERT_TRUE(UndoEdit(*gDocument));
    EXPECT_EQ(FormatAmount(gDocument->stored[1].ssEmployee), "4718.20");
    EXPECT_EQ(FormatAmount(gDocument->stored[0].grossPay), "120000.00");
}

TEST_F(LaterPaymentsTest, KeepAsPaidLeavesTheLaterPaymentAsStored)
{
    PayTwiceAHundredThousand();
    // A copy, not a reference: it has to hold the bytes from before the edit for the comparison
    // below.
    const PayrollEntryType second = gDocument->stored[1];
    Question q;
    ScriptModalLoops({TypeGross("120000"), Answer(q, "keep")});
    ChooseMenuCommand(0);
    ASSERT_TRUE(q.asked);
    // Comparing the whole record also catches a changed date, note or employer's share, which a
    // check of single amounts would miss.
    EXPECT_EQ(std::memcmp(&gDocument->stored[1], &second, sizeof second), 0);
    EXPECT_EQ(FormatAmount(gDocument->stored[0].grossPay), "120000.00") << "the edit itself is stored";
    // 7,440.00 + 4,718.20: keeping February as paid leaves the year 1,240.00 above the 10,918.20
    // maximum, and the program accepts that answer.
    EXPECT_EQ(YearsSocialSecurity(), 12158'20);
}

// A caregiver paid each day for 9 hours at 20.00, the workweek from Sunday (January 4, 2026),
// federal withholding 10 %. Monday to Wednesday and Friday are 36 hours: no overtime. Thursday
// entered late makes Friday the week's 37th to 45th hours: the question pays Friday again, 4
// regular and 5 overtime hours, 80.00 + 150.00, one Undo step. Deleting Monday takes it back to 36 hours, and
// Keep As Paid leaves it as it is.
TEST_F(LaterPaymentsTest, AnEarlierDayOfTheWorkweekPaysTheLaterOnesOvertime)
{
    EmployeeFields fields;
    fields.year = "2026";
    fields.fed = "10";
    fields.wageBase = "184500";
    SetUpEmployee(fields);
    EmployeeDetails& employee = gDocument->extension.employee;
    // The pay basis and the workweek are set straight in the document, not typed in the setup.
    // This must come before the first payment, whose window is then filled with hours and a rate.
    employee.basis = PayBasis::hourly;
    employee.workweekStart = Weekday::sunday;
    // Makes the script for one day's payment. The date is built by putting a 0 before `d`, so it
    // works for one-digit days. First and last day are the same, which places all 9 hours in one
    // workweek.
    const auto day = [](const std::string& d) {
        return [d](WindowRef w) {
            Type(w, "mont", "1");
            Type(w, "day ", d);
            Type(w, "pfir", "2026-01-0" + d);
            Type(w, "plst", "2026-01-0" + d);
            Type(w, "hour", "9");
            Type(w, "rate", "20");
            Click(w, "ok  ");
        };
    };
    // The 8th, Thursday, is left out for now. The payments take slots 0 to 3 in this order, so
    // Friday is slot 3.
    for (const char* d : {"5", "6", "7", "9"}) {
        ScriptModalLoops({day(d)});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    }
    ASSERT_EQ(PaymentCount(*gDocument), 4);
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 3).overtimeHours, 0);
    EXPECT_EQ(FormatAmount(gDocument->stored[3].grossPay), "180.00");

    Question q;
    // Thursday is entered after Friday and takes slot 4, yet counts by its date: it has 27 hours
    // before it and ends at 36. Friday then starts at 36, so 4 hours reach 40 and 5 are paid at
    // 30.00.
    ScriptModalLoops({day("8"), Answer(q, "rcal")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.heading, "1 later payment changes:");
    // rfind with position 0 can match just at the start, so this tests how the list begins and
    // leaves the rest of the line open.
    EXPECT_EQ(q.list.rfind("January 9: overtime hours 0.00 → 5.00, gross pay 180.00 → 230.00, federal "
                           "withholding 18.00 → 23.00, social security 11.16 → 14.26",
                           0),
              0u)
        << q.list;
    EXPECT_NE(q.explanation.find("paid again for its hours"), std::string::npos) << q.explanation;
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 4).overtimeHours, 0) << "Thursday has 27 hours before it";
    const PaymentDetails& friday = PaymentDetailsOf(*gDocument, 3);
    // Hours are kept in hundredths: 500 is 5.00 hours and 900 is 9.00.
    EXPECT_EQ(friday.overtimeHours, 500);
    EXPECT_EQ(friday.overtimePay, 150'00);
    EXPECT_EQ(friday.hoursWorked, 900) << "the hours stay";
    EXPECT_EQ(FormatAmount(gDocument->stored[3].grossPay), "230.00");
    EXPECT_EQ(FormatAmount(gDocument->stored[3].federalTax), "23.00");
    // Medicare on 230.00 is 3.335, half a cent between two amounts. The net pay is therefore
    // compared with the stored shares and holds whichever way that was rounded.
    EXPECT_EQ(CentsFromAmount(gDocument->stored[3].netPay),
              230'00 - 23'00 - CentsFromAmount(gDocument->stored[3].ssEmployee) -
                  CentsFromAmount(gDocument->stored[3].medicareEmployee));
    // One Undo takes Friday back to what it was paid, its hours' split too; Redo pays it again.
    ChooseMenuCommand(FOUR_CHAR_CODE("undo"));
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 3).overtimeHours, 0);
    EXPECT_EQ(FormatAmount(gDocument->stored[3].grossPay), "180.00");
    EXPECT_EQ(PaymentCount(*gDocument), 5) << "Thursday stays";
    // The redo is also needed for what follows: the deletion below has to start from Friday with
    // its 5 overtime hours.
    ChooseMenuCommand(FOUR_CHAR_CODE("redo"));
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 3).overtimeHours, 500);

    Question deleted;
    // Three windows in turn: Delete in Monday's payment, its confirmation, then the question.
    // Without Monday, Friday has 27 hours before it and ends at 36, so its overtime would go.
    ScriptModalLoops({PressButton("PayrollPayment", "clea"), PressButton("DeletePayment", "clea"),
                      Answer(deleted, "keep")});
    ChooseMenuCommand(0);
    ASSERT_TRUE(deleted.asked);
    ASSERT_EQ(PaymentCount(*gDocument), 4);
    EXPECT_EQ(deleted.list.rfind("January 9: overtime hours 5.00 → 0.00, gross pay 230.00 → 180.00", 0), 0u)
        << deleted.list;
    // Deleting slot 0 moves the others down by one, so Friday is now slot 2. Its details have to
    // move along with its figures.
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 2).overtimeHours, 500) << "kept as paid";
    EXPECT_EQ(FormatAmount(gDocument->stored[2].grossPay), "230.00");
}

TEST_F(LaterPaymentsTest, DeletingTheFirstGivesTheSecondTheWholeBase)
{
    PayTwiceAHundredThousand();
    Question q;
    ScriptModalLoops({PressButton("PayrollPayment", "clea"), PressButton("DeletePayment", "clea"), Answer(q, "rcal")});
    ChooseMenuCommand(0);
    ASSERT_TRUE(q.asked);
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
    // February has moved to slot 0. With nothing paid before it the base covers its whole gross:
    // 6.2 % of 100,000.00 is 6,200.00, up from 4,718.20.
    EXPECT_EQ(FormatAmount(gDocument->stored[0].ssEmployee), "6200.00") << "on the full 100,000.00";
    EXPECT_NE(q.list.find("February 15: social security 4718.20 \u2192 6200.00"), std::string::npos) << q.list;
}

TEST_F(LaterPaymentsTest, ANewEarlierPaymentMovesTheLaterOnes)
{
    SetUpEmployee();
    AddPayment("3", "15", "100000");
    AddPayment("4", "15", "100000");
    Question q;
    ScriptModalLoops({Payment("1", "15", "50000"), Answer(q, "rcal")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.heading, "2 later payments change:");
    // Slots follow the order of entry and the tax follows the dates: January sits in slot 2 but is
    // taxed first. Then March brings the year to 150,000.00, still inside the base, and April gets
    // the 26,100.00 that remain.
    EXPECT_EQ(FormatAmount(gDocument->stored[2].ssEmployee), "3100.00") << "January has the whole base before it";
    EXPECT_EQ(FormatAmount(gDocument->stored[0].ssEmployee), "6200.00");
    EXPECT_EQ(FormatAmount(gDocument->stored[1].ssEmployee), "1618.20") << "6.2 % of the 26,100.00 left";
    EXPECT_EQ(YearsSocialSecurity(), 10918'20);

    // A payment added last changes no other: no question.
    AddPayment("5", "15", "1000");
    EXPECT_EQ(FormatAmount(gDocument->stored[3].ssEmployee), "0.00");
}

// Raised withholding in the setup, then a note added to a stored January payment: it keeps the
// figures it was paid with. While the gross typed differs from the shown figures' they are not
// shown; only Calculate (or a changed date or gross) works it out at the new rate.
TEST_F(LaterPaymentsTest, AStoredPaymentKeepsItsFiguresWhenOnlyItsNoteChanges)
{
    SetUpEmployee();
    AddPayment("1", "31", "800");
    // 800.00 less 80.00 withheld, 49.60 social security and 11.60 Medicare.
    ASSERT_EQ(FormatAmount(gDocument->stored[0].netPay), "658.80");
    ScriptModalLoops({FillEmployee(Setup2025("12"))});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    ASSERT_EQ(gDocument->employee.fedRate, 12 * 0.01);

    std::vector<std::string> whileDifferent, typedBack;
    // The vectors are captured by reference and filled while the command below runs the window, so
    // they are checked after it returns.
    ScriptModalLoops({[&](WindowRef w) {
        Type(w, "gros", "900");
        for (const char* s : {"fedx", "ssee", "mcee", "netp", "nett", "net3"})
            whileDifferent.push_back(TextOf(w, s));
        // Typed with decimals this time: the gross counts as the stored one by its value, not by
        // its text, and the stored figures come back.
        Type(w, "gros", "800.00");
        for (const char* s : {"fedx", "netp"})
            typedBack.push_back(TextOf(w, s));
        Type(w, "Note", "paid in cash");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(whileDifferent, std::vector<std::string>(6, "")) << "never the figures of 800 beside 900";
    EXPECT_EQ(typedBack, (std::vector<std::string>{"80.00", "658.80"}));
    // At the new rate of 12 % this would be 96.00; the old 80.00 shows that OK alone did not work
    // the payment out again.
    EXPECT_EQ(FormatAmount(gDocument->stored[0].federalTax), "80.00");
    EXPECT_EQ(FormatAmount(gDocument->stored[0].netPay), "658.80");
    EXPECT_STREQ(gDocument->stored[0].note, "paid in cash");

    std::string shown;
    ScriptModalLoops({[&](WindowRef w) {
        // Calculate uses the setup's present rate: 12 % of 800.00 is 96.00, and the net becomes
        // 800.00 - 96.00 - 49.60 - 11.60 = 642.80.
        Click(w, "calc");
        shown = TextOf(w, "fedx");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(shown, "96.00");
    EXPECT_EQ(FormatAmount(gDocument->stored[0].federalTax), "96.00") << "as the dialog showed before OK";
    EXPECT_EQ(FormatAmount(gDocument->stored[0].netPay), "642.80");
}

// A file written before later payments were kept true: its second payment taxed as if the
// first were still 100,000.00. Recalculate the Year brings it to the rules, and then has
// nothing more to change.
TEST_F(LaterPaymentsTest, RecalculateTheYearBringsAnOldFileToTheRules)
{
    PayTwiceAHundredThousand();
    PayrollEntryType oldEntries[MAX_PAYROLL_ENTRIES];
    // Copies the full array of slots, used or not, so oldEntries needs MAX_PAYROLL_ENTRIES
    // elements.
    std::memcpy(oldEntries, StoredSlots(*gDocument), sizeof oldEntries);
    oldEntries[0].grossPay = 120000;
    oldEntries[0].ssEmployee = oldEntries[0].ssEmployer = 7440;
    oldEntries[0].medicareEmployee = oldEntries[0].medicareEmployer = 1740;
    // Must follow the changes above: it brings the entry's dependent figures into line with the
    // new gross and taxes, so January is right in itself and February alone is out of step.
    DeriveFigures(oldEntries[0]);
    const PayrollEntryType second = oldEntries[1];
    const DocumentLocation file{"/nowhere", "Old.empy"};
    LoadDocument(*gDocument, gDocument->employee, oldEntries, &file, false);

    Question kept;
    ScriptModalLoops({Answer(kept, "keep")});
    // With Keep As Paid the command must leave no trace: the same bytes in February and a document
    // that still counts as unchanged.
    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    ASSERT_TRUE(kept.asked);
    EXPECT_EQ(std::memcmp(&gDocument->stored[1], &second, sizeof second), 0);
    EXPECT_FALSE(gDocument->changedSinceSave);

    Question q;
    ScriptModalLoops({Answer(q, "rcal")});
    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    EXPECT_EQ(q.title, "Recalculate the Year");
    EXPECT_EQ(q.heading, "1 payment of the year changes:");
    EXPECT_NE(q.explanation.find("social security and Medicare"), std::string::npos) << q.explanation;
    EXPECT_NE(q.explanation.find("Federal withholding stays as paid"), std::string::npos) << q.explanation;
    EXPECT_EQ(YearsSocialSecurity(), 10918'20);
    EXPECT_EQ(gDocument->stored[1].federalTax, second.federalTax);
    EXPECT_TRUE(gDocument->changedSinceSave);

    // No script is queued, because with nothing to change the command gives an alert in place of
    // the question. A count of one also shows that the two runs before raised none.
    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0],
              "Every payment's social security and Medicare are right for the employee setup's rates and wage base.");
}

// An old file of a caregiver paid 30 hours at 20.00 three times in the workweek of January 4,
// 2026, each payment's hours split on their own (no overtime), federal withholding 10 %.
// Recalculate the Year pays the second 10 regular and 20 overtime hours, the third 30 overtime
// hours, every tax on them following; one Undo takes all of it back.
TEST_F(LaterPaymentsTest, RecalculateTheYearSplitsAnOldFilesOvertimeAgain)
{
    EmployeeFields fields;
    fields.fed = "10";
    fields.wageBase = "184500";
    SetUpEmployee(fields);
    EmployeeExtension extension;
    extension.employee.basis = PayBasis::hourly;
    extension.employee.workweekStart = Weekday::sunday;
    PayrollEntryType written[MAX_PAYROLL_ENTRIES] = {};
    // A working copy whose numPayrollEntries starts at 0 and serves three ends in the loop: the
    // slot to fill, the gross paid earlier in the year, and at last the count handed to
    // LoadDocument.
    EmployeeType employee = gDocument->employee;
    for (int16_t day : {5, 7, 9}) {
        PayrollEntryType& entry = written[employee.numPayrollEntries];
        // The last argument is the gross before this payment in cents: 0, then 600.00, then
        // 1,200.00. Each entry gets 60.00 withheld, 37.20 social security and 8.70 Medicare, net
        // 494.10.
        CalculatePayroll(entry, day, 1, 600, employee, 184500, employee.numPayrollEntries * 600'00);
        DeriveFigures(entry);
        PaymentDetails details;
        details.hoursWorked = 3000;
        details.hourlyRate = 20'00;
        details.overtimeHours = 0;
        details.overtimePay = 0;
        // Details are matched to payments by position, so they are appended in the same order as
        // the slots are filled.
        extension.payments.push_back(details);
        employee.numPayrollEntries++;
    }
    const DocumentLocation file{"/nowhere", "Caregiver.empy"};
    LoadDocument(*gDocument, employee, written, &file, false, &extension);
    const DocumentContent asOpened = ContentOf(*gDocument);
    // The payments' bytes and their details, as opened.
    const auto asOpenedStill = [&asOpened] {
        const DocumentContent now = ContentOf(*gDocument);
        // The sizes are compared first, so that memcmp does not read past the shorter list.
        return now.stored.size() == asOpened.stored.size() &&
               std::memcmp(now.stored.data(), asOpened.stored.data(), now.stored.size() * sizeof now.stored[0]) == 0 &&
               now.extension.payments == asOpened.extension.payments;
    };

    Question kept;
    ScriptModalLoops({Answer(kept, "keep")});
    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    ASSERT_TRUE(kept.asked);
    EXPECT_TRUE(asOpenedStill()) << "Keep As Paid changes nothing";
    EXPECT_FALSE(gDocument->changedSinceSave);

    Question q;
    ScriptModalLoops({Answer(q, "rcal")});
    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.heading, "2 payments of the year change:");
    // January 7 has 30 hours before it: 10 at 20.00 and 20 at 30.00 make 800.00. January 9 has 60
    // before it, so all 30 hours are overtime: 900.00. Withholding changes here too, at 10 % of
    // the new gross, since the pay itself is different and not just the base left.
    EXPECT_EQ(q.list, "January 7: overtime hours 0.00 \u2192 20.00, gross pay 600.00 \u2192 800.00, federal "
                      "withholding 60.00 \u2192 80.00, social security 37.20 \u2192 49.60, Medicare 8.70 \u2192 "
                      "11.60, employer's social security 37.20 \u2192 49.60, employer's Medicare 8.70 \u2192 "
                      "11.60, net pay 494.10 \u2192 658.80\n"
                      "January 9: overtime hours 0.00 \u2192 30.00, gross pay 600.00 \u2192 900.00, federal "
                      "withholding 60.00 \u2192 90.00, social security 37.20 \u2192 55.80, Medicare 8.70 \u2192 "
                      "13.05, employer's social security 37.20 \u2192 55.80, employer's Medicare 8.70 \u2192 "
                      "13.05, net pay 494.10 \u2192 741.15");
    EXPECT_NE(q.explanation.find("count first toward 40"), std::string::npos) << q.explanation;
    EXPECT_TRUE(q.recalculateIsDefault);
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 1).overtimeHours, 2000);
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 2).overtimePay, 900'00);
    EXPECT_EQ(FormatAmount(gDocument->stored[2].netPay), "741.15");
    // 600.00 + 800.00 + 900.00, the first payment being unchanged.
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "2300.00") << "the summary follows";
    EXPECT_TRUE(gDocument->changedSinceSave);

    ChooseMenuCommand(FOUR_CHAR_CODE("rcyr"));
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "Every payment's social security and Medicare are right for the employee setup's "
                                   "rates and wage base, and the overtime of each payment of one workweek's hours is "
                                   "right for the hours paid before it in the week.");

    EXPECT_EQ(UndoName(*gDocument), "Recalculate Payments");
    ChooseMenuCommand(FOUR_CHAR_CODE("undo"));
    EXPECT_TRUE(asOpenedStill()) << "one Undo puts back every payment and its split";
    // Undoing back to the content as opened also makes the document count as unchanged again.
    EXPECT_FALSE(gDocument->changedSinceSave);
}

} // namespace
