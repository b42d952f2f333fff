// The employee setup's choices on a payment and on the year: the federal tax by the Form W-4,
// and the employer who pays the employee's share of social security and Medicare (Publication
// 926, "Not withholding the employee's share"; household-tax-facts.md, section 5).
#include <gtest/gtest.h>

#include <string>

#include "payroll/conversions.h"
#include "payroll/payment_choices.h"

namespace {

EmployeeType EmployeeAt(const char* federal)
{
    EmployeeType employee{};
    employee.fedRate = ReadRate(federal);
    employee.ssEmployerRate = employee.ssEmployeeRate = ReadRate("6.2");
    employee.medicareEmployerRate = employee.medicareEmployeeRate = ReadRate("1.45");
    employee.ssWageBase = 184500;
    return employee;
}

PaymentChoices W4Single2026Weekly(bool employerPays)
{
    PaymentChoices choices;
    choices.withholding.method = WithholdingMethod::FormW4From2020;
    choices.withholding.frequency = PayFrequency::Weekly;
    choices.employerPaysEmployeeShare = employerPays;
    return choices;
}

// The worked example of the Schedule H instructions: cash wages of 2,300, social security
// 142.60 (6.2 %), Medicare 33.35 (1.45 %), box 1 2,475.95 with the employee's share paid by
// the employer. The example's year and its threshold are not among the references at hand:
// its wages pass line A, so the threshold is entered as 2,300, the highest that agrees, and a
// cent more fails line A. The wage base is far above the wages and does not enter.
TEST(EmployerPaysTheEmployeeShare, TheScheduleHExample)
{
    const YearRates example = {0.062, 0.0145, 2'300'00, 100'000'00};
    const struct {
        bool employerPays;
        Cents box1;
    } cases[] = {{true, 2'475'95}, {false, 2'300'00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.employerPays ? "paid by the employer" : "withheld");
        const HouseholdYearFigures f = HouseholdYearFor(2'300'00, 0, example, c.employerPays);
        EXPECT_TRUE(f.lineA);
        EXPECT_EQ(f.box1, c.box1);
        EXPECT_EQ(f.box3, 2'300'00);
        EXPECT_EQ(f.box4, 142'60);
        EXPECT_EQ(f.box5, 2'300'00);
        EXPECT_EQ(f.box6, 33'35);
        // Schedule H is the same either way: 2,300 x 12.4 % = 285.20; x 2.9 % = 66.70.
        EXPECT_EQ(f.line1, 2'300'00);
        EXPECT_EQ(f.line2, 285'20);
        EXPECT_EQ(f.line3, 2'300'00);
        EXPECT_EQ(f.line4, 66'70);
    }
    YearRates higher = example;
    higher.householdThreshold = 2'300'01;
    const HouseholdYearFigures under = HouseholdYearFor(2'300'00, 0, higher, true);
    EXPECT_FALSE(under.lineA);
    EXPECT_EQ(under.box1, 2'300'00);
    EXPECT_EQ(under.box4 + under.box6 + under.line2 + under.line4, 0);
}

// 2026 (threshold 3,000, wage base 184,500; household-tax-facts.md, section 1), worked by hand.
TEST(EmployerPaysTheEmployeeShare, A2026YearByHand)
{
    const YearRates y2026 = {0.062, 0.0145, 3'000'00, 184'500'00};
    const struct {
        const char* what;
        Cents cash, federal;
        bool lineA;
        Cents box1, box3, box4, box5, box6, line2, line4;
    } cases[] = {
        // 800 a week for 52 weeks = 41,600: social security 2,579.20, Medicare 603.20; box 1
        // 41,600 + 2,579.20 + 603.20 = 44,782.40. Federal by the Form W-4 (single, weekly):
        // 54.08 a week, 2,812.16 (see the payment test below). Line 2 41,600 x 12.4 % = 5,158.40,
        // line 4 x 2.9 % = 1,206.40.
        {"a nanny at 800 a week", 41'600'00, 2'812'16, true, 44'782'40, 41'600'00, 2'579'20, 41'600'00, 603'20,
         5'158'40, 1'206'40},
        // Above the wage base: box 3 184,500, box 4 11,439.00; Medicare on all 200,000, 2,900.00;
        // box 1 200,000 + 11,439 + 2,900 = 214,339.00. Line 2 22,878.00, line 4 5,800.00.
        {"wages above the base", 200'000'00, 0, true, 214'339'00, 184'500'00, 11'439'00, 200'000'00, 2'900'00,
         22'878'00, 5'800'00},
        // Under the threshold nothing is owed and there is no share to pay: box 1 is the wages.
        {"a housekeeper under the threshold", 2'900'00, 0, false, 2'900'00, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HouseholdYearFigures f = HouseholdYearFor(c.cash, c.federal, y2026, true);
        EXPECT_EQ(f.lineA, c.lineA);
        EXPECT_EQ(f.box1, c.box1);
        EXPECT_EQ(f.box2, c.federal);
        EXPECT_EQ(f.box3, c.box3);
        EXPECT_EQ(f.box4, c.box4);
        EXPECT_EQ(f.box5, c.box5);
        EXPECT_EQ(f.box6, c.box6);
        EXPECT_EQ(f.line2, c.line2);
        EXPECT_EQ(f.line4, c.line4);
    }
}

// One weekly payment of 800 in 2026 on a Form W-4, single, Step 2 not checked:
// 800 x 52 = 41,600; - 8,600 = 33,000; 1,240 + 12 % of (33,000 - 19,900) = 2,812.00;
// / 52 = 54.0769 = 54.08. Social security 49.60, Medicare 11.60.
TEST(EmployerPaysTheEmployeeShare, OnePayment)
{
    const EmployeeType employee = EmployeeAt("10"); // the flat rate, not used by the form
    const struct {
        bool employerPays;
        Cents net;
    } cases[] = {
        {false, 800'00 - 54'08 - 49'60 - 11'60}, // 684.72
        {true, 800'00 - 54'08},                  // 745.92: only the federal tax is withheld
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.employerPays ? "paid by the employer" : "withheld");
        PayrollEntryType entry{};
        std::string unavailable;
        ASSERT_TRUE(CalculatePayrollWith(entry, 6, 3, 800.00, employee, 184500, 0, W4Single2026Weekly(c.employerPays),
                                         2026, &unavailable));
        EXPECT_EQ(unavailable, "");
        EXPECT_EQ(CentsFromAmount(entry.federalTax), 54'08);
        // The employee's share is owed either way and kept with the payment for boxes 4 and 6.
        EXPECT_EQ(CentsFromAmount(entry.ssEmployee), 49'60);
        EXPECT_EQ(CentsFromAmount(entry.medicareEmployee), 11'60);
        EXPECT_EQ(CentsFromAmount(entry.ssEmployer), 49'60);
        EXPECT_EQ(CentsFromAmount(entry.netPay), c.net);
        EXPECT_EQ(NetPayOf(entry, c.employerPays), c.net);
        EXPECT_EQ(NetPayWith(80000, employee, 184500, 0, W4Single2026Weekly(c.employerPays), 2026), c.net);
    }
}

TEST(EmployerPaysTheEmployeeShare, AMethodWithoutTablesCalculatesNothing)
{
    const EmployeeType employee = EmployeeAt("10");
    PayrollEntryType entry{};
    entry.grossPay = 123.45;
    std::string unavailable;
    EXPECT_FALSE(CalculatePayrollWith(entry, 6, 3, 800.00, employee, 184500, 0, W4Single2026Weekly(true), 2027,
                                      &unavailable));
    EXPECT_EQ(unavailable, "The 2027 withholding tables are not known to this version");
    EXPECT_EQ(entry.grossPay, 123.45);
    EXPECT_FALSE(NetPayWith(80000, employee, 184500, 0, W4Single2026Weekly(true), 2027).has_value());
    // The flat rate needs no tables: 800 - 80.00 - 49.60 - 11.60.
    PaymentChoices flat;
    ASSERT_TRUE(CalculatePayrollWith(entry, 6, 3, 800.00, employee, 184500, 0, flat, 2027, nullptr));
    EXPECT_EQ(CentsFromAmount(entry.netPay), 658'80);
}

} // namespace
