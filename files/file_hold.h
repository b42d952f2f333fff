// One writer per employee file: a program holds each file it has open with an exclusive lock
// in the user's runtime folder, so that another program opening the same file can tell, and
// ask the holder to show it instead. The kernel drops the lock however the holder ends: a
// lock file that a crashed program left is simply taken over.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/recovery_folder.h"

// A file this program holds.
struct FileHold {
    FileLockRef lock = kNoFileLock;
    std::string lockPath; // the lock file; empty while nothing is held
    bool Held() const { return lock != kNoFileLock; }
};

// Who holds a file: what the lock file says.
struct FileHolder {
    long processID = 0;
    std::string contact; // where the holder listens (its session bus name); empty if nowhere
};

enum class HoldOutcome {
    held,          // this program holds the file now
    heldElsewhere, // another running program holds it; `holder` says which
    unavailable,   // no private runtime folder: nothing can be held, nor known to be held
};

// The folder the locks are in: $XDG_RUNTIME_DIR/kestova-payroll when XDG_RUNTIME_DIR is an
// absolute path to the user's own private folder, else kestova-payroll-<uid> in the temporary
// folder. Made private (0700) when missing; empty when neither is the user's own private folder.
std::string FileHoldFolder();

// The lock file that stands for the file at `location`: one name for every path to it.
std::string FileHoldLockPath(const FSSpec& location);

// Takes the hold on the file at `location` without waiting, writing `contact` into the lock
// for others to find. With another program holding it, `holder` says what its lock says.
HoldOutcome HoldFileForWriting(const FSSpec& location, const std::string& contact, FileHold* hold, FileHolder* holder);
// Lets go of the hold, removing its lock file.
void LetGoOfFile(FileHold* hold);
