// The employee setup dialog: a new employee's name, year and rates, or the current ones
// edited. OK writes them into the record and refreshes the summary.
#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "ui/official_rates.h"
#include "ui/windows.h"

namespace {

struct RateField {
    OSType signature;
    double EmployeeType::*field;
};

// The dialog's fields in the order they are filled and read. The wage base sits between the
// rates and is the one figure that is not a percentage.
constexpr OSType kName = FOUR_CHAR_CODE("name");
constexpr OSType kYear = FOUR_CHAR_CODE("year");
constexpr OSType kWageBase = FOUR_CHAR_CODE("wgbl");
const RateField kRatesBeforeBase[] = {
    {FOUR_CHAR_CODE("fed "), &EmployeeType::fedRate},
    {FOUR_CHAR_CODE("sser"), &EmployeeType::ssEmployerRate},
    {FOUR_CHAR_CODE("ssee"), &EmployeeType::ssEmployeeRate},
};
const RateField kRatesAfterBase[] = {
    {FOUR_CHAR_CODE("mcer"), &EmployeeType::medicareEmployerRate},
    {FOUR_CHAR_CODE("mcee"), &EmployeeType::medicareEmployeeRate},
};

void FillFromRecord(WindowRef window)
{
    SetControlText(window, kName, PascalStringText(gEmployee.name));
    SetControlText(window, kYear, PascalStringText(gEmployee.year));
    for (const RateField& rate : kRatesBeforeBase)
        SetControlText(window, rate.signature, FormatRate(gEmployee.*rate.field));
    SetControlText(window, kWageBase, FormatWageBase(gEmployee.ssWageBase));
    for (const RateField& rate : kRatesAfterBase)
        if (SetControlText(window, rate.signature, FormatRate(gEmployee.*rate.field)) != noErr &&
            rate.signature == FOUR_CHAR_CODE("mcer"))
            DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
}

// Reads one field into `text`; a missing control is fatal.
void ReadField(WindowRef window, OSType signature, char (&text)[256])
{
    if (GetControlText(window, signature, text, 255) != noErr)
        DoFatalAlert("ExtractAndVerifyNewEmployeeData: GetControlByID failed!");
}

void ExtractAndVerifyNewEmployeeData(WindowRef window)
{
    char text[256];
    ReadField(window, kName, text);
    c2pstrcpy(gEmployee.name, text);
    ReadField(window, kYear, text);
    c2pstrcpy(gEmployee.year, text);
    for (const RateField& rate : kRatesBeforeBase) {
        ReadField(window, rate.signature, text);
        gEmployee.*rate.field = ReadRate(text);
    }
    ReadField(window, kWageBase, text);
    gEmployee.ssWageBase = ReadAmount(text);
    for (const RateField& rate : kRatesAfterBase) {
        ReadField(window, rate.signature, text);
        gEmployee.*rate.field = ReadRate(text);
    }
}

} // namespace

void DoNewEmployeeDialog(bool edit)
{
    if (CreateWindowFromNib(gNibs, "NewEmployee", &gNewEmployeeWindow) != noErr)
        DoFatalAlert("DoNewEmployeeDialog: CreateWindowFromNib failed!");

    if (edit) {
        FillFromRecord(gNewEmployeeWindow);
    } else {
        // A new employee starts now, whether or not the dialog is confirmed.
        InitNewEmployee();
    }

    WatchOfficialRatesButton(gNewEmployeeWindow);

    gNewEmployeeWinEvtHandler = NewEventHandlerUPP(NewEmployeeDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gNewEmployeeWindow), gNewEmployeeWinEvtHandler, 4,
                        kDialogEventTypes, nullptr, nullptr);
    ShowWindow(gNewEmployeeWindow);
    RunAppModalLoopForWindow(gNewEmployeeWindow);

    DisposeWindow(gNewEmployeeWindow);
    gNewEmployeeWindow = nullptr;
    DisposeEventHandlerUPP(gNewEmployeeWinEvtHandler);
    gNewEmployeeWinEvtHandler = nullptr;
}

OSStatus NewEmployeeDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(gNewEmployeeWindow);
        break;
    case FOUR_CHAR_CODE("offr"):
        UseOfficialRates(gNewEmployeeWindow);
        break;
    case FOUR_CHAR_CODE("ok  "):
        ExtractAndVerifyNewEmployeeData(gNewEmployeeWindow);
        QuitAppModalLoopForWindow(gNewEmployeeWindow);
        ShowEmployeeInfoWindow();
        gChangedSinceSave = true;
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
