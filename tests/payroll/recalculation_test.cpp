// Later payments worked out again after a change: social security against the base left before
// each, Medicare against the wages before it, federal withholding as paid.
#include <gtest/gtest.h>

#include <cstring>

#include "payroll/calculation.h"
#include "payroll/document.h"
#include "payroll/recalculation.h"
#include "payroll/totals.h"
#include "year_fixtures.h"

namespace {

// 2025: the wage base is 176,100.00 (SSA, "Contribution and benefit base", 2025) and the
// Additional Medicare Tax starts above 200,000.00 of the year's wages.
PayrollYear Year2025() { return MakePayrollYear("2025", 10, 176100); }

Cents SocialSecurityOfYear(const PayrollYear& y) { return SumPayments(y.entries, LiveSlots(y.employee)).ssEmployee; }

// Applies a rework as "Recalculate Them" does.
void Apply(PayrollYear& y, const std::vector<ReworkedPayment>& reworked)
{
    for (const ReworkedPayment& payment : reworked)
        y.entries[payment.slot] = payment.entry;
}

// A stored payment changed in the payment dialog: worked out against the base left and the
// wages before it in date order.
void Edit(PayrollYear& y, int slot, int16_t month, int16_t day, double gross)
{
    PayrollEntryType& e = y.entries[slot];
    CalculatePayroll(e, day, month, gross, y.employee, RemainingBaseBefore(y.employee, y.entries, slot, month, day),
                     WagesBefore(y.employee, y.entries, slot, month, day));
    DeriveFigures(e);
}

void DeleteSlot(PayrollYear& y, int slot)
{
    for (int i = slot + 1; i < y.employee.numPayrollEntries; i++)
        y.entries[i - 1] = y.entries[i];
    y.employee.numPayrollEntries--;
}

TEST(ReworkPayments, TheFirstOfTwoPaymentsRaisedLeavesTheSecondWithTheBaseLeft)
{
    PayrollYear y = Year2025();
    Pay(y, 1, 15, 100000);
    Pay(y, 2, 15, 100000);
    ASSERT_EQ(SocialSecurityOfYear(y), 1091820); // 6,200.00 + 6.2 % of the 76,100 left
    const std::vector<PaymentKey> before = PaymentKeysInDateOrder(y.employee, y.entries);

    Edit(y, 0, 1, 15, 120000);
    EXPECT_EQ(SocialSecurityOfYear(y), 1215820) << "12,158.20: the second still taxed on 76,100";
    const std::vector<ReworkedPayment> reworked = ReworkAfterChange(y.employee, y.entries, before);
    ASSERT_EQ(reworked.size(), 1u);
    EXPECT_EQ(reworked[0].slot, 1);
    EXPECT_EQ(ReworkLine(reworked[0]), "February 15: social security 4718.20 \u2192 3478.20, Medicare 1450.00 \u2192 1630.00, "
                                       "employer's social security 4718.20 \u2192 3478.20, "
                                       "net pay 83831.80 \u2192 84891.80");
    EXPECT_EQ(reworked[0].entry.federalTax, y.entries[1].federalTax) << "federal withholding stays as paid";
    EXPECT_EQ(std::memcmp(reworked[0].entry.note, y.entries[1].note, sizeof y.entries[1].note), 0);
    Apply(y, reworked);
    EXPECT_EQ(SocialSecurityOfYear(y), 1091820) << "the year's maximum, 6.2 % of 176,100.00";
    EXPECT_TRUE(ReworkPayments(y.employee, y.entries, 0).empty()) << "the year is now true";
}

// When the employer pays the employee's share nothing of it is withheld: the shares change, the
// net pay stays the gross less the federal tax.
TEST(ReworkPayments, TheEmployerPayingTheEmployeesShareKeepsTheNetPay)
{
    PayrollYear y = Year2025();
    Pay(y, 1, 15, 100000);
    Pay(y, 2, 15, 100000);
    for (int i = 0; i < 2; i++)
        DeriveFigures(y.entries[i], true);
    const std::vector<PaymentKey> before = PaymentKeysInDateOrder(y.employee, y.entries);
    Edit(y, 0, 1, 15, 120000);
    DeriveFigures(y.entries[0], true);
    const std::vector<ReworkedPayment> reworked = ReworkAfterChange(y.employee, y.entries, before, true);
    ASSERT_EQ(reworked.size(), 1u);
    EXPECT_EQ(reworked[0].changes.back().name, std::string("employer's social security"));
    EXPECT_EQ(CentsFromAmount(reworked[0].entry.netPay), 9000000) << "100,000.00 less 10,000.00 of federal tax";
}

TEST(ReworkPayments, DeletingTheFirstGivesTheSecondTheWholeBase)
{
    PayrollYear y = Year2025();
    Pay(y, 1, 15, 100000);
    Pay(y, 2, 15, 100000);
    Pay(y, 3, 15, 60000); // 870.00 Medicare and 540.00 Additional Medicare
    ASSERT_EQ(CentsFromAmount(y.entries[2].medicareEmployee), 141000);
    const std::vector<PaymentKey> before = PaymentKeysInDateOrder(y.employee, y.entries);

    DeleteSlot(y, 0);
    const std::vector<ReworkedPayment> reworked = ReworkAfterChange(y.employee, y.entries, before);
    ASSERT_EQ(reworked.size(), 2u);
    EXPECT_EQ(CentsFromAmount(reworked[0].entry.ssEmployee), 620000) << "6.2 % of the full 100,000.00";
    EXPECT_EQ(CentsFromAmount(reworked[1].entry.ssEmployee), 372000) << "60,000.00 within the base now";
    EXPECT_EQ(CentsFromAmount(reworked[1].entry.medicareEmployee), 87000) << "the wages stay under 200,000.00";
    EXPECT_EQ(ReworkLine(reworked[1]), "March 15: social security 0.00 \u2192 3720.00, Medicare 1410.00 \u2192 870.00, "
                                       "employer's social security 0.00 \u2192 3720.00, net pay 52590.00 \u2192 49410.00");
}

TEST(ReworkPayments, ANewEarlierPaymentMovesTheLaterOnesAndItself)
{
    PayrollYear y = Year2025();
    Pay(y, 3, 15, 100000);
    Pay(y, 4, 15, 100000);
    const std::vector<PaymentKey> before = PaymentKeysInDateOrder(y.employee, y.entries);
    Pay(y, 1, 15, 50000); // a new payment is worked against the base left after every payment: none
    ASSERT_EQ(y.entries[2].ssEmployee, 0);

    const std::vector<ReworkedPayment> reworked = ReworkAfterChange(y.employee, y.entries, before);
    ASSERT_EQ(reworked.size(), 2u);
    EXPECT_EQ(reworked[0].slot, 2) << "the new January payment, first in date order";
    EXPECT_EQ(CentsFromAmount(reworked[0].entry.ssEmployee), 310000);
    EXPECT_EQ(reworked[1].slot, 1) << "April: March still has the whole base before it";
    EXPECT_EQ(CentsFromAmount(reworked[1].entry.ssEmployee), 161820) << "6.2 % of the 26,100 left";
    Apply(y, reworked);
    EXPECT_EQ(SocialSecurityOfYear(y), 1091820);
}

TEST(ReworkPayments, FederalWithholdingAndUnchangedAmountsKeepTheirStoredBytes)
{
    PayrollYear y = Year2025();
    Pay(y, 1, 15, 100000);
    Pay(y, 2, 15, 100000);
    y.entries[1].federalTax = 1234.5649; // paid at another rate, unrounded as old files hold it
    y.entries[1].medicareEmployer = 1449.999999; // shows as 1450.00, what the rework gives
    y.employee.fedRate = 0.5;
    y.entries[0].grossPay = 120000; // its own social security is out of date then
    const std::vector<ReworkedPayment> reworked = ReworkPayments(y.employee, y.entries, 0);
    ASSERT_EQ(reworked.size(), 2u) << "the first payment's own social security is out of date too";
    const PayrollEntryType& second = reworked[1].entry;
    EXPECT_EQ(second.federalTax, 1234.5649);
    EXPECT_EQ(second.medicareEmployer, 1449.999999);
    EXPECT_EQ(CentsFromAmount(second.netPay), 10000000 - 123456 - 347820 - 163000);
}

TEST(FirstChangedPlace, FindsWhereThePaymentsStopAgreeing)
{
    const std::vector<PaymentKey> year = {{1, 15, 100}, {2, 15, 200}, {3, 15, 300}};
    const struct {
        const char* what;
        std::vector<PaymentKey> after;
        size_t place;
    } cases[] = {
        {"unchanged, or only a note", year, 3},
        {"the second's gross", {{1, 15, 100}, {2, 15, 250}, {3, 15, 300}}, 1},
        {"the first deleted", {{2, 15, 200}, {3, 15, 300}}, 0},
        {"the last deleted", {{1, 15, 100}, {2, 15, 200}}, 2},
        {"a new one between", {{1, 15, 100}, {1, 20, 50}, {2, 15, 200}, {3, 15, 300}}, 1},
        {"a new one last", {{1, 15, 100}, {2, 15, 200}, {3, 15, 300}, {4, 1, 9}}, 3},
        {"the third moved to the start", {{1, 1, 300}, {1, 15, 100}, {2, 15, 200}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstChangedPlace(year, c.after), c.place) << c.what;
}

} // namespace

namespace {

// A daily 9-hour payment at 20.00 for `day` of January 2026, worked out as stored by an
// earlier version: each day alone, no overtime.
void PayTheDay(PayrollDocument& document, int day, Cents grossTyped = 180'00)
{
    PayrollEntryType entry{};
    CalculatePayroll(entry, static_cast<int16_t>(day), 1, AmountFromCents(grossTyped), document.employee, 184500,
                     SumPayments(StoredSlots(document), LiveSlots(document.employee)).gross);
    DeriveFigures(entry);
    PaymentDetails details;
    details.period = PayPeriod{{2026, 1, day}, {2026, 1, day}};
    details.hoursWorked = 900;
    details.hourlyRate = 20'00;
    details.overtimeHours = 0;
    details.overtimePay = 0;
    AppendPayrollEntry(document, entry, &details);
}

// Only the workweek of the payment changed is paid again, and in it only a payment whose gross
// pay is its hours' pay: a file whose other weeks were worked out day by day is not reworked
// behind the user's back, nor a gross typed over the hours.
TEST(ReworkPayments, OvertimeIsReworkedInTheChangedWorkweekOnly)
{
    struct Case {
        const char* what;
        Cents fridayTyped;                 // the gross pay stored for Friday, January 9
        std::vector<int> reworkedDays;     // the January days paid again, in date order
    };
    const Case cases[] = {
        {"Friday's gross is its hours' pay", 180'00, {9}},
        {"Friday's gross was typed over its hours", 200'00, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollDocument document;
        document.employee = MakePayrollYear("2026", 10, 184500).employee;
        document.extension.employee.basis = PayBasis::hourly;
        document.extension.employee.workweekStart = Weekday::sunday;
        // Week of January 4: Monday to Wednesday and Friday; week of January 11: Monday to
        // Friday, 45 hours stored without overtime.
        for (int day : {5, 6, 7})
            PayTheDay(document, day);
        PayTheDay(document, 9, c.fridayTyped);
        for (int day : {12, 13, 14, 15, 16})
            PayTheDay(document, day);
        const std::vector<PaymentKey> before = PaymentKeysInDateOrder(document.employee, StoredSlots(document));
        PayTheDay(document, 8); // Thursday, entered late: 27 hours before it, no overtime

        const std::vector<ReworkedPayment> reworked = ReworkAfterChange(document, before);
        std::vector<int> days;
        for (const ReworkedPayment& payment : reworked)
            if (payment.details)
                days.push_back(payment.entry.day);
        EXPECT_EQ(days, c.reworkedDays);
        for (const ReworkedPayment& payment : reworked)
            if (payment.details) {
                EXPECT_EQ(payment.details->overtimeHours, 500);
                EXPECT_EQ(CentsFromAmount(payment.entry.grossPay), 230'00);
                EXPECT_EQ(CentsFromAmount(payment.entry.federalTax), 23'00) << "10 % of the new gross";
            }
    }
}

} // namespace

namespace {

// Recalculate the Year at 20.00 an hour in 2026, federal withholding 10 %: payments stored as a
// file of an earlier version stored them, each payment's hours split on their own, its gross
// pay that split's pay and its taxes worked out on it. The dates are in January 2026 (Thursday
// the 1st); a workweek from Sunday runs from December 28, 2025 to January 3, then from the 4th.
struct PaidHours {
    int day;
    HundredthHours hours;
    HundredthHours overtimeStored = 0; // as an earlier split left it
};

void PayStoredSplit(PayrollDocument& document, const PaidHours& paid)
{
    const Cents gross = (paid.hours - paid.overtimeStored) * 20 + paid.overtimeStored * 30;
    PayrollEntryType entry{};
    const int16_t day = static_cast<int16_t>(paid.day);
    const int next = PaymentCount(document);
    CalculatePayroll(entry, day, 1, AmountFromCents(gross), document.employee,
                     RemainingBaseBefore(document.employee, StoredSlots(document), next, 1, day),
                     WagesBefore(document.employee, StoredSlots(document), next, 1, day));
    DeriveFigures(entry);
    PaymentDetails details;
    details.hoursWorked = paid.hours;
    details.hourlyRate = 20'00;
    details.overtimeHours = paid.overtimeStored;
    details.overtimePay = paid.overtimeStored * 30;
    AppendPayrollEntry(document, entry, &details);
}

TEST(ReworkTheYear, SplitsEachWorkweeksOvertimeAgainAcrossItsPayments)
{
    struct NewSplit {
        int day;
        HundredthHours overtime;
        Cents gross;
    };
    struct Case {
        const char* what;
        bool livesIn;
        Weekday workweekStart;
        std::vector<PaidHours> paid;
        std::vector<NewSplit> changed; // in date order
    };
    const Case cases[] = {
        {"three payments of 20 hours in the week of the 4th: the third is the week's 41st to 60th hours",
         false, Weekday::sunday, {{5, 2000}, {7, 2000}, {9, 2000}}, {{9, 2000, 600'00}}},
        {"three payments of 30 hours: the second is 10 regular and 20 overtime, the third all overtime",
         false, Weekday::sunday, {{5, 3000}, {7, 3000}, {9, 3000}}, {{7, 2000, 800'00}, {9, 3000, 900'00}}},
        {"overtime stored that the week does not owe: 18 hours in all", false, Weekday::sunday,
         {{5, 900}, {9, 900, 500}}, {{9, 0, 180'00}}},
        {"a live-in employee is owed no overtime", true, Weekday::sunday, {{5, 3000}, {7, 3000}, {9, 3000}}, {}},
        {"Sunday the 4th and Monday the 5th in one workweek from Sunday", false, Weekday::sunday,
         {{4, 3000}, {5, 3000}}, {{5, 2000, 800'00}}},
        {"... and in two from Monday", false, Weekday::monday, {{4, 3000}, {5, 3000}}, {}},
        // The workweek of December 28 began in 2025: what that year's file paid in it is not
        // known here, so Friday the 2nd has no hours before it and Saturday only Friday's.
        {"a workweek begun in the year before counts this year's payments only", false, Weekday::sunday,
         {{2, 3000}, {3, 2000}}, {{3, 1000, 500'00}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollDocument document;
        document.employee = MakePayrollYear("2026", 10, 184500).employee;
        document.extension.employee.basis = PayBasis::hourly;
        document.extension.employee.livesIn = c.livesIn;
        document.extension.employee.workweekStart = c.workweekStart;
        for (const PaidHours& paid : c.paid)
            PayStoredSplit(document, paid);

        const YearRework year = ReworkTheYear(document);
        EXPECT_EQ(year.hoursSplitAgain, static_cast<int>(c.paid.size()));
        std::vector<int> days;
        for (const ReworkedPayment& payment : year.payments)
            days.push_back(payment.entry.day);
        std::vector<int> expectedDays;
        for (const NewSplit& split : c.changed)
            expectedDays.push_back(split.day);
        ASSERT_EQ(days, expectedDays);
        for (size_t i = 0; i < c.changed.size(); i++) {
            const ReworkedPayment& payment = year.payments[i];
            const Cents gross = CentsFromAmount(payment.entry.grossPay);
            ASSERT_TRUE(payment.details);
            EXPECT_EQ(payment.details->overtimeHours, c.changed[i].overtime);
            EXPECT_EQ(payment.details->overtimePay, c.changed[i].overtime * 30);
            EXPECT_EQ(payment.details->hoursWorked, c.paid[static_cast<size_t>(payment.slot)].hours)
                << "the hours stay";
            EXPECT_EQ(gross, c.changed[i].gross);
            EXPECT_EQ(CentsFromAmount(payment.entry.federalTax), gross / 10) << "10 % of the new gross";
            EXPECT_EQ(CentsFromAmount(payment.entry.ssEmployee), (gross * 62 + 500) / 1000);
            EXPECT_EQ(CentsFromAmount(payment.entry.netPay),
                      gross - gross / 10 - CentsFromAmount(payment.entry.ssEmployee) -
                          CentsFromAmount(payment.entry.medicareEmployee));
        }
    }
}

// A salaried employee's payments have no hours: each keeps its gross pay and federal
// withholding, and only the social security and Medicare that an old file got wrong change.
// The payments of an hourly employee after an overtime change follow its new gross pay.
TEST(ReworkTheYear, KeepsTheGrossOfPaymentsWithoutHoursAndFollowsTheBaseLeft)
{
    PayrollDocument salaried;
    salaried.employee = MakePayrollYear("2026", 10, 184500).employee;
    salaried.extension.employee.basis = PayBasis::salaried;
    // February was taxed as if the whole base were left, as an old file may have it.
    for (int16_t month : {1, 2}) {
        PayrollEntryType entry{};
        CalculatePayroll(entry, 15, month, 100000, salaried.employee, 184500, (month - 1) * 100000'00);
        DeriveFigures(entry);
        AppendPayrollEntry(salaried, entry);
    }
    ASSERT_EQ(CentsFromAmount(StoredSlot(salaried, 1).ssEmployee), 6200'00);
    const YearRework year = ReworkTheYear(salaried);
    EXPECT_EQ(year.hoursSplitAgain, 0);
    ASSERT_EQ(year.payments.size(), 1u);
    const ReworkedPayment& february = year.payments[0];
    EXPECT_FALSE(february.details);
    EXPECT_EQ(february.entry.grossPay, 100000);
    EXPECT_EQ(february.entry.federalTax, StoredSlot(salaried, 1).federalTax);
    EXPECT_EQ(CentsFromAmount(february.entry.ssEmployee), 5239'00) << "6.2 % of the 84,500.00 left";

    // With a wage base of 1,000.00: 41 hours on January 9 become 1 hour of overtime once the
    // 5th's 20 hours count, 430.00 instead of 420.00, and so the 16th, of another workweek and
    // with its split kept, has 170.00 of the base left instead of 180.00.
    PayrollDocument hourly;
    hourly.employee = MakePayrollYear("2026", 10, 1000).employee;
    hourly.extension.employee.basis = PayBasis::hourly;
    hourly.extension.employee.workweekStart = Weekday::sunday;
    for (const PaidHours& paid : std::vector<PaidHours>{{5, 2000}, {9, 2100}, {16, 2000}})
        PayStoredSplit(hourly, paid);
    ASSERT_EQ(CentsFromAmount(StoredSlot(hourly, 2).ssEmployee), 11'16);
    const YearRework hours = ReworkTheYear(hourly);
    EXPECT_EQ(hours.hoursSplitAgain, 3);
    ASSERT_EQ(hours.payments.size(), 2u);
    EXPECT_EQ(hours.payments[0].details->overtimeHours, 100);
    EXPECT_EQ(CentsFromAmount(hours.payments[0].entry.grossPay), 430'00);
    const ReworkedPayment& sixteenth = hours.payments[1];
    EXPECT_EQ(sixteenth.entry.day, 16);
    EXPECT_FALSE(sixteenth.details) << "its hours' split stays";
    EXPECT_EQ(CentsFromAmount(sixteenth.entry.grossPay), 400'00);
    EXPECT_EQ(CentsFromAmount(sixteenth.entry.ssEmployee), 10'54) << "6.2 % of 170.00";
    EXPECT_EQ(sixteenth.entry.federalTax, StoredSlot(hourly, 2).federalTax);
}

// By a Form W-4 in a year without its withholding tables (2023 here), a payment whose overtime
// would change cannot be paid again: it stays as paid, and is counted so.
TEST(ReworkTheYear, KeepsOvertimeAsPaidWhereTheWithholdingCannotBeWorkedOut)
{
    PayrollDocument document;
    document.employee = MakePayrollYear("2023", 10, 160200).employee;
    document.extension.employee.basis = PayBasis::hourly;
    document.extension.employee.workweekStart = Weekday::sunday;
    document.extension.employee.withholding = WithholdingSetup{WithholdingMethod::FormW4From2020};
    for (const PaidHours& paid : std::vector<PaidHours>{{2, 2000}, {3, 2000}, {4, 2000}, {5, 2000}})
        PayStoredSplit(document, paid);
    // January 1, 2023 was a Sunday: the 2nd to the 4th are 60 hours of one workweek, the 5th too.
    const YearRework year = ReworkTheYear(document);
    EXPECT_TRUE(year.payments.empty());
    EXPECT_EQ(year.hoursSplitAgain, 2);
    EXPECT_EQ(year.overtimeKeptAsPaid, 2);
}

} // namespace
