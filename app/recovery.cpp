// Keeping typed work between saves. The recovery copy is the document as Save would write
// it, kept while the document has unsaved changes; what to do with copies at start, at a
// signal and at logout is decided here, the copies themselves live in files/recovery.
#include "app/recovery.h"

#include <cstdio>
#include <ctime>

#include "app/alerts.h"
#include "app/dispatch.h"
#include "app/globals.h"
#include "app/unsaved_changes.h"
#include "files/employee_extension.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "files/file_identity.h"
#include "files/recovery.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/file_kinds.h"
#include "ui/file_holds.h"
#include "ui/recovery_question.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"
#include "platform/translation.h"

namespace {

RecoveryCopy CopyOfDocument()
{
    RecoveryCopy copy;
    copy.document = EmployeeFileBytes(*gDocument);
    copy.hasFile = gDocument->haveFileName;
    if (gDocument->haveFileName)
        copy.filePath = FSSpecPath(SpecOf(gDocument->file));
    copy.writtenAt = static_cast<int64_t>(std::time(nullptr));
    copy.fileHadIgnoredBytes = !gDocument->ignoredTail.empty();
    // The file as this document last read or wrote it: the copy is offered over it only while
    // it is still that file.
    if (gDocument->haveFileName)
        copy.origin = gDocument->fileIdentity;
    return copy;
}

// Where a left copy may go: over its file while that is still the file the work started
// from, else only to a new file.
enum class CopyPlace { overItsFile, asNewFile };

struct CopyStanding {
    CopyPlace place = CopyPlace::overItsFile;
    DocumentFileIdentity file; // the file as it is now, when there is one
};

CopyStanding StandingOf(const RecoveryCopy& copy)
{
    CopyStanding standing;
    FSSpec location;
    if (!copy.hasFile || FSMakeFSSpecFromPath(copy.filePath, "/", &location) != noErr)
        return standing; // untitled, or its folder gone: nothing there to replace
    // Its digest made as the copy's was, so that the two compare.
    const OSErr read =
        ReadFileIdentity(location, &standing.file, copy.origin.known ? copy.origin.digestKind : FileDigestKind::content);
    if (read == fnfErr)
        return standing; // the file is gone: recovering puts it back
    if (read != noErr) {
        standing.place = CopyPlace::asNewFile; // what is there cannot be told: never over it
        return standing;
    }
    // A copy from before the file's digest was kept: the file is newer when it was changed
    // after the copy was written.
    const bool same = copy.origin.known
                          ? SameBytes(copy.origin, standing.file)
                          : standing.file.modifiedNanoseconds <= copy.writtenAt * int64_t(1000000000);
    if (!same)
        standing.place = CopyPlace::asNewFile;
    return standing;
}

bool HoldsTheSame(const RecoveryCopy& a, const RecoveryCopy& b)
{
    return a.document == b.document && a.hasFile == b.hasFile && a.filePath == b.filePath &&
           a.fileHadIgnoredBytes == b.fileHadIgnoredBytes;
}

// Writes the copy when it lacks what the document holds; the failed step's error otherwise.
OSErr WriteCopyIfBehind()
{
    RecoveryCopy copy = CopyOfDocument();
    if (HoldsTheSame(copy, gApp.recoveryWritten))
        return noErr;
    const OSErr written = WriteOwnRecoveryCopy(copy);
    if (written != noErr) {
        // Whatever is on disk now is older than the document; the next change tries again.
        gApp.recoveryWritten.document.clear();
        return written;
    }
    gApp.recoveryWritten = std::move(copy);
    return noErr;
}

void RemoveCopy()
{
    RemoveOwnRecoveryCopy();
    gApp.recoveryWritten = RecoveryCopy();
}

void RunPendingUpdate()
{
    gApp.recoveryUpdatePending = false;
    UpdateRecoveryCopyNow();
}

// The name the frame's title gives the copy's document: its file's name without the suffix.
std::string DisplayName(const RecoveryCopy& copy)
{
    if (!copy.hasFile)
        return KESTOVA_TR("MainMenu", "Untitled");
    return NameWithoutSuffix(copy.filePath.substr(copy.filePath.rfind('/') + 1), kEmployeeFileKind);
}

// What the copy holds and when it was made, in numbers that do not depend on the locale.
std::string DateText(std::time_t when)
{
    std::tm parts{};
    localtime_r(&when, &parts);
    char day[16], time[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &parts);
    std::strftime(time, sizeof time, "%H:%M", &parts);
    return WithArguments(KESTOVA_TR("RecoverChanges", "%1 at %2"), {day, time});
}

std::string DescribeCopy(const RecoveryCopy& copy)
{
    EmployeeFile file;
    DecodeWholeEmployeeFile(copy.document.data(), copy.document.size(), file);
    const EmployeeType& employee = file.employee;
    const int count = file.PaymentCount();
    const std::string date = DateText(static_cast<std::time_t>(copy.writtenAt));
    const std::string payments =
        WithArguments(count == 1 ? KESTOVA_TR("RecoverChanges", "%1 payment") : KESTOVA_TR("RecoverChanges", "%1 payments"),
                      {std::to_string(count)});

    std::string text = WithArguments(KESTOVA_TR("RecoverChanges", "Last changed on %1."), {date}) + " ";
    const std::string name = PascalStringText(employee.name);
    if (!name.empty())
        text += WithArguments(KESTOVA_TR("RecoverChanges", "Employee: %1, "), {name});
    const std::string year = PascalStringText(employee.year);
    if (!year.empty())
        text += WithArguments(KESTOVA_TR("RecoverChanges", "year %1, "), {year});
    text += payments + std::string(".");
    if (copy.hasFile)
        text += "\n" + WithArguments(KESTOVA_TR("RecoverChanges", "File: %1"), {copy.filePath});
    return text;
}

// Makes the copy the document, as it was when it was last changed: unsaved, with its file,
// and with its extension (a copy from before the extension was kept has none).
// Recovered over its file, the document has that file, as it is on disk now (the one the work
// started from); as a new file it has none, and its file's folder is where Save As starts.
void InstallRecoveredDocument(const RecoveryCopy& copy, const CopyStanding& standing)
{
    EmployeeFile recovered;
    // A sound copy's document always decodes: DecodeRecoveryCopy checked it.
    DecodeWholeEmployeeFile(copy.document.data(), copy.document.size(), recovered);
    FSSpec location;
    // A file whose folder has gone is saved through the save dialog instead.
    const bool found = copy.hasFile && FSMakeFSSpecFromPath(copy.filePath, "/", &location) == noErr;
    const bool haveFile = found && standing.place == CopyPlace::overItsFile;
    const DocumentLocation file = LocationOf(location);
    if (found && !haveFile)
        gDocument->file = file;
    LoadDocument(*gDocument, recovered.employee, recovered.fixedSlots.data(), haveFile ? &file : nullptr, true,
                 &recovered.extension);
    // The bytes its file had that were ignored are still there, and the next save over that
    // file still asks before it writes over them.
    if (copy.fileHadIgnoredBytes)
        gDocument->ignoredTail = RecoveredIgnoredBytesWarning(ProgramWords());
    if (haveFile) {
        gDocument->fileIdentity = standing.file;
        // Held by a window still open on it, the work is recovered here read-only.
        HoldRecoveredFile(*gDocument, location);
    }
    gDocument->recovered = true;
    UpdateFrameTitle();
}

// Why a left copy cannot be recovered, in the words of the file alerts.
std::string DamageReason(const LeftRecoveryCopy& left)
{
    if (left.readError != noErr)
        return FileFailureReason(left.readError, FileUse::reading, ProgramWords());
    switch (left.fault) {
    case RecoveryCopyFault::tooShort:
    case RecoveryCopyFault::badLength: return KESTOVA_TR("Alerts", "It is not as long as a recovery copy is.");
    case RecoveryCopyFault::notACopy: return KESTOVA_TR("Alerts", "It is not a recovery copy.");
    case RecoveryCopyFault::newerLayout: return KESTOVA_TR("Alerts", "It was written by a later version of Kestova Payroll.");
    case RecoveryCopyFault::badChecksum: return KESTOVA_TR("Alerts", "Its contents changed after it was written.");
    case RecoveryCopyFault::badCount:
        return KESTOVA_TR("Alerts", "Its count of payments is outside what an employee file holds.");
    case RecoveryCopyFault::badExtension:
        return KESTOVA_TR("Alerts", "The employee's details it keeps after the payments cannot be read.");
    case RecoveryCopyFault::sound: break;
    }
    return std::string();
}

void SetDamagedCopyAside(LeftRecoveryCopy& left)
{
    const std::string reason = DamageReason(left);
    FSSpec setAside;
    if (SetLeftRecoveryCopyAside(left, &setAside) == noErr)
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "A recovery copy could not be read, so it has been set aside "
                                                      "under a new name."),
                     FileAlertExplanation(setAside, reason, ProgramWords()));
    else
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "A recovery copy could not be read, and could not be set aside."),
                     FileAlertExplanation(left.location, reason, ProgramWords()));
}

} // namespace

