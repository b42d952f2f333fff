// Cents: rounding stored amounts and taxes halves away from zero, formatting, and the pure
// totals of any set of payments in date order.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "payroll/money.h"
#include "payroll/totals.h"

namespace {

TEST(Money, StoredAmountsToCents)
{
    const struct { double amount; Cents cents; } cases[] = {
        {0, 0},           {812.35, 81235},  {0.125, 13},        {-0.125, -13},
        {0.375, 38},      {812.346, 81235}, {19.575, 1958},     {-1350, -135000},
        {1e300, kMaxCents}, {-std::numeric_limits<double>::infinity(), -kMaxCents},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        // The shortest decimal that reads back as the double, not its binary value nor x * 100.
        {0.285, 29}, {1.005, 101}, {2.675, 268}, {1000.0649999999999, 100006}, {1000.284999, 100028},
        {1e-300, 0}, {0.0049999, 0}, {0.005, 1}, {-0.005, -1}, {99999999999.995, 100'000'000'000'00},
        {-0.0, 0}, {1e13 - 0.01, kMaxCents - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentsFromAmount(c.amount), c.cents) << c.amount;
    EXPECT_EQ(AmountFromCents(81235), 812.35);
}

// Whole cents read from their text, as a typed amount or a file's is, give those cents back,
// from a cent to the bound and below zero alike.
TEST(Money, EveryWholeCentAmountGivesItsCents)
{
    std::vector<Cents> samples;
    for (Cents c = -100'000; c <= 100'000; c += 7)
        samples.push_back(c);
    for (Cents c = 1; c < kMaxCents / 10; c = c * 10 + 3)
        samples.insert(samples.end(), {c, c + 1, -c, c * 9 + 99, kMaxCents - c});
    for (const Cents c : samples) {
        const Cents whole = c < 0 ? -c : c;
        const std::string text =
            (c < 0 ? "-" : "") + std::to_string(whole / 100) + "." + std::to_string(whole % 100 / 10) + std::to_string(whole % 10);
        ASSERT_EQ(CentsFromAmount(std::strtod(text.c_str(), nullptr)), c) << text;
    }
}

// The rule as written by hand: the shortest decimal's text, cut after the cents, and one cent
// more when the next digit is 5 or more.
Cents CentsByTheDecimalsText(double amount)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(amount), std::chars_format::fixed);
    const std::string decimal(text, result.ptr);
    const size_t point = decimal.find('.');
    const std::string decimals = (point == std::string::npos ? "" : decimal.substr(point + 1)) + "000";
    Cents cents = std::stoll(decimal.substr(0, point)) * 100 + std::stoll(decimals.substr(0, 2));
    if (decimals[2] >= '5')
        cents++;
    return amount < 0 ? -cents : cents;
}

TEST(Money, CentsAreThoseOfTheShortestDecimalAcrossEveryScale)
{
    // Half cents, and the doubles either side of them, at each scale up to the largest amount;
    // sums and taxes as the payroll works them; random amounts of every size.
    std::vector<double> amounts;
    for (double scale = 0.01; scale < 1e13; scale *= 10)
        for (Cents halves : {1, 3, 5, 7, 9, 15, 99, 12345, 99999}) {
            const double half = static_cast<double>(halves) * scale / 2;
            if (half < 0.001)
                continue;
            for (double a : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300),
                             std::nextafter(std::nextafter(half, 0.0), 0.0)})
                amounts.insert(amounts.end(), {a, -a});
        }
    std::mt19937_64 random(27);
    for (int i = 0; i < 200000; i++) {
        const double exponent = std::uniform_real_distribution<double>(-3, 13)(random);
        amounts.push_back(std::pow(10.0, exponent));
        const Cents cents = std::uniform_int_distribution<Cents>(0, 10'000'000'00)(random);
        amounts.push_back(static_cast<double>(cents) / 100.0 * 0.0145);
        amounts.push_back(static_cast<double>(cents) / 100.0 - static_cast<double>(cents % 997) / 100.0 * 0.062);
        amounts.push_back(static_cast<double>(cents) / 1000.0 + 0.0005);
    }
    for (double a : {1099511627776.0, std::nextafter(1099511627776.0, 0.0), 1099511627776.005, 8796093022208.005})
        amounts.push_back(a);
    for (double amount : amounts) {
        if (std::fabs(amount) * 100.0 < static_cast<double>(kMaxCents) && std::fabs(amount) >= 0.001) {
            ASSERT_EQ(CentsFromAmount(amount), CentsByTheDecimalsText(amount)) << std::setprecision(17) << amount;
        }
    }
}

