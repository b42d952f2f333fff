// Saving the document to its employee file and opening one.
#pragma once

#include "platform/files.h"

extern FSSpec gEmployeeFileSpec; // the remembered location: the desktop folder at start, then
                                 // the file last saved or opened

// Save (saveAs false) or Save As. Success shows as gHaveFileName set and gChangedSinceSave
// cleared; a failure shows one alert and leaves the file on disk as it was. A cancelled
// dialog or a failure leaves the remembered location and both flags as they were.
void SaveEmployee(bool saveAs);

enum class LoadResult {
    opened,    // the file is the document now, with no unsaved changes, and the remembered location
    cancelled, // the open dialog was cancelled or nothing usable was chosen in it
    failed,    // the file could not be opened or read; its alert has been shown
};

// Opens `location`, or asks with the open dialog when it is null. Anything but `opened`
// leaves the document, its location and its flags as they were. It neither asks about
// unsaved changes nor shows what it opened: its callers do both.
LoadResult LoadEmployee(const FSSpec* location);
