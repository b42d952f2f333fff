/*
 * Reads a payroll year out of typed text, puts pay dates into words and works out pay periods by
 * calendar arithmetic. A year that cannot be read becomes 0, which PayDateText rejects, so
 * PayDateWords falls back to the stored figures. Day shifts, weekdays and the lag between a period
 * and its payment go through one running day count, made by DayNumber and undone by
 * DateFromDayNumber. Month shifts use a count of months instead and then hold the day within the
 * month reached. The functions share only constant tables, so they can be called in any order.
 */
#include "payroll/dates.h"

#include "payroll/pascal_strings.h"

const char months[13][20] = {
    "?????",    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",  "September ", "October ",  "November ", "December ",
};

bool IsFourDigits(std::string_view text)
{
    if (text.size() != 4)
        return false;
    for (char c : text)
        // Not isdigit: the test must not depend on the locale.
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Only spaces are trimmed, so a tab leaves the text unreadable. Text of spaces alone trims to
// nothing, fails the four-digit test and gives 0; "0000" passes the test but gives the same 0.
int PayrollYearFromText(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && text[first] == ' ')
        first++;
    while (last > first && text[last - 1] == ' ')
        last--;
    const std::string_view digits = std::string_view(text).substr(first, last - first);
    if (!IsFourDigits(digits))
        return 0;
    int year = 0;
    for (char c : digits)
        year = year * 10 + (c - '0');
    return year;
}

int PayrollYearOf(const EmployeeType& employee)
{
    return PayrollYearFromText(PascalStringText(employee.year));
}

int DaysInMonth(int month, int year)
{
    static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Tested before the table is indexed, since kDays has entries only up to 12.
    if (month < 1 || month > 12)
        return 31;
    if (month != 2)
        return kDays[month];
    // An unknown year gets the longer February, so that a stored 29 February is not refused for
    // want of a year. The leap rule below would agree, as 0 divides by 400.
    if (year == 0)
        return 29;
    // 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

namespace {

// The months and the weekdays as the translations know them; months[] keeps the English ones
// with their spaces.
constexpr const char* kMonthNames[13] = {
    "?????",
    KESTOVA_TRANSLATE_NOOP("Dates", "January"),   KESTOVA_TRANSLATE_NOOP("Dates", "February"),
    KESTOVA_TRANSLATE_NOOP("Dates", "March"),     KESTOVA_TRANSLATE_NOOP("Dates", "April"),
    KESTOVA_TRANSLATE_NOOP("Dates", "May"),       KESTOVA_TRANSLATE_NOOP("Dates", "June"),
    KESTOVA_TRANSLATE_NOOP("Dates", "July"),      KESTOVA_TRANSLATE_NOOP("Dates", "August"),
    KESTOVA_TRANSLATE_NOOP("Dates", "September"), KESTOVA_TRANSLATE_NOOP("Dates", "October"),
    KESTOVA_TRANSLATE_NOOP("Dates", "November"),  KESTOVA_TRANSLATE_NOOP("Dates", "December"),
};
// Sunday comes first, in the order of the Weekday values, because WeekdayName uses the value as
// the index.
constexpr const char* kWeekdayNames[7] = {
    KESTOVA_TRANSLATE_NOOP("Dates", "Sunday"),   KESTOVA_TRANSLATE_NOOP("Dates", "Monday"),
    KESTOVA_TRANSLATE_NOOP("Dates", "Tuesday"),  KESTOVA_TRANSLATE_NOOP("Dates", "Wednesday"),
    KESTOVA_TRANSLATE_NOOP("Dates", "Thursday"), KESTOVA_TRANSLATE_NOOP("Dates", "Friday"),
    KESTOVA_TRANSLATE_NOOP("Dates", "Saturday"),
};

} // namespace

std::string MonthName(int month, const Wording& words)
{
    return (month >= 1 && month <= 12) ? words("Dates", kMonthNames[month]) : std::string(months[0]);
}

std::string PayrollMenuLabel(const PayrollEntryType& entry, const Wording& words)
{
    // A month outside the table is shown as entry 0 instead of reading past either end.
    const int month = (entry.month >= 0 && entry.month <= 12) ? entry.month : 0;
    // The English names bring their own space, so month 3 and day 15 join directly into "March
    // 15". The translated names have none and take their spacing from the pattern.
    if (!words.translate)
        return std::string(months[month]) + std::to_string(entry.day);
    // "15 de marzo": the translation says where the month and the day go.
    return WithArguments(words("Dates", KESTOVA_TRANSLATE_NOOP("Dates", "%1 %2")),
                         {MonthName(month, words), std::to_string(entry.day)});
}

std::string PayDateText(int year, int month, int day)
{
    // The lower bound of 1000 turns away the unreadable year 0 and keeps the year at four digits
    // in the result.
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year))
        return std::string();
    // Right only for 0 to 99, which the test above ensures: 7 gives "07".
    const auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
    return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

