// The stored form of a recovery copy: the document's 29564 bytes exactly as its employee file
// would hold them, then a trailer with which file it belongs to and when it was written.
// Standard library only; docs/RECOVERY.md describes the layout for other readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/employee_file.h"

// The trailer, big-endian like the document before it:
//   29564  4  "KPRC", marks a recovery copy
//   29568  2  layout version, 1
//   29570  2  flags: bit 0 set when the document belongs to a file
//   29572  8  when the copy was written, seconds since 1970-01-01 UTC, signed
//   29580  4  n, the length of the file's path in bytes (0 without a file)
//   29584  n  the file's absolute path, as bytes
//   29584+n 4 CRC-32 (the zlib polynomial) of every byte before it
// One file holds both parts, so that one rename replaces the document and its facts together.
constexpr size_t kRecoveryTrailerFixedSize = 24;
constexpr size_t kRecoveryPathLimit = 4096;
constexpr size_t kRecoveryCopyMinimumSize = kEmployeeFileSize + kRecoveryTrailerFixedSize; // 29588

struct RecoveryCopy {
    std::vector<uint8_t> document; // kEmployeeFileSize bytes, what Save would write
    bool hasFile = false;          // the document belongs to `filePath`
    std::string filePath;          // absolute; empty for an untitled document
    int64_t writtenAt = 0;         // seconds since 1970-01-01 UTC
};

// The copy as it is stored. `copy.document` must hold kEmployeeFileSize bytes and the path
// at most kRecoveryPathLimit.
std::vector<uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);

// Why a stored copy cannot be used; `sound` when it can.
enum class RecoveryCopyFault {
    sound,
    tooShort,     // shorter than a document and an empty trailer
    notACopy,     // no "KPRC" mark where the trailer begins
    newerLayout,  // a layout version this program does not know
    badLength,    // the path's length does not match the size of the copy
    badChecksum,  // the bytes are not the ones that were written
    badCount,     // the document's count of payments lies outside 0..50
};

// Reads a stored copy into `copy`, which is untouched unless the copy is sound.
RecoveryCopyFault DecodeRecoveryCopy(const uint8_t* bytes, size_t size, RecoveryCopy* copy);

// CRC-32 as zlib and PNG compute it.
uint32_t RecoveryChecksum(const uint8_t* bytes, size_t size);
