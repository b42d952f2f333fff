// Money in cents: a 64-bit count of cents, rounded halves away from zero as a sum is worked by
// hand, and shown either plainly ("1234.50", for files) or as a person reads it ("$1,234.50").
// Reading typed amounts and rates lives in payroll/input_checks.h.
#pragma once

#include <cstdint>
#include <string>

using Cents = int64_t;

// The largest amount the program works with in cents: ten trillion dollars. Anything beyond
// (and infinities) is held at this bound, with its sign.
constexpr Cents kMaxCents = 1'000'000'000'000'000;

// The one rule from a stored amount (a double of dollars) to cents, used by every view:
// the shortest decimal that reads back as the same double (what was typed or worked out:
// 19.575, not its binary value 19.57499999999999929), rounded to the cent halves away from
// zero, as worked by hand: 19.575 is 19.58, 0.125 is 13 cents, -0.125 is -13, 1000.284999 is
// 1000.28. A NaN is 0 cents; infinities and amounts beyond kMaxCents are held at kMaxCents
// with their sign.
Cents CentsFromAmount(double amount);
// A stored amount as every window shows it: its cents by CentsFromAmount, "1234.50".
std::string FormatStoredAmount(double amount);
// Cents back to a double of dollars, the nearest double to the decimal amount.
double AmountFromCents(Cents cents);

// A rate (a fraction, 0.0145 for 1.45 %) in millionths, as its percentage was typed with up to
// four decimals: 0.0145 is 14500. NaN is 0; held within +-1000 (100000 %).
int64_t RateMillionths(double rate);

// `taxable` cents times `rate`, rounded to the cent halves away from zero, worked exactly
// from the rate's millionths: 1350.00 at 1.45 % is 19.575, so 19.58.
Cents TaxOn(Cents taxable, double rate);

// "1234.50", "-0.05": two decimals, "." and no grouping, whatever the locale.
std::string FormatCentsPlain(Cents cents);
// Appends FormatCentsPlain(cents) to `text`.
void AppendCentsPlain(std::string& text, Cents cents);
// "$1,234.50", "-$0.05": for windows and printed documents.
std::string FormatDollars(Cents cents);
// "1,234,567": a count in digits with a "," between each group of three, whatever the locale.
std::string GroupedDigits(uint64_t value);