std::string PayDateWords(const std::string& yearText, int month, int day, const Wording& words)
{
    const int year = PayrollYearFromText(yearText);
    // An empty PayDateText serves as the test for a date that does not exist, so both functions
    // accept the same dates.
    if (!PayDateText(year, month, day).empty())
        return WithArguments(words("Dates", KESTOVA_TRANSLATE_NOOP("Dates", "%1 %2, %3")),
                             {MonthName(month, words), std::to_string(day), std::to_string(year)});
    // Only an old file holds such a date: it is shown as stored rather than guessed at.
    return WithArguments(words("Dates", KESTOVA_TRANSLATE_NOOP("Dates", "month %1, day %2 of %3 (not a calendar date)")),
                         {std::to_string(month), std::to_string(day), yearText});
}

std::string LongDateWords(const CalendarDate& date, const Wording& words)
{
    if (!IsValidDate(date))
        return std::string();
    return WithArguments(words("Dates", KESTOVA_TRANSLATE_NOOP("Dates", "%1, %2 %3, %4")),
                         {WeekdayName(WeekdayOf(date), words), MonthName(date.month, words), std::to_string(date.day),
                          std::to_string(date.year)});
}

namespace {

// Floor division, for days before 1970 and months before January.
int64_t FloorDiv(int64_t a, int64_t b)
{
    // C++ division rounds toward zero, so one is taken off when there is a remainder and the signs
    // differ: -1 / 12 is 0, but this gives -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int LastDayOf(const CalendarDate& date)
{
    return DaysInMonth(date.month, date.year);
}

bool IsMonthEnd(const CalendarDate& date)
{
    return date.day == LastDayOf(date);
}

} // namespace

bool IsValidDate(const CalendarDate& date)
{
    // The month needs its own test: DaysInMonth answers 31 for month 13, so the day test alone
    // would let it through. The year is not limited.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= LastDayOf(date);
}

// The civil-from-days and days-from-civil algorithms, counting in 400-year eras of 146097 days
// with years that start on 1 March, so that a leap day is the last day of its year.
int64_t DayNumber(const CalendarDate& date)
{
    const int64_t y = static_cast<int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t m = date.month;
    // Counts from 1 March as day 0. The fraction gives the days before each month: 0 for March, 31
    // for April, 61 for May, 306 for January.
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count from 1 March of year 0 to 1 January 1970, so that 1970-01-01 comes out
    // as 0. DateFromDayNumber adds the same number back; the two must stay equal.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateFromDayNumber(int64_t days)
{
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far before dividing by 365. Day 1460, the first 29
    // February of the era, gives 1459 / 365 = 3 and so still belongs to the fourth year.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // Months 0 to 9 are March to December; 10 and 11 are January and February, which belong to the
    // next calendar year, hence the 1 added below.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

CalendarDate AddDays(const CalendarDate& date, int64_t days)
{
    return DateFromDayNumber(DayNumber(date) + days);
}

CalendarDate AddMonths(const CalendarDate& date, int months)
{
    // Months are counted from year 0 with January as 0, so year ends need no special case: January
    // 2025 less one month is 24299, which is 2024 with remainder 11, December.
    const int64_t index = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    CalendarDate moved{static_cast<int>(FloorDiv(index, 12)), static_cast<int>(index - FloorDiv(index, 12) * 12) + 1, 1};
    const int last = LastDayOf(moved);
    moved.day = date.day < last ? date.day : last;
    return moved;
}

Weekday WeekdayOf(const CalendarDate& date)
{
    // 1 January 1970 was a Thursday.
    const int64_t days = DayNumber(date) + 4;
    // The remainder must be 0 to 6 before 1970 too: day -5 gives -1 here, which becomes 6, a
    // Saturday.
    return static_cast<Weekday>(days - FloorDiv(days, 7) * 7);
}

const char* WeekdayName(Weekday weekday)
{
    const auto index = static_cast<unsigned>(weekday);
    return index < 7 ? kWeekdayNames[index] : "";
}

std::string WeekdayName(Weekday weekday, const Wording& words)
{
    const char* name = WeekdayName(weekday);
    // An empty name, from a value outside the week, is not passed to the translation.
    return *name ? words("Dates", name) : std::string();
}

PayPeriod PeriodEndingOn(PayFrequency frequency, const CalendarDate& payDate)
{
    switch (frequency) {
    case PayFrequency::Weekly:
        // Six days back, not seven, because both ends of a period count.
        return {AddDays(payDate, -6), payDate};
    case PayFrequency::EveryTwoWeeks:
        return {AddDays(payDate, -13), payDate};
    case PayFrequency::TwiceAMonth:
        return {{payDate.year, payDate.month, payDate.day <= 15 ? 1 : 16}, payDate};
    case PayFrequency::Monthly:
        // Without this case 28 February would give a period from 29 January instead of 1 February.
        // Other days go back a month and on one day: 15 March gives 16 February to 15 March.
        if (IsMonthEnd(payDate))
            return {{payDate.year, payDate.month, 1}, payDate};
        return {AddDays(AddMonths(payDate, -1), 1), payDate};
    case PayFrequency::Daily:
        break;
    }
    return {payDate, payDate};
}

PayPeriod NextPayPeriod(PayFrequency frequency, const PayPeriod& period)
{
    // Starting the day after the last period leaves no gap and no overlap, whatever length that
    // period had.
    const CalendarDate first = AddDays(period.last, 1);
    switch (frequency) {
    case PayFrequency::Weekly:
        return {first, AddDays(first, 6)};
    case PayFrequency::EveryTwoWeeks:
        return {first, AddDays(first, 13)};
    case PayFrequency::TwiceAMonth:
        // The end comes from the half that `first` falls in, so a period that ended off the usual
        // days is followed by a shorter one: after the 10th comes the 11th to the 15th.
        if (first.day <= 15)
            return {first, {first.year, first.month, 15}};
        return {first, {first.year, first.month, LastDayOf(first)}};
    case PayFrequency::Monthly: {
        if (IsMonthEnd(period.last)) {
            // Goes by the 1st of the month so that the end can grow again: after 28 February comes
            // 31 March, where adding a month to the 28th would give 28 March.
            const CalendarDate next = AddMonths({period.last.year, period.last.month, 1}, 1);
            return {first, {next.year, next.month, LastDayOf(next)}};
        }
        return {first, AddMonths(period.last, 1)};
    }
    case PayFrequency::Daily:
        break;
    }
    return {first, first};
}

NextPayment NextPayDateAndPeriod(PayFrequency frequency, const CalendarDate& payDate,
                                 const std::optional<PayPeriod>& period)
{
    const PayPeriod last = period ? *period : PeriodEndingOn(frequency, payDate);
    const PayPeriod next = NextPayPeriod(frequency, last);
    // Negative when the payment came before the period's end, and 0 when no period was given. A
    // week ended on 2 January and paid on the 7th gives 5, so the next, ending on the 9th, is paid
    // on the 14th.
    const int64_t lag = DayNumber(payDate) - DayNumber(last.last);
    return {AddDays(next.last, lag), next};
}
