#include "payroll/money.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Below this magnitude a double's neighbours are closer together than a thousandth of a dollar,
// so the set of decimals that read back as it holds at most one of three decimals or fewer, and
// a count of half cents is an exact double.
constexpr double kHalfCentsExactBelow = 1099511627776.0; // 2^40
// Below this magnitude (2^33) a double's neighbours are within a millionth of a dollar.
constexpr double kNearestCentIsExactBelow = 8589934592.0;

// Whether the shortest decimal that reads back as `magnitude` (positive, below the bound above)
// is at least (2c - 1) / 200, the half cent that c cents round up from. The half cent is read
// as the nearest double, as a decimal is read: when that is `magnitude` itself, the half cent
// is the one decimal of three places that reads back as it, and so its shortest decimal; else
// the shortest decimal lies on the same side of the half cent as `magnitude` does.
bool ReachesHalfCentBelow(Cents c, double magnitude)
{
    return static_cast<double>(2 * c - 1) / 200.0 <= magnitude;
}

// The same rule by the decimal's text, for magnitudes beyond the bound above: the shortest
// decimal has at most 17 significant digits and, below kMaxCents, at most 14 before the point.
Cents CentsOfShortestDecimal(double magnitude)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
    if (result.ec != std::errc())
        return 0; // cannot happen: 64 characters hold every such decimal
    const char* p = text;
    Cents whole = 0;
    for (; p < result.ptr && *p != '.'; p++)
        whole = whole * 10 + (*p - '0');
    int decimals[3] = {0, 0, 0};
    if (p < result.ptr && *p == '.')
        p++;
    for (int i = 0; i < 3 && p < result.ptr; i++, p++)
        decimals[i] = *p - '0';
    // The decimal is exact, so a third decimal of 5 or more is half a cent or more.
    return whole * 100 + decimals[0] * 10 + decimals[1] + (decimals[2] >= 5 ? 1 : 0);
}

} // namespace

Cents CentsFromAmount(double amount)
{
    if (std::isnan(amount))
        return 0;
    // At and beyond the bound (ten trillion dollars) there is nothing to round: infinities too.
    if (amount * 100.0 >= static_cast<double>(kMaxCents))
        return kMaxCents;
    if (amount * 100.0 <= -static_cast<double>(kMaxCents))
        return -kMaxCents;
    // Below a tenth of a cent the third decimal is 0: nothing to round.
    const double magnitude = std::fabs(amount);
    if (magnitude < 0.001)
        return 0;
    // The shortest decimal that reads back as this double is what was typed or worked out:
    // 19.575, where the binary value is 19.574999999999999289... Its cents, rounded halves
    // away from zero as a sum is rounded by hand (0.125 is 0.13, -0.125 is -0.13), are the
    // most cents c whose half cent below, (2c - 1) / 200, it reaches. Those are found from
    // the nearest whole count of cents, which is at most one off, without writing the decimal.
    Cents cents;
    if (magnitude < kHalfCentsExactBelow) {
        const double hundredths = magnitude * 100.0;
        cents = static_cast<Cents>(hundredths + 0.5);
        // Below 2^33 dollars the shortest decimal, times 100, is within a ten-thousandth of
        // `hundredths`: one that is not near a half cent rounds to the nearest cent at once.
        const double offset = hundredths - static_cast<double>(cents);
        if (magnitude < kNearestCentIsExactBelow && offset > -0.49 && offset < 0.49)
            return amount < 0 ? -cents : cents;
        while (cents > 0 && !ReachesHalfCentBelow(cents, magnitude))
            cents--;
        while (ReachesHalfCentBelow(cents + 1, magnitude))
            cents++;
    } else {
        cents = CentsOfShortestDecimal(magnitude);
    }
    return amount < 0 ? -cents : cents;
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

namespace {

// The largest text below: a sign, a "$", 20 digits, 6 group marks, the point and two decimals.
constexpr size_t kLongestCentsText = 32;

// Writes `value`'s digits ending at `end`, grouped by threes with "," when asked; returns where
// they begin.
char* WriteDigits(uint64_t value, bool grouped, char* end)
{
    char* p = end;
    int written = 0;
    do {
        if (grouped && written > 0 && written % 3 == 0)
            *--p = ',';
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
        written++;
    } while (value != 0);
    return p;
}

// `cents` as text ending at `end` ("-$1,234.50", "1234.50"); returns where it begins.
char* WriteCents(Cents cents, bool grouped, bool currency, char* end)
{
    const bool negative = cents < 0;
    const uint64_t magnitude = negative ? static_cast<uint64_t>(-(cents + 1)) + 1 : static_cast<uint64_t>(cents);
    char* p = end;
    *--p = static_cast<char>('0' + magnitude % 10);
    *--p = static_cast<char>('0' + magnitude / 10 % 10);
    *--p = '.';
    p = WriteDigits(magnitude / 100, grouped, p);
    if (currency)
        *--p = '$';
    if (negative)
        *--p = '-';
    return p;
}

std::string CentsText(Cents cents, bool grouped, bool currency)
{
    char text[kLongestCentsText];
    char* end = text + sizeof text;
    return std::string(WriteCents(cents, grouped, currency, end), end);
}

} // namespace

std::string GroupedDigits(uint64_t value)
{
    char text[kLongestCentsText];
    char* end = text + sizeof text;
    return std::string(WriteDigits(value, true, end), end);
}

std::string FormatCentsPlain(Cents cents)
{
    return CentsText(cents, false, false);
}

void AppendCentsPlain(std::string& text, Cents cents)
{
    char buffer[kLongestCentsText];
    char* end = buffer + sizeof buffer;
    text.append(WriteCents(cents, false, false, end), end);
}

std::string FormatDollars(Cents cents)
{
    return CentsText(cents, true, true);
}

std::string FormatStoredAmount(double amount)
{
    return FormatCentsPlain(CentsFromAmount(amount));
}
