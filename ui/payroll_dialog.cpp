// The payroll payment dialog: a new payment, or a stored one changed or deleted. All work is
// done on the working entry gNewPayroll; the store changes only on OK and Delete.
#include <cstring>

#include "app/alerts.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/input_checks.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "ui/gross_from_net_dialog.h"
#include "ui/pay_stub_dialog.h"
#include "ui/windows.h"

static bool EditingLiveEntry()
{
    return gEditingPayrollEntryNum >= 0 && gEditingPayrollEntryNum < gEmployee.numPayrollEntries;
}

void ShowTaxInfoInPayrollWindow()
{
    const DerivedFigures derived = DeriveFigures(gNewPayroll); // also stores the net pay it leaves
    const Figure figures[] = {
        {FOUR_CHAR_CODE("fedx"), FormatStoredAmount(gNewPayroll.federalTax)},
        {FOUR_CHAR_CODE("sser"), FormatStoredAmount(gNewPayroll.ssEmployer)},
        {FOUR_CHAR_CODE("ssee"), FormatStoredAmount(gNewPayroll.ssEmployee)},
        {FOUR_CHAR_CODE("mcer"), FormatStoredAmount(gNewPayroll.medicareEmployer)},
        {FOUR_CHAR_CODE("mcee"), FormatStoredAmount(gNewPayroll.medicareEmployee)},
        {FOUR_CHAR_CODE("netp"), FormatStoredAmount(gNewPayroll.netPay)},
        {FOUR_CHAR_CODE("nett"), FormatStoredAmount(derived.withheld)},
        {FOUR_CHAR_CODE("net2"), FormatStoredAmount(derived.employerShare)},
        {FOUR_CHAR_CODE("net3"), FormatStoredAmount(derived.totalTax)},
    };
    // None of these lookups is checked: a figure without its control is simply not shown.
    ShowFigures(gNewPayrollWindow, figures);
}

void DoNewPayrollDialog(bool edit)
{
    if (CreateWindowFromNib(gNibs, "PayrollPayment", &gNewPayrollWindow) != noErr)
        DoFatalAlert("DoNewPayrollDialog: CreateWindowFromNib failed!");

    gEditingPayroll = edit;
    SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("year"), PascalStringText(gEmployee.year));

    if (edit) {
        LoadPayrollEntry(gEditingPayrollEntryNum, gNewPayroll);
        ShowTaxInfoInPayrollWindow();
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("mont"), FormatWholeNumber(gNewPayroll.month));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("day "), FormatWholeNumber(gNewPayroll.day));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), FormatStoredAmount(gNewPayroll.grossPay));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("Note"), NoteText(gNewPayroll.note));
    }
    // A new payment starts from whatever the working entry last held: it is never cleared.

    // A stub is of a stored payment, so a new one has none yet.
    if (!(edit && EditingLiveEntry()))
        DisableControl(ControlOf(gNewPayrollWindow, FOUR_CHAR_CODE("stub")));
    // Nor has a new payment anything to delete: Cancel is how it is left.
    if (!edit)
        DisableControl(ControlOf(gNewPayrollWindow, FOUR_CHAR_CODE("clea")));

    gNewPayrollWinEvtHandler = NewEventHandlerUPP(NewPayrollDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gNewPayrollWindow), gNewPayrollWinEvtHandler, 4,
                        kDialogEventTypes, nullptr, nullptr);
    ShowWindow(gNewPayrollWindow);
    RunAppModalLoopForWindow(gNewPayrollWindow);

    DisposeWindow(gNewPayrollWindow);
    gNewPayrollWindow = nullptr;
    DisposeEventHandlerUPP(gNewPayrollWinEvtHandler);
    gNewPayrollWinEvtHandler = nullptr;
}

// The wage base still open for this payment, dated `month`/`day`: Calculate and Gross from
// Net both take it from here. A stored payment is worked against the base left before it,
// its own gross not yet counted; a new one against what the last summary refresh left after
// every payment.
static double WageBaseLeftForThisPayment(int16_t month, int16_t day)
{
    if (gEditingPayroll)
        return RemainingBaseBefore(gEmployee, gPayrollEntries, gEditingPayrollEntryNum, month, day);
    // Not worked out again here: the remaining base changes only at a summary refresh.
    return gRemainingSocialSecurityBaseLimit;
}