void KeepRecoveryCopyCurrent()
{
    // The common case, nothing unsaved and no copy, costs nothing.
    if (gApp.recoveryUpdatePending || (!gDocument->changedSinceSave && gApp.recoveryWritten.document.empty()))
        return;
    gApp.recoveryUpdatePending = true;
    CallSoonInEventLoop(RunPendingUpdate);
}

void UpdateRecoveryCopyNow()
{
    if (!gDocument->changedSinceSave) {
        RemoveCopy();
        return;
    }
    const OSErr written = WriteCopyIfBehind();
    if (written == noErr || gApp.recoveryUnavailableSaid)
        return;
    // Said once a run: the program goes on, and every later change tries again.
    gApp.recoveryUnavailableSaid = true;
    const std::string folder = RecoveryFolderPath();
    const size_t slash = folder.rfind('/');
    DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Recovery is unavailable: a crash would lose the changes made since "
                                                  "the last save. Save your work to keep it safe."),
                 FileAlertExplanation(FSSpec{folder.substr(0, slash), folder.substr(slash + 1)},
                                      FileFailureReason(written, FileUse::writing, ProgramWords()), ProgramWords()));
}

void RetireRecoveryCopy()
{
    RetireOwnRecoveryCopy();
    // The program is ending: its document's file is nobody's now, and its lock file goes.
    LetGoOfDocumentFile();
    gApp.recoveryWritten = RecoveryCopy();
}

