// The question asked before a save would replace a file that another program changed since
// this window opened or last saved it.
#pragma once

#include <string>

#include "ui/toolkit.h"

enum class ChangedFileAnswer {
    saveAs,    // the default: this window's work goes to a new file, the other program's stays
    overwrite, // this window's work replaces the file
    cancel,    // nothing is saved; also Escape and the title-bar close
};

// Asks about the file called `fileName`; `details` says what changed.
ChangedFileAnswer AskAboutChangedFile(const std::string& fileName, const std::string& details);
OSStatus ChangedFileDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
