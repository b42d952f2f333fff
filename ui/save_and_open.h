// Save, Save As and Open as the user meets them: the save and open dialogs ask where, the
// file layer reads or writes, and a failure gets its one alert here.
#pragma once

#include "payroll/document.h"
#include "platform/files.h"

// Save (saveAs false) or Save As of `document`. Asks where with the save dialog for Save As or
// a document with no file yet. True when the document was saved; a cancelled dialog or a
// failure (after its one alert) leaves the file on disk, the document's location and both
// flags as they were.
bool DoSaveEmployee(PayrollDocument& document, bool saveAs);

enum class LoadResult {
    opened,    // the file is the document now, with no unsaved changes, and the remembered location
    cancelled, // the open dialog was cancelled or nothing usable was chosen in it
    failed,    // the file could not be opened or read; its alert has been shown
    shownElsewhere, // another window holds the file and has come to the front instead
};

// Opens `location` into `document`, or asks with the open dialog when it is null. A file that
// another window holds is shown there, or opened read-only when that window cannot show it. Anything but
// `opened` leaves the document, its location and its flags as they were. A file that opens but
// looks blank is opened with a warning. It does not ask about unsaved changes (its callers
// do); what it opened reaches the windows through the document's notification.
LoadResult DoOpenEmployee(PayrollDocument& document, const FSSpec* location);

// Whether `location` is the file `document` has open (by the file on disk, whatever its path).
bool IsDocumentFile(const PayrollDocument& document, const FSSpec& location);
// Whether the document is what the program starts with and nothing more: no file, no employee,
// no changes.
bool IsEmptyStart(const PayrollDocument& document);
