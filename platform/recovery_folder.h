// What recovery copies need of the system beyond plain file operations: the user's state
// folder, the names in a folder, a name for this run of the program, and the lock by which a
// running program tells the others that its copy is still its own.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

// $XDG_STATE_HOME/kestova-payroll when XDG_STATE_HOME is an absolute path, otherwise
// ~/.local/state/kestova-payroll. The folder may not exist yet.
std::string RecoveryFolderPath();

// Makes `path` and any missing parents; the folders made are private to the user.
// noErr when it is a folder afterwards.
OSErr MakePrivateFolder(const std::string& path);

// The names in `folder`, without "." and "..", in no particular order; empty when it
// cannot be read.
std::vector<std::string> FolderFileNames(const std::string& folder);

// A name for this run, unique among the runs of every program on the machine: the process
// number and the moment the run took its name.
std::string ThisRunName();

// An exclusive lock on a file, held until it is unlocked or the process ends, however it ends.
using FileLockRef = int; // -1 for none
constexpr FileLockRef kNoFileLock = -1;
// Takes the lock on `location` without waiting, making the file when `create` is set.
// fBsyErr when another program (or another lock of this one) holds it, fnfErr when the file
// is missing and `create` is not set.
OSErr FSpLockFile(const FSSpec& location, bool create, FileLockRef* lock);
void FSpUnlockFile(FileLockRef* lock);

// Renames `from` to `to` only when nothing is at `to`: dupFNErr when something is.
OSErr FSpRenameWithoutReplacing(const FSSpec& from, const FSSpec& to);

// Reads at most `limit` bytes of the file at `location` into `bytes`.
OSErr FSpReadWholeFile(const FSSpec& location, size_t limit, std::vector<uint8_t>* bytes);
