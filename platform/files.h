// File locations and file operations over POSIX. A location is a folder and a name; a
// reference number is an open file descriptor.
#pragma once

#include <string>

#include "platform/mac_types.h"

struct FSSpec {
    std::string folder; // absolute path of the parent folder
    std::string name;   // the file's name within it; empty names the folder itself
};

std::string FSSpecPath(const FSSpec& location);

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

// The file a location really names: a symbolic link is followed to its target, so that
// replacing it replaces the file and keeps the link. Anything else comes back as it was.
FSSpec FSpResolveLink(const FSSpec& location);

// A name beside `target` for writing its replacement; hidden, and unique to this process.
FSSpec FSpReplacementBeside(const FSSpec& target);
// Puts `replacement` in the place of `target` in one step, then forces the folder to disk.
// Succeeds exactly when the step was made: from then on `target` holds the new contents,
// even if the folder could not be forced.
OSErr FSpReplaceWith(const FSSpec& replacement, const FSSpec& target);
