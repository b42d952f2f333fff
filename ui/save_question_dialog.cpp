// The question asked before unsaved changes could be lost: save them, or not.
#include "app/alerts.h"
#include "ui/windows.h"

bool AskIfSave()
{
    if (CreateWindowFromNib(gNibs, "VerifySave", &gAskSaveWindow) != noErr)
        DoFatalAlert("AskIfSave: CreateWindowFromNib failed!");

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
        gSaveReply = false;
        QuitAppModalLoopForWindow(gAskSaveWindow);
        break;
    case FOUR_CHAR_CODE("ok  "):
        QuitAppModalLoopForWindow(gAskSaveWindow);
        gSaveReply = true;
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
