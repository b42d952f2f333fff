// Hours to gross pay by the federal overtime rule, against cases worked out by hand, and the
// 2026 W-2 code TT figure of a year of payments.
#include <gtest/gtest.h>

#include <vector>

#include "payroll/overtime.h"

namespace {

const OvertimeRule& Federal()
{
    const OvertimeRule* rule = FindOvertimeRule(kFederalOvertimeRule);
    EXPECT_NE(rule, nullptr);
    return *rule;
}

TEST(Overtime, FederalRuleByHand)
{
    struct Case {
        const char* what;
        bool livesIn;
        Cents rate;
        std::vector<HundredthHours> weeks;
        HoursPay expected;
    };
    const Case cases[] = {
        // 40 x 20.00 + 5 x 30.00; the premium is 5 x 10.00.
        {"45 hours at 20.00", false, 2000, {4500}, {4000, 500, 80000, 15000, 95000, 5000}},
        {"40 hours exactly", false, 2000, {4000}, {4000, 0, 80000, 0, 80000, 0}},
        // Lives in: overtime-exempt, every hour at the regular rate.
        {"live-in, 50 hours", true, 2000, {5000}, {5000, 0, 100000, 0, 100000, 0}},
        // Each workweek stands alone: 45 and 35 hours are 5 hours of overtime, not none.
        {"two weeks of 45 and 35", false, 2000, {4500, 3500}, {7500, 500, 150000, 15000, 165000, 5000}},
        // 2.5 x 22.725 = 56.8125 -> 56.81; at the regular rate 2.5 x 15.15 = 37.875 -> 37.88.
        {"42.5 hours at 15.15", false, 1515, {4250}, {4000, 250, 60600, 5681, 66281, 1893}},
        {"no hours", false, 2000, {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PayForWorkweeks(Federal(), c.livesIn, c.rate, c.weeks), c.expected) << c.what;
    EXPECT_EQ(OvertimeRules().front().name, kFederalOvertimeRule);
    EXPECT_EQ(FindOvertimeRule("no such rule"), nullptr);
}

TEST(Overtime, WorkweeksEndingInAPeriod)
{
    // Workweeks from Wednesday: in January 2026 they end on the Tuesdays 6, 13, 20, 27.
    const std::vector<PayPeriod> weeks = WorkweeksEndingIn({{2026, 1, 1}, {2026, 1, 31}}, Weekday::wednesday);
    ASSERT_EQ(weeks.size(), 4u);
    EXPECT_EQ(weeks.front(), (PayPeriod{{2025, 12, 31}, {2026, 1, 6}}));
    EXPECT_EQ(weeks.back(), (PayPeriod{{2026, 1, 21}, {2026, 1, 27}}));
    // A weekly period that is the workweek holds that one week.
    const std::vector<PayPeriod> one = WorkweeksEndingIn({{2026, 1, 3}, {2026, 1, 9}}, Weekday::saturday);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (PayPeriod{{2026, 1, 3}, {2026, 1, 9}}));
}

TEST(Overtime, WeeklyYearOf2026AndCodeTT)
{
    // 52 Fridays of 2026, 45 hours each at 20.00.
    std::vector<PaymentDetails> year;
    Cents gross = 0;
    for (int week = 0; week < 52; week++) {
        const HundredthHours hours[] = {4500};
        const HoursPay pay = PayForWorkweeks(Federal(), false, 2000, hours);
        PaymentDetails payment;
        payment.hoursWorked = 4500;
        payment.hourlyRate = 2000;
        payment.overtimeHours = pay.overtimeHours;
        payment.overtimePay = pay.overtimePay;
        year.push_back(payment);
        gross += pay.gross;
    }
    EXPECT_EQ(gross, 52 * 95000);
    EXPECT_EQ(QualifiedOvertimeCompensation(2026, year), 52 * 5 * 1000); // 2,600.00
    EXPECT_EQ(QualifiedOvertimeCompensation(2025, year), std::nullopt);

    // A live-in employee's year has no overtime to report; payments without hours count nothing.
    std::vector<PaymentDetails> liveIn(52);
    for (PaymentDetails& payment : liveIn) {
        const HundredthHours hours[] = {5000};
        const HoursPay pay = PayForWorkweeks(Federal(), true, 2000, hours);
        payment.hoursWorked = 5000;
        payment.hourlyRate = 2000;
        payment.overtimeHours = pay.overtimeHours;
        payment.overtimePay = pay.overtimePay;
    }
    liveIn.push_back(PaymentDetails{});
    EXPECT_EQ(QualifiedOvertimeCompensation(2026, liveIn), 0);
}

} // namespace
