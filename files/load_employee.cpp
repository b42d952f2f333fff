// Opening: an employee file replaces the document, but only once all of it has been read
// and found sound; until then the document in memory and the remembered location stay.
#include <cstring>
#include <memory>
#include <vector>

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/read_employee_file.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"

static const NavTypeList typeList = {kKestovaCreator, 1, {kEmployeeFileType}};

// Asks for a file with the open dialog. False when the user cancels or picks nothing usable.
static bool ChooseFileToOpen(const PayrollDocument& document, FSSpec* chosen)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    // Select the default location; previews and multiple selection, on by default, go off.
    options.dialogOptionFlags = (options.dialogOptionFlags | kNavSelectDefaultLocation) ^
                                (kNavAllowPreviews | kNavAllowMultipleFiles);
    options.location = {-1, -1};
    c2pstrcpy(options.windowTitle, "Open Employee File");

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, SpecOf(document.file), &defaultLocation);
    NavReplyRecord reply;
    const OSErr result = NavGetFile(&defaultLocation, &reply, &options, nullptr, nullptr, nullptr, &typeList, nullptr);
    if (result != noErr) {
        AEDisposeDesc(&defaultLocation);
        return false;
    }
    bool any = false;
    if (reply.validRecord) {
        long count = 0;
        AECountItems(&reply.selection, &count);
        for (long i = 1; i <= count; i++)
            if (AEGetNthFSSpec(&reply.selection, i, chosen) == noErr)
                any = true;
    }
    NavDisposeReply(&reply);
    AEDisposeDesc(&defaultLocation);
    // Nothing readable chosen is a cancel, not a reason to reopen the remembered file.
    return any;
}

// Reads the whole file into a scratch document; shows the step's alert on failure, with the
// file's name and the reason under it.
static bool ReadEmployeeFileShowingAlerts(const FSSpec& location, EmployeeType& employee, PayrollEntryType* entries)
{
    const EmployeeFileReading reading = ReadEmployeeFile(location, employee, entries);
    if (reading.problem != EmployeeFileProblem::none) {
        const EmployeeFileAlert alert = EmployeeFileReadingAlert(location, reading);
        DoErrorAlert(alert.message, alert.explanation);
        return false;
    }
    if (reading.looksBlank)
        DoErrorAlert("The employee file looks blank", LooksBlankWarning(location));
    return true;
}

LoadResult LoadEmployee(PayrollDocument& document, const FSSpec* location)
{
    FSSpec target;
    if (location)
        target = *location;
    else if (!ChooseFileToOpen(document, &target))
        return LoadResult::cancelled;

    EmployeeType employee;
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    if (!ReadEmployeeFileShowingAlerts(target, employee, entries.get()))
        return LoadResult::failed;

    // What was there before is gone, saved or dropped by the user's answer: the file just
    // opened has no unsaved changes.
    const DocumentLocation file = LocationOf(target);
    LoadDocument(document, employee, entries.get(), &file, false);
    return LoadResult::opened;
}
