// The two ways the program reports a failure, and its one way out. Every layer may call these.
#pragma once

// Shows a note alert with `message` and returns when the user dismisses it.
void DoAlert(const char* message);
// Shows the same alert, then ends the program through CleanQuit with a failure status.
[[noreturn]] void DoFatalAlert(const char* message);
// Releases the interface definition and the bundle the first time it runs; every time, ends
// the process at once. It does not ask about unsaved changes: its callers do.
[[noreturn]] void CleanQuit();
