// Recovery copies in the state folder: this program's own, replaced whole at every write, and
// the ones that programs which did not close normally left behind.
#include "files/recovery.h"

#include "platform/file_kinds.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* kCopySuffix = kRecoveryCopyKind.suffix;
constexpr const char kLockSuffix[] = ".lock";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

FSSpec InStateFolder(const std::string& name)
{
    return FSSpec{RecoveryFolderPath(), name};
}

// The hidden files that a replacement of `run`'s copy was being written into when it ended.
void RemoveHalfWrittenCopies(const std::string& folder, const std::vector<std::string>& names, const std::string& run)
{
    const std::string copyName = run + kCopySuffix;
    for (const std::string& name : names)
        if (IsReplacementName(name, copyName))
            FSpDelete(FSSpec{folder, name});
}

} // namespace

FSSpec OwnRecoveryCopyLocation()
{
    return InStateFolder(ThisRunName() + kCopySuffix);
}

OSErr WriteOwnRecoveryCopy(const RecoveryCopy& copy)
{
    const std::string folder = RecoveryFolderPath();
    OSErr result = MakePrivateFolder(folder);
    if (result != noErr)
        return result;
    // The lock comes first: no other program may ever see this run's copy unlocked.
    if (gFilesState.ownRecoveryLock == kNoFileLock) {
        result = FSpLockFile(InStateFolder(ThisRunName() + kLockSuffix), true, &gFilesState.ownRecoveryLock);
        if (result != noErr)
            return result;
    }
    const std::vector<uint8_t> bytes = EncodeRecoveryCopy(copy);
    // Always its owner's alone: the copy may hold the employee's social security number.
    const ByteSpan all(bytes);
    if (ReplaceFileSafely(OwnRecoveryCopyLocation(), std::span<const ByteSpan>(&all, 1), kRecoveryCopyKind, &result,
                          true) != ReplaceStep::none)
        return result == noErr ? ioErr : result;
    gFilesState.ownRecoveryCopyMayExist = true;
    return noErr;
}

void RemoveOwnRecoveryCopy()
{
    if (!gFilesState.ownRecoveryCopyMayExist)
        return;
    const OSErr removed = FSpDelete(OwnRecoveryCopyLocation());
    // A copy that could not be removed is still there, and is tried again next time.
    if (removed == noErr || removed == fnfErr)
        gFilesState.ownRecoveryCopyMayExist = false;
}

void RetireOwnRecoveryCopy()
{
    RemoveOwnRecoveryCopy();
    if (gFilesState.ownRecoveryLock == kNoFileLock || gFilesState.ownRecoveryCopyMayExist)
        return; // a copy still there keeps its lock file, so that it is offered next time
    FSpDelete(InStateFolder(ThisRunName() + kLockSuffix));
    FSpUnlockFile(&gFilesState.ownRecoveryLock);
}

std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies()
{
    const std::string folder = RecoveryFolderPath();
    const std::vector<std::string> names = FolderFileNames(folder);
    const std::string ownRun = ThisRunName();

    std::vector<LeftRecoveryCopy> claimed;
    for (const std::string& name : names) {
        if (name[0] == '.')
            continue;
        const bool isCopy = EndsWith(name, kCopySuffix);
        const bool isLock = EndsWith(name, kLockSuffix);
        if (!isCopy && !isLock)
            continue;
        const std::string run = name.substr(0, name.size() - std::strlen(isCopy ? kCopySuffix : kLockSuffix));
        if (run == ownRun)
            continue;
        const bool hasCopy = std::find(names.begin(), names.end(), run + kCopySuffix) != names.end();
        if (isLock && hasCopy)
            continue; // seen through its copy

        const FSSpec lockLocation{folder, run + kLockSuffix};
        FileLockRef lock = kNoFileLock;
        const OSErr locked = FSpLockFile(lockLocation, isCopy, &lock);
        if (locked == fBsyErr)
            continue; // its program is still running
        if (isLock) {
            // A lock file without a copy: what a run that was killed before its first copy was
            // in place leaves.
            if (locked == noErr) {
                RemoveHalfWrittenCopies(folder, names, run);
                FSpDelete(lockLocation);
            }
            FSpUnlockFile(&lock);
            continue;
        }
        // A lock file that cannot be made (a folder we may not write) cannot be held by anyone
        // either; the copy is offered all the same.

        LeftRecoveryCopy left;
        left.run = run;
        left.location = FSSpec{folder, name};
        left.lock = lock;
        std::vector<uint8_t> bytes;
        left.readError = FSpReadWholeFile(left.location, kRecoveryCopyMaximumSize + 1, &bytes);
        if (left.readError == fnfErr) {
            // Removed by another program between the listing and the lock.
            RemoveLeftRecoveryCopy(left);
            continue;
        }
        if (left.readError == noErr)
            left.fault = DecodeRecoveryCopy(bytes.data(), bytes.size(), &left.copy);
        RemoveHalfWrittenCopies(folder, names, run);
        claimed.push_back(std::move(left));
    }
    // The newest work first; damaged copies, which have no time to go by, before all.
    std::stable_sort(claimed.begin(), claimed.end(), [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) {
        const bool aSound = a.readError == noErr && a.fault == RecoveryCopyFault::sound;
        const bool bSound = b.readError == noErr && b.fault == RecoveryCopyFault::sound;
        if (aSound != bSound)
            return !aSound;
        return a.copy.writtenAt > b.copy.writtenAt;
    });
    return claimed;
}

void ReleaseLeftRecoveryCopy(LeftRecoveryCopy& left)
{
    FSpUnlockFile(&left.lock);
}

void RemoveLeftRecoveryCopy(LeftRecoveryCopy& left)
{
    // The copy goes before its lock file, so that nobody finds the copy without one.
    FSpDelete(left.location);
    FSpDelete(FSSpec{left.location.folder, left.run + kLockSuffix});
    FSpUnlockFile(&left.lock);
}

OSErr SetLeftRecoveryCopyAside(LeftRecoveryCopy& left, FSSpec* setAside)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = left.location.name + ".damaged-" + stamp;
    OSErr result = dupFNErr;
    for (int attempt = 0; attempt < 100 && result == dupFNErr; attempt++) {
        *setAside = FSSpec{left.location.folder, attempt ? base + "-" + std::to_string(attempt) : base};
        result = FSpRenameWithoutReplacing(left.location, *setAside);
    }
    if (result == noErr)
        FSpDelete(FSSpec{left.location.folder, left.run + kLockSuffix});
    FSpUnlockFile(&left.lock);
    return result;
}
