// File locations and file operations over POSIX, and the safe replace of a file's contents
// that every save and export goes through. A location is a folder and a name; a reference
// number is an open file descriptor.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/file_kinds.h"
#include "platform/mac_types.h"

struct FSSpec {
    std::string folder; // absolute path of the parent folder
    std::string name;   // the file's name within it; empty names the folder itself
};

std::string FSSpecPath(const FSSpec& location);

// The result code for a failed call's errno; ioErr for any the program does not tell apart.
OSErr ErrorFromErrno(int error);

// Makes a location from a path, relative paths taken against `baseFolder`. Fails with
// bdNamErr for an empty path or one ending in "/", and dirNFErr when the folder is missing.
OSErr FSMakeFSSpecFromPath(const std::string& path, const std::string& baseFolder, FSSpec* location);

struct FInfo {
    OSType fdType;    // the type of the kind that the name's suffix marks (file_kinds.h), else 0
    OSType fdCreator; // that kind's creator, else 0
};

// fnfErr when nothing is there, notAFileErr for a folder.
OSErr FSpGetFInfo(const FSSpec& location, FInfo* info);

OSErr FSpDelete(const FSSpec& location);
// Creates a new empty file; dupFNErr when one exists. The codes are implied by the name
// (file_kinds.h), so they are not stored.
OSErr FSpCreate(const FSSpec& location, OSType creator, OSType fileType, int16_t scriptTag);

using FileRefNum = int;
constexpr int8_t fsRdPerm = 1;
constexpr int8_t fsRdWrPerm = 3;

OSErr FSpOpenDF(const FSSpec& location, int8_t permission, FileRefNum* refNum);
// Both move the whole count or fail; FSRead gives eofErr when the file ends first, with
// *count set to the bytes that were read.
OSErr FSRead(FileRefNum refNum, long* count, void* buffer);
OSErr FSWrite(FileRefNum refNum, long* count, const void* buffer);
// Forces the file's data to the disk.
OSErr FSFlushFork(FileRefNum refNum);
OSErr FSClose(FileRefNum refNum);

// What stands at a location, as a write to it sees it: links are followed to what they name.
enum class TargetKind {
    nothing,      // no file of that name: one can be made
    file,         // a regular file, or a link to one
    folder,
    device,       // a character or block device
    pipe,         // a named pipe (FIFO)
    socket,
    danglingLink, // a symbolic link to nothing
    linkLoop,     // symbolic links that lead round in a circle, or too deep
    other,        // anything else that cannot be looked at
};
// The words for each are files/file_alerts.h's TargetKindClause.
TargetKind TargetKindAt(const FSSpec& location);

// Reads up to `count` bytes from the start of the regular file at `location` (a link is
// followed), with the file's whole size, without waiting on anything that is not a regular
// file: notAFileErr for those, fnfErr when nothing is there.
OSErr ReadFileStart(const FSSpec& location, size_t count, std::string* bytes, uint64_t* fileSize);
// The size of the regular file at `location` (a link followed), or -1 for anything else.
int64_t RegularFileSize(const FSSpec& location);

// Opens `path` for reading as open(2) does with `flags`, without moving the time of last access
// of a file or folder the user owns: for the program's own looks (whether a file has changed,
// what a folder holds), which are nobody's reading. On a file system that keeps access times,
// such a change is one more write for the next fsync to wait on.
int OpenWithoutAccessTime(const std::string& path, int flags);

// The steps of a safe replace, to say which one failed.
enum class ReplaceStep {
    none,    // nothing failed: the file holds the new contents
    target,  // what is there is not a file (TargetKindAt says what): nothing was touched
    create,  // the new file could not be made beside the old one
    open,    // it could not be opened for writing
    write,   // a write failed: a full disk, a size limit, an input/output error
    flush,   // it could not be forced to the disk
    close,   // closing it reported a late error
    replace, // it could not be put in the old file's place
};

using ByteSpan = std::span<const uint8_t>;

// Replaces the contents of the file at `location` with `pieces`, in order, each as one
// write; when there is no file yet it is made. The new contents are written into a hidden
// file beside the old one, forced to the disk, given the old file's permissions and renamed
// over it in one step; then the folder is forced to the disk. Through a symbolic link, the
// file it names is replaced and the link kept. On failure the hidden file is removed and the
// old file is exactly as it was. `error`, when given, gets the failed call's result code.
// A read-only file (no write permission for anyone, or none for us) is not replaced: the
// step is `open` and the code wrPermErr, and nothing is written. Nor is anything that is not
// a regular file or a link to one (a device, a named pipe, a socket, a folder, a link to
// nothing or a loop of links): the step is `target` and the code notAFileErr. Before it
// writes, hidden files of earlier replaces in the same folder whose programs have ended
// (killed in the middle of a replace) are removed.
// With `ownerOnly` the new file is its owner's alone (0600) from before its first byte is
// written, whatever the old file's permissions were: for a file that holds a social security
// number.
ReplaceStep ReplaceFileSafely(const FSSpec& location, std::span<const ByteSpan> pieces, const FileKind& kind,
                              OSErr* error = nullptr, bool ownerOnly = false);
ReplaceStep ReplaceFileSafely(const FSSpec& location, ByteSpan bytes, const FileKind& kind,
                              OSErr* error = nullptr);
// Whether `name`, beside a file named `targetName`, is of the kind of hidden file that a safe
// replace of that file writes into: one left behind when a replace was cut short.
bool IsReplacementName(const std::string& name, const std::string& targetName);
// Whether `name` is the hidden file of a replace made by a program that has ended: the process
// whose number the name holds is gone.
bool IsAbandonedReplacementName(const std::string& name);
