// The one save question of the program: New, Open, Quit, the quit event and the files that
// the file manager hands over all ask it here before the document is replaced or dropped.
#pragma once

// Asks about unsaved changes, and saves when the answer is to save. True when the caller may
// go on: nothing was unsaved, the user chose not to save, or the save completed. False when
// the user cancelled the question or the save did not complete: the caller then changes nothing.
bool SaveChangesIfWanted();
