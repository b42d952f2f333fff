// The payroll year is read from its text in one place: the day check, the pay dates, the pay
// stub's words and the year-end report all take the same year from the same text.
#include <gtest/gtest.h>

#include <string>

#include "payroll/dates.h"
#include "payroll/input_checks.h"
#include "payroll/year_end.h"
#include "tests/payroll/year_fixtures.h"

namespace {

TEST(Dates, EveryUseOfTheYearReadsItTheSameWay)
{
    // An old file may hold its year with spaces around, or with more than the digits.
    const struct { const char* text; int year; } cases[] = {
        {"2024", 2024}, {" 2024 ", 2024}, {"2024abc", 0}, {"24", 0}, {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        PayrollYear y = MakePayrollYear(c.text, 10, 168600, 6.2, 1.45);
        Pay(y, 2, 29, 100);
        EXPECT_EQ(PayrollYearOf(y.employee), c.year);
        EXPECT_EQ(ComputeYearEndFigures(y.employee, y.entries).official.year, c.year == 0 ? 0 : 2024);

        // February 29: a day of 2024, and taken when no year can be told.
        int16_t day = 0;
        EXPECT_TRUE(CheckDay("29", 2, c.text, day).accepted);
        EXPECT_EQ(PayDateText(PayrollYearOf(y.employee), 2, 29), c.year ? "2024-02-29" : "");
        EXPECT_EQ(PayDateWords(c.text, 2, 29),
                  c.year ? "February 29, 2024" : "month 2, day 29 of " + std::string(c.text) + " (not a calendar date)");
    }
}

TEST(Dates, FebruaryFollowsTheLeapYearRule)
{
    const struct { int year, days; } cases[] = {{2024, 29}, {2025, 28}, {1900, 28}, {2000, 29}, {0, 29}};
    for (const auto& c : cases)
        EXPECT_EQ(DaysInMonth(2, c.year), c.days) << c.year;
    EXPECT_EQ(DaysInMonth(4, 2025), 30);
    EXPECT_EQ(DaysInMonth(13, 2025), 31);
}

} // namespace
