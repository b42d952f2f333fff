// The arithmetic of one payment in cents: awkward payments worked out by hand, a property
// check over many random payments, and the wage base left for a stored payment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/totals.h"

namespace {

// Pushes typed percentages and dollar amounts through the payroll arithmetic and compares the
// results cent by cent. The path is the same throughout: text becomes rates on an employee,
// CalculatePayroll fills an entry from the gross and the wage base still left, and DeriveFigures
// then sets the net pay and returns the sums. Net pay must therefore be read after DeriveFigures.
// The later tests keep payments in one array, where the employee's payment count decides which
// slots take part, so the count is raised only once a slot is filled.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Percentages as typed in the setup dialog.
struct Rates {
    // Kept as text so that each rate goes through ReadRate, as typed input does. Rows fill these
    // by position, employer before employee; a swap would show only in the row whose two shares
    // differ.
    const char *fed, *ssEmployer, *ssEmployee, *medicareEmployer, *medicareEmployee;
};

// Turns the typed texts into stored fractions, so "6.2" becomes 6.2 * 0.01. The employee starts
// zeroed, with no live payments.
EmployeeType EmployeeWith(const Rates& r)
{
    EmployeeType employee{};
    employee.fedRate = ReadRate(r.fed);
    employee.ssEmployerRate = ReadRate(r.ssEmployer);
    employee.ssEmployeeRate = ReadRate(r.ssEmployee);
    employee.medicareEmployerRate = ReadRate(r.medicareEmployer);
    employee.medicareEmployeeRate = ReadRate(r.medicareEmployee);
    employee.ssWageBase = 7; // reaches the calculation only through the base left
    return employee;
}

// Builds an entry full of leftovers, so a field that the calculation forgets to set keeps a
// garbage value and fails the comparison instead of passing as a lucky zero.
PayrollEntryType Stale()
{
    PayrollEntryType e;
    std::memset(&e, 0x5A, sizeof e);
    // Ten bytes are the nine characters plus the terminating zero; the rest of the note stays
    // 0x5A, so a later comparison of the whole note also notices changes behind the text.
    std::memcpy(e.note, "note kept", 10);
    // The reserved bytes run from 0xF0 to 0xF7, each different, so both overwriting and reordering
    // them would be seen.
    for (int i = 0; i < 8; i++)
        e.reserved[i] = static_cast<uint8_t>(0xF0 + i);
    return e;
}

// Every figure as the payment dialog shows it.
struct Shown {
    std::string fed, ssEmployer, ssEmployee, medicareEmployer, medicareEmployee;
    std::string withheld, employerShare, totalTax, net;
};

// Runs one payment dated 15 March through both steps and formats the outcome. The caller's entry
// is changed, which lets the test inspect the stored values as well as the texts.
Shown Calculate(const Rates& rates, double remaining, double gross, PayrollEntryType& entry)
{
    CalculatePayroll(entry, 15, 3, gross, EmployeeWith(rates), remaining, 0);
    // Has to come before the texts are built: it writes entry.netPay, which the last of them
    // shows.
    const DerivedFigures f = DeriveFigures(entry);
    // The values are matched to the members of Shown by position, so the order here must follow
    // that declaration.
    return {FormatAmount(entry.federalTax),       FormatAmount(entry.ssEmployer),
            FormatAmount(entry.ssEmployee),       FormatAmount(entry.medicareEmployer),
            FormatAmount(entry.medicareEmployee), FormatAmount(f.withheld),
            FormatAmount(f.employerShare),        FormatAmount(f.totalTax),
            FormatAmount(entry.netPay)};
}

const Rates kTypical10 = {"10", "6.2", "6.2", "1.45", "1.45"};

// Each row worked by hand from the typed numbers: tax = taxable x rate, rounded to the cent,
// halves away from zero; the sums are sums of those cents.
TEST(CalculatePayroll, AwkwardPaymentsAsWorkedByHand)
{
    // For the row that crosses the base, social security is 1234.56 x 6.2 % = 76.54272, so 76.54,
    // while the other taxes use the full 2000: 300.00 and 29.00. Withheld is 300.00 + 76.54 +
    // 29.00 = 405.54 and net is 2000 - 405.54 = 1594.46.
    const struct {
        const char* what;
        Rates rates;
        double remaining;
        double gross;
        Shown shown;
    } cases[] = {
        {"1350 at 1.45 % is 19.575, so 19.58; the parts add up to the whole", kTypical10, 100000, 1350,
         {"135.00", "83.70", "83.70", "19.58", "19.58", "238.28", "103.28", "341.56", "1111.72"}},
        {"1200 at 6.2 % is exactly 74.40", {"12", "6.2", "6.2", "1.45", "1.45"}, 100000, 1200,
         {"144.00", "74.40", "74.40", "17.40", "17.40", "235.80", "91.80", "327.60", "964.20"}},
        {"812.35 at 12.35 % is 100.325225, so 100.33", {"12.35", "6.2", "6.2", "1.45", "1.45"}, 100000, 812.35,
         {"100.33", "50.37", "50.37", "11.78", "11.78", "162.48", "62.15", "224.63", "649.87"}},
        {"a rate with three decimals: 500.50 at 12.345 % is 61.786725", {"12.345", "6.2", "6.2", "1.45", "1.45"},
         100000, 500.50, {"61.79", "31.03", "31.03", "7.26", "7.26", "100.08", "38.29", "138.37", "400.42"}},
        {"halves of a cent go up, less than half goes down", {"1", "0.2", "0.2", "0.1", "0.1"}, 100, 2.50,
         {"0.03", "0.01", "0.01", "0.00", "0.00", "0.04", "0.01", "0.05", "2.46"}},
        {"the base crossed inside the payment: 1234.56 taxed, then rounded",
         {"15", "6.2", "6.2", "1.45", "1.45"}, 1234.56, 2000,
         {"300.00", "76.54", "76.54", "29.00", "29.00", "405.54", "105.54", "511.08", "1594.46"}},
        {"a negative correction rounds away from zero too", kTypical10, 5000, -1350,
         {"-135.00", "-83.70", "-83.70", "-19.58", "-19.58", "-238.28", "-103.28", "-341.56", "-1111.72"}},
        {"uneven employer and employee rates", {"10", "6.2", "6.35", "1.45", "2.35"}, 100000, 2345.67,
         {"234.57", "145.43", "148.95", "34.01", "55.12", "438.64", "179.44", "618.08", "1907.03"}},
        {"base reached: no social security", kTypical10, 0, 1350,
         {"135.00", "0.00", "0.00", "19.58", "19.58", "154.58", "19.58", "174.16", "1195.42"}},
        {"base not a number: none either", kTypical10, kNaN, 1350,
         {"135.00", "0.00", "0.00", "19.58", "19.58", "154.58", "19.58", "174.16", "1195.42"}},
        {"base without limit", kTypical10, kInf, 1350,
         {"135.00", "83.70", "83.70", "19.58", "19.58", "238.28", "103.28", "341.56", "1111.72"}},
        {"base equal to the gross: the full gross", kTypical10, 1350, 1350,
         {"135.00", "83.70", "83.70", "19.58", "19.58", "238.28", "103.28", "341.56", "1111.72"}},
        {"all rates 0 pay the gross", {"0", "0", "0", "0", "0"}, 1000, 1234.56,
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1234.56"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollEntryType entry = Stale();
        // Copied before the calculation, as the reference for the bytes that must survive it.
        const PayrollEntryType stale = entry;
        const Shown shown = Calculate(c.rates, c.remaining, c.gross, entry);
        EXPECT_EQ(shown.fed, c.shown.fed);
        EXPECT_EQ(shown.ssEmployer, c.shown.ssEmployer);
        EXPECT_EQ(shown.ssEmployee, c.shown.ssEmployee);
        EXPECT_EQ(shown.medicareEmployer, c.shown.medicareEmployer);
        EXPECT_EQ(shown.medicareEmployee, c.shown.medicareEmployee);
        EXPECT_EQ(shown.withheld, c.shown.withheld);
        EXPECT_EQ(shown.employerShare, c.shown.employerShare);
        EXPECT_EQ(shown.totalTax, c.shown.totalTax);
        EXPECT_EQ(shown.net, c.shown.net);
        // The stored amounts are the rounded ones, not merely shown rounded.
        EXPECT_EQ(entry.medicareEmployee, ReadAmount(c.shown.medicareEmployee.c_str()));
        // Exact equality of doubles is intended: a stored amount must be the very double that
        // reading its two-decimal text gives, so a leftover fraction of a cent fails.
        EXPECT_EQ(entry.netPay, ReadAmount(c.shown.net.c_str()));
        EXPECT_EQ(entry.grossPay, c.gross);
        EXPECT_EQ(entry.day, 15);
        EXPECT_EQ(entry.month, 3);
        // A calculation may replace figures and date, but the reserved bytes and the note belong
        // to the entry and must come through unchanged.
        EXPECT_EQ(std::memcmp(entry.reserved, stale.reserved, sizeof entry.reserved), 0);
        EXPECT_EQ(std::memcmp(entry.note, stale.note, sizeof entry.note), 0);
    }
}

// An old file's entry keeps its unrounded amounts; what is derived from it adds up as shown,
// each amount taken to the cent by the one rule: 1350 * 0.0145 is stored as 19.574999...,
// whose shortest decimal is 19.575, so 19.58 (where "%.2f" of the binary value showed 19.57).
TEST(DeriveFigures, UnroundedStoredAmountsAddUpAsShown)
{
    // Net pay starts at zero, so the value checked at the end can only come from DeriveFigures.
    PayrollEntryType entry{};
    entry.grossPay = 1350;
    entry.federalTax = 1350 * 0.1;
    entry.ssEmployee = entry.ssEmployer = 1350 * 0.062;
    entry.medicareEmployee = entry.medicareEmployer = 1350 * 0.0145; // 19.574999...
    const PayrollEntryType stored = entry;
    // FiguresOf gives the sums without touching the entry, which the comparison with the copy
    // proves; DeriveFigures, called further down, does write the net pay.
    const DerivedFigures figures = FiguresOf(entry);
    EXPECT_EQ(std::memcmp(&entry, &stored, sizeof entry), 0);
    EXPECT_EQ(FormatStoredAmount(entry.medicareEmployee), "19.58");
    EXPECT_EQ(FormatStoredAmount(figures.employerShare), "103.28"); // 83.70 + 19.58
    EXPECT_EQ(FormatStoredAmount(figures.withheld), "238.28");
    DeriveFigures(entry);
    EXPECT_EQ(FormatStoredAmount(entry.netPay), "1111.72"); // 1350 - 238.28
}

Cents C(double amount)
{
    return CentsFromAmount(amount);
}

// Goes through the displayed text and back, so the sums built from it are what a reader would get
// by adding up the figures on screen.
Cents ShownCents(double amount)
{
    return C(ReadAmount(FormatAmount(amount).c_str()));
}

// A year of random payments entered as the dialog does: each calculated against the base left
// by the previous refresh, stored, refreshed.
TEST(CalculatePayroll, RandomPaymentsAddUpToTheCent)
{
    // The fixed seed makes a failing year come up again on the next run with the same library.
    std::mt19937_64 random(20250412);
    // Rates are drawn in hundredths of a percent, so 2000 is 20 %; gross runs from -500.00 to
    // 25000.00, which mixes corrections in with ordinary payments.
    std::uniform_int_distribution<int> rateHundredths(0, 2000), grossCents(-50000, 2500000), count(1, 50);
    std::uniform_int_distribution<int> baseDollars(0, 60000);
    // Shared by all the years and not cleared between them. Each new employee starts with a count
    // of zero, so payments left from an earlier year must be ignored.
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    for (int year = 0; year < 300; year++) {
        EmployeeType employee{};
        employee.fedRate = ReadRate(FormatAmount(rateHundredths(random) / 100.0).c_str());
        // Dividing by 200 instead of 100 limits this rate to 10 %, and by 400 below to 5 %;
        // formatting first rounds the rate to two decimals, as typed text would have it.
        employee.ssEmployerRate = ReadRate(FormatAmount(rateHundredths(random) / 200.0).c_str());
        employee.ssEmployeeRate = ReadRate(FormatAmount(rateHundredths(random) / 200.0).c_str());
        employee.medicareEmployerRate = ReadRate(FormatAmount(rateHundredths(random) / 400.0).c_str());
        employee.medicareEmployeeRate = ReadRate(FormatAmount(rateHundredths(random) / 400.0).c_str());
        employee.ssWageBase = baseDollars(random);
        PaymentTotals shown;
        const int payments = count(random);
        for (int i = 0; i < payments; i++) {
            // Taken while the count is still i, so slot i, which may hold an old payment, has no
            // part in the base left for the new one.
            const YearToDateTotals before = ComputeYearToDateTotals(employee, entries.get());
            const double remaining = before.remainingBase;
            const double gross = grossCents(random) / 100.0;
            PayrollEntryType& e = entries[i];
            CalculatePayroll(e, 1, 1, gross, employee, remaining, CentsFromAmount(before.payroll));
            const DerivedFigures figures = DeriveFigures(e);
            SCOPED_TRACE("gross " + FormatAmount(gross) + " base left " + FormatAmount(remaining));
            // Every stored amount is a whole number of cents.
            for (double amount : {e.federalTax, e.ssEmployer, e.ssEmployee, e.medicareEmployer,
                                  e.medicareEmployee, e.netPay})
                ASSERT_EQ(amount, AmountFromCents(C(amount)));
            // Compared in cents because sums of doubles such as 0.1 + 0.2 are not exact and could
            // fail without a real difference.
            ASSERT_EQ(C(e.grossPay), C(e.netPay) + C(e.federalTax) + C(e.ssEmployee) + C(e.medicareEmployee));
            ASSERT_EQ(C(figures.withheld), C(e.federalTax) + C(e.ssEmployee) + C(e.medicareEmployee));
            ASSERT_EQ(C(figures.employerShare), C(e.ssEmployer) + C(e.medicareEmployer));
            ASSERT_EQ(C(figures.totalTax), C(figures.withheld) + C(figures.employerShare));
            shown.gross += ShownCents(e.grossPay);
            shown.federalTax += ShownCents(e.federalTax);
            shown.ssEmployer += ShownCents(e.ssEmployer);
            shown.ssEmployee += ShownCents(e.ssEmployee);
            shown.medicareEmployer += ShownCents(e.medicareEmployer);
            shown.medicareEmployee += ShownCents(e.medicareEmployee);
            shown.netPay += ShownCents(e.netPay);
            // Makes the payment live for the next round; raising the count before the calculation
            // would let the slot's old content use up the base.
            employee.numPayrollEntries = static_cast<int16_t>(i + 1);
        }
        // The summary's totals are the sums of the figures shown for each payment.
        const YearToDateTotals totals = ComputeYearToDateTotals(employee, entries.get());
        EXPECT_EQ(FormatAmount(totals.payroll), FormatCentsPlain(shown.gross));
        EXPECT_EQ(FormatAmount(totals.federalDeduction), FormatCentsPlain(shown.federalTax));
        // Social security and medicare totals hold both shares, employer and employee, whereas
        // employee pay is the net alone.
        EXPECT_EQ(FormatAmount(totals.socialSecurity), FormatCentsPlain(shown.ssEmployer + shown.ssEmployee));
        EXPECT_EQ(FormatAmount(totals.medicare), FormatCentsPlain(shown.medicareEmployer + shown.medicareEmployee));
        EXPECT_EQ(FormatAmount(totals.employeePay), FormatCentsPlain(shown.netPay));
        EXPECT_EQ(shown.gross, shown.netPay + shown.federalTax + shown.ssEmployee + shown.medicareEmployee);
        // A second way to the same sums, straight over the live slots, which must agree to the
        // cent.
        const PaymentTotals summed = SumPayments(entries.get(), LiveSlots(employee));
        EXPECT_EQ(summed.netPay, shown.netPay);
        EXPECT_EQ(summed.ssEmployee, shown.ssEmployee);
    }
}

TEST(RemainingBaseBefore, CountsOnlyThePaymentsBeforeItInDateOrder)
{
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    // Slot order differs from date order on purpose: the February payment sits behind a March one,
    // and two payments share 1 March.
    const struct { int16_t month, day; double gross; } added[] = {
        {1, 15, 1000}, {3, 1, 2000}, {2, 10, 1500}, {3, 1, 500},
    };
    // Every slot first gets a large January payment; counting even one of them would exhaust each
    // base used below.
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        entries[i] = PayrollEntryType{};
        entries[i].month = 1;
        entries[i].grossPay = 99999; // stale slots behind the count must not count
    }
    for (int i = 0; i < 4; i++) {
        entries[i].month = added[i].month;
        entries[i].day = added[i].day;
        entries[i].grossPay = added[i].gross;
    }
    EmployeeType employee{};
    employee.numPayrollEntries = 4;

    // Slot, month and day say where the payment is to stand, which may differ from its stored
    // date; its own stored gross is left out. Slot 2 moved to 31 December counts 1000 + 2000 +
    // 500, leaving 500 of 4000. On a shared day the lower slot comes first, so slot 0 moved to 1
    // March counts only February's 1500 and leaves 2500.
    const struct {
        const char* what;
        double wageBase;
        int slot;
        int16_t month, day;
        double remaining;
    } cases[] = {
        {"the first payment of the year has the whole base", 4000, 0, 1, 15, 4000},
        {"the first of two on one day counts what came before the day", 4000, 1, 3, 1, 1500},
        {"the second of two on one day counts the first", 10000, 3, 3, 1, 5500},
        {"never below 0", 4000, 3, 3, 1, 0},
        {"a payment moved to December counts every other", 4000, 2, 12, 31, 500},
        {"a payment moved onto a busier day counts only what comes before it", 4000, 0, 3, 1, 2500},
        {"the slot entered first comes first on its day", 10000, 2, 1, 15, 9000},
        {"a slot that is not live comes after its day's live payments", 10000, 7, 3, 1, 5000},
        {"a wage base of a cent's fraction", 0.004, 0, 1, 1, 0},
        {"a wage base that is not a number", kNaN, 0, 12, 31, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        employee.ssWageBase = c.wageBase;
        EXPECT_EQ(RemainingBaseBefore(employee, entries.get(), c.slot, c.month, c.day), c.remaining);
    }
}

// Editing a payment that crossed the base keeps its social security on a recalculation.
TEST(RemainingBaseBefore, ARecalculatedPaymentThatCrossedTheBaseKeepsItsTax)
{
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    EmployeeType employee = EmployeeWith(kTypical10);
    employee.ssWageBase = 5000;
    for (int i = 0; i < 3; i++) {
        // The slot is not yet live here, so it ranks after the payments already counted; the bases
        // left are 5000, 3000 and 1000.
        const double before = RemainingBaseBefore(employee, entries.get(), i, 1, static_cast<int16_t>(i + 1));
        CalculatePayroll(entries[i], static_cast<int16_t>(i + 1), 1, 2000, employee, before, 0);
        DeriveFigures(entries[i]);
        employee.numPayrollEntries = static_cast<int16_t>(i + 1);
    }
    EXPECT_EQ(FormatAmount(entries[2].ssEmployee), "62.00"); // 1000 of the base left

    PayrollEntryType again = entries[2];
    // Now slot 2 is live, yet its own 2000 must not count against it: 5000 - 4000 leaves 1000
    // again, and 6.2 % of that is 62.00.
    CalculatePayroll(again, 3, 1, 2000, employee, RemainingBaseBefore(employee, entries.get(), 2, 1, 3), 0);
    EXPECT_EQ(FormatAmount(again.ssEmployee), "62.00");
    // The base left after every payment, as a new payment sees it, has nothing for it.
    EXPECT_EQ(ComputeYearToDateTotals(employee, entries.get()).remainingBase, 0);
}

} // namespace
