// The ways the program reports a failure, and its one way out. The window layer and the
// application call these; the layers below them return what went wrong as a value.
#pragma once

#include <string>

// Shows a note alert with `message` and returns when the user dismisses it.
void DoAlert(const char* message);
// Shows a warning alert: `message`, and under it `explanation`, which says in plain words
// what went wrong (for a file: its name and the reason).
void DoErrorAlert(const char* message, const std::string& explanation);
// Asks with a warning alert: `message`, `explanation` under it, and two buttons, `action`
// (the default) and Cancel. True when the user chose `action`.
bool DoQuestionAlert(const char* message, const std::string& explanation, const char* action);
// Shows `message` as a warning alert, then ends the program through CleanQuit with a failure
// status.
[[noreturn]] void DoFatalAlert(const char* message);
// Releases the interface definition and the bundle the first time it runs; every time, ends
// the process at once. It does not ask about unsaved changes: its callers do.
[[noreturn]] void CleanQuit();
