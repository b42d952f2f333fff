// Gross pay from a promised net pay: the smallest gross whose net pay, by the calculation the
// payment dialog uses, reaches the promise.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/gross_from_net.h"
#include "payroll/input_checks.h"
#include "payroll/payment_choices.h"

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
    CalculatePayroll(entry, 1, 1, AmountFromCents(gross), employee, remaining, 0);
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
        const auto gross = GrossFromNet(c.target, employee, c.remaining, 0);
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
        EXPECT_FALSE(GrossFromNet(c.target, c.employee, c.remaining, 0).has_value());
    }
    // Rates a hair under 100 % leave a net pay that grows slowly, but grows.
    const EmployeeType slow = EmployeeWith("92.5499", "6", "1.45");
    const auto gross = GrossFromNet(100, slow, 1e12, 0);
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
        const auto gross = GrossFromNet(t, employee, remaining, 0);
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
        const auto gross = GrossFromNet(t, employee, remaining, 0);
        ASSERT_TRUE(gross.has_value());
        Cents first = 0;
        while (NetShown(first, employee, remaining) < t)
            first++;
        ASSERT_EQ(*gross, first) << "target " << t << " base left " << remaining;
    }
}

// The employee's choices: the Form W-4 by the percentage method, the form from 2019 or
// earlier, no withholding, the employer who pays the employee's share. For every gross up to
// 3,000.00 the net pay is worked once; the first gross to reach each net pay, read off that
// list, is the answer the search must give, for a sample of the targets and for every small
// one. Paid daily, the gross runs up the annual tables to their 35 % and 37 % rows.
TEST(GrossFromNet, ByTheEmployeesChoicesNoSmallerGrossReachesTheTarget)
{
    const EmployeeType employee = EmployeeWith("12", "6.2", "1.45");
    auto choices = [](WithholdingMethod method, PayFrequency frequency, bool employerPays) {
        PaymentChoices c;
        c.withholding.method = method;
        c.withholding.frequency = frequency;
        c.employerPaysEmployeeShare = employerPays;
        return c;
    };
    struct Case {
        const char* what;
        PaymentChoices choices;
        int year;
        double remaining;
    };
    std::vector<Case> cases = {
        {"2026 single, daily, the wage base crossed", choices(WithholdingMethod::FormW4From2020, PayFrequency::Daily, false),
         2026, 1500.00},
        {"2025 jointly, Step 2 checked, every amount of the form",
         choices(WithholdingMethod::FormW4From2020, PayFrequency::Daily, false), 2025, 1e6},
        {"2024 form from 2019, married, two allowances",
         choices(WithholdingMethod::FormW4Before2020, PayFrequency::Daily, false), 2024, 1e6},
        {"2026 head of household, every two weeks, paid by the employer",
         choices(WithholdingMethod::FormW4From2020, PayFrequency::EveryTwoWeeks, true), 2026, 1e6},
        {"no federal withholding", choices(WithholdingMethod::None, PayFrequency::Weekly, false), 2026, 1e6},
        {"a flat rate, paid by the employer", choices(WithholdingMethod::FlatRate, PayFrequency::Weekly, true), 2026,
         1e6},
        {"2026 single, weekly, an extra above small wages, paid by the employer",
         choices(WithholdingMethod::FormW4From2020, PayFrequency::Weekly, true), 2026, 1e6},
    };
    cases[1].choices.withholding.w4 = {FilingStatus::MarriedJointly, true, 2'000'00, 5'000'00, 1'000'00, 15'00};
    cases[2].choices.withholding.w4Before2020 = {MaritalStatus::Married, 2, 0};
    cases[3].choices.withholding.w4.filingStatus = FilingStatus::HeadOfHousehold;
    cases[6].choices.withholding.w4.step4cExtra = 20'00;

    constexpr Cents kLargest = 300'000;
    std::mt19937_64 random(24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // firstReaching[t]: the first gross whose net pay is t or more.
        std::vector<Cents> firstReaching(1, 0);
        for (Cents g = 0; g <= kLargest; g++) {
            const Cents net = NetPayWith(g, employee, c.remaining, 0, c.choices, c.year).value();
            while (static_cast<Cents>(firstReaching.size()) <= net)
                firstReaching.push_back(g);
        }
        const Cents highest = static_cast<Cents>(firstReaching.size()) - 1;
        ASSERT_GT(highest, 150'000);
        std::uniform_int_distribution<Cents> target(1, highest);
        std::vector<Cents> targets;
        for (Cents t = 1; t <= 300; t++)
            targets.push_back(t);
        for (int i = 0; i < 1500; i++)
            targets.push_back(target(random));
        for (Cents t : targets) {
            const auto gross = GrossFromNetWith(t, employee, c.remaining, 0, c.choices, c.year);
            ASSERT_TRUE(gross.has_value()) << "target " << t;
            ASSERT_EQ(*gross, firstReaching[t]) << "target " << t;
        }
        // The payment that the dialog then calculates pays the target.
        const Cents t = highest / 2;
        PayrollEntryType entry{};
        ASSERT_TRUE(CalculatePayrollWith(entry, 1, 1, AmountFromCents(firstReaching[t]), employee, c.remaining, 0,
                                         c.choices, c.year, nullptr));
        EXPECT_GE(CentsFromAmount(entry.netPay), t);
    }
}

TEST(GrossFromNet, ByTheEmployeesChoicesWithoutTablesHasNoAnswer)
{
    PaymentChoices choices;
    choices.withholding.method = WithholdingMethod::FormW4From2020;
    const EmployeeType employee = EmployeeWith("12", "6.2", "1.45");
    EXPECT_FALSE(GrossFromNetWith(50000, employee, 1e6, 0, choices, 2027).has_value());
    // A flat rate needs no tables, and keeps its own search: 1200 - 144 - 74.40 - 17.40 = 964.20.
    choices.withholding.method = WithholdingMethod::FlatRate;
    EXPECT_EQ(GrossFromNetWith(96420, employee, 1e6, 0, choices, 2027), 120000);
    // All of the gross withheld: no gross reaches a net pay.
    const NetPayFunction nothing = [](Cents) { return Cents{0}; };
    EXPECT_FALSE(GrossFromNetBy(1, nothing, 8).has_value());
    EXPECT_EQ(GrossFromNetBy(0, nothing, 8), 0);
}

} // namespace
