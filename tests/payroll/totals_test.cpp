// Year-to-date totals over the live entries, the remaining wage base, and the Payroll menu's
// labels and command IDs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "payroll/document.h"
#include "payroll/money.h"
#include "payroll/totals.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

PayrollEntryType Entry(int16_t month, int16_t day, double gross)
{
    PayrollEntryType e{};
    e.month = month;
    e.day = day;
    e.grossPay = gross;
    e.federalTax = gross * 0.15;
    e.ssEmployer = gross * 0.062;
    e.ssEmployee = gross * 0.0635;
    e.medicareEmployer = gross * 0.0145;
    e.medicareEmployee = gross * 0.0235;
    e.netPay = gross - e.federalTax - e.ssEmployee - e.medicareEmployee;
    return e;
}

// A store whose every slot is filled, so that stale slots behind the count would show in a
// total that read them.
struct Store {
    EmployeeType employee{};
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    Store()
    {
        for (auto& e : entries)
            e = Entry(7, 4, 99999.99);
    }
};

TEST(YearToDateTotals, NoEntriesLeaveTheWholeWageBaseOpen)
{
    struct Case {
        double wageBase;
        double remaining;
    } cases[] = {
        {168600, 168600}, {0, 0}, {950.4, 950.4}, {-1, 0}, {-1e300, 0}, {kNaN, 0},
        {kInf, AmountFromCents(kMaxCents)}, // held at the largest amount, as everywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("wage base " + std::to_string(c.wageBase));
        Store store;
        store.employee.ssWageBase = c.wageBase;
        const YearToDateTotals t = ComputeYearToDateTotals(store.employee, store.entries);
        EXPECT_EQ(t.payroll, 0);
        EXPECT_EQ(t.federalDeduction, 0);
        EXPECT_EQ(t.socialSecurity, 0);
        EXPECT_EQ(t.medicare, 0);
        EXPECT_EQ(t.employeePay, 0);
        EXPECT_EQ(t.remainingBase, c.remaining);
        EXPECT_TRUE(PayrollMenuItems(store.employee, store.entries).empty());
    }
}

// The summary adds each payment's cents, never the raw doubles: two stored 0.125 are 0.13
// each and 0.26 together, as the register, the stubs and the W-2 show them.
TEST(YearToDateTotals, SumsTheCentsOfEachLiveEntry)
{
    Store store;
    store.employee.ssWageBase = 1000;
    store.employee.numPayrollEntries = 4;
    const double grosses[] = {0.125, 0.125, 19.575, 1000.284999};
    for (int i = 0; i < 4; i++) {
        store.entries[i] = Entry(1, 1, grosses[i]);
        store.entries[i].ssEmployer = store.entries[i].medicareEmployer = 0.135; // 0.14 each
        store.entries[i].ssEmployee = store.entries[i].medicareEmployee = 0.005; // 0.01 each
    }

    const YearToDateTotals t = ComputeYearToDateTotals(store.employee, store.entries);

    Cents federal = 0, net = 0;
    for (int i = 0; i < 4; i++) {
        federal += CentsFromAmount(store.entries[i].federalTax);
        net += CentsFromAmount(store.entries[i].netPay);
    }
    EXPECT_EQ(t.payroll, 1020.12); // 0.13 + 0.13 + 19.58 + 1000.28; the doubles add to 1020.109999
    EXPECT_EQ(t.federalDeduction, AmountFromCents(federal));
    EXPECT_EQ(t.socialSecurity, 0.60); // 4 x (0.14 + 0.01)
    EXPECT_EQ(t.medicare, 0.60);
    EXPECT_EQ(t.employeePay, AmountFromCents(net));
    EXPECT_EQ(t.remainingBase, 0); // 1000.00 less 1020.12
}

