// Recovery copies on disk. Each running program keeps at most one, named after its run, in the
// user's state folder, beside a lock file that it holds while it runs: a copy whose lock
// nobody holds was left by a program that did not close normally.
//
//   <run>.recovery   the copy (recovery_format.h), always replaced whole
//   <run>.lock       held by the program of that run while it runs
//   <run>.recovery.damaged-<date>-<time>   a copy that could not be used, set aside
#pragma once

#include <string>
#include <vector>

#include "files/file_hold.h"
#include "files/recovery_format.h"
#include "platform/files.h"
#include "platform/recovery_folder.h"

// --- This program's own copy ---

// The file layer's program-wide state: this run's own recovery copy. A test starts afresh
// with `gFilesState = {}`.
struct FilesState {
    FileLockRef ownRecoveryLock = kNoFileLock; // this run's lock, taken with its first copy, let go of by a clean quit
    bool ownRecoveryCopyMayExist = false;      // a copy of this run was written and not removed since
    FileHold documentHold;                     // the lock by which this run holds its document's file
};
extern FilesState gFilesState;

// Puts `copy` in place of this program's copy, whole or not at all. The first one made also
// makes the state folder and takes this run's lock. Returns the failed step's error.
OSErr WriteOwnRecoveryCopy(const RecoveryCopy& copy);
// Removes this program's copy, if there is one; the lock stays while the program runs.
void RemoveOwnRecoveryCopy();
// Removes the copy and lets go of the lock file: the program is ending cleanly.
void RetireOwnRecoveryCopy();
// Where this program's copy is (or would be).
FSSpec OwnRecoveryCopyLocation();

// --- Copies left by other programs ---

struct LeftRecoveryCopy {
    std::string run;        // the run that wrote it
    FSSpec location;        // the copy itself
    RecoveryCopyFault fault = RecoveryCopyFault::sound;
    OSErr readError = noErr; // set when the file could not be read at all
    RecoveryCopy copy;      // read when it is sound
    FileLockRef lock = kNoFileLock; // that run's lock, held by us while we decide
};

// The copies left by programs that are no longer running: the damaged ones, then the sound
// ones newest first. Each comes with its run's lock held, so that a program starting beside
// this one does not offer it too. Half-written replacements and lock files that those runs
// left behind are removed on the way.
std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies();
// Keeps the copy for a later start and lets go of it.
void ReleaseLeftRecoveryCopy(LeftRecoveryCopy& left);
// Removes the copy and its run's lock file.
void RemoveLeftRecoveryCopy(LeftRecoveryCopy& left);
// Moves a damaged copy to a new name beside it, never over anything, and lets go of it.
// `setAside` receives the new location.
OSErr SetLeftRecoveryCopyAside(LeftRecoveryCopy& left, FSSpec* setAside);
