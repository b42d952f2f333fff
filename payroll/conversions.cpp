#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

static bool gCLocaleRefusedForTests; // set only by tests: behave as if no "C" locale could be made

// The "C" numeric conventions, whatever the process locale says; null when none could be made
// (newlocale can fail for want of memory), and then asked for again at the next reading.
static locale_t CLocale()
{
    static locale_t c = static_cast<locale_t>(nullptr);
    if (gCLocaleRefusedForTests)
        return static_cast<locale_t>(nullptr);
    if (!c)
        c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

void RefuseCLocaleForTests(bool refuse)
{
    gCLocaleRefusedForTests = refuse;
}

// strtod as the "C" locale reads, in the process locale: its own decimal point ends the
// number, and "." is handed over as that decimal point.
static double StrtodWithoutCLocale(const char* text)
{
    const char* point = localeconv()->decimal_point;
    if (std::strcmp(point, ".") == 0)
        return std::strtod(text, nullptr);
    const size_t pointLength = std::strlen(point);
    std::string copy;
    for (const char* p = text; *p; p++) {
        if (pointLength > 0 && std::strncmp(p, point, pointLength) == 0) {
            copy += '\x01'; // no number continues past it
            break;
        }
        if (*p == '.')
            copy += point;
        else
            copy += *p;
    }
    return std::strtod(copy.c_str(), nullptr);
}

int ReadWholeNumber(const char* text)
{
    // atoi is (int)strtol(text, NULL, 10): out-of-range text saturates to LONG_MIN or
    // LONG_MAX and then keeps its low 32 bits. Done here without the undefined overflow.
    const locale_t c = CLocale();
    // Whole decimal numbers read the same in every locale's strtol; the "C" one is only preferred.
    const long value = c ? strtol_l(text, nullptr, 10, c) : std::strtol(text, nullptr, 10);
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long>(value)));
}

int16_t ReadDayOrMonth(const char* text)
{
    // The record holds 16 bits: a typed 40000 wraps to -25536, as it always has.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned int>(ReadWholeNumber(text))));
}

double ReadAmount(const char* text)
{
    const locale_t c = CLocale();
    return c ? strtod_l(text, nullptr, c) : StrtodWithoutCLocale(text);
}

double ReadRate(const char* text)
{
    // Times the double 0.01, not divided by 100: the stored bits are the Mac program's
    // (6.2 gives 6.2 * 0.01, one bit off 0.062).
    return ReadAmount(text) * 0.01;
}

// "%.Nf" in the "C" locale, made the calling thread's for the call alone: the exact decimal
// expansion, rounded half to even on the binary value. Without a "C" locale, std::to_chars
// gives the same text with no locale at all (it writes "inf", "-inf", "nan" and "-nan" as
// printf does); printf is preferred because the C library's is mapped in every process
// already, where std::to_chars would bring in pages of the C++ runtime that nothing else uses.
static std::string FormatFixed(double value, int decimals)
{
    // The longest "%.2f" text of a double is 309 digits, a sign, a point and the decimals.
    char buffer[400];
    if (const locale_t c = CLocale()) {
        const locale_t was = uselocale(c);
        const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        uselocale(was);
        if (length < 0 || static_cast<size_t>(length) >= sizeof buffer)
            return std::string();
        return std::string(buffer, static_cast<size_t>(length));
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer, result.ptr);
}

std::string FormatAmount(double value)
{
    return FormatFixed(value, 2);
}

std::string FormatWageBase(double value)
{
    return FormatFixed(value, 0);
}

std::string FormatRate(double rate)
{
    return FormatFixed(rate * 100.0, 2);
}

std::string FormatWholeNumber(int value)
{
    return std::to_string(value);
}

std::string NoteText(const char* note)
{
    const void* zero = std::memchr(note, 0, 511);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - note) : 511;
    return StoredText(note, length);
}

void StoreNoteText(char* note, const char* text, size_t length)
{
    const size_t kept = Utf8PrefixLength(text, length, 511);
    std::memmove(note, text, kept);
    note[kept] = 0;
}
