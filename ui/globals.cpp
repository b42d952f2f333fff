// The window layer's program-wide state, defined in one place: the toolkit's (declared in
// ui/toolkit.h and ui/toolkit_private.h) and the windows' (gUi, ui/windows.h). All of it is
// empty at start.
#include <QEventLoop>

#include "ui/toolkit_private.h"
#include "ui/windows.h"

// The toolkit.
IBNibRef gNibs;                                          // "Resources", opened by start-up; every window is built from it
QWidget* gFrameWindow;                                   // the frame: made by the first SetMenuBarFromNib, lives to the end
std::function<void()> gAfterCommandHook;                 // run after every command; the shell sets it to retitle the frame
std::function<void()> gBeforeFirstFrameHook;             // run once before the frame first lays out its text; set by start-up
std::function<void(WindowRef)> gModalLoopDriver;         // tests only: plays the user in each modal loop
std::function<void(const std::string&, const std::string&)> gAlertRecorder; // tests only: answers alerts instead of showing them
std::map<QWidget*, QEventLoop*> gModalLoops;             // the loop each modal window runs in, while it runs
EventTarget gApplicationTarget;                          // the application's handlers, newest last
std::map<QWidget*, std::shared_ptr<EventTarget>> gWindowTargets; // each window's handlers, until it is disposed
EventLoop gMainEventLoop;                                // the one event loop there is
std::map<QWidget*, std::map<std::pair<OSType, int32_t>, QPointer<QWidget>>> gControlsFound; // each window's controls found so far, until it is disposed

// The windows: the summary, the register, the guide, and what the dialogs leave for the next
// one. Each dialog's own state lives in the routine that runs it (ui/modal_dialog.h).
UiState gUi;
