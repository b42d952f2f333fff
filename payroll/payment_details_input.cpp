// Reading and showing the texts of a payment's details, and the hours of a payment to its pay.
#include "payroll/payment_details_input.h"

#include <cstdio>
#include <algorithm>

#include "payroll/input_checks.h"

namespace {

// Drops spaces and tabs only. The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Exactly `count` digits read as a number, or -1.
int Digits(std::string_view s, size_t min, size_t max)
{
    // Takes from min to max digits. The callers here allow four at most, so the value cannot
    // overflow, and their minimum of at least one makes an empty piece give -1.
    if (s.size() < min || s.size() > max)
        return -1;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<CalendarDate> ReadCalendarDate(std::string_view text)
{
    const std::string_view s = Trimmed(text);
    CalendarDate date;
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        date = {Digits(s.substr(0, 4), 4, 4), Digits(s.substr(5, 2), 2, 2), Digits(s.substr(8, 2), 2, 2)};
    } else {
        const size_t a = s.find('/');
        const size_t b = a == std::string_view::npos ? a : s.find('/', a + 1);
        if (b == std::string_view::npos)
            return std::nullopt;
        // In "1/3/2026" the slashes are at 1 and 3, so the month is "1", the day "3" and the year
        // "2026". A third slash would fall into the year's text and make it fail.
        date = {Digits(s.substr(b + 1), 4, 4), Digits(s.substr(0, a), 1, 2), Digits(s.substr(a + 1, b - a - 1), 1, 2)};
    }
    // A year that was not four digits is -1 and stops at the first test; the month and day are
    // left to IsValidDate.
    if (date.year < 1000 || !IsValidDate(date))
        return std::nullopt;
    return date;
}

std::string CalendarDateText(const CalendarDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<std::vector<HundredthHours>> ReadWorkweekHours(std::string_view text)
{
    std::vector<HundredthHours> weeks;
    std::string_view rest = text;
    // Takes one number per turn, up to the next separator. An empty piece, as in "45," or an empty
    // text, has no digits and refuses the whole text.
    while (true) {
        const size_t end = rest.find_first_of(",+");
        const std::string_view one = Trimmed(rest.substr(0, end));
        const size_t point = one.find('.');
        const std::string_view whole = one.substr(0, point);
        const std::string_view decimals = point == std::string_view::npos ? std::string_view() : one.substr(point + 1);
        // ".5" is read as 0 hours and 50 hundredths.
        const int hours = whole.empty() && !decimals.empty() ? 0 : Digits(whole, 1, 3);
        // A single decimal counts tenths: "38.5" gives 38 * 100 + 5 * 10 = 3850. A bad decimal
        // stays negative after the multiplication, so the next test still catches it.
        const int hundredths = decimals.empty() ? 0 : Digits(decimals, 1, 2) * (decimals.size() == 1 ? 10 : 1);
        if (hours < 0 || hundredths < 0 || (point != std::string_view::npos && decimals.empty()))
            return std::nullopt;
        const HundredthHours value = static_cast<HundredthHours>(hours) * 100 + hundredths;
        if (value > 168 * 100) // more hours than a week has
            return std::nullopt;
        weeks.push_back(value);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return weeks;
}

std::string HoursText(HundredthHours hours)
{
    // Hundredths of an hour have two decimals just as cents do, so the money formatter serves for
    // both.
    return FormatCentsPlain(hours);
}

std::optional<Cents> ReadPlainAmount(std::string_view text)
{
    // Copied because a string_view need not end in a zero, which c_str() provides for the check
    // below.
    const std::string s(text);
    if (s.find('-') != std::string::npos)
        return std::nullopt;
    double amount = 0;
    if (!CheckGrossPay(s.c_str(), amount).accepted)
        return std::nullopt;
    return CentsFromAmount(amount);
}

bool PayForPaymentHours(const EmployeeDetails& employee, const std::optional<PayPeriod>& period, Cents rate,
                        const std::vector<HundredthHours>& hoursPerWorkweek, HoursPay* pay, size_t* workweeksAsked,
                        const std::optional<CalendarDate>& payDate, std::span<const HoursPaidOn> others,
                        HundredthHours* hoursBefore)
{
    const Weekday start = employee.workweekStart.value_or(Weekday::sunday);
    std::vector<PayPeriod> weeks;
    if (period) {
        // A period too short to hold a workweek's end is weighed as the one workweek it is in.
        weeks = WorkweeksOfPayment(*period, start);
        // On this path only *workweeksAsked is written, so it must point somewhere whenever a
        // period is given; *pay and *hoursBefore keep their old values.
        if (hoursPerWorkweek.size() != weeks.size()) {
            *workweeksAsked = weeks.size();
            return false;
        }
    } else if (payDate && hoursPerWorkweek.size() == 1) {
        // The pay date stands as a one-day period, which finds the workweek it falls in. When
        // neither branch applies, the list of weeks stays empty.
        weeks = WorkweeksOfPayment({*payDate, *payDate}, start);
    }
    const std::vector<HundredthHours> before = HoursPaidInWorkweeks(weeks, others);
    if (hoursBefore) {
        *hoursBefore = 0;
        for (const HundredthHours hours : before)
            *hoursBefore += hours;
    }
    *pay = PayForWorkweeks(*FindOvertimeRule(kFederalOvertimeRule), employee.livesIn.value_or(false), rate,
                           hoursPerWorkweek, before);
    return true;
}

std::vector<HoursPaidOn> HoursPaidBefore(const PayrollDocument& document, int slot, int16_t month, int16_t day)
{
    std::vector<HoursPaidOn> paid;
    const int year = PayrollYearOf(document.employee);
    for (int i = 0; i < PaymentCount(document); i++) {
        if (i == slot)
            continue;
        const PayrollEntryType& e = StoredSlot(document, i);
        // For a payment on 3/10 in slot 4, one of the same day in slot 2 counts as before it and
        // one in slot 6 does not.
        const bool before = e.month != month ? e.month < month : (e.day != day ? e.day < day : i < slot);
        const PaymentDetails& details = PaymentDetailsOf(document, i);
        if (!before || !details.hoursWorked)
            continue;
        // Needed only when no period is stored. A payment with neither a period nor a valid date
        // is left out, since its hours cannot be placed in a workweek.
        const CalendarDate date{year, e.month, e.day};
        if (details.period)
            paid.push_back({*details.period, *details.hoursWorked});
        else if (IsValidDate(date))
            paid.push_back({{date, date}, *details.hoursWorked});
    }
    return paid;
}
