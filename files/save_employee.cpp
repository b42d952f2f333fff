// Saving: the document goes to its remembered location, or to one chosen in the save dialog.
// The new file is written and forced to disk beside the old one, and only then put in its
// place, so that a failed save leaves the previous file exactly as it was.
#include <vector>

#include "app/alerts.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"

// Asks for a location with the save dialog, suggesting the open file's name when there is
// one. False when the user cancels or the dialog gives nothing usable.
static bool ChooseSaveLocation(const PayrollDocument& document, NavReplyRecord* reply, FSSpec* chosen)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    const bool haveName = document.haveFileName && !document.file.name.empty();
    c2pstrcpy(options.savedFileName, haveName ? document.file.name.c_str() : "Kestova Payroll Saved Employee");
    options.location = {-1, -1};

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, SpecOf(document.file), &defaultLocation);
    const OSErr result = NavPutFile(&defaultLocation, reply, &options, nullptr, kEmployeeFileType,
                                    kKestovaCreator, nullptr);
    AEDisposeDesc(&defaultLocation);
    if (result != noErr)
        return false;
    // A reply that is not valid is taken as a cancel rather than a licence to overwrite
    // whatever location was remembered before.
    return reply->validRecord && AEGetNthFSSpec(&reply->selection, 1, chosen) == noErr;
}

// Writes the document in place of the file at `location` through the safe replace. On
// failure shows the one alert that names the failed step; the old file is untouched.
static bool WriteEmployeeFile(const PayrollDocument& document, const FSSpec& location)
{
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(document.employee, StoredSlots(document), bytes.data());
    // The record, then the slots, each as one write, as the file has always been written.
    const ByteSpan all(bytes);
    const ByteSpan pieces[] = {all.first(kEmployeeRecordSize), all.subspan(kEmployeeRecordSize)};
    OSErr error = noErr;
    const ReplaceStep failed = ReplaceFileSafely(location, pieces, kEmployeeFileKind, &error);
    if (failed == ReplaceStep::none)
        return true;
    // What is there is not a file: the words say what it is.
    std::string reason = FileFailureReason(error, FileUse::writing);
    if (failed == ReplaceStep::target && !TargetKindSentence(TargetKindAt(location)).empty())
        reason = TargetKindSentence(TargetKindAt(location));
    const std::string explanation = FileAlertExplanation(location, reason);
    switch (failed) {
    case ReplaceStep::create:
        DoErrorAlert("Error creating Save file", explanation);
        break;
    case ReplaceStep::open:
        DoErrorAlert("Error opening Save file", explanation);
        break;
    default:
        DoErrorAlert("Error writing Save file", explanation);
        break;
    }
    return false;
}

void SaveEmployee(PayrollDocument& document, bool saveAs)
{
    const bool useDialog = saveAs || !document.haveFileName;
    NavReplyRecord reply;
    FSSpec location = SpecOf(document.file);
    // A cancelled dialog means nothing happened: the name and the flags stay as they were.
    if (useDialog && !ChooseSaveLocation(document, &reply, &location)) {
        NavDisposeReply(&reply);
        return;
    }

    // The chosen location becomes the document's only once the file is written there, so a
    // failed Save As leaves the title and the next plain Save with the file that is open.
    if (WriteEmployeeFile(document, location))
        NoteDocumentSaved(document, LocationOf(location));
    if (useDialog)
        NavDisposeReply(&reply);
}
