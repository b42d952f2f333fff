// The platform layer's program-wide state, declared in one place; platform/globals.cpp
// defines it. Only the layer's own sources use it.
#pragma once

#include <map>
#include <utility>

#include "platform/apple_events.h"
#include "platform/navigation.h"

struct PlatformState {
    NavDialogScript navDialogScript; // set only by tests; answers in place of the save and open dialogs
    std::map<std::pair<AEEventClass, AEEventID>, AEHandlerEntry>
        appleEventHandlers;          // the application's handler table, filled by AEInstallEventHandler
    int signalPipe[2] = {-1, -1};    // written by the quit signals' handler, read by the event loop; -1 until made
};
extern PlatformState gPlatform;
