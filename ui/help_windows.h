// Help › About Kestova Payroll, and Help › Kestova Payroll Help: the user guide that ships with
// the program, in a window of its own, so that it reads with no browser installed.
#pragma once

#include <string>

#include "ui/toolkit.h"

// The guide's window is gUi.helpWindow (ui/windows.h).

// The program's version and licence, and `webAddress` when one is configured (empty: none).
void DoAboutDialog(const std::string& version, const std::string& webAddress);
OSStatus AboutDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// Shows the guide at `guidePath` (an HTML file) in its window, brought to the front.
void ShowHelpWindow(const std::string& guidePath);
