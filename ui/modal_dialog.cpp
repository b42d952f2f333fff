// Running a modal dialog: build, run with its handler and data, dispose.
#include "ui/modal_dialog.h"

#include <algorithm>
#include <iterator>

#include "app/alerts.h"
#include "ui/windows.h"

ModalDialog BuildModalDialog(const char* nibName, const char* failedAlert)
{
    ModalDialog dialog;
    if (CreateWindowFromNib(gNibs, nibName, &dialog.window) != noErr)
        DoFatalAlert(failedAlert);
    // Dialogs are appended as they are built, so the newest is last; RunningDialog relies on that
    // order.
    gUi.dialogs.push_back(dialog.window);
    return dialog;
}

void RunModalDialog(ModalDialog& dialog, EventHandlerProcPtr handler, void* data)
{
    // The handler receives `data` as a bare pointer, so what it points to must outlive the modal
    // loop.
    InstallEventHandler(GetWindowEventTarget(dialog.window), handler, std::size(kDialogEventTypes),
                        kDialogEventTypes, data, nullptr);
    ShowWindow(dialog.window);
    RunAppModalLoopForWindow(dialog.window);
}

namespace {

struct TwoAnswers {
    WindowRef window;
    OSType yes;
    OSType no;
    bool reply = false;
};

// Stores the reply before quitting the loop, because AskInModalDialog reads it once the loop
// returns. Any other command leaves the question open.
OSStatus TwoAnswersEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    TwoAnswers& question = *static_cast<TwoAnswers*>(userData);
    const OSType command = CommandOfEvent(event);
    if (command == question.yes || command == question.no) {
        question.reply = command == question.yes;
        QuitAppModalLoopForWindow(question.window);
    }
    return eventNotHandledErr;
}

} // namespace

bool AskInModalDialog(ModalDialog& dialog, OSType yes, OSType no)
{
    // `reply` starts false, so a loop ended without either answer counts as no.
    TwoAnswers question{dialog.window, yes, no};
    RunModalDialog(dialog, TwoAnswersEventHandler, &question);
    return question.reply;
}

void DisposeModalDialog(ModalDialog& dialog)
{
    // Leaves the list before the window is destroyed, so RunningDialog cannot look up the name of
    // a dead window.
    std::erase(gUi.dialogs, dialog.window);
    DisposeWindow(dialog.window);
    dialog.window = nullptr;
}

WindowRef RunningDialog(const std::string& nibName)
{
    // Searches backwards: if two dialogs from the same nib are open, the later one is found.
    const auto found = std::find_if(gUi.dialogs.rbegin(), gUi.dialogs.rend(),
                                    [&nibName](WindowRef window) { return WindowNibName(window) == nibName; });
    return found == gUi.dialogs.rend() ? nullptr : *found;
}
