#include "payroll/money.h"

#include <cmath>

Cents CentsFromAmount(double amount)
{
    if (std::isnan(amount))
        return 0;
    const double cents = amount * 100.0;
    if (cents >= static_cast<double>(kMaxCents))
        return kMaxCents;
    if (cents <= -static_cast<double>(kMaxCents))
        return -kMaxCents;
    // The product carries the binary error of the amount (812.35 * 100 is 81234.99999999999),
    // far less than the half cent that could change the rounding of an amount with two decimals.
    return static_cast<Cents>(std::llround(cents));
}

double AmountFromCents(Cents cents)
{
    return static_cast<double>(cents) / 100.0;
}

int64_t RateMillionths(double rate)
{
    if (std::isnan(rate))
        return 0;
    const double millionths = rate * 1e6;
    if (millionths >= 1e9)
        return 1'000'000'000;
    if (millionths <= -1e9)
        return -1'000'000'000;
    return std::llround(millionths);
}

Cents TaxOn(Cents taxable, double rate)
{
    const __int128 product = static_cast<__int128>(taxable) * RateMillionths(rate);
    const __int128 whole = product / 1'000'000;
    const __int128 rest = product % 1'000'000;
    __int128 rounded = whole;
    if (rest >= 500'000)
        rounded++;
    else if (rest <= -500'000)
        rounded--;
    if (rounded > kMaxCents)
        return kMaxCents;
    if (rounded < -kMaxCents)
        return -kMaxCents;
    return static_cast<Cents>(rounded);
}

static std::string Digits(uint64_t value, bool grouped)
{
    std::string digits = std::to_string(value);
    if (!grouped)
        return digits;
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; i++) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string GroupedDigits(uint64_t value)
{
    return Digits(value, true);
}

static std::string FormatCents(Cents cents, bool grouped, const char* currency)
{
    const bool negative = cents < 0;
    const uint64_t magnitude = negative ? static_cast<uint64_t>(-(cents + 1)) + 1 : static_cast<uint64_t>(cents);
    const uint64_t hundredths = magnitude % 100;
    std::string text = negative ? "-" : "";
    text += currency;
    text += Digits(magnitude / 100, grouped);
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

std::string FormatCentsPlain(Cents cents)
{
    return FormatCents(cents, false, "");
}

std::string FormatDollars(Cents cents)
{
    return FormatCents(cents, true, "$");
}
