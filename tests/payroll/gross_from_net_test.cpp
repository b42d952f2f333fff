// Gross pay from a promised net pay: the smallest gross whose net pay, by the calculation the
// payment dialog uses, reaches the promise.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/gross_from_net.h"
#include "payroll/input_checks.h"

namespace {

EmployeeType EmployeeWith(const char* fed, const char* ss, const char* medicare)
{
    EmployeeType employee{};
    employee.fedRate = ReadRate(fed);
    employee.ssEmployerRate = employee.ssEmployeeRate = ReadRate(ss);
    employee.medicareEmployerRate = employee.medicareEmployeeRate = ReadRate(medicare);
    return employee;
}

// The net pay the payment dialog shows for `gross` cents: Calculate, then the derived figures.
Cents NetShown(Cents gross, const EmployeeType& employee, double remaining)
{
    PayrollEntryType entry{};
    CalculatePayroll(entry, 1, 1, AmountFromCents(gross), employee, remaining);
    DeriveFigures(entry);
    return CentsFromAmount(entry.netPay);
}

TEST(GrossFromNet, WorkedByHand)
{
    const EmployeeType employee = EmployeeWith("10", "6.2", "1.45");
    const struct { const char* what; Cents target; double remaining; Cents gross; } cases[] = {
        // 1200.00 - 120.00 - 74.40 - 17.40 = 988.20 exactly.
        {"a net pay that a round gross gives", 98820, 100000, 120000},
        // Base left 1000: 1989.83 - 198.98 - 62.00 - 28.85 = 1700.00; a cent less gives 1699.99.
        {"the base crossed inside the payment", 170000, 1000, 198983},
        // No social security left: 1129.30 - 112.93 - 16.37 = 1000.00; 1129.29 gives 999.99.
        {"the base used up", 100000, 0, 112930},
        {"a target of nothing", 0, 1000, 0},
        {"one cent, too little to be taxed", 1, 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto gross = GrossFromNet(c.target, employee, c.remaining);
        ASSERT_TRUE(gross.has_value());
        EXPECT_EQ(*gross, c.gross);
        EXPECT_GE(NetShown(*gross, employee, c.remaining), c.target);
        if (*gross > 0) {
            EXPECT_LT(NetShown(*gross - 1, employee, c.remaining), c.target);
        }
    }
}

TEST(GrossFromNet, ATargetNoGrossReachesHasNoAnswer)
{
    const struct { const char* what; EmployeeType employee; Cents target; double remaining; } cases[] = {
        {"withholding adds up to 100 %", EmployeeWith("92.55", "6", "1.45"), 100, 1e6},
        {"withholding above 100 %", EmployeeWith("100", "6.2", "1.45"), 100, 1e6},
        {"all of the gross withheld once the base is used up", EmployeeWith("98.55", "6.2", "1.45"), 100, 0},
        {"more than the largest gross pays", EmployeeWith("0", "0", "0"), kMaxTypedCents + 1, 1e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(GrossFromNet(c.target, c.employee, c.remaining).has_value());
    }
    // Rates a hair under 100 % leave a net pay that grows slowly, but grows.
    const EmployeeType slow = EmployeeWith("92.5499", "6", "1.45");
    const auto gross = GrossFromNet(100, slow, 1e12);
    ASSERT_TRUE(gross.has_value());
    EXPECT_GE(NetShown(*gross, slow, 1e12), 100);
    EXPECT_LT(NetShown(*gross - 1, slow, 1e12), 100);
}

// Random rates as typed (up to three decimals), bases left on either side of the answer, and
// targets: the answer reaches the target and a cent less does not.
TEST(GrossFromNet, RandomRatesBasesAndTargets)
{
    std::mt19937_64 random(14);
    std::uniform_int_distribution<int> fed(0, 40000), ss(0, 12000), medicare(0, 4000);
    std::uniform_int_distribution<Cents> target(1, 5'000'000), base(0, 6'000'000);
    int crossed = 0;
    for (int i = 0; i < 20000; i++) {
        const EmployeeType employee = EmployeeWith(FormatAmount(fed(random) / 1000.0).c_str(),
                                                   FormatAmount(ss(random) / 1000.0).c_str(),
                                                   FormatAmount(medicare(random) / 1000.0).c_str());
        const Cents t = target(random);
        const double remaining = (i % 5 == 0) ? 0 : AmountFromCents(base(random));
        SCOPED_TRACE("target " + FormatCentsPlain(t) + " base left " + FormatAmount(remaining));
        const auto gross = GrossFromNet(t, employee, remaining);
        ASSERT_TRUE(gross.has_value());
        ASSERT_GE(NetShown(*gross, employee, remaining), t);
        ASSERT_LT(NetShown(*gross - 1, employee, remaining), t);
        if (remaining > 0 && AmountFromCents(*gross) > remaining)
            crossed++;
    }
    EXPECT_GT(crossed, 1000); // the base was crossed inside the payment often enough to matter
}

// For small targets every gross below the answer is tried: none of them reaches the target,
// even where a rounding makes the net pay step back by a cent.
TEST(GrossFromNet, NoSmallerGrossReachesTheTarget)
{
    std::mt19937_64 random(2025);
    std::uniform_int_distribution<int> rate(0, 33000);
    std::uniform_int_distribution<Cents> target(1, 2000), base(0, 3000);
    for (int i = 0; i < 500; i++) {
        const EmployeeType employee = EmployeeWith(FormatAmount(rate(random) / 1000.0).c_str(),
                                                   FormatAmount(rate(random) / 1000.0).c_str(),
                                                   FormatAmount(rate(random) / 1000.0).c_str());
        const Cents t = target(random);
        const double remaining = AmountFromCents(base(random));
        const auto gross = GrossFromNet(t, employee, remaining);
        ASSERT_TRUE(gross.has_value());
        Cents first = 0;
        while (NetShown(first, employee, remaining) < t)
            first++;
        ASSERT_EQ(*gross, first) << "target " << t << " base left " << remaining;
    }
}

} // namespace