TEST(YearToDateTotals, RemainingBaseIsNeverNegativeNorNaN)
{
    struct Case {
        const char* what;
        double wageBase;
        double gross;
        double remaining;
    } cases[] = {
        {"total below base", 5000, 1500, 3500},
        {"total equal to base", 1500, 1500, 0},
        {"total above base", 1000, 1500, 0},
        {"negative gross widens the base", 1000, -500, 1500},
        {"base not a number", kNaN, 1500, 0},
        {"gross not a number, shown as 0.00", 5000, kNaN, 5000},
        {"infinite base and gross", kInf, kInf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store store;
        store.employee.ssWageBase = c.wageBase;
        store.employee.numPayrollEntries = 1;
        store.entries[0] = Entry(1, 1, c.gross);
        const YearToDateTotals t = ComputeYearToDateTotals(store.employee, store.entries);
        EXPECT_EQ(t.remainingBase, c.remaining);
        EXPECT_FALSE(std::signbit(t.remainingBase));
    }
}

// The base the next Calculate uses is worked out from the document alone: the live payments
// count, a stale slot behind them does not, and it never goes below 0.
TEST(YearToDateTotals, RemainingWageBaseIsWorkedOutFromTheDocument)
{
    PayrollDocument document;
    document.employee.ssWageBase = 2000;
    document.employee.numPayrollEntries = 2;
    document.stored[0] = Entry(1, 5, 1500);
    document.stored[1] = Entry(2, 5, 800);
    document.stored[2] = Entry(3, 5, 123456); // stale
    const YearToDateTotals totals = ComputeYearToDateTotals(document.employee, StoredSlots(document));

    EXPECT_EQ(totals.payroll, 2300);
    EXPECT_EQ(RemainingWageBase(document), 0);
    EXPECT_EQ(totals.federalDeduction, 345.00); // 225.00 + 120.00

    document.employee.numPayrollEntries = 0;
    EXPECT_EQ(ComputeYearToDateTotals(document.employee, StoredSlots(document)).payroll, 0);
    EXPECT_EQ(ComputeYearToDateTotals(document.employee, StoredSlots(document)).employeePay, 0);
    EXPECT_EQ(RemainingWageBase(document), 2000);
}

TEST(PayrollMenuLabel, MonthNameThenDay)
{
    const char* const names[13] = {"?????",    "January ", "February ", "March ",   "April ",
                                   "May ",     "June ",    "July ",     "August ",  "September ",
                                   "October ", "November ", "December "};
    for (int month = 0; month <= 12; month++) {
        SCOPED_TRACE("month " + std::to_string(month));
        EXPECT_STREQ(months[month], names[month]);
        EXPECT_EQ(PayrollMenuLabel(Entry(static_cast<int16_t>(month), 15, 1)),
                  std::string(names[month]) + "15");
    }

    struct Case {
        int16_t month, day;
        const char* label;
    } cases[] = {
        {3, 15, "March 15"},  {0, 7, "?????7"},        {12, 31, "December 31"},
        {1, -5, "January -5"}, {5, 0, "May 0"},         {2, -25536, "February -25536"},
        // Months the table does not have get the "?????" label and read nothing outside it.
        {13, 1, "?????1"},    {-1, 2, "?????2"},       {32767, 3, "?????3"},
        {-32768, 4, "?????4"}, {100, 32767, "?????32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PayrollMenuLabel(Entry(c.month, c.day, 1)), c.label);
    }
}

TEST(PayrollMenuItems, OneItemPerLiveEntryInSlotOrder)
{
    Store store;
    store.employee.numPayrollEntries = 3;
    store.entries[0] = Entry(5, 2, 100);
    store.entries[1] = Entry(1, 20, 100);
    store.entries[2] = Entry(3, 15, 100);

    const auto items = PayrollMenuItems(store.employee, store.entries);

    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].label, "May 2");
    EXPECT_EQ(items[0].commandID, 0);
    EXPECT_EQ(items[1].label, "January 20");
    EXPECT_EQ(items[1].commandID, 1);
    EXPECT_EQ(items[2].label, "March 15");
    EXPECT_EQ(items[2].commandID, 2);
}

// A count that no store operation makes (one from a damaged record) must not walk off the
// most a document holds. The payments live in an allocation of exactly that many, so a read
// past them is caught.
TEST(PayrollMenuItems, BrokenCountStaysInsideTheSlots)
{
    for (int16_t count : {int16_t(-1), int16_t(kMaxPayments + 1), int16_t(32767), int16_t(-32768)}) {
        SCOPED_TRACE("count " + std::to_string(count));
        EmployeeType employee{};
        employee.numPayrollEntries = count;
        employee.ssWageBase = 1e9;
        const auto entries = std::make_unique<PayrollEntryType[]>(kMaxPayments);
        for (int i = 0; i < kMaxPayments; i++)
            entries[i] = Entry(1, static_cast<int16_t>(i), 1);
        const auto items = PayrollMenuItems(employee, entries.get());
        const YearToDateTotals t = ComputeYearToDateTotals(employee, entries.get());
        EXPECT_LE(items.size(), size_t(kMaxPayments));
        EXPECT_LE(t.payroll, kMaxPayments);
        EXPECT_EQ(t.payroll, double(items.size()));
    }
}

} // namespace
