// The file layer's program-wide state, defined in one place; files/recovery.h says what it
// means and who sets it.
#include "files/recovery.h"

FilesState gFilesState;
