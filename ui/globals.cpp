// The window layer's program-wide state, defined in one place: the toolkit's (declared in
// ui/toolkit.h and ui/toolkit_private.h) and the windows' (gUi, ui/windows.h). All of it is
// empty at start.
#include <QEventLoop>

#include "ui/toolkit_private.h"
#include "ui/windows.h"

// The toolkit.
IBNibRef gNibs; // "Resources", opened by start-up; every window is built from it
ToolkitState gToolkit;

// The windows: the summary, the register, the guide, and what the dialogs leave for the next
// one. Each dialog's own state lives in the routine that runs it (ui/modal_dialog.h).
UiState gUi;
