// The platform layer's program-wide state, declared in one place; platform/globals.cpp
// defines it. Only the layer's own sources use it.
#pragma once

#include <map>
#include <utility>

#include "platform/apple_events.h"
#include "platform/navigation.h"

extern NavDialogScript gNavDialogScript; // set only by tests; answers in place of the save and open dialogs
extern std::map<std::pair<AEEventClass, AEEventID>, AEHandlerEntry>
    gAppleEventHandlers;   // the application's handler table, filled by AEInstallEventHandler
extern int gSignalPipe[2]; // written by the quit signals' handler, read by the event loop; -1 until made
