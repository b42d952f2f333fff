// The About dialog: which Kestova Payroll this is, under which licence, and where it lives on
// the web when the build names an address.
#include "app/alerts.h"
#include "ui/help_windows.h"
#include "ui/windows.h"

void DoAboutDialog(const std::string& version, const std::string& webAddress)
{
    if (CreateWindowFromNib(gNibs, "About", &gAboutWindow) != noErr)
        DoFatalAlert("DoAboutDialog: CreateWindowFromNib failed!");

    SetControlText(gAboutWindow, FOUR_CHAR_CODE("vers"), "Version " + version);
    if (ControlRef address = ControlOf(gAboutWindow, FOUR_CHAR_CODE("webs"))) {
        if (webAddress.empty())
            HideControl(address);
        else
            SetControlText(gAboutWindow, FOUR_CHAR_CODE("webs"), webAddress);
    }

    gAboutWinEvtHandler = NewEventHandlerUPP(AboutDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gAboutWindow), gAboutWinEvtHandler, 4, kDialogEventTypes, nullptr,
                        nullptr);
    ShowWindow(gAboutWindow);
    RunAppModalLoopForWindow(gAboutWindow);

    DisposeWindow(gAboutWindow);
    gAboutWindow = nullptr;
    DisposeEventHandlerUPP(gAboutWinEvtHandler);
    gAboutWinEvtHandler = nullptr;
}

OSStatus AboutDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    if (CommandOfEvent(event) == FOUR_CHAR_CODE("ok  ")) // also Escape and the title-bar button
        QuitAppModalLoopForWindow(gAboutWindow);
    return eventNotHandledErr;
}
