// The application shell's program-wide state, defined in one place; app/globals.h says what
// each value means and who sets it.
#include "app/globals.h"

AppState gApp;
