// The employee setup dialog: a new employee's name, year and rates, or the current ones
// edited. OK checks every field, then writes them into the record and refreshes the summary.
#include <cstring>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/document.h"
#include "payroll/input_checks.h"
#include "payroll/pascal_strings.h"
#include "ui/modal_dialog.h"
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
    SetControlText(window, kName, PascalStringText(gDocument->employee.name));
    SetControlText(window, kYear, PascalStringText(gDocument->employee.year));
    for (const RateField& rate : kRatesBeforeBase)
        SetControlText(window, rate.signature, FormatRate(gDocument->employee.*rate.field));
    SetControlText(window, kWageBase, FormatWageBase(gDocument->employee.ssWageBase));
    // Of the eight lookups only "mcer" is checked, and its alert names the summary's routine:
    // the Mac program did exactly this, and its messages are kept word for word.
    for (const RateField& rate : kRatesAfterBase)
        if (SetControlText(window, rate.signature, FormatRate(gDocument->employee.*rate.field)) != noErr &&
            rate.signature == FOUR_CHAR_CODE("mcer"))
            DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
}

// Reads one field into `text`; a missing control is fatal.
void ReadField(WindowRef window, OSType signature, char (&text)[256])
{
    if (GetControlText(window, signature, text, 255) != noErr)
        DoFatalAlert("ExtractAndVerifyNewEmployeeData: GetControlByID failed!");
}

// A rate field's name as its alert says it.
const char* RateFieldName(OSType signature)
{
    switch (signature) {
    case FOUR_CHAR_CODE("fed "): return "Federal withholding";
    case FOUR_CHAR_CODE("sser"): return "Social security, employer";
    case FOUR_CHAR_CODE("ssee"): return "Social security, employee";
    case FOUR_CHAR_CODE("mcer"): return "Medicare, employer";
    default: return "Medicare, employee";
    }
}

// Reads the eight fields (a missing one is fatal), then checks them in reading order into
// `employee`. The first field refused gets its alert and the focus, and false is returned:
// nothing is stored then.
bool ExtractAndVerifyNewEmployeeData(WindowRef window, EmployeeType& employee)
{
    char name[256], year[256], wageBase[256];
    char ratesBefore[3][256], ratesAfter[2][256];
    ReadField(window, kName, name);
    ReadField(window, kYear, year);
    for (size_t i = 0; i < 3; i++)
        ReadField(window, kRatesBeforeBase[i].signature, ratesBefore[i]);
    ReadField(window, kWageBase, wageBase);
    for (size_t i = 0; i < 2; i++)
        ReadField(window, kRatesAfterBase[i].signature, ratesAfter[i]);

    auto refused = [window](OSType signature, const FieldCheck& check) {
        if (!check.accepted)
            RefuseField(window, signature, check.alert);
        return !check.accepted;
    };
    if (refused(kName, CheckName(name)))
        return false;
    std::string checkedYear;
    if (refused(kYear, CheckYear(year, checkedYear)))
        return false;
    for (size_t i = 0; i < 3; i++) {
        const RateField& rate = kRatesBeforeBase[i];
        if (refused(rate.signature, CheckRate(ratesBefore[i], RateFieldName(rate.signature), employee.*rate.field)))
            return false;
    }
    if (refused(kWageBase, CheckWageBase(wageBase, employee.ssWageBase)))
        return false;
    for (size_t i = 0; i < 2; i++) {
        const RateField& rate = kRatesAfterBase[i];
        if (refused(rate.signature, CheckRate(ratesAfter[i], RateFieldName(rate.signature), employee.*rate.field)))
            return false;
    }
    c2pstrcpy(employee.name, name);
    c2pstrcpy(employee.year, checkedYear.c_str());
    return true;
}

// OK: the checked fields become the employee's. A new employee starts only now, so that a
// cancelled New leaves the earlier document exactly as it was.
void StoreNewEmployeeData(WindowRef window, bool newEmployee)
{
    EmployeeType typed = gDocument->employee;
    if (!ExtractAndVerifyNewEmployeeData(window, typed))
        return;
    QuitAppModalLoopForWindow(window);
    SetEmployeeSetup(*gDocument, typed, newEmployee);
}

} // namespace

namespace {
struct NewEmployeeDialog {
    WindowRef window;
    bool isNew; // OK starts a new employee (New) rather than edits this one (Edit)
};
} // namespace

void DoNewEmployeeDialog(bool edit)
{
    ModalDialog dialog = BuildModalDialog("NewEmployee", "DoNewEmployeeDialog: CreateWindowFromNib failed!");
    NewEmployeeDialog data{dialog.window, !edit};
    if (edit)
        FillFromRecord(dialog.window);

    WatchOfficialRatesButton(dialog.window);

    RunModalDialog(dialog, NewEmployeeDialogEventHandler, &data);
    DisposeModalDialog(dialog);
}

OSStatus NewEmployeeDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    const NewEmployeeDialog& dialog = *static_cast<const NewEmployeeDialog*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(dialog.window);
        break;
    case FOUR_CHAR_CODE("offr"):
        UseOfficialRates(dialog.window);
        break;
    case FOUR_CHAR_CODE("ok  "):
        StoreNewEmployeeData(dialog.window, dialog.isNew);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
