// The platform layer's program-wide state, defined in one place; platform/globals.h says what
// each value means and who sets it.
#include "platform/globals.h"

PlatformState gPlatform;
