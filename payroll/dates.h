// Dates in the payroll year: the month names, the days of a month, the one reader of the
// payroll year's text and the texts a pay date is shown in. The year is the employee's typed
// text; everything that needs its number reads it here. And calendar dates: the weekday of a
// date, days counted across months and years, and the pay dates and periods that follow one
// another for each pay frequency.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "payroll/payroll.h"
#include "payroll/words.h"

// "January " to "December ", each with its space; "?????" at 0 for a month that is none.
extern const char months[13][20];

// Exactly four digits, nothing else: a year, or the last four digits of a social security number.
bool IsFourDigits(std::string_view text);

// The year of a payroll year's text: four digits, spaces around allowed ("2025", " 2025 ").
// Anything else ("FY2025", "25", "", "2025.0", "2025abc") gives 0: a year that cannot be told.
int PayrollYearFromText(const std::string& text);
// The employee's payroll year, read as above.
int PayrollYearOf(const EmployeeType& employee);

// The number of days of `month` (1 to 12) in `year`; 29 for February when the year is 0
// (cannot be told), 31 for a month outside 1 to 12.
int DaysInMonth(int month, int year);

// "March 15": the month's name and the day. A month outside 0 to 12 is shown as "?????".
// In another language as its translation says: "15 de marzo".
std::string PayrollMenuLabel(const PayrollEntryType& entry, const Wording& words = {});
// "March", "marzo": month 1 to 12 in the language of `words`; "?????" for any other.
std::string MonthName(int month, const Wording& words = {});

// The pay date as a calendar date, "2025-03-15", from the payment's month and day in the
// payroll year; empty when the year is not 1000 to 9999 or the month and day are no date of it.
std::string PayDateText(int year, int month, int day);

// "March 15, 2025": the payment's month and day in the payroll year as a reader says it; a
// month and day that are no date of that year (old files) are said as they are stored, with
// the year's text as typed.
std::string PayDateWords(const std::string& yearText, int month, int day, const Wording& words = {});

// A day of the proleptic Gregorian calendar, as the user reads it: month 1 to 12.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// The days a payment covers, both ends included.
struct PayPeriod {
    CalendarDate first;
    CalendarDate last;
    friend bool operator==(const PayPeriod&, const PayPeriod&) = default;
};

enum class Weekday : uint8_t { sunday, monday, tuesday, wednesday, thursday, friday, saturday };

// How often the employee is paid. Twice a month the periods are the 1st to the 15th and the
// 16th to the month's end; daily is a caregiver paid for each day.
enum class PayFrequency { Weekly, EveryTwoWeeks, TwiceAMonth, Monthly, Daily };

bool IsValidDate(const CalendarDate& date);

// Days since 1 January 1970 (negative before it), and back.
int64_t DayNumber(const CalendarDate& date);
CalendarDate DateFromDayNumber(int64_t days);
CalendarDate AddDays(const CalendarDate& date, int64_t days);
// The same day `months` months on, held at the month's last day: 31 January plus one month
// is 28 (29) February.
CalendarDate AddMonths(const CalendarDate& date, int months);

Weekday WeekdayOf(const CalendarDate& date);
// "Sunday" to "Saturday".
const char* WeekdayName(Weekday weekday);
// The same in the language of `words`: "viernes".
std::string WeekdayName(Weekday weekday, const Wording& words);
// "Friday, January 23, 2026", "viernes, 23 de enero de 2026": a whole date as a reader says it
// on a document; empty for a date that is none.
std::string LongDateWords(const CalendarDate& date, const Wording& words = {});

// The period of `frequency` that ends on `payDate`, for a first payment with no period before
// it: weekly the seven days up to it, twice a month its half of the month, monthly the month
// up to it (the whole calendar month when it is the month's last day).
PayPeriod PeriodEndingOn(PayFrequency frequency, const CalendarDate& payDate);

// The period after `period`: the days that follow it, as long as one period of `frequency`.
// Twice a month the periods are the month's halves; monthly a period of whole months stays
// one, and one ending on a month's last day is followed by one ending on the next month's.
PayPeriod NextPayPeriod(PayFrequency frequency, const PayPeriod& period);

struct NextPayment {
    CalendarDate payDate;
    PayPeriod period;
};

// The payment after one paid on `payDate` for `period` (when it had one): the next period,
// paid as many days after its end as the last one was after its own.
NextPayment NextPayDateAndPeriod(PayFrequency frequency, const CalendarDate& payDate,
                                 const std::optional<PayPeriod>& period);
