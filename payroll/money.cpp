#include "payroll/money.h"

#include <charconv>
#include <cmath>
#include <system_error>

Cents CentsFromAmount(double amount)
{
    if (std::isnan(amount))
        return 0;
    // At and beyond the bound (ten trillion dollars) there is nothing to round: infinities too.
    if (amount * 100.0 >= static_cast<double>(kMaxCents))
        return kMaxCents;
    if (amount * 100.0 <= -static_cast<double>(kMaxCents))
        return -kMaxCents;
    // Below a tenth of a cent the third decimal is 0: nothing to round, and no long text of zeros.
    if (std::fabs(amount) < 0.001)
        return 0;
    // Most stored amounts are whole cents: when the nearest whole number of cents, as a decimal,
    // reads back as this very double, that decimal is the shortest that does (below the bound
    // two doubles' distance is far less than a cent), so it is the answer without the text.
    const Cents nearest = static_cast<Cents>(std::nearbyint(amount * 100.0));
    if (static_cast<double>(nearest) / 100.0 == amount)
        return nearest;
    // The shortest decimal that reads back as this double is what was typed or worked out:
    // 19.575, where the binary value is 19.574999999999999289... It has at most 17
    // significant digits and, below the bound, at most 14 digits before the point.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    if (result.ec != std::errc())
        return 0; // cannot happen: 64 characters hold every such decimal
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        p++;
    Cents magnitude = 0;
    for (; p < result.ptr && *p != '.'; p++)
        magnitude = magnitude * 10 + (*p - '0');
    int decimals[3] = {0, 0, 0};
    if (p < result.ptr && *p == '.')
        p++;
    for (int i = 0; i < 3 && p < result.ptr; i++, p++)
        decimals[i] = *p - '0';
    magnitude = magnitude * 100 + decimals[0] * 10 + decimals[1];
    // The decimal is exact, so a third decimal of 5 or more is half a cent or more: halves go
    // away from zero, as a sum is rounded by hand (0.125 is 0.13, -0.125 is -0.13).
    if (decimals[2] >= 5)
        magnitude++;
    return negative ? -magnitude : magnitude;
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

std::string FormatStoredAmount(double amount)
{
    return FormatCentsPlain(CentsFromAmount(amount));
}
