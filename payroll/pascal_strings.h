// Length-prefixed strings (one length byte, then up to 255 bytes) and cutting UTF-8 text
// without splitting a character. Every layer that hands text to or from a record uses these.
#pragma once

#include <cstddef>
#include <string>

// Length-prefixed text: byte 0 is the length (0 to 255), the bytes after it the text.
using Str255 = unsigned char[256];

// The length of the longest prefix of `text` (at most `limit` bytes of `length`) that does
// not end inside a UTF-8 character.
size_t Utf8PrefixLength(const char* text, size_t length, size_t limit);

// Zero-terminated text to a length-prefixed string: at most 255 bytes, never cut inside a
// UTF-8 character. The bytes after the copied text are left as they were.
void c2pstrcpy(unsigned char* dst, const char* src);

// The text of a length-prefixed string, as StoredText reads it.
std::string PascalStringText(const unsigned char* str);

// One character, U+0000 to U+10FFFF, appended as UTF-8; a lone half of a surrogate pair
// becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// Whether the bytes are UTF-8 throughout (no overlong forms, no surrogates).
bool IsValidUtf8(const char* text, size_t length);
// Stored text as UTF-8: as it is when it is UTF-8; otherwise it was written by the Mac program
// in its own encoding, Mac Roman, and is read as that. The record keeps the bytes as they were.
std::string StoredText(const char* bytes, size_t length);