TEST(Money, TaxIsWorkedFromTheTypedRateAndRoundedHalfAwayFromZero)
{
    const struct { Cents taxable; double rate; Cents tax; } cases[] = {
        {135000, 1.45 * 0.01, 1958},    // 19.575 -> 19.58, though 1350 * 0.0145 is 19.574999...
        {120000, 6.2 * 0.01, 7440},     // 74.40
        {81235, 12.35 * 0.01, 10033},   // 100.325225 -> 100.33
        {100000, 12.345 * 0.01, 12345}, // three decimals of a percent
        {150, 0.5 * 0.01, 1},           // 0.0075 -> 0.01
        {-135000, 1.45 * 0.01, -1958},  // a correction rounds away from zero too
        {135000, 0, 0},
        {kMaxCents, 1.0, kMaxCents},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaxOn(c.taxable, c.rate), c.tax) << c.taxable << " at " << c.rate;
}

TEST(Money, Formats)
{
    const struct { Cents cents; const char* plain; const char* dollars; } cases[] = {
        {0, "0.00", "$0.00"},
        {5, "0.05", "$0.05"},
        {-5, "-0.05", "-$0.05"},
        {123450, "1234.50", "$1,234.50"},
        {100000000, "1000000.00", "$1,000,000.00"},
        {-16860000, "-168600.00", "-$168,600.00"},
        {std::numeric_limits<Cents>::min(), "-92233720368547758.08", "-$92,233,720,368,547,758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatCentsPlain(c.cents), c.plain);
        EXPECT_EQ(FormatDollars(c.cents), c.dollars);
    }
}

PayrollEntryType Payment(int16_t month, int16_t day, double gross, double tax)
{
    PayrollEntryType e{};
    e.month = month;
    e.day = day;
    e.grossPay = gross;
    e.federalTax = tax;
    e.ssEmployee = e.ssEmployer = tax / 2;
    e.medicareEmployee = e.medicareEmployer = tax / 4;
    e.netPay = gross - tax - tax / 2 - tax / 4;
    return e;
}

TEST(PaymentTotals, DateOrderKeepsTiesAsEnteredAndLeavesTheStoreAlone)
{
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    EmployeeType employee{};
    const PayrollEntryType added[] = {
        Payment(5, 1, 100, 1), Payment(1, 15, 200, 2), Payment(3, 15, 300, 3),
        Payment(1, 15, 400, 4), Payment(12, 31, 500, 5), Payment(0, 40, 600, 6),
    };
    for (size_t i = 0; i < std::size(added); i++)
        entries[i] = added[i];
    entries[6] = Payment(1, 1, 9999, 99); // a stale slot behind the count
    employee.numPayrollEntries = 6;

    EXPECT_EQ(SlotsInDateOrder(employee, entries.get()), (std::vector<int>{5, 1, 3, 2, 0, 4}));
    EXPECT_EQ(LiveSlots(employee), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    employee.numPayrollEntries = kMaxPayments + 1; // a broken count never walks off the store
    EXPECT_EQ(LiveSlots(employee).size(), size_t(kMaxPayments));
    employee.numPayrollEntries = 6;

    const PaymentTotals q1 = SumPaymentsInMonths(employee, entries.get(), 1, 3);
    EXPECT_EQ(q1.count, 3);
    EXPECT_EQ(q1.gross, 90000);
    EXPECT_EQ(q1.federalTax, 900);
    const PaymentTotals q4 = SumPaymentsInMonths(employee, entries.get(), 10, 12);
    EXPECT_EQ(q4.count, 1);
    EXPECT_EQ(q4.netPay, CentsFromAmount(500 - 5 - 2.5 - 1.25));
    const PaymentTotals year = SumPayments(entries.get(), LiveSlots(employee));
    EXPECT_EQ(year.count, 6);
    EXPECT_EQ(year.gross, 210000);
}

// Each payment is taken to the cent before it is added, so the total is the sum of the shown
// figures even where the stored amounts are not whole cents.
TEST(PaymentTotals, SumOfShownCents)
{
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    EmployeeType employee{};
    entries[0] = Payment(1, 1, 0.125, 0);
    entries[1] = Payment(1, 2, 0.125, 0);
    employee.numPayrollEntries = 2;
    EXPECT_EQ(SumPayments(entries.get(), LiveSlots(employee)).gross, 26); // 0.13 + 0.13, not 0.25
}

} // namespace
