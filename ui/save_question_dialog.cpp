// The question asked before unsaved changes could be lost: save them, drop them, or abandon
// the command that asked.
#include "app/alerts.h"
#include "ui/windows.h"

SaveAnswer AskIfSave()
{
    if (CreateWindowFromNib(gNibs, "VerifySave", &gAskSaveWindow) != noErr)
        DoFatalAlert("AskIfSave: CreateWindowFromNib failed!");

    // gSaveReply is not reset here: each of the three buttons sets it.
    gAskSaveWinEvtHandler = NewEventHandlerUPP(AskSaveDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gAskSaveWindow), gAskSaveWinEvtHandler, 4, kDialogEventTypes,
                        nullptr, nullptr);
    ShowWindow(gAskSaveWindow);
    RunAppModalLoopForWindow(gAskSaveWindow);

    DisposeWindow(gAskSaveWindow);
    gAskSaveWindow = nullptr;
    DisposeEventHandlerUPP(gAskSaveWinEvtHandler);
    gAskSaveWinEvtHandler = nullptr;
    return gSaveReply;
}

OSStatus AskSaveDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        gSaveReply = SaveAnswer::dontSave;
        QuitAppModalLoopForWindow(gAskSaveWindow);
        break;
    case FOUR_CHAR_CODE("ok  "):
        QuitAppModalLoopForWindow(gAskSaveWindow);
        gSaveReply = SaveAnswer::save;
        break;
    case FOUR_CHAR_CODE("cncl"): // also Escape and the title-bar button
        gSaveReply = SaveAnswer::cancel;
        QuitAppModalLoopForWindow(gAskSaveWindow);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
