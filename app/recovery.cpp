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
#include "files/employee_io.h"
#include "files/recovery.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "ui/recovery_question.h"
#include "ui/windows.h"

namespace {

RecoveryCopy CopyOfDocument()
{
    RecoveryCopy copy;
    copy.document.resize(kEmployeeFileSize);
    EncodeEmployeeFile(gEmployee, gPayrollEntries, copy.document.data());
    copy.hasFile = gHaveFileName;
    if (gHaveFileName)
        copy.filePath = FSSpecPath(gEmployeeFileSpec);
    copy.writtenAt = static_cast<int64_t>(std::time(nullptr));
    return copy;
}

bool HoldsTheSame(const RecoveryCopy& a, const RecoveryCopy& b)
{
    return a.document == b.document && a.hasFile == b.hasFile && a.filePath == b.filePath;
}

// Writes the copy when it lacks what the document holds. False when it could not be written.
bool WriteCopyIfBehind()
{
    RecoveryCopy copy = CopyOfDocument();
    if (HoldsTheSame(copy, gRecoveryWritten))
        return true;
    if (WriteOwnRecoveryCopy(copy) != noErr) {
        // Whatever is on disk now is older than the document; the next change tries again.
        gRecoveryWritten.document.clear();
        return false;
    }
    gRecoveryWritten = std::move(copy);
    return true;
}

void RemoveCopy()
{
    RemoveOwnRecoveryCopy();
    gRecoveryWritten = RecoveryCopy();
}

void RunPendingUpdate()
{
    gRecoveryUpdatePending = false;
    UpdateRecoveryCopyNow();
}

// The name the frame's title gives a document of `path`: its file name without ".empy".
std::string DisplayName(const RecoveryCopy& copy)
{
    if (!copy.hasFile)
        return "Untitled";
    std::string name = copy.filePath.substr(copy.filePath.rfind('/') + 1);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".empy") == 0)
        name.resize(name.size() - 5);
    return name;
}

// What the copy holds and when it was made, in numbers that do not depend on the locale.
std::string DescribeCopy(const RecoveryCopy& copy)
{
    EmployeeType employee;
    DecodeEmployeeRecord(copy.document.data(), employee);
    const std::time_t when = static_cast<std::time_t>(copy.writtenAt);
    std::tm parts{};
    localtime_r(&when, &parts);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d at %H:%M", &parts);
    char payments[64];
    std::snprintf(payments, sizeof payments, "%d payment%s", employee.numPayrollEntries,
                  employee.numPayrollEntries == 1 ? "" : "s");

    std::string text = std::string("Last changed on ") + date + ". ";
    const std::string name = PascalStringText(employee.name);
    if (!name.empty())
        text += "Employee: " + name + ", ";
    const std::string year = PascalStringText(employee.year);
    if (!year.empty())
        text += "year " + year + ", ";
    text += payments + std::string(".");
    if (copy.hasFile)
        text += "\nFile: " + copy.filePath;
    return text;
}

// Makes the copy the document, as it was when it was last changed: unsaved, with its file.
void InstallRecoveredDocument(const RecoveryCopy& copy)
{
    DecodeEmployeeFile(copy.document.data(), copy.document.size(), gEmployee, gPayrollEntries);
    FSSpec location;
    // A file whose folder has gone is saved through the save dialog instead.
    gHaveFileName = copy.hasFile && FSMakeFSSpecFromPath(copy.filePath, "/", &location) == noErr;
    if (gHaveFileName)
        gEmployeeFileSpec = location;
    gChangedSinceSave = true;
    ShowEmployeeInfoWindow();
    UpdateFrameTitle();
}

void SetDamagedCopyAside(LeftRecoveryCopy& left)
{
    FSSpec setAside;
    std::string message;
    if (SetLeftRecoveryCopyAside(left, &setAside) == noErr)
        message = "A recovery copy could not be read, so it has been set aside as \"" + setAside.name +
                  "\" in " + setAside.folder + ".";
    else
        message = "A recovery copy could not be read and could not be set aside: \"" +
                  FSSpecPath(left.location) + "\".";
    DoAlert(message.c_str());
}

} // namespace

void KeepRecoveryCopyCurrent()
{
    // The common case, nothing unsaved and no copy, costs nothing.
    if (gRecoveryUpdatePending || (!gChangedSinceSave && gRecoveryWritten.document.empty()))
        return;
    gRecoveryUpdatePending = true;
    CallSoonInEventLoop(RunPendingUpdate);
}

void UpdateRecoveryCopyNow()
{
    if (!gChangedSinceSave) {
        RemoveCopy();
        return;
    }
    if (WriteCopyIfBehind() || gRecoveryUnavailableSaid)
        return;
    // Said once a run: the program goes on, and every later change tries again.
    gRecoveryUnavailableSaid = true;
    const std::string message = "Recovery is unavailable: Kestova Payroll cannot write its recovery copy in " +
                                RecoveryFolderPath() +
                                ", so a crash would lose the changes made since the last save. Save your work "
                                "to keep it safe.";
    DoAlert(message.c_str());
}

void RetireRecoveryCopy()
{
    RetireOwnRecoveryCopy();
    gRecoveryWritten = RecoveryCopy();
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
        switch (AskToRecoverChanges(DisplayName(one.copy), DescribeCopy(one.copy))) {
        case RecoveryAnswer::recover:
            InstallRecoveredDocument(one.copy);
            recovered = true;
            // This program's own copy takes over before the old one goes.
            if (WriteCopyIfBehind())
                RemoveLeftRecoveryCopy(one);
            else
                ReleaseLeftRecoveryCopy(one);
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
    if (gChangedSinceSave)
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
    if (!SaveChangesIfWanted()) {
        UpdateFrameTitle();
        return userCanceledErr;
    }
    // Don't Save at logout gives the changes up for good: nothing asks again as the session
    // ends, and no copy offers them at the next start.
    gChangedSinceSave = false;
    UpdateFrameTitle();
    RemoveCopy();
    return noErr;
}
