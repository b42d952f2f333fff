// Saving the document to its employee file and opening one.
#pragma once

#include "platform/files.h"

extern FSSpec gEmployeeFileSpec; // the remembered location: the desktop folder at start, then
                                 // the file last chosen in a dialog, saved or opened

// Save (saveAs false) or Save As. Success shows as gHaveFileName set and gChangedSinceSave
// cleared; a failure shows one alert and leaves the file on disk as it was.
void SaveEmployee(bool saveAs);

// Opens `location`, or asks with the open dialog when it is null. Unsaved changes are
// offered for saving first; if that save does not complete, nothing is opened and the result
// is false. Otherwise true, whether or not the file could be read (that shows in an alert).
bool LoadEmployee(const FSSpec* location);

// Asks about unsaved changes, and saves when the answer is to save. True when the caller may
// go on: nothing was unsaved, the user chose not to save, or the save completed.
bool SaveChangesIfWanted();