void OfferRecoveryCopies()
{
    std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies();
    bool recovered = false;
    for (LeftRecoveryCopy& one : left) {
        if (one.readError != noErr || one.fault != RecoveryCopyFault::sound) {
            SetDamagedCopyAside(one);
            continue;
        }
        // One document at a time: the others wait for the next start.
        if (recovered) {
            ReleaseLeftRecoveryCopy(one);
            continue;
        }
        const CopyStanding standing = StandingOf(one.copy);
        const RecoveryAnswer answer =
            standing.place == CopyPlace::overItsFile
                ? AskToRecoverChanges(DisplayName(one.copy), DescribeCopy(one.copy))
                : AskToRecoverAsNewFile(DisplayName(one.copy),
                                        DateText(static_cast<std::time_t>(standing.file.modifiedNanoseconds / 1000000000)),
                                        DescribeCopy(one.copy));
        switch (answer) {
        case RecoveryAnswer::recover:
            InstallRecoveredDocument(one.copy, standing);
            recovered = true;
            // This program's own copy takes over before the old one goes.
            if (WriteCopyIfBehind() == noErr)
                RemoveLeftRecoveryCopy(one);
            else
                ReleaseLeftRecoveryCopy(one);
            // As a new file: where, straight away; cancelled, the work stays open and unsaved.
            if (standing.place == CopyPlace::asNewFile && DoSaveEmployee(*gDocument, true))
                UpdateRecoveryCopyNow();
            UpdateFrameTitle();
            break;
        case RecoveryAnswer::discard:
            RemoveLeftRecoveryCopy(one);
            break;
        case RecoveryAnswer::later:
            ReleaseLeftRecoveryCopy(one);
            break;
        }
    }
}

void EndFromOutside()
{
    // No alert and no question: whoever ends the program will not wait for an answer.
    if (gDocument->changedSinceSave)
        WriteCopyIfBehind();
    else
        RetireRecoveryCopy();
    CleanQuit();
}

OSErr KeepWorkForLogout(bool interactionAllowed)
{
    if (!interactionAllowed) {
        UpdateRecoveryCopyNow();
        return noErr;
    }
    if (!SaveChangesIfWanted())
        return userCanceledErr;
    // Don't Save at logout gives the changes up for good: nothing asks again as the session
    // ends, and no copy offers them at the next start.
    gDocument->changedSinceSave = false;
    UpdateFrameTitle();
    RemoveCopy();
    return noErr;
}
