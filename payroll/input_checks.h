// Checking what a user typed before any of it is stored: the forms each field accepts, and
// the one alert that refuses anything else. An accepted text is brought to the plain number
// and read by the field conversions, so "1,200.00" and "$1200" store what "1200.00" stores.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/words.h"

// The largest amount a field accepts, in cents: 9,999,999,999,999.99, thirteen whole digits.
// Fifteen digits in all are held exactly by a double, and the cents stay below kMaxCents.
constexpr Cents kMaxTypedCents = 999'999'999'999'999;

// The outcome of checking one field. Each check and question below is worded in the language
// of `words`, English when none is given; a field's name is passed in that language already.
struct FieldCheck {
    bool accepted;
    std::string alert; // when refused: names the field and what it takes; empty otherwise
};

// Each check takes the field's text as the control gives it and, when it accepts the text,
// sets the value the field stores. Spaces and tabs around the text are always allowed.
//
// Amounts: an optional "-" (gross pay only) and an optional "$" in either order, then digits
// with or without thousands commas in groups of three ("1200", "1,200"), then for gross pay
// an optional point with up to two decimals ("1,200.50", ".50"). At most thirteen whole
// digits. The wage base takes whole dollars only, as it is shown.
FieldCheck CheckGrossPay(const char* text, double& gross, const Wording& words = {});
FieldCheck CheckWageBase(const char* text, double& wageBase, const Wording& words = {});

// A percentage from 0 to 100 with up to four decimals and an optional "%" after it
// ("6.2", "6.2 %", "12.345%"). `field` is the field's name as the alert says it. The value
// is the fraction the conversions store: the plain percentage times 0.01.
FieldCheck CheckRate(const char* text, const char* field, double& rate, const Wording& words = {});

// A yearly or per-period amount of a Form W-4 (`field` names it in the alert): an amount as
// gross pay takes it, but never negative, or nothing for none. The value is in cents.
FieldCheck CheckAmountOrNothing(const char* text, const char* field, Cents& cents, const Wording& words = {});
// A count from 0 to 999 in digits, or nothing for 0 (`field` names it in the alert).
FieldCheck CheckCountOrNothing(const char* text, const char* field, int& count, const Wording& words = {});
// A social security number: nine digits, alone or as 123-45-6789 or 123 45 6789, or nothing.
// Numbers the SSA never issues (area 000, 666 or 900 to 999, group 00, serial 0000) are
// refused. The value is the nine digits, or empty.
FieldCheck CheckSocialSecurityNumber(const char* text, std::string& digits, const Wording& words = {});

// A rate that is most likely a slip of the keyboard, as the question before it is stored:
// "Federal withholding of 0.10 %: did you mean 10 %?" for a federal rate above 0 and under
// 1 % or over 50 %; for a social security or Medicare rate (`official` the year's official
// one, 0 when not known), one above 0 that is a fifth of the official rate or less, or five
// times it or more. Empty when the rate looks meant.
std::string FederalRateQuestion(double rate, const Wording& words = {});
std::string RateQuestion(const char* field, double rate, double official, const Wording& words = {});

// Month 1 to 12; day 1 to the last day of that month in the payroll year, digits only.
// February 29 is taken when the year is a leap year, and also when the year's text is not
// four digits (only an old file can hold such a year), as no year can then be told.
FieldCheck CheckMonth(const char* text, int16_t& month, const Wording& words = {});
FieldCheck CheckDay(const char* text, int month, const std::string& yearText, int16_t& day, const Wording& words = {});

// The payroll year: exactly four digits; the value is the digits without the spaces around.
FieldCheck CheckYear(const char* text, std::string& year, const Wording& words = {});
// The employee's name: anything but empty or only spaces. It is stored as typed.
FieldCheck CheckName(const char* text, const Wording& words = {});
