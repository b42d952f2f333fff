// Saving the document to its employee file and opening one. Both only read and write, and
// say what happened: the windows ask where, show the alerts and decide.
#pragma once

#include <cstdint>
#include <vector>

#include "files/read_employee_file.h"
#include "payroll/document.h"
#include "platform/files.h"

// A document's location as the file layer's, and back.
inline FSSpec SpecOf(const DocumentLocation& location) { return FSSpec{location.folder, location.name}; }
inline DocumentLocation LocationOf(const FSSpec& location) { return DocumentLocation{location.folder, location.name}; }

// What a save did: the step of the safe replace that failed and its result code, or none.
struct SaveResult {
    ReplaceStep failedStep = ReplaceStep::none;
    OSErr error = noErr;
    bool Saved() const { return failedStep == ReplaceStep::none; }
};

// The document's employee file, byte for byte what a save writes: the 29,564 bytes, then the
// extension when it holds anything.
std::vector<uint8_t> EmployeeFileBytes(const PayrollDocument& document);

// Writes `document` in place of the file at `location` through the safe replace. Saved, the
// location is the document's, its file named and its unsaved changes cleared; a failure leaves
// the file on disk, the document's location and both flags as they were.
SaveResult SaveEmployee(PayrollDocument& document, const FSSpec& location);

// Reads `location` whole and, when it is a sound employee file, makes it `document` with no
// unsaved changes and that location; what it opened reaches the windows through the
// document's notification. Any problem leaves the document, its location and its flags as
// they were. It neither asks about unsaved changes nor shows anything.
EmployeeFileReading LoadEmployee(PayrollDocument& document, const FSSpec& location);
