// The application shell's program-wide state, defined in one place; app/globals.h says what each
// value means and who sets it.
#include "app/globals.h"

CFBundleRef gBundle;
std::string gMyResourcesFolder;
bool gQuitApplication;
EventLoopTimerRef gMainLoopTimer;
EventHandlerUPP gMyEventHandlerUPP;
EventHandlerRef gMyEventHandlerRef;
std::string gLastRecentFile;
RecoveryCopy gRecoveryWritten;
bool gRecoveryUpdatePending;
bool gRecoveryUnavailableSaid;
