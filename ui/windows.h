// The summary window and the three dialogs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "ui/payments_shown.h"
#include "ui/toolkit.h"

enum class SaveAnswer {
    save,     // save the changes, then go on
    dontSave, // drop them and go on
    cancel,   // abandon the command that asked: Cancel, Escape or the title-bar button
};

// One payment item as the Payroll menu lists it: under its month's submenu in a long year.
struct PayrollMenuShown {
    std::string label;
    uint32_t commandID;
    int month; // 0 for the dates that are no month, listed together
    bool operator==(const PayrollMenuShown&) const = default;
};

// The window layer's program-wide state (the toolkit's own is gToolkit): the windows that
// live for the whole run and what the dialogs leave behind for the next one. All of it is
// empty at start; a test disposes of the windows and starts afresh with `gUi = {}`.
struct UiState {
    WindowRef employeeInfoWindow = nullptr; // the summary: made at the first refresh, lives until the end
    WindowRef registerWindow = nullptr;     // the payment register: made at the first refresh, lives until the end
    WindowRef helpWindow = nullptr;         // the guide's window, made on the first ask, then only hidden and shown
    bool editingPayroll = false;            // set by DoNewPayrollDialog: OK replaces slot editingPayrollEntryNum
    int16_t editingPayrollEntryNum = 0;     // the slot a Payroll menu item (or register row) chose
    SaveAnswer saveReply = SaveAnswer::dontSave; // the save question's last answer; kept from one question to the next
    std::vector<WindowRef> dialogs;         // the modal dialogs built and not yet disposed, innermost last
    MenuRef payrollMenuFilled = nullptr;    // the Payroll menu as last filled with payrollMenuShown
    std::vector<PayrollMenuShown> payrollMenuShown; // a refresh that would list the same leaves the menu be
    // What the menu and the register were last filled from; a refresh from the same fills neither again.
    std::optional<PaymentsShown> paymentsShown; // set by a refresh that filled the menu and the register
};
extern UiState gUi;

// --- Summary window ---

// Creates the summary window on first use, then shows the setup, recomputes the totals and
// the remaining wage base, rebuilds the Payroll menu and shows the totals.
void ShowEmployeeInfoWindow();
// Edit Employee and New Payment are on once the summary shows an employee; called by the
// summary and whenever a menu bar is installed.
void UpdateEmployeeCommands();

// --- Employee setup dialog ---
// With `nextYear`, the current employee is filled in as a new employee of that year: OK starts
// a new document.
void DoNewEmployeeDialog(bool edit, int nextYear = 0);
OSStatus NewEmployeeDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// --- Payroll payment dialog ---
// Delete, in the payment dialog and in the register's question; also the button's signature.
constexpr uint32_t kDeletePaymentCommand = FOUR_CHAR_CODE("clea");
void DoNewPayrollDialog(bool edit);
// A new payment like the last: the dialog opens with the last payment's gross pay and note,
// dated one pay period on (payroll/payment_like_last.h); without payments, as New Payment.
void DoNewPaymentLikeTheLastDialog();
void ShowTaxInfoInPayrollWindow(WindowRef window);
// Deletes the stored payment in `slot` and refreshes the summary; the document has changed.
void DeleteStoredPayment(int slot);
OSStatus NewPayrollDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// --- Save question ---
// Asks; the answer is also kept in gUi.saveReply, which is not reset when the question opens.
SaveAnswer AskIfSave();
OSStatus AskSaveDialogEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// The one event type each window's handler is installed for: its commands. (Buttons, menu
// items, Escape and the title-bar button all arrive as commands.)
extern const EventTypeSpec kDialogEventTypes[1];

// The command of a command event, or 0 for any other event.
uint32_t CommandOfEvent(EventRef event);

// The window's control of that signature (and ID 0), or null when it has none.
ControlRef ControlOf(WindowRef window, OSType signature);
// Control helpers shared by the windows. Each returns the lookup's result.
OSStatus SetControlText(WindowRef window, OSType signature, const std::string& text);
// The caption of the window's control of that signature (the label that names it) and its
// name for a screen reader become these, for a control whose meaning follows the document.
OSStatus SetControlCaption(WindowRef window, OSType signature, const std::string& caption,
                           const std::string& accessibleName);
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
// Brings forward every page of tabs that holds `control`, so that it can be seen and focused.
void BringPageForward(ControlRef control);
// Keeps the text field `signature` within what the record holds, `maxBytes` of UTF-8 and at most
// `maxCharacters` characters: typing stops at the limit, and a paste or a drop that would pass
// it is refused whole with an alert that names the field (`what`, "the employee's name") and
// how much it holds.
void LimitFieldText(WindowRef window, OSType signature, size_t maxBytes, size_t maxCharacters, const char* what);
