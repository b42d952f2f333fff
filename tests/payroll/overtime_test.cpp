// Hours to gross pay by the federal overtime rule, against cases worked out by hand, and the
// 2026 W-2 code TT figure of a year of payments.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "payroll/overtime.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_details_input.h"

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
    // Days that hold no workweek's end lie in the one workweek around them.
    EXPECT_EQ(WorkweeksOfPayment({{2026, 1, 7}, {2026, 1, 7}}, Weekday::sunday),
              (std::vector<PayPeriod>{{{2026, 1, 4}, {2026, 1, 10}}}));
    EXPECT_EQ(WorkweeksOfPayment({{2026, 1, 4}, {2026, 1, 6}}, Weekday::sunday),
              (std::vector<PayPeriod>{{{2026, 1, 4}, {2026, 1, 10}}}));
    EXPECT_EQ(WorkweeksOfPayment({{2026, 1, 1}, {2026, 1, 1}}, Weekday::friday),
              (std::vector<PayPeriod>{{{2025, 12, 26}, {2026, 1, 1}}}));
}

// Payments entered one after another, each worked out at entry as the payment dialog does: the
// hours that the payments before it paid in its workweek count first. At 20.00 an hour.
TEST(Overtime, HoursOfEarlierPaymentsOfTheWorkweekCountFirst)
{
    struct Paid {
        int month, day;
        std::optional<PayPeriod> period;
        const char* hours;
        HundredthHours overtime; // as worked out
    };
    struct Case {
        const char* what;
        Weekday workweekStart;
        bool livesIn;
        std::vector<Paid> paid; // in the order entered
    };
    const auto day = [](int month, int d) { return PayPeriod{{2026, month, d}, {2026, month, d}}; };
    // 2026: January 4 is a Sunday.
    const Case cases[] = {
        // 36 hours Monday to Thursday; Friday's 9 are 4 regular and 5 overtime (45), Saturday's
        // 9 all overtime: 40 regular and 14 overtime in the week. The Monday after starts anew.
        {"six 9-hour days paid daily, the week from Sunday", Weekday::sunday, false,
         {{1, 5, day(1, 5), "9", 0}, {1, 6, day(1, 6), "9", 0}, {1, 7, day(1, 7), "9", 0},
          {1, 8, day(1, 8), "9", 0}, {1, 9, day(1, 9), "9", 500}, {1, 10, day(1, 10), "9", 900},
          {1, 12, day(1, 12), "9", 0}}},
        {"the same days by their dates, without periods", Weekday::sunday, false,
         {{1, 5, {}, "9", 0}, {1, 6, {}, "9", 0}, {1, 7, {}, "9", 0}, {1, 8, {}, "9", 0}, {1, 9, {}, "9", 500},
          {1, 10, {}, "9", 900}}},
        {"living in: exempt", Weekday::sunday, true,
         {{1, 5, day(1, 5), "9", 0}, {1, 6, day(1, 6), "9", 0}, {1, 7, day(1, 7), "9", 0},
          {1, 8, day(1, 8), "9", 0}, {1, 9, day(1, 9), "9", 0}, {1, 10, day(1, 10), "9", 0}}},
        // Monday and Tuesday end the week that started on Wednesday, December 31: 18 and 36 hours.
        {"the week from Wednesday", Weekday::wednesday, false,
         {{1, 5, day(1, 5), "9", 0}, {1, 6, day(1, 6), "9", 0}, {1, 7, day(1, 7), "9", 0},
          {1, 8, day(1, 8), "9", 0}, {1, 9, day(1, 9), "9", 0}, {1, 10, day(1, 10), "9", 0}}},
        // Twice a month: the week of January 11 to 17 starts in the first period and ends in the
        // second, whose hours are given for it whole; the first period's hours are not counted in
        // it again.
        {"a week crossing two pay periods", Weekday::sunday, false,
         {{1, 15, PayPeriod{{2026, 1, 1}, {2026, 1, 15}}, "20, 45", 500},
          {1, 31, PayPeriod{{2026, 1, 16}, {2026, 1, 31}}, "45, 40, 40", 500}}},
        // A week paid whole, then an extra Saturday of the same week: 38 + 4 is 2 over 40.
        {"an extra day after the week's payment", Weekday::sunday, false,
         {{1, 9, PayPeriod{{2026, 1, 4}, {2026, 1, 10}}, "38", 0}, {1, 10, day(1, 10), "4", 200}}},
        // Entered out of order, each counts only the payments before it by date: Thursday's
        // 9 after Friday's are regular (27 before it).
        {"Friday entered before Thursday", Weekday::sunday, false,
         {{1, 5, day(1, 5), "9", 0}, {1, 6, day(1, 6), "9", 0}, {1, 7, day(1, 7), "9", 0},
          {1, 9, day(1, 9), "9", 0}, {1, 8, day(1, 8), "9", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollDocument document;
        c2pstrcpy(document.employee.year, "2026");
        EmployeeDetails& employee = document.extension.employee;
        employee.basis = PayBasis::hourly;
        employee.workweekStart = c.workweekStart;
        employee.livesIn = c.livesIn;
        HundredthHours regular = 0, overtime = 0;
        Cents gross = 0;
        for (const Paid& p : c.paid) {
            SCOPED_TRACE(std::to_string(p.month) + "/" + std::to_string(p.day));
            const auto weeks = ReadWorkweekHours(p.hours);
            ASSERT_TRUE(weeks);
            HoursPay pay;
            size_t asked = 0;
            const int16_t month = static_cast<int16_t>(p.month), d = static_cast<int16_t>(p.day);
            ASSERT_TRUE(PayForPaymentHours(employee, p.period, 20'00, *weeks, &pay, &asked,
                                           CalendarDate{2026, p.month, p.day},
                                           HoursPaidBefore(document, PaymentCount(document), month, d)));
            EXPECT_EQ(pay.overtimeHours, p.overtime);
            PayrollEntryType entry{};
            entry.month = month;
            entry.day = d;
            entry.grossPay = AmountFromCents(pay.gross);
            PaymentDetails details;
            details.period = p.period;
            details.hoursWorked = pay.regularHours + pay.overtimeHours;
            details.hourlyRate = 20'00;
            details.overtimeHours = pay.overtimeHours;
            details.overtimePay = pay.overtimePay;
            AppendPayrollEntry(document, entry, &details);
            regular += pay.regularHours;
            overtime += pay.overtimeHours;
            gross += pay.gross;
        }
        // Every hour is paid once, at 20.00 or 30.00.
        EXPECT_EQ(gross, regular / 100 * 20'00 + overtime / 100 * 30'00);
    }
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
