// The application shell's program-wide state.
#pragma once

#include <string>

#include "platform/bundle.h"
#include "ui/toolkit.h"

extern CFBundleRef gBundle;              // the program's bundle; released by CleanQuit
extern std::string gMyResourcesFolder;   // the bundle's resources folder, found at start
extern bool gQuitApplication;            // set by "quit"; the next timer tick ends the event loop
extern EventLoopTimerRef gMainLoopTimer; // the main loop's timer while installed
