// Pay stub figures: the number in the year and the year to date follow the date order with
// ties in the order entered, whatever order the payments were entered in.
#include <gtest/gtest.h>

#include <string>

#include "payroll/pay_stub.h"
#include "tests/payroll/year_fixtures.h"

namespace {

TEST(PayStub, NumberAndYearToDateFollowTheDateOrder)
{
    // Entered out of order, with two payments on March 1: the one entered first comes first.
    PayrollYear y = MakePayrollYear("2025", 10, 176100);
    Pay(y, 3, 1, 300, "second of March 1");
    Pay(y, 1, 15, 100, "January");
    Pay(y, 3, 1, 400, "third of March 1");
    Pay(y, 2, 28, 200, "February");
    const std::vector<PayStubFigures> stubs = PayStubsInDateOrder(y.employee, y.entries);
    ASSERT_EQ(stubs.size(), 4u);

    const struct { int slot; const char* note; Cents gross, ytdGross, ytdFed, ytdNet; } expected[] = {
        {1, "January", 10000, 10000, 1000, 10000 - 1000 - 620 - 145},
        {3, "February", 20000, 30000, 3000, 30000 - 3000 - 1860 - 435},
        {0, "second of March 1", 30000, 60000, 6000, 60000 - 6000 - 3720 - 870},
        {2, "third of March 1", 40000, 100000, 10000, 100000 - 10000 - 6200 - 1450},
    };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(expected[i].note);
        const PayStubFigures& s = stubs[static_cast<size_t>(i)];
        EXPECT_EQ(s.number, i + 1);
        EXPECT_EQ(s.slot, expected[i].slot);
        EXPECT_EQ(s.note, expected[i].note);
        EXPECT_EQ(s.gross, expected[i].gross);
        EXPECT_EQ(s.yearToDate.count, i + 1);
        EXPECT_EQ(s.yearToDate.gross, expected[i].ytdGross);
        EXPECT_EQ(s.yearToDate.federalTax, expected[i].ytdFed);
        EXPECT_EQ(s.yearToDate.netPay, expected[i].ytdNet);
        EXPECT_EQ(s.withheld, s.federalTax + s.ssEmployee + s.medicareEmployee);
        EXPECT_EQ(s.netPay, s.gross - s.withheld);
        EXPECT_EQ(s.employerTaxes, s.ssEmployer + s.medicareEmployer);
        EXPECT_EQ(s.ssEmployer, s.ssEmployee); // both shares 6.2 %, so no share was swapped
    }

    PayStubFigures third;
    ASSERT_TRUE(PayStubByNumber(y.employee, y.entries, 3, &third));
    EXPECT_EQ(third.slot, 0);
    for (int number : {0, 5, -1}) {
        PayStubFigures none;
        EXPECT_FALSE(PayStubByNumber(y.employee, y.entries, number, &none)) << number;
    }
}

TEST(PayStub, PayDateIsACalendarDateOfThePayrollYear)
{
    const struct { int year, month, day; const char* text; } cases[] = {
        {2025, 3, 15, "2025-03-15"}, {2024, 2, 29, "2024-02-29"}, {2025, 2, 29, ""},
        {2000, 2, 29, "2000-02-29"}, {1900, 2, 29, ""},            {2025, 12, 31, "2025-12-31"},
        {2025, 4, 31, ""},           {2025, 0, 5, ""},             {2025, 13, 1, ""},
        {2025, 1, 0, ""},            {2025, 1, -3, ""},            {0, 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayDateText(c.year, c.month, c.day), c.text) << c.year << "-" << c.month << "-" << c.day;
}

} // namespace
