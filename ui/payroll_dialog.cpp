// The payroll payment dialog: a new payment, or a stored one changed or deleted. All work is
// done on the working entry gNewPayroll; the store changes only on OK and Delete.
#include <cstring>

#include "app/alerts.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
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
        {FOUR_CHAR_CODE("fedx"), FormatAmount(gNewPayroll.federalTax)},
        {FOUR_CHAR_CODE("sser"), FormatAmount(gNewPayroll.ssEmployer)},
        {FOUR_CHAR_CODE("ssee"), FormatAmount(gNewPayroll.ssEmployee)},
        {FOUR_CHAR_CODE("mcer"), FormatAmount(gNewPayroll.medicareEmployer)},
        {FOUR_CHAR_CODE("mcee"), FormatAmount(gNewPayroll.medicareEmployee)},
        {FOUR_CHAR_CODE("netp"), FormatAmount(gNewPayroll.netPay)},
        {FOUR_CHAR_CODE("nett"), FormatAmount(derived.withheld)},
        {FOUR_CHAR_CODE("net2"), FormatAmount(derived.employerShare)},
        {FOUR_CHAR_CODE("net3"), FormatAmount(derived.totalTax)},
    };
    // None of these lookups is checked: a figure without its control is simply not shown.
    ShowFigures(gNewPayrollWindow, figures);
}

void DoNewPayrollDialog(bool edit)
{
    if (CreateWindowFromNib(gNibs, "PayrollPayment", &gNewPayrollWindow) != noErr)
        DoFatalAlert("DoNewPayrollDialog: CreateWindowFromNib failed!");

    gEditingPayroll = edit;
    gCalculated = false;
    SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("year"), PascalStringText(gEmployee.year));

    if (edit) {
        LoadPayrollEntry(gEditingPayrollEntryNum, gNewPayroll);
        ShowTaxInfoInPayrollWindow();
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("mont"), FormatWholeNumber(gNewPayroll.month));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("day "), FormatWholeNumber(gNewPayroll.day));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), FormatAmount(gNewPayroll.grossPay));
        SetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("Note"), NoteText(gNewPayroll.note));
        gCalculated = true;
    }
    // A new payment starts from whatever the working entry last held: it is never cleared.

    // A stub is of a stored payment, so a new one has none yet.
    const ControlID stubButton = {FOUR_CHAR_CODE("stub"), 0};
    ControlRef stub;
    if (GetControlByID(gNewPayrollWindow, &stubButton, &stub) == noErr && !(edit && EditingLiveEntry()))
        DisableControl(stub);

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

// The wage base still open for this payment: Calculate and Gross from Net both take it from here.
static double WageBaseLeftForThisPayment()
{
    // The remaining wage base is the one of the last summary refresh, not recomputed here.
    return gRemainingSocialSecurityBaseLimit;
}

static void CalculateThisPayroll()
{
    char day[256], month[256], gross[256];
    if (GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("day "), day, 255) != noErr)
        DoFatalAlert("CalculateThisPayroll: GetControlByID failed!");
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("mont"), month, 255);
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("gros"), gross, 255);
    CalculatePayroll(gNewPayroll, ReadDayOrMonth(day), ReadDayOrMonth(month), ReadAmount(gross), gEmployee,
                     WageBaseLeftForThisPayment());
    ShowTaxInfoInPayrollWindow();
    gCalculated = true;
}

static void StoreThisPayroll()
{
    char note[512];
    GetControlText(gNewPayrollWindow, FOUR_CHAR_CODE("Note"), note, 511);
    StoreNoteText(gNewPayroll.note, note, std::strlen(note));

    if (gEditingPayroll) {
        // A slot that is no longer live (the menu can still list the entries of an employee
        // abandoned in the setup dialog) is written as it always was, but stays out of the count.
        ReplacePayrollEntry(gEditingPayrollEntryNum, gNewPayroll);
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        ShowEmployeeInfoWindow();
    } else if (gEmployee.numPayrollEntries >= MAX_PAYROLL_ENTRIES) {
        DoAlert("gNumPayrollEntries >= MAX_PAYROLL_ENTRIES - cannot save this payroll");
        QuitAppModalLoopForWindow(gNewPayrollWindow);
    } else {
        AppendPayrollEntry(gNewPayroll);
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        ShowEmployeeInfoWindow();
    }
}

OSStatus NewPayrollDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("calc"):
        CalculateThisPayroll();
        break;
    case FOUR_CHAR_CODE("gfnt"): {
        Cents gross;
        if (DoGrossFromNetDialog(WageBaseLeftForThisPayment(), &gross)) {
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
        if (!gCalculated)
            DoAlert("You need to click Calculate first!");
        else
            StoreThisPayroll();
        gChangedSinceSave = true;
        break;
    case FOUR_CHAR_CODE("clea"):
        if (gEditingPayroll && EditingLiveEntry()) {
            DeletePayrollEntry(gEditingPayrollEntryNum);
            ShowEmployeeInfoWindow();
        }
        QuitAppModalLoopForWindow(gNewPayrollWindow);
        gChangedSinceSave = true;
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
