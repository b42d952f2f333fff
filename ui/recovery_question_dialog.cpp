// The recovery question: Recover, Discard or Later, for one copy left by a program that did
// not close normally.
#include "app/alerts.h"
#include "ui/recovery_question.h"
#include "ui/windows.h"

RecoveryAnswer AskToRecoverChanges(const std::string& name, const std::string& details)
{
    if (CreateWindowFromNib(gNibs, "RecoverChanges", &gRecoverChangesWindow) != noErr)
        DoFatalAlert("AskToRecoverChanges: CreateWindowFromNib failed!");

    SetControlText(gRecoverChangesWindow, FOUR_CHAR_CODE("mesg"),
                   "Kestova Payroll did not close normally. Recover the changes made to " + name +
                       " since it was last saved?");
    SetControlText(gRecoverChangesWindow, FOUR_CHAR_CODE("info"), details);
    // Whatever ends the question without a choice keeps the copy.
    gRecoveryReply = RecoveryAnswer::later;

    gRecoverChangesWinEvtHandler = NewEventHandlerUPP(RecoverChangesDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gRecoverChangesWindow), gRecoverChangesWinEvtHandler, 4,
                        kDialogEventTypes, nullptr, nullptr);
    ShowWindow(gRecoverChangesWindow);
    RunAppModalLoopForWindow(gRecoverChangesWindow);

    DisposeWindow(gRecoverChangesWindow);
    gRecoverChangesWindow = nullptr;
    DisposeEventHandlerUPP(gRecoverChangesWinEvtHandler);
    gRecoverChangesWinEvtHandler = nullptr;
    return gRecoveryReply;
}

OSStatus RecoverChangesDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("rcvr"):
        gRecoveryReply = RecoveryAnswer::recover;
        QuitAppModalLoopForWindow(gRecoverChangesWindow);
        break;
    case FOUR_CHAR_CODE("dscd"):
        gRecoveryReply = RecoveryAnswer::discard;
        QuitAppModalLoopForWindow(gRecoverChangesWindow);
        break;
    case FOUR_CHAR_CODE("latr"):
        gRecoveryReply = RecoveryAnswer::later;
        QuitAppModalLoopForWindow(gRecoverChangesWindow);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
