// Saving: the document goes to the location it is given. The new file is written and forced
// to disk beside the old one, and only then put in its place, so that a failed save leaves the
// previous file exactly as it was. Where to save and what to say are the window's.
#include <vector>

#include "files/employee_file.h"
#include "files/employee_io.h"

SaveResult SaveEmployee(PayrollDocument& document, const FSSpec& location)
{
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(document.employee, StoredSlots(document), bytes.data());
    // The record, then the slots, each as one write, as the file has always been written.
    const ByteSpan all(bytes);
    const ByteSpan pieces[] = {all.first(kEmployeeRecordSize), all.subspan(kEmployeeRecordSize)};
    SaveResult result;
    result.failedStep = ReplaceFileSafely(location, pieces, kEmployeeFileKind, &result.error);
    // The location becomes the document's only once the file is written there, so a failed
    // Save As leaves the title and the next plain Save with the file that is open.
    if (result.Saved())
        NoteDocumentSaved(document, LocationOf(location));
    return result;
}
