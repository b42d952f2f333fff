// The recovery question: Recover, Discard or Later, for one copy left by a program that did
// not close normally.
#include "app/alerts.h"
#include "ui/modal_dialog.h"
#include "ui/recovery_question.h"
#include "ui/windows.h"
#include "platform/translation.h"

namespace {
// Asks what to do with a recovery copy and returns the choice, leaving the recovering or
// discarding to the caller. Each asking function keeps a RecoveryQuestion on its stack, fills in
// the window's texts and runs a modal loop. The handler reaches that struct through its user data,
// records the reply and ends the loop, after which the function disposes of the window and returns
// the reply.
struct RecoveryQuestion {
    WindowRef window;
    RecoveryAnswer reply = RecoveryAnswer::later; // whatever ends the question without a choice keeps the copy
};
} // namespace

RecoveryAnswer AskToRecoverChanges(const std::string& name, const std::string& details)
{
    ModalDialog dialog = BuildModalDialog("RecoverChanges", "AskToRecoverChanges: CreateWindowFromNib failed!");
    // Only the window is given, so the reply starts as `later`. The handler writes through this
    // variable's address, so it must outlive the modal loop.
    RecoveryQuestion question{dialog.window};
    SetControlText(dialog.window, FOUR_CHAR_CODE("mesg"),
                   WithArguments(KESTOVA_TR("RecoverChanges", "Kestova Payroll did not close normally. Recover the "
                                                              "changes made to %1 since it was last saved?"),
                                 {name}));
    SetControlText(dialog.window, FOUR_CHAR_CODE("info"), details);
    RunModalDialog(dialog, RecoverChangesDialogEventHandler, &question);
    DisposeModalDialog(dialog);
    return question.reply;
}

// Uses a window of its own but the same handler, so its buttons must send the same three commands.
// The arguments fill the text by position: `name` is %1 and `savedOn` is %2.
RecoveryAnswer AskToRecoverAsNewFile(const std::string& name, const std::string& savedOn, const std::string& details)
{
    ModalDialog dialog = BuildModalDialog("RecoverAsNewFile", "AskToRecoverAsNewFile: CreateWindowFromNib failed!");
    RecoveryQuestion question{dialog.window};
    SetControlText(dialog.window, FOUR_CHAR_CODE("mesg"),
                   WithArguments(KESTOVA_TR("RecoverChanges", "Kestova Payroll did not close normally. %1 was saved "
                                                              "on %2, after these changes to it were made. Recover "
                                                              "them as a new file?"),
                                 {name, savedOn}));
    SetControlText(dialog.window, FOUR_CHAR_CODE("info"), details);
    RunModalDialog(dialog, RecoverChangesDialogEventHandler, &question);
    DisposeModalDialog(dialog);
    return question.reply;
}

OSStatus RecoverChangesDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    // The cast is unchecked: whoever installs this handler must pass a RecoveryQuestion, not the
    // bare window.
    RecoveryQuestion& question = *static_cast<RecoveryQuestion*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("rcvr"):
        question.reply = RecoveryAnswer::recover;
        QuitAppModalLoopForWindow(question.window);
        break;
    case FOUR_CHAR_CODE("dscd"):
        question.reply = RecoveryAnswer::discard;
        QuitAppModalLoopForWindow(question.window);
        break;
    case FOUR_CHAR_CODE("latr"):
        question.reply = RecoveryAnswer::later;
        QuitAppModalLoopForWindow(question.window);
        break;
    // Other commands leave both the reply and the loop alone, so the question stays open.
    default:
        break;
    }
    // Returned even after a reply was recorded. ProcessHICommand goes on to the application's
    // handlers while a command is reported as not handled, so these three codes should not mean
    // something else there.
    return eventNotHandledErr;
}
