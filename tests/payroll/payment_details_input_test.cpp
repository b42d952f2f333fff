// The texts of a payment's details: dates of the pay period and the hours of each workweek.
#include <gtest/gtest.h>

#include "payroll/payment_details_input.h"

namespace {

TEST(PaymentDetailsInput, DatesInTheTwoFormsOnly)
{
    struct Case {
        const char* text;
        std::optional<CalendarDate> read;
    };
    const Case cases[] = {
        {"2026-01-03", CalendarDate{2026, 1, 3}},
        {" 1/3/2026 ", CalendarDate{2026, 1, 3}},
        {"12/31/2026", CalendarDate{2026, 12, 31}},
        {"2/29/2028", CalendarDate{2028, 2, 29}},
        {"2/29/2026", std::nullopt}, // no such day
        {"2026-1-3", std::nullopt},
        {"1/3/26", std::nullopt},   // a year of two digits could be any century
        {"13/1/2026", std::nullopt},
        {"2026/01/03", std::nullopt},
        {"", std::nullopt},
        {"1//2026", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadCalendarDate(c.text), c.read) << c.text;
    EXPECT_EQ(CalendarDateText({2026, 1, 3}), "2026-01-03");
}

TEST(PaymentDetailsInput, HoursOfEachWorkweek)
{
    using Weeks = std::vector<HundredthHours>;
    struct Case {
        const char* text;
        std::optional<Weeks> read;
    };
    const Case cases[] = {
        {"45", Weeks{4500}},
        {" 45, 38.5 ", Weeks{4500, 3850}},
        {"40+42.25+.5", Weeks{4000, 4225, 50}},
        {"168", Weeks{16800}},
        {"168.01", std::nullopt}, // more than a week has
        {"45.", std::nullopt},
        {"4.555", std::nullopt},
        {"45,", std::nullopt},
        {"-5", std::nullopt},
        {"1e2", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWorkweekHours(c.text), c.read) << c.text;
    EXPECT_EQ(HoursText(3850), "38.50");
}

} // namespace
