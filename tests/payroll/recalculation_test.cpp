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
