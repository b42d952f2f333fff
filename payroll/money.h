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

// A stored amount (a double of dollars) to the nearest cent, halves away from zero: 0.125 is
// 13 cents, -0.125 is -13. NaN is 0 cents.
Cents CentsFromAmount(double amount);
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
// "$1,234.50", "-$0.05": for windows and printed documents.
std::string FormatDollars(Cents cents);
// "1,234,567": a count in digits with a "," between each group of three, whatever the locale.
std::string GroupedDigits(uint64_t value);
