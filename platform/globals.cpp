// The platform layer's program-wide state, defined in one place; platform/globals.h says what
// each value means and who sets it.
#include "platform/globals.h"

NavDialogScript gNavDialogScript;
std::map<std::pair<AEEventClass, AEEventID>, AEHandlerEntry> gAppleEventHandlers;
int gSignalPipe[2] = {-1, -1};
