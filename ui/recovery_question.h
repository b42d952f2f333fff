// The question asked at start when a program did not close normally and left a recovery copy.
#pragma once

#include <string>

#include "ui/toolkit.h"

enum class RecoveryAnswer {
    later,   // keep the copy for the next start; also the title-bar close and Escape
    recover, // open the copy as the document, with its unsaved changes
    discard, // throw the copy away
};


// Asks about the changes made to the document called `name`; `details` says what the copy
// holds and when it was made.
RecoveryAnswer AskToRecoverChanges(const std::string& name, const std::string& details);
// Asks about the changes made to `name` when the file was saved since they were made (on
// `savedOn`): they can only become a new file, and Later is the default.
RecoveryAnswer AskToRecoverAsNewFile(const std::string& name, const std::string& savedOn, const std::string& details);
OSStatus RecoverChangesDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
