// The summary window and the three dialogs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/toolkit.h"

// --- Summary window ---
extern WindowRef gEmployeeInfoWindow; // made at the first refresh, lives until the end

// Creates the summary window on first use, then shows the setup, recomputes the totals and
// the remaining wage base, rebuilds the Payroll menu and shows the totals.
void ShowEmployeeInfoWindow();
// Edit Employee and New Payment are on once the summary shows an employee; called by the
// summary and whenever a menu bar is installed.
void UpdateEmployeeCommands();

// --- Employee setup dialog ---
extern WindowRef gNewEmployeeWindow;             // while the dialog is open
extern bool gNewEmployeeIsNew;                   // the dialog starts a new employee on OK
extern EventHandlerUPP gNewEmployeeWinEvtHandler; // while the dialog is open
void DoNewEmployeeDialog(bool edit);
OSStatus NewEmployeeDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// --- Payroll payment dialog ---
extern WindowRef gNewPayrollWindow;              // while the dialog is open
extern EventHandlerUPP gNewPayrollWinEvtHandler; // while the dialog is open
extern bool gEditingPayroll;          // the dialog edits slot gEditingPayrollEntryNum
extern int16_t gEditingPayrollEntryNum; // set by the Payroll menu's command
void DoNewPayrollDialog(bool edit);
void ShowTaxInfoInPayrollWindow();
// Deletes the stored payment in `slot` and refreshes the summary; the document has changed.
void DeleteStoredPayment(int slot);
OSStatus NewPayrollDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// --- Save question ---
extern WindowRef gAskSaveWindow;              // while the question is open
extern EventHandlerUPP gAskSaveWinEvtHandler; // while the question is open
enum class SaveAnswer {
    save,     // save the changes, then go on
    dontSave, // drop them and go on
    cancel,   // abandon the command that asked: Cancel, Escape or the title-bar button
};
extern SaveAnswer gSaveReply; // the last answer; not reset when the question opens
SaveAnswer AskIfSave();
OSStatus AskSaveDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// The four window event types each dialog's handler is installed for.
extern const EventTypeSpec kDialogEventTypes[4];

// The command of a command event, or 0 for any other event.
uint32_t CommandOfEvent(EventRef event);

// The window's control of that signature (and ID 0), or null when it has none.
ControlRef ControlOf(WindowRef window, OSType signature);
// Control helpers shared by the windows. Each returns the lookup's result.
OSStatus SetControlText(WindowRef window, OSType signature, const std::string& text);
// Reads at most `limit` bytes of the control's text into `buffer`, zero-terminated.
OSStatus GetControlText(WindowRef window, OSType signature, char* buffer, size_t limit);

// One figure that a window shows: the signature of its control and the figure as written there.
struct Figure {
    OSType signature;
    std::string text;
};
// Shows each figure in its control, in order. errUnknownControl when the window lacks one or
// more of the controls; every figure whose control is there is shown all the same.
OSStatus ShowFigures(WindowRef window, std::span<const Figure> figures);
// A typed field that was refused: shows its alert, then gives the field the focus with its
// text selected, so the user can type over it. The dialog stays open.
void RefuseField(WindowRef window, OSType signature, const std::string& alert);
