// Saving the document to its employee file and opening one.
#pragma once

#include "payroll/document.h"
#include "platform/files.h"

// A document's location as the file layer's, and back.
inline FSSpec SpecOf(const DocumentLocation& location) { return FSSpec{location.folder, location.name}; }
inline DocumentLocation LocationOf(const FSSpec& location) { return DocumentLocation{location.folder, location.name}; }

// Save (saveAs false) or Save As of `document`. Success shows as its file named and its
// unsaved changes cleared; a failure shows one alert and leaves the file on disk as it was.
// A cancelled dialog or a failure leaves the remembered location and both flags as they were.
void SaveEmployee(PayrollDocument& document, bool saveAs);

enum class LoadResult {
    opened,    // the file is the document now, with no unsaved changes, and the remembered location
    cancelled, // the open dialog was cancelled or nothing usable was chosen in it
    failed,    // the file could not be opened or read; its alert has been shown
};

// Opens `location` into `document`, or asks with the open dialog when it is null. Anything but
// `opened` leaves the document, its location and its flags as they were. It does not ask
// about unsaved changes (its callers do); what it opened reaches the windows through the
// document's notification.
LoadResult LoadEmployee(PayrollDocument& document, const FSSpec* location);
