// Opening: an employee file replaces the document, but only once all of it has been read
// and found sound; until then the document in memory and the remembered location stay.
#include <cstring>
#include <memory>
#include <vector>

#include "app/alerts.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"

static const NavTypeList typeList = {kKestovaCreator, 1, {kEmployeeFileType}};

// Asks for a file with the open dialog. False when the user cancels or picks nothing usable.
static bool ChooseFileToOpen(FSSpec* chosen)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    // Select the default location; previews and multiple selection, on by default, go off.
    options.dialogOptionFlags = (options.dialogOptionFlags | kNavSelectDefaultLocation) ^
                                (kNavAllowPreviews | kNavAllowMultipleFiles);
    options.location = {-1, -1};
    CopyCStringToPascal("Open Employee File", options.windowTitle);

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, gEmployeeFileSpec, &defaultLocation);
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
static bool ReadEmployeeFile(const FSSpec& location, EmployeeType& employee, PayrollEntryType* entries)
{
    FileRefNum file;
    const OSErr opened = FSpOpenDF(location, fsRdPerm, &file);
    if (opened != noErr) {
        DoErrorAlert("Error opening file", FileAlertExplanation(location, FileFailureReason(opened, FileUse::reading)));
        return false;
    }
    // One byte more than the layout, so that a longer file can be told from one of the
    // right size: the program never writes one, and its next save would cut it short.
    std::vector<uint8_t> bytes(kEmployeeFileSize + 1);
    long count = static_cast<long>(bytes.size());
    const OSErr result = FSRead(file, &count, bytes.data());
    FSClose(file);
    // The end of the file before the buffer is full is no error here: a short file is
    // refused by the decode, as is a count outside 0..50, which could not be held.
    std::string reason;
    if (result != noErr && result != eofErr)
        reason = FileFailureReason(result, FileUse::reading);
    else if (static_cast<size_t>(count) != kEmployeeFileSize)
        reason = WrongLengthReason(static_cast<size_t>(count));
    else if (!DecodeEmployeeFile(bytes.data(), static_cast<size_t>(count), employee, entries)) {
        EmployeeType refused;
        DecodeEmployeeRecord(bytes.data(), refused);
        reason = PaymentCountReason(refused.numPayrollEntries);
    }
    if (!reason.empty()) {
        DoErrorAlert("Error reading file", FileAlertExplanation(location, reason));
        return false;
    }
    return true;
}

LoadResult LoadEmployee(const FSSpec* location)
{
    FSSpec target;
    if (location)
        target = *location;
    else if (!ChooseFileToOpen(&target))
        return LoadResult::cancelled;

    EmployeeType employee;
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    if (!ReadEmployeeFile(target, employee, entries.get()))
        return LoadResult::failed;

    gEmployee = employee;
    std::memcpy(gPayrollEntries, entries.get(), sizeof gPayrollEntries);
    gEmployeeFileSpec = target;
    gHaveFileName = true;
    // What was there before is gone, saved or dropped by the user's answer: the file just
    // opened has no unsaved changes.
    gChangedSinceSave = false;
    return LoadResult::opened;
}
