// The application shell's program-wide state.
#pragma once

#include <string>

#include "files/recovery_format.h"
#include "platform/bundle.h"
#include "ui/toolkit.h"

extern CFBundleRef gBundle;              // the program's bundle, found by start-up; released by CleanQuit
extern std::string gMyResourcesFolder;   // the bundle's resources folder, found at start
extern bool gQuitApplication;            // set by "quit"; the next timer tick ends the event loop
extern EventLoopTimerRef gMainLoopTimer; // the main loop's timer while installed
extern EventHandlerUPP gMyEventHandlerUPP; // the application's command handler, for the whole run
extern EventHandlerRef gMyEventHandlerRef; // its registration, made by InitMyEventHandler
extern std::string gLastRecentFile;      // the path NoteDocumentFile last put first in Open Recent
extern RecoveryCopy gRecoveryWritten;  // what this program's recovery copy holds; no document when there is none
extern bool gRecoveryUpdatePending;    // the copy's update waits for the event loop: set by the after-command hook
extern bool gRecoveryUnavailableSaid;  // the alert that copies cannot be written was shown this run
