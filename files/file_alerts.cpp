// What a failed file step means, for the line under its alert. Numbers are written the same
// whatever the user's locale.
#include "files/file_alerts.h"

#include "files/employee_file.h"
#include "payroll/money.h"
#include "payroll/payroll.h"

std::string FileFailureReason(OSErr error, FileUse use)
{
    const bool reading = use == FileUse::reading;
    switch (error) {
    case fnfErr:
        return reading ? "There is no file of that name." : "The folder it was to go in does not exist.";
    case dirNFErr:
        return reading ? "The folder it is in does not exist." : "The folder it was to go in does not exist.";
    case permErr:
        return reading ? "You do not have permission to read this file."
                       : "You do not have permission to save here, or the disk is read-only.";
    case notAFileErr:
        return "That is a folder or a device, not a file.";
    case wrPermErr:
        // A file its owner protected; Save As can still put the document elsewhere.
        return "The file is read-only. Use Save As to save the employee under another name or in another folder.";
    case dskFulErr:
        return "The disk is full.";
    case bdNamErr:
        return "The name is not one the system accepts.";
    default:
        return reading ? "The disk could not be read." : "The disk could not be written.";
    }
}

std::string WrongLengthReason(size_t length)
{
    // Reading stops one byte past the layout, so a longer file's own length is not known.
    if (length > kEmployeeFileSize)
        return "The file is longer than an employee file, which is " + GroupedDigits(kEmployeeFileSize) + " bytes.";
    return "The file is " + GroupedDigits(length) + (length == 1 ? " byte" : " bytes") +
           " long; an employee file is " + GroupedDigits(kEmployeeFileSize) + " bytes.";
}

std::string PaymentCountReason(long count)
{
    return "The file says it holds " + std::to_string(count) + " payments; an employee file holds 0 to " +
           std::to_string(MAX_PAYROLL_ENTRIES) + ".";
}

std::string FileAlertExplanation(const FSSpec& location, const std::string& reason)
{
    const std::string named = "\u201C" + location.name + "\u201D";
    std::string explanation = named + " in " + location.folder + "\n" + reason;
    if (explanation.size() > 255)
        explanation = named + "\n" + reason;
    return explanation;
}
