// Dates in the payroll year: the month names, the days of a month, the one reader of the
// payroll year's text and the texts a pay date is shown in. The year is the employee's typed
// text; everything that needs its number reads it here.
#pragma once

#include <string>
#include <string_view>

#include "payroll/payroll.h"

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
std::string PayrollMenuLabel(const PayrollEntryType& entry);

// The pay date as a calendar date, "2025-03-15", from the payment's month and day in the
// payroll year; empty when the year is not 1000 to 9999 or the month and day are no date of it.
std::string PayDateText(int year, int month, int day);

// "March 15, 2025": the payment's month and day in the payroll year as a reader says it; a
// month and day that are no date of that year (old files) are said as they are stored, with
// the year's text as typed.
std::string PayDateWords(const std::string& yearText, int month, int day);
