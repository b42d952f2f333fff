// The application shell's program-wide state, in one struct: a test starts afresh with
// `gApp = {}` (and points gDocument at gApp.document again).
#pragma once

#include <string>

#include "files/recovery_format.h"
#include "payroll/document.h"
#include "platform/bundle.h"
#include "ui/toolkit.h"

struct AppState {
    CFBundleRef bundle = nullptr;               // the program's bundle, found by start-up; released by CleanQuit
    std::string resourcesFolder;                // the bundle's resources folder, found at start
    bool quitApplication = false;               // set by "quit"; the next timer tick ends the event loop
    EventLoopTimerRef mainLoopTimer = nullptr;  // the main loop's timer while installed
    EventHandlerUPP eventHandlerUPP = nullptr;  // the application's command handler, for the whole run
    EventHandlerRef eventHandlerRef = nullptr;  // its registration, made by InitMyEventHandler
    std::string lastRecentFile;                 // the path NoteDocumentFile last put first in Open Recent
    RecoveryCopy recoveryWritten;               // what this program's recovery copy holds; no document when there is none
    bool recoveryUpdatePending = false;         // the copy's update waits for the event loop: set by the after-command hook
    bool recoveryUnavailableSaid = false;       // the alert that copies cannot be written was shown this run
    PayrollDocument document;                   // the one document the program opens today; start-up makes it gDocument
};
extern AppState gApp;
