#include "payroll/conversions.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>

// The "C" numeric conventions, whatever the process locale says.
static locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

int ReadWholeNumber(const char* text)
{
    // atoi is (int)strtol(text, NULL, 10): out-of-range text saturates to LONG_MIN or
    // LONG_MAX and then keeps its low 32 bits. Done here without the undefined overflow.
    const long value = strtol_l(text, nullptr, 10, CLocale());
    return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long>(value)));
}

int16_t ReadDayOrMonth(const char* text)
{
    // The record holds 16 bits: a typed 40000 wraps to -25536, as it always has.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned int>(ReadWholeNumber(text))));
}

double ReadAmount(const char* text)
{
    return strtod_l(text, nullptr, CLocale());
}

double ReadRate(const char* text)
{
    return ReadAmount(text) * 0.01;
}

// std::to_chars gives the exact decimal expansion that "%.Nf" gives, rounded half to even on
// the binary value, and needs no locale. It writes "inf", "-inf", "nan" and "-nan" as printf.
static std::string FormatFixed(double value, int decimals)
{
    // The longest "%.2f" text of a double is 309 digits, a sign, a point and the decimals.
    char buffer[400];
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

static bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

size_t Utf8PrefixLength(const char* text, size_t length, size_t limit)
{
    if (length <= limit)
        return length;
    size_t cut = limit;
    // Back up over at most three continuation bytes to the start of the character that the
    // limit would split. Text that is not UTF-8 at all is cut at the limit.
    for (int i = 0; i < 3 && cut > 0 && IsContinuationByte(static_cast<unsigned char>(text[cut])); i++)
        cut--;
    if (IsContinuationByte(static_cast<unsigned char>(text[cut])))
        return limit;
    return cut;
}

void c2pstrcpy(unsigned char* dst, const char* src)
{
    const size_t length = Utf8PrefixLength(src, std::strlen(src), 255);
    std::memmove(dst + 1, src, length);
    dst[0] = static_cast<unsigned char>(length);
}

void CopyCStringToPascal(const char* src, unsigned char* dst)
{
    c2pstrcpy(dst, src);
}

std::string PascalStringText(const unsigned char* str)
{
    return std::string(reinterpret_cast<const char*>(str + 1), str[0]);
}

std::string NoteText(const char* note)
{
    const void* zero = std::memchr(note, 0, 511);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - note) : 511;
    return std::string(note, length);
}

void StoreNoteText(char* note, const char* text, size_t length)
{
    const size_t kept = Utf8PrefixLength(text, length, 511);
    std::memmove(note, text, kept);
    note[kept] = 0;
}
