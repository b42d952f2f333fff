// What a file on disk is: its size, its modification time and a digest of its bytes, so that
// a save can tell whether another program changed the file since it was opened, and a
// recovery copy whether its file is still the one it started from. The digest guards against
// accidents (another program's save, a copy over the file), not against someone who means to
// deceive: the file's owner can change it at will anyway.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "files/read_employee_file.h"
#include "payroll/document.h"
#include "platform/files.h"

// SHA-256 of `bytes` (FIPS 180-4): the digest of recovery copies of earlier versions, and the
// name of a file's lock.
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes);

// The program's own 128-bit digest of `bytes`, many times faster than SHA-256: eight lanes
// of 64 bits, each taking every eighth word of 8 bytes (little-endian) by an add, a multiply
// by an odd constant and a rotation, so that a change within any one word always changes the
// digest; the last words zero-filled; the lanes and the length mixed into two halves of 64
// bits. Stored in recovery copies: it must never change.
std::array<uint8_t, 16> ContentDigest(std::span<const uint8_t> bytes);

// The identity of the file at `location`, read whole, with a digest of the kind asked for.
// fnfErr when nothing is there; an error, and `identity` untouched, when it is not a regular
// file or cannot be read.
OSErr ReadFileIdentity(const FSSpec& location, DocumentFileIdentity* identity,
                       FileDigestKind kind = FileDigestKind::content);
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

// Whether the file at `location` is, without reading it, still the one `identity` was taken
// from: its status settled then, and the same file (device and inode), size, modification and
// status change times now. False whenever that cannot be told; the caller then reads it.
bool StatusUnchanged(const FSSpec& location, const DocumentFileIdentity& identity);
// Whether a status taken at `takenNanoseconds` of a file whose status changed at
// `changedNanoseconds` shows every later change: the change lies further back than the
// coarsest clock a file system keeps times with (2 seconds).
bool StatusSettled(int64_t changedNanoseconds, int64_t takenNanoseconds);

// Whether the two locations name one file on disk (by device and inode, so that another
// name or a link to the file counts). False when either is missing.
bool IsSameFileOnDisk(const FSSpec& a, const FSSpec& b);