// Reads and checks the month and the day, in reading order; a refused one gets its alert
// and the focus.
static bool CheckedDate(int16_t& month, int16_t& day)
{
    char dayText[256], monthText[256];
    if (GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("day "), dayText, 255) != noErr)
        DoFatalAlert("CalculateThisPayroll: GetControlByID failed!");
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("mont"), monthText, 255);
    FieldCheck check = CheckMonth(monthText, month);
    if (!check.accepted) {
        RefuseField(gNewPayrollWindow, FOUR_CHAR_CODE("mont"), check.alert);
        return false;
    }
    check = CheckDay(dayText, month, PascalStringText(gEmployee.year), day);
    if (!check.accepted) {
        RefuseField(gNewPayrollWindow, FOUR_CHAR_CODE("day "), check.alert);
        return false;
    }
    return true;
}

// Reads the month, the day and the gross pay, each checked in reading order, and calculates
// the working entry from them. A refused field gets its alert and the focus, and nothing is
// calculated: false then.
static bool CalculateThisPayroll()
{
    int16_t month = 0, day = 0;
    if (!CheckedDate(month, day))
        return false;
    char grossText[256];
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), grossText, 255);
    double gross = 0;
    const FieldCheck check = CheckGrossPay(grossText, gross);
    if (!check.accepted) {
        RefuseField(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), check.alert);
        return false;
    }
    CalculatePayroll(gNewPayroll, day, month, gross, gEmployee, WageBaseLeftForThisPayment(month, day));
    ShowTaxInfoInPayrollWindow();
    return true;
}

// OK, once the fields are calculated: the working entry with its note goes into the store.
static void StoreThisPayroll()
{
    char note[512];
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("Note"), note, 511);
    StoreNoteText(gNewPayroll.note, note, std::strlen(note));

    if (gEditingPayroll) {
        // A slot that is not live (no menu item offers one, but a command of 49 or less can
        // name it) is written as it always was, but stays out of the count.
        const PayrollEntryType before = gPayrollEntries[gEditingPayrollEntryNum];
        ReplacePayrollEntry(gEditingPayrollEntryNum, gNewPayroll);
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        ShowEmployeeInfoWindow();
        // Confirmed as it stood, the payment changes nothing and marks nothing.
        if (std::memcmp(&before, &gPayrollEntries[gEditingPayrollEntryNum], sizeof before) != 0)
            gChangedSinceSave = true;
    } else if (gEmployee.numPayrollEntries >= MAX_PAYROLL_ENTRIES) {
        DoAlert("gNumPayrollEntries >= MAX_PAYROLL_ENTRIES - cannot save this payroll");
        QuitAppModalLoopForWindow(gNewPayrollWindow);
    } else {
        AppendPayrollEntry(gNewPayroll);
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        ShowEmployeeInfoWindow();
        gChangedSinceSave = true;
    }
}

void DeleteStoredPayment(int slot)
{
    DeletePayrollEntry(slot);
    ShowEmployeeInfoWindow();
    gChangedSinceSave = true;
}

OSStatus NewPayrollDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("calc"):
        CalculateThisPayroll(); // a preview: the store changes only on OK
        break;
    case FOUR_CHAR_CODE("gfnt"): {
        // A stored payment's base left depends on its date, so that date must stand first.
        int16_t month = 0, day = 0;
        if (gEditingPayroll && !CheckedDate(month, day))
            break;
        Cents gross;
        if (DoGrossFromNetDialog(WageBaseLeftForThisPayment(month, day), &gross)) {
            SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), FormatCentsPlain(gross));
            CalculateThisPayroll();
        }
        break;
    }
    case FOUR_CHAR_CODE("stub"):
        if (gEditingPayroll && EditingLiveEntry())
            DoPayStubDialog(gEditingPayrollEntryNum);
        break;
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        break;
    case FOUR_CHAR_CODE("ok  "):
        // Always from the fields as they stand: a change typed after Calculate is never lost.
        if (CalculateThisPayroll())
            StoreThisPayroll();
        break;
    case FOUR_CHAR_CODE("clea"):
        // Only a stored payment can be deleted; on a new one Delete changes nothing.
        if (gEditingPayroll && EditingLiveEntry())
            DeleteStoredPayment(gEditingPayrollEntryNum);
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
