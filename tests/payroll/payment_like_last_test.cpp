// The payment after the last: dated one pay period on by the employee's frequency, or by the
// last interval when it is not known, and the payment already on a day.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "payroll/pascal_strings.h"
#include "payroll/payment_like_last.h"

namespace {

// Builds an entry from a date, a gross pay and a note, with every other field zero. It carries no
// year: the tests set that in document.employee.year.
PayrollEntryType On(int month, int day, double gross, const char* note = "")
{
    PayrollEntryType e{};
    e.month = static_cast<int16_t>(month);
    e.day = static_cast<int16_t>(day);
    e.grossPay = gross;
    std::snprintf(e.note, sizeof e.note, "%s", note);
    return e;
}

// A pay date without its year, which is 2026 for every case.
struct Paid {
    int month, day;
};

// Worked from a 2026 calendar (1 January is a Thursday).
TEST(PaymentLikeTheLast, TheNextDateAndPeriodFollowTheFrequencyOrTheLastInterval)
{
    struct Case {
        const char* name;
        std::optional<PayFrequency> frequency;
        std::vector<Paid> paid; // in the order entered
        // When set, this period moves on by the same step as the pay date: December 28 to January
        // 3 becomes January 4 to 10 while the pay date goes from January 5 to 12. When empty, the
        // period runs from the day after the last payment to the new pay date.
        std::optional<PayPeriod> lastPeriod;
        // False when the next date leaves the document's year. payDate and period are still worked
        // out and checked then.
        bool dated;
        CalendarDate payDate;
        PayPeriod period;
    };
    // Month ends are kept within the month: twice a month goes from January 15 to 31, and monthly
    // from January 31 to February 28. With no frequency the gap between the last two dates counts,
    // so March 6 and 20 give 14 days and April 3.
    const Case cases[] = {
        {"weekly, one Friday", PayFrequency::Weekly, {{1, 2}}, std::nullopt, true, {2026, 1, 9},
         {{2026, 1, 3}, {2026, 1, 9}}},
        {"weekly, paid the Monday after each week", PayFrequency::Weekly, {{1, 5}},
         PayPeriod{{2025, 12, 28}, {2026, 1, 3}}, true, {2026, 1, 12}, {{2026, 1, 4}, {2026, 1, 10}}},
        {"every two weeks", PayFrequency::EveryTwoWeeks, {{1, 9}}, std::nullopt, true, {2026, 1, 23},
         {{2026, 1, 10}, {2026, 1, 23}}},
        {"twice a month", PayFrequency::TwiceAMonth, {{1, 15}}, std::nullopt, true, {2026, 1, 31},
         {{2026, 1, 16}, {2026, 1, 31}}},
        {"monthly", PayFrequency::Monthly, {{1, 31}}, std::nullopt, true, {2026, 2, 28},
         {{2026, 2, 1}, {2026, 2, 28}}},
        {"daily", PayFrequency::Daily, {{2, 28}}, std::nullopt, true, {2026, 3, 1}, {{2026, 3, 1}, {2026, 3, 1}}},
        {"unknown, one payment: a week on", std::nullopt, {{3, 6}}, std::nullopt, true, {2026, 3, 13},
         {{2026, 3, 7}, {2026, 3, 13}}},
        {"unknown, the last interval of 14 days", std::nullopt, {{3, 6}, {3, 20}}, std::nullopt, true,
         {2026, 4, 3}, {{2026, 3, 21}, {2026, 4, 3}}},
        {"unknown, the last by date, not the last entered", std::nullopt, {{3, 20}, {3, 6}, {3, 13}},
         std::nullopt, true, {2026, 3, 27}, {{2026, 3, 21}, {2026, 3, 27}}},
        {"unknown, the last period moves on with the interval", std::nullopt, {{4, 10}},
         PayPeriod{{2026, 4, 1}, {2026, 4, 7}}, true, {2026, 4, 17}, {{2026, 4, 8}, {2026, 4, 14}}},
        {"a week after 25 December is next year", PayFrequency::Weekly, {{12, 25}}, std::nullopt, false,
         {2027, 1, 1}, {{2026, 12, 26}, {2027, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayrollDocument document;
        c2pstrcpy(document.employee.year, "2026");
        document.extension.employee.frequency = c.frequency;
        for (const Paid& p : c.paid)
            AppendPayrollEntry(document, On(p.month, p.day, 100 * p.day, std::to_string(p.day).c_str()));
        // Index of the latest date, which is the last entry except in the case entered as March
        // 20, 6, 13, where it is 0. The std::string makes this compare text, not pointers.
        const int lastByDate = c.name == std::string("unknown, the last by date, not the last entered") ? 0 :
                               static_cast<int>(c.paid.size()) - 1;
        // Details share their index with the entries. Only the latest payment gets hours and a
        // rate, so taking the details of another slot fails the checks below.
        document.extension.payments.resize(c.paid.size());
        document.extension.payments[static_cast<size_t>(lastByDate)].period = c.lastPeriod;
        document.extension.payments[static_cast<size_t>(lastByDate)].hoursWorked = 4500;
        document.extension.payments[static_cast<size_t>(lastByDate)].hourlyRate = 20'00;

        const std::optional<PaymentLikeTheLast> next = NextPaymentLikeTheLast(document);
        // Stops the test here, since next is dereferenced below and may not be empty.
        ASSERT_TRUE(next);
        EXPECT_EQ(next->last.day, c.paid[static_cast<size_t>(lastByDate)].day) << "the payment it is like";
        EXPECT_EQ(next->hoursWorked, 4500);
        EXPECT_EQ(next->hourlyRate, 20'00);
        EXPECT_EQ(next->dated, c.dated);
        EXPECT_EQ(next->payDate, c.payDate);
        EXPECT_EQ(next->period, c.period);
    }
}

TEST(PaymentLikeTheLast, NothingToBeLikeAndAYearThatCannotBeTold)
{
    PayrollDocument document;
    c2pstrcpy(document.employee.year, "2026");
    EXPECT_FALSE(NextPaymentLikeTheLast(document)) << "no payment";

    // The same document now has a year that is not a number. The last payment is still returned to
    // copy from, only without a date.
    c2pstrcpy(document.employee.year, "FY26");
    AppendPayrollEntry(document, On(3, 6, 800, "pay"));
    const std::optional<PaymentLikeTheLast> next = NextPaymentLikeTheLast(document);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->dated);
    EXPECT_EQ(next->last.grossPay, 800);
    EXPECT_STREQ(next->last.note, "pay");
}

TEST(PaymentLikeTheLast, TheNextCheckNumberFollowsANumberAlone)
{
    // Leading zeros keep the width, as in 0042 to 0043, and a carry out of the first digit adds
    // one, as in 999 to 1000. Text that is empty or holds anything but digits gives an empty
    // result.
    const std::pair<const char*, const char*> cases[] = {
        {"1043", "1044"}, {"0042", "0043"}, {"0999", "1000"}, {"999", "1000"}, {"9", "10"},
        {"99999999999999999999", "100000000000000000000"}, // more digits than any integer holds
        {"", ""}, {"A-17", ""}, {"17B", ""}, {"12 34", ""}, {"-5", ""},
    };
    for (const auto& [last, next] : cases)
        EXPECT_EQ(NextCheckNumber(last), next) << last;
}

TEST(PaymentLikeTheLast, ThePaymentOnTheSameDateIsAnotherLiveOne)
{
    PayrollDocument document;
    AppendPayrollEntry(document, On(3, 6, 1));
    AppendPayrollEntry(document, On(3, 13, 1));
    // Written directly, so the count stays at two and slot 2 is not live, though its date would
    // match.
    document.stored[2] = On(3, 20, 1); // stale, behind the count
    // The last argument is the slot to leave out, -1 for none. The result is the matching slot, or
    // -1.
    EXPECT_EQ(PaymentOnSameDate(document, 3, 13, -1), 1);
    EXPECT_EQ(PaymentOnSameDate(document, 3, 13, 1), -1) << "the payment being changed is not another";
    EXPECT_EQ(PaymentOnSameDate(document, 3, 20, -1), -1) << "a stale slot is no payment";
    // Slot 0 is March 6, so a swapped comparison would return 0 here.
    EXPECT_EQ(PaymentOnSameDate(document, 6, 3, -1), -1) << "month and day are not swapped";
}

} // namespace
