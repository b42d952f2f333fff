// What a file on disk is: its size, its modification time and a digest of its bytes, so that
// a save can tell whether another program changed the file since it was opened, and a
// recovery copy whether its file is still the one it started from.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "files/read_employee_file.h"
#include "payroll/document.h"
#include "platform/files.h"

// SHA-256 of `bytes` (FIPS 180-4).
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes);

// The identity of the file at `location`, read whole. fnfErr when nothing is there; an
// error, and `identity` untouched, when it is not a regular file or cannot be read.
OSErr ReadFileIdentity(const FSSpec& location, DocumentFileIdentity* identity);
// The identity of a file opened with `reading` and read whole as `bytes`: the digest of the
// bytes that were decoded, the time the file had when it was opened.
DocumentFileIdentity IdentityOfReadFile(const EmployeeFileReading& reading, std::span<const uint8_t> bytes);
// The identity of the file just written at `location` with `bytes`: its digest from the
// bytes, its size and time from the file. Unknown when the file cannot be looked at.
DocumentFileIdentity IdentityOfWrittenFile(const FSSpec& location, std::span<const uint8_t> bytes);

// Whether two identities say the same bytes: the same size and digest. The time alone may
// change without the bytes (a copy, a touch), and is not compared here.
bool SameBytes(const DocumentFileIdentity& a, const DocumentFileIdentity& b);
// Whether the file is still as it was: the same size, time and digest.
bool Unchanged(const DocumentFileIdentity& then, const DocumentFileIdentity& now);

// Whether the two locations name one file on disk (by device and inode, so that another
// name or a link to the file counts). False when either is missing.
bool IsSameFileOnDisk(const FSSpec& a, const FSSpec& b);
