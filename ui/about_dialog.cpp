// The About dialog: which Kestova Payroll this is, under which licence, and where it lives on
// the web when the build names an address.
#include "app/alerts.h"
#include "ui/help_windows.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "platform/translation.h"

void DoAboutDialog(const std::string& version, const std::string& webAddress)
{
    ModalDialog dialog = BuildModalDialog("About", "DoAboutDialog: CreateWindowFromNib failed!");
    WindowRef window = dialog.window;

    SetControlText(window, FOUR_CHAR_CODE("vers"), WithArguments(KESTOVA_TR("About", "Version %1"), {version}));
    if (ControlRef address = ControlOf(window, FOUR_CHAR_CODE("webs"))) {
        if (webAddress.empty())
            HideControl(address);
        else
            SetControlText(window, FOUR_CHAR_CODE("webs"), webAddress);
    }

    RunModalDialog(dialog, AboutDialogEventHandler, window);
    DisposeModalDialog(dialog);
}

OSStatus AboutDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    if (CommandOfEvent(event) == FOUR_CHAR_CODE("ok  ")) // also Escape and the title-bar button
        QuitAppModalLoopForWindow(static_cast<WindowRef>(userData));
    return eventNotHandledErr;
}
