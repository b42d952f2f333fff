// The stored form of a recovery copy: the employee file's bytes exactly as a save would write
// them, then a trailer with which file it belongs to and when it was written. The 29564 bytes
// come first and the extension, when there is one, inside the trailer, so that the trailer
// always starts at the same place. No files and no windows here; docs/RECOVERY.md describes the
// layout for other readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "payroll/document.h"
#include "payroll/words.h"

// The trailer, big-endian like the document before it:
//   29564  4  "KPRC", marks a recovery copy
//   29568  2  layout version, 2 (1 in copies written before the extension was kept)
//   29570  2  flags: bit 0 set when the document belongs to a file; bit 1 set when that
//             file had bytes after its 29564 that opening ignored and no save wrote over;
//             bit 2 (version 3) set when the file the work started from is known; bit 3
//             set when its digest is the program's own (ContentDigest), else SHA-256
//   29572  8  when the copy was written, seconds since 1970-01-01 UTC, signed
//   29580  4  n, the length of the file's path in bytes (0 without a file)
//   29584  n  the file's absolute path, as bytes
// Version 2 and later:
//   29584+n 4 m, the length of the employee file's bytes after its 29564 (0 without an extension)
//   29588+n m those bytes, the extension as the save writes it
// Version 3 and later: the file the work started from, as it was then (flag bit 2 set when known)
//   29588+n+m  8  its size in bytes
//   29596+n+m  8  its modification time, nanoseconds since 1970-01-01 UTC, signed
//   29604+n+m 32  the digest of its bytes: ContentDigest then 16 zero bytes with flag bit 3,
//                 else SHA-256
// Every version:
//   last    4 CRC-32 (the zlib polynomial) of every byte before it
// One file holds both, so that one rename replaces the document and its facts together.
constexpr size_t kRecoveryTrailerFixedSize = 24;
constexpr size_t kRecoveryPathLimit = 4096;
constexpr size_t kRecoveryCopyMinimumSize = kEmployeeFileSize + kRecoveryTrailerFixedSize; // 29588, version 1
constexpr size_t kRecoveryExtensionLimit = kMaxEmployeeFileSize - kEmployeeFileSize;
constexpr size_t kRecoveryOriginSize = 48;
// No copy of any version this program reads is longer.
constexpr size_t kRecoveryCopyMaximumSize =
    kRecoveryCopyMinimumSize + kRecoveryPathLimit + 4 + kRecoveryExtensionLimit + kRecoveryOriginSize;

struct RecoveryCopy {
    std::vector<uint8_t> document; // the employee file's bytes, what Save would write: at least
                                   // kEmployeeFileSize, then the extension when there is one
    bool hasFile = false;          // the document belongs to `filePath`
    std::string filePath;          // absolute; empty for an untitled document
    int64_t writtenAt = 0;         // seconds since 1970-01-01 UTC
    bool fileHadIgnoredBytes = false; // the document's file had bytes after its 29564 that
                                      // opening ignored, which its next save asks to write over
    DocumentFileIdentity origin;   // the file as it was when the work began: its last open or save;
                                   // not known for an untitled document, nor in copies before version 3
};

// The warning a recovered document keeps for its file's ignored bytes: the copy says that
// there were some, not how many or why.
std::string RecoveredIgnoredBytesWarning(const Wording& words = {});

// The copy as it is stored, in the latest layout. `copy.document` must hold at least
// kEmployeeFileSize bytes and at most kMaxEmployeeFileSize, and the path at most
// kRecoveryPathLimit.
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
    badExtension, // the bytes kept after the document are not a valid extension of it
};

// Reads a stored copy into `copy`, which is untouched unless the copy is sound.
RecoveryCopyFault DecodeRecoveryCopy(const uint8_t* bytes, size_t size, RecoveryCopy* copy);

// CRC-32 as zlib and PNG compute it.
uint32_t RecoveryChecksum(const uint8_t* bytes, size_t size);
