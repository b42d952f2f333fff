// Saving: the document goes to the location it is given. The new file is written and forced
// to disk beside the old one, and only then put in its place, so that a failed save leaves the
// previous file exactly as it was. Where to save and what to say are the window's.
#include <algorithm>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "files/file_identity.h"

std::vector<uint8_t> EmployeeFileBytes(const PayrollDocument& document)
{
    // The list's first 50 are the slots of the fixed layout, the rest the extension's.
    const int count = PaymentCount(document);
    const PayrollEntryType* slots = StoredSlots(document);
    EmployeeType employee = document.employee;
    employee.numPayrollEntries = static_cast<int16_t>(std::min(count, MAX_PAYROLL_ENTRIES));
    const std::span<const PayrollEntryType> later(slots + MAX_PAYROLL_ENTRIES,
                                                  static_cast<size_t>(std::max(count - MAX_PAYROLL_ENTRIES, 0)));
    return EncodeWholeEmployeeFile(employee, slots, later, document.extension);
}

SaveResult SaveEmployee(PayrollDocument& document, const FSSpec& location)
{
    const std::vector<uint8_t> bytes = EmployeeFileBytes(document);
    // The record, then the slots, each as one write, as the file has always been written;
    // then the extension, when there is one, as a third.
    const ByteSpan all(bytes);
    const ByteSpan pieces[] = {all.first(kEmployeeRecordSize), all.subspan(kEmployeeRecordSize, kPayrollEntriesSize),
                               all.subspan(kEmployeeFileSize)};
    const size_t count = bytes.size() > kEmployeeFileSize ? 3 : 2;
    // The social security number makes the file its owner's alone.
    const bool ownerOnly = !document.extension.employee.socialSecurityNumber.empty();
    SaveResult result;
    result.failedStep = ReplaceFileSafely(location, std::span<const ByteSpan>(pieces, count), kEmployeeFileKind,
                                          &result.error, ownerOnly);
    // The location becomes the document's only once the file is written there, so a failed
    // Save As leaves the title and the next plain Save with the file that is open.
    if (result.Saved()) {
        NoteDocumentSaved(document, LocationOf(location));
        document.ignoredTail.clear();
        document.fileIdentity = IdentityOfWrittenFile(location, bytes);
    }
    return result;
}
