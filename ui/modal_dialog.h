// One way to run a modal dialog. Every Do...Dialog routine has the same shape: build the
// dialog from its definition, fill it, run it with its handler and its data until a handler
// ends it, dispose of it. The handler finds the dialog's data (its window among it) in its
// user data, so a dialog needs no program-wide state of its own.
//
//     ModalDialog dialog = BuildModalDialog("About", "DoAboutDialog: CreateWindowFromNib failed!");
//     ...fill dialog.window...
//     RunModalDialog(dialog, AboutDialogEventHandler, &data);
//     DisposeModalDialog(dialog);
#pragma once

#include <string>

#include "ui/toolkit.h"

struct ModalDialog {
    WindowRef window = nullptr; // the dialog, from BuildModalDialog until DisposeModalDialog
};

// Builds the dialog `nibName` from the interface definition. A definition that cannot be
// built ends the program with `failedAlert`, each dialog's own words.
ModalDialog BuildModalDialog(const char* nibName, const char* failedAlert);
// Installs `handler` for the dialog's commands with `data` as its user data, shows the dialog
// and runs its modal loop until a handler quits it (QuitAppModalLoopForWindow).
void RunModalDialog(ModalDialog& dialog, EventHandlerProcPtr handler, void* data);
// Disposes of the window, and with it the handler.
void DisposeModalDialog(ModalDialog& dialog);

// Runs a dialog that asks one question with two answers until one of them ends it: true for
// the command `yes`, false for `no` (which Escape and the title-bar button also send).
bool AskInModalDialog(ModalDialog& dialog, OSType yes, OSType no);

// The window of the dialog built from `nibName` while one exists, or null: for the tests and
// for a dialog that must know what runs around it.
WindowRef RunningDialog(const std::string& nibName);
