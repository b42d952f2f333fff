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

std::string PascalStringText(const unsigned char* str)
{
    return std::string(reinterpret_cast<const char*>(str + 1), str[0]);
}
