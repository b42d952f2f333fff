// Saving: the document goes to its remembered location, or to one chosen in the save dialog.
// The new file is written and forced to disk beside the old one, and only then put in its
// place, so that a failed save leaves the previous file exactly as it was.
#include <vector>

#include "app/alerts.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"

// Asks for a location with the save dialog; on success it is the remembered one.
static bool ChooseSaveLocation(NavReplyRecord* reply)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    CopyCStringToPascal("Kestova Payroll Saved Employee", options.savedFileName);
    options.location = {-1, -1};

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, gEmployeeFileSpec, &defaultLocation);
    const OSErr result = NavPutFile(&defaultLocation, reply, &options, nullptr, kEmployeeFileType,
                                    kKestovaCreator, nullptr);
    AEDisposeDesc(&defaultLocation);
    if (result != noErr)
        return false;
    // A reply that is not valid is taken as a cancel rather than a licence to overwrite
    // whatever location was remembered before.
    FSSpec chosen;
    if (!reply->validRecord || AEGetNthFSSpec(&reply->selection, 1, &chosen) != noErr)
        return false;
    gEmployeeFileSpec = chosen;
    return true;
}

// Writes the document in place of the file at `location` through the safe replace. On
// failure shows the one alert that names the failed step; the old file is untouched.
static bool WriteEmployeeFile(const FSSpec& location)
{
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gEmployee, gPayrollEntries, bytes.data());
    // The record, then the slots, each as one write, as the file has always been written.
    const ByteSpan all(bytes);
    const ByteSpan pieces[] = {all.first(kEmployeeRecordSize), all.subspan(kEmployeeRecordSize)};
    switch (ReplaceFileSafely(location, pieces, kEmployeeFileKind)) {
    case ReplaceStep::none:
        return true;
    case ReplaceStep::create:
        DoAlert("Error creating Save file");
        return false;
    case ReplaceStep::open:
        DoAlert("Error opening Save file");
        return false;
    case ReplaceStep::write:
    case ReplaceStep::flush:
    case ReplaceStep::close:
    case ReplaceStep::replace:
        DoAlert("Error writing Save file");
        return false;
    }
    return false;
}

void SaveEmployee(bool saveAs)
{
    const bool useDialog = saveAs || !gHaveFileName;
    NavReplyRecord reply;
    if (useDialog && !ChooseSaveLocation(&reply)) {
        NavDisposeReply(&reply);
        gHaveFileName = false;
        return;
    }

    if (WriteEmployeeFile(gEmployeeFileSpec)) {
        if (useDialog)
            NavCompleteSave(&reply, 0);
        gHaveFileName = true;
        gChangedSinceSave = false;
    }
    if (useDialog)
        NavDisposeReply(&reply);
}

