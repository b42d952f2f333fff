// The question about a file that another program changed: Save As..., Overwrite or Cancel.
#include "ui/changed_file_dialog.h"

#include "payroll/words.h"
#include "platform/translation.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {
struct ChangedFileQuestion {
    WindowRef window;
    ChangedFileAnswer reply = ChangedFileAnswer::cancel; // closing the question saves nothing
};
} // namespace

ChangedFileAnswer AskAboutChangedFile(const std::string& fileName, const std::string& details)
{
    ModalDialog dialog = BuildModalDialog("ChangedFile", "AskAboutChangedFile: CreateWindowFromNib failed!");
    ChangedFileQuestion question{dialog.window};
    SetControlText(dialog.window, FOUR_CHAR_CODE("mesg"),
                   WithArguments(KESTOVA_TR("ChangedFile", "%1 was changed by another program since you opened it"),
                                 {fileName}));
    SetControlText(dialog.window, FOUR_CHAR_CODE("info"), details);
    RunModalDialog(dialog, ChangedFileDialogEventHandler, &question);
    DisposeModalDialog(dialog);
    return question.reply;
}

OSStatus ChangedFileDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    ChangedFileQuestion& question = *static_cast<ChangedFileQuestion*>(userData);
    // Codes of their own: the commands go on to the application, whose "svas" is Save As.
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("chsa"):
        question.reply = ChangedFileAnswer::saveAs;
        QuitAppModalLoopForWindow(question.window);
        break;
    case FOUR_CHAR_CODE("chow"):
        question.reply = ChangedFileAnswer::overwrite;
        QuitAppModalLoopForWindow(question.window);
        break;
    case FOUR_CHAR_CODE("cncl"):
        question.reply = ChangedFileAnswer::cancel;
        QuitAppModalLoopForWindow(question.window);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
