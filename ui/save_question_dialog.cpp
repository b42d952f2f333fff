// The question asked before unsaved changes could be lost: save them, drop them, or abandon
// the command that asked.
#include "app/alerts.h"
#include "payroll/document.h"
#include "platform/translation.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

SaveAnswer AskIfSave()
{
    ModalDialog dialog = BuildModalDialog("VerifySave", "AskIfSave: CreateWindowFromNib failed!");
    // Recovered work has nowhere else to go: its copy goes with the answer that drops it.
    if (gDocument && gDocument->recovered) {
        SetControlText(dialog.window, FOUR_CHAR_CODE("mesg"),
                       KESTOVA_TR("VerifySave", "This employee has changes recovered after Kestova Payroll did not "
                                                "close normally, and they have not been saved.\nDo you want to save "
                                                "them first?"));
        SetControlText(dialog.window, FOUR_CHAR_CODE("dont"), KESTOVA_TR("VerifySave", "&Discard Recovered Changes"));
    }
    // gUi.saveReply is not reset here: each of the three buttons sets it.
    RunModalDialog(dialog, AskSaveDialogEventHandler, dialog.window);
    DisposeModalDialog(dialog);
    return gUi.saveReply;
}

OSStatus AskSaveDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    WindowRef window = static_cast<WindowRef>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        gUi.saveReply = SaveAnswer::dontSave;
        QuitAppModalLoopForWindow(window);
        break;
    case FOUR_CHAR_CODE("ok  "):
        QuitAppModalLoopForWindow(window);
        gUi.saveReply = SaveAnswer::save;
        break;
    case FOUR_CHAR_CODE("cncl"): // also Escape and the title-bar button
        gUi.saveReply = SaveAnswer::cancel;
        QuitAppModalLoopForWindow(window);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
