// Weekdays against a calendar, and the pay dates and periods that follow each other for each
// pay frequency over whole years worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "payroll/dates.h"

namespace {

// Checks the date arithmetic behind pay schedules, from single days up to whole years of payments.
// Dates are compared with known weekdays and day numbers, then months are added across short
// months and year ends. On top of that, a year is built by feeding each payment's date and period
// back into NextPayDateAndPeriod, so one wrong step carries into all that follow. Count, last
// payment and the joins between periods are checked together, because a right ending alone could
// hide a gap in the middle.
std::string Text(const CalendarDate& d)
{
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(CalendarDates, WeekdaysAndDayNumbers)
{
    struct Case {
        CalendarDate date;
        Weekday weekday;
        // Days since 1 January 1970, negative before it.
        int64_t dayNumber;
    };
    // The century years matter most: 2000 has a 29 February, so 1 March is one day later at 11017,
    // while 1900 and 2100 have none.
    const Case cases[] = {
        {{1970, 1, 1}, Weekday::thursday, 0},
        {{1969, 12, 31}, Weekday::wednesday, -1},
        {{2000, 2, 29}, Weekday::tuesday, 11016},
        {{2000, 3, 1}, Weekday::wednesday, 11017},
        {{1900, 3, 1}, Weekday::thursday, -25508},
        {{2026, 1, 2}, Weekday::friday, 20455},
        {{2026, 12, 31}, Weekday::thursday, 20818},
        {{2027, 1, 1}, Weekday::friday, 20819},
        {{2100, 2, 28}, Weekday::sunday, 47540},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekdayOf(c.date), c.weekday) << Text(c.date);
        EXPECT_EQ(DayNumber(c.date), c.dayNumber) << Text(c.date);
        // The way back must give the same date, also for negative numbers.
        EXPECT_EQ(DateFromDayNumber(c.dayNumber), c.date) << Text(c.date);
    }
    EXPECT_STREQ(WeekdayName(Weekday::sunday), "Sunday");
    EXPECT_STREQ(WeekdayName(Weekday::friday), "Friday");
    EXPECT_STREQ(WeekdayName(Weekday::saturday), "Saturday");
}

TEST(CalendarDates, ValidityAndMonthsAdded)
{
    EXPECT_TRUE(IsValidDate({2024, 2, 29}));
    EXPECT_FALSE(IsValidDate({2026, 2, 29}));
    EXPECT_FALSE(IsValidDate({2026, 0, 1}));
    EXPECT_FALSE(IsValidDate({2026, 1, 0}));
    // A day the target month lacks becomes that month's last day, so 31 January plus one month is
    // 28 February, or the 29th in a leap year.
    EXPECT_EQ(AddMonths({2026, 1, 31}, 1), (CalendarDate{2026, 2, 28}));
    EXPECT_EQ(AddMonths({2024, 1, 31}, 1), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(AddMonths({2026, 1, 15}, -1), (CalendarDate{2025, 12, 15}));
    // Fourteen months from November 2026 pass two year ends.
    EXPECT_EQ(AddMonths({2026, 11, 30}, 14), (CalendarDate{2028, 1, 30}));
}

// Every payment of `year` from `first`, each from the one before by NextPayDateAndPeriod.
std::vector<NextPayment> PaymentsOfYear(PayFrequency frequency, const CalendarDate& first)
{
    // The first payment has none before it, so its period is worked out from the pay date, as the
    // period ending on that day.
    std::vector<NextPayment> payments{{first, PeriodEndingOn(frequency, first)}};
    for (;;) {
        // Both date and period of the latest payment go in, since the next period starts from the
        // last one. The first result outside the year ends the loop and is not kept.
        const NextPayment next = NextPayDateAndPeriod(frequency, payments.back().payDate, payments.back().period);
        if (next.payDate.year != first.year)
            return payments;
        payments.push_back(next);
    }
}

TEST(CalendarDates, PaymentsOfAYearByFrequency)
{
    struct Case {
        const char* what;
        PayFrequency frequency;
        CalendarDate first;
        size_t count;
        CalendarDate lastPayDate;
        PayPeriod lastPeriod;
    };
    const Case cases[] = {
        {"Fridays of 2026", PayFrequency::Weekly, {2026, 1, 2}, 52, {2026, 12, 25}, {{2026, 12, 19}, {2026, 12, 25}}},
        // 1 January 2027 is a Friday: the year has 53 of them.
        {"Fridays of 2027", PayFrequency::Weekly, {2027, 1, 1}, 53, {2027, 12, 31}, {{2027, 12, 25}, {2027, 12, 31}}},
        {"every other Friday of 2026", PayFrequency::EveryTwoWeeks, {2026, 1, 9}, 26, {2026, 12, 25},
         {{2026, 12, 12}, {2026, 12, 25}}},
        {"twice a month in 2026", PayFrequency::TwiceAMonth, {2026, 1, 15}, 24, {2026, 12, 31},
         {{2026, 12, 16}, {2026, 12, 31}}},
        {"month ends of 2026", PayFrequency::Monthly, {2026, 1, 31}, 12, {2026, 12, 31}, {{2026, 12, 1}, {2026, 12, 31}}},
        {"each day of 2024", PayFrequency::Daily, {2024, 1, 1}, 366, {2024, 12, 31}, {{2024, 12, 31}, {2024, 12, 31}}},
    };
    for (const Case& c : cases) {
        const std::vector<NextPayment> payments = PaymentsOfYear(c.frequency, c.first);
        // Stops the test on a wrong count, before the last payment is compared.
        ASSERT_EQ(payments.size(), c.count) << c.what;
        EXPECT_EQ(payments.back().payDate, c.lastPayDate) << c.what << ": " << Text(payments.back().payDate);
        EXPECT_EQ(payments.back().period, c.lastPeriod) << c.what << ": " << Text(payments.back().period.first);
        // The periods tile the days with no gap and no overlap.
        for (size_t i = 1; i < payments.size(); i++)
            ASSERT_EQ(DayNumber(payments[i].period.first), DayNumber(payments[i - 1].period.last) + 1)
                << c.what << " payment " << i + 1;
    }
    // Twice a month: February's second half ends on its last day.
    const std::vector<NextPayment> halves = PaymentsOfYear(PayFrequency::TwiceAMonth, {2026, 1, 15});
    // Index 3 is the fourth payment, after 15 January, 31 January and 15 February.
    EXPECT_EQ(halves[3].period, (PayPeriod{{2026, 2, 16}, {2026, 2, 28}}));
}

TEST(CalendarDates, PaidSomeDaysAfterThePeriodEnds)
{
    // A week from Sunday to Saturday, paid the Friday after.
    const NextPayment next =
        NextPayDateAndPeriod(PayFrequency::Weekly, {2026, 1, 9}, PayPeriod{{2025, 12, 28}, {2026, 1, 3}});
    // The new period starts the day after the old one ends, and the pay date keeps its distance of
    // six days: 3 to 9 January, then 10 to 16 January.
    EXPECT_EQ(next.period, (PayPeriod{{2026, 1, 4}, {2026, 1, 10}}));
    EXPECT_EQ(next.payDate, (CalendarDate{2026, 1, 16}));
    // A month from the 16th to the 15th, paid on the 20th.
    const NextPayment monthly =
        NextPayDateAndPeriod(PayFrequency::Monthly, {2026, 1, 20}, PayPeriod{{2025, 12, 16}, {2026, 1, 15}});
    EXPECT_EQ(monthly.period, (PayPeriod{{2026, 1, 16}, {2026, 2, 15}}));
    // Five days after the period's end, as before: 15 to 20.
    EXPECT_EQ(monthly.payDate, (CalendarDate{2026, 2, 20}));
}

} // namespace
