/*
 * Carries text between zero-terminated UTF-8 strings and length-prefixed byte strings. On the way
 * in, the text is cut to 255 bytes at a character boundary and its length goes into the first
 * byte. On the way out, the bytes are checked as UTF-8 in one pass: text that passes is returned
 * as it is, and text that fails is converted byte by byte through a 128-entry table and encoded
 * again. Nothing is kept between calls.
 */
#include "payroll/pascal_strings.h"

#include <cstring>

static bool IsContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

size_t Utf8PrefixLength(const char* text, size_t length, size_t limit)
{
    if (length <= limit)
        return length;
    // text[cut] is the first byte left out, and it exists because length is greater than limit
    // here. With limit 255 and a two-byte character at 254 and 255, text[255] is a continuation
    // byte, so the cut moves back to 254.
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
    // 255 is the most one length byte can hold, so the cast below loses nothing; dst needs room
    // for 256 bytes.
    const size_t length = Utf8PrefixLength(src, std::strlen(src), 255);
    // The buffers may overlap, even be the same one. The length byte is therefore written last:
    // written first, it would replace the first character of the source before it was moved.
    std::memmove(dst + 1, src, length);
    dst[0] = static_cast<unsigned char>(length);
}

std::string PascalStringText(const unsigned char* str)
{
    return StoredText(reinterpret_cast<const char*>(str + 1), str[0]);
}

namespace {

// The Mac program's own text encoding, Mac Roman: the characters of bytes 0x80 to 0xFF (the
// bytes below are ASCII), as its publisher's mapping table gives them (0xDB the euro sign).
constexpr char32_t kMacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};


} // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        c = 0xFFFD; // a lone half of a pair
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsValidUtf8(const char* text, size_t length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length) {
        const unsigned char b = bytes[i];
        size_t more;
        char32_t c;
        if (b < 0x80) {
            i++;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // 0xC0 and 0xC1 are kept out of this range because they could begin only overlong
            // forms, so the check after the loop needs no two-byte case.
            more = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // The character's last byte is at i + more, so a character cut off at the end is refused
        // before anything past the text is read.
        if (i + more >= length)
            return false;
        for (size_t k = 1; k <= more; k++) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        if ((more == 2 && c < 0x800) || (more == 3 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += more + 1;
    }
    return true;
}

std::string StoredText(const char* bytes, size_t length)
{
    // Empty input passes. A single bad byte fails the whole text, and then its well-formed
    // characters are read byte by byte too.
    if (IsValidUtf8(bytes, length))
        return std::string(bytes, length);
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; i++) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // 0x8E takes entry 14, U+00E9, which is appended as two bytes.
        AppendUtf8(text, b < 0x80 ? b : kMacRomanHigh[b - 0x80]);
    }
    return text;
}
