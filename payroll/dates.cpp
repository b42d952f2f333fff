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
    if (month < 1 || month > 12)
        return 31;
    if (month != 2)
        return kDays[month];
    if (year == 0)
        return 29;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

std::string PayrollMenuLabel(const PayrollEntryType& entry)
{
    const int month = (entry.month >= 0 && entry.month <= 12) ? entry.month : 0;
    return std::string(months[month]) + std::to_string(entry.day);
}

std::string PayDateText(int year, int month, int day)
{
    if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year))
        return std::string();
    const auto two = [](int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); };
    return std::to_string(year) + "-" + two(month) + "-" + two(day);
}

std::string PayDateWords(const std::string& yearText, int month, int day)
{
    const int year = PayrollYearFromText(yearText);
    if (!PayDateText(year, month, day).empty())
        return std::string(months[month]) + std::to_string(day) + ", " + std::to_string(year); // "March ", with its space
    // Only an old file holds such a date: it is shown as stored rather than guessed at.
    return "month " + std::to_string(month) + ", day " + std::to_string(day) + " of " + yearText +
           " (not a calendar date)";
}
