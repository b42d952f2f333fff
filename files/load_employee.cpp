// Opening: an employee file replaces the document, but only once all of it has been read
// and found sound; until then the document in memory and the remembered location stay.
#include <utility>
#include <vector>

#include "files/employee_io.h"
#include "files/file_identity.h"

EmployeeFileReading LoadEmployee(PayrollDocument& document, const FSSpec& location)
{
    EmployeeType employee;
    // The 50 slots and the payments after them, decoded straight into the list the document
    // then takes over.
    std::vector<PayrollEntryType> payments;
    EmployeeExtension extension;
    // What the file was is told from the very bytes decoded, read once, and the time it had
    // when it was opened: a change after that shows at the next save.
    BytesRead bytes;
    const EmployeeFileReading reading = ReadEmployeeFile(location, employee, payments, extension, &bytes);
    if (reading.problem != EmployeeFileProblem::none)
        return reading;
    const DocumentFileIdentity identity = IdentityOfReadFile(reading, bytes);
    // What was there before is gone, saved or dropped by the user's answer: the file just
    // opened has no unsaved changes.
    const DocumentLocation file = LocationOf(location);
    LoadDocument(document, employee, std::move(payments), &file, false, std::move(extension));
    document.ignoredTail = reading.ignoredTail;
    document.fileIdentity = identity;
    return reading;
}
