// The small vocabulary that every layer shares: result codes, four-character codes and the
// handful of error numbers the program tests.
#pragma once

#include <cstdint>
#include <string>

using OSStatus = int32_t;
using OSErr = int16_t;
using OSType = uint32_t;
using FourCharCode = uint32_t;
using DescType = FourCharCode;

// "ok  " as the 32-bit value 0x6F6B2020: four ASCII bytes, most significant first.
constexpr FourCharCode FOUR_CHAR_CODE(const char (&code)[5])
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(code[3]));
}

inline std::string FourCharCodeText(FourCharCode code)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; i++)
        text[i] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    return text;
}

// Reads four bytes as a code; any other length gives 0.
inline FourCharCode FourCharCodeFromText(const std::string& text)
{
    if (text.size() != 4)
        return 0;
    uint32_t code = 0;
    for (char c : text)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

constexpr OSStatus noErr = 0;
constexpr OSStatus paramErr = -50;
constexpr OSStatus ioErr = -36;
constexpr OSStatus dskFulErr = -34;
constexpr OSStatus bdNamErr = -37;
constexpr OSStatus eofErr = -39;
constexpr OSStatus fnfErr = -43;
constexpr OSStatus fBsyErr = -47; // the file is held by another program
constexpr OSStatus dupFNErr = -48;
constexpr OSStatus permErr = -54;
constexpr OSStatus wrPermErr = -61; // the file may be read but not written
constexpr OSStatus dirNFErr = -120;
constexpr OSStatus userCanceledErr = -128;
constexpr OSStatus notAFileErr = -1302;
constexpr OSStatus errAECoercionFail = -1700;
constexpr OSStatus errAEDescNotFound = -1701;
constexpr OSStatus errAEEventNotHandled = -1708;
constexpr OSStatus errAEParamMissed = -1715;
constexpr OSStatus eventNotHandledErr = -9874;
constexpr OSStatus errUnknownControl = -30584;
constexpr OSStatus errIBNotFound = -10960;
