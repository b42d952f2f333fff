// The summary window: the employee's setup, the year-to-date totals and the remaining wage
// base; its refresh also rebuilds the Payroll menu and the payment register.
#include <string>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

constexpr int16_t kPayrollMenuID = 100;

// Every control of the summary is checked: a window without one is a broken definition.
static void ShowSummaryFigures(std::span<const Figure> figures)
{
    if (ShowFigures(gEmployeeInfoWindow, figures) != noErr)
        DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
}

static void RebuildPayrollMenu()
{
    MenuRef menu = GetMenuHandle(kPayrollMenuID);
    if (!menu)
        DoFatalAlert("Where did the Payroll menu go???");
    if (DeleteMenuItems(menu, 1, CountMenuItems(menu)) != noErr) {
        DoAlert("CalcTotalsAndBuildPayrollMenu: DeleteMenuItems() failed");
        return;
    }
    for (const PayrollMenuItem& item : PayrollMenuItems(gEmployee, gPayrollEntries))
        AppendMenuItemTextWithCFString(menu, item.label, 0, static_cast<uint32_t>(item.commandID), nullptr);
}

void ShowEmployeeInfoWindow()
{
    if (!gEmployeeInfoWindow) {
        if (CreateWindowFromNib(gNibs, "EmployeeInfo", &gEmployeeInfoWindow) != noErr)
            DoFatalAlert("ShowEmployeeInfoWindow: CreateWindowFromNib failed!");
        ShowWindow(gEmployeeInfoWindow);
        UpdateEmployeeCommands();
    }

    const Figure setup[] = {
        {FOUR_CHAR_CODE("name"), PascalStringText(gEmployee.name)},
        {FOUR_CHAR_CODE("year"), PascalStringText(gEmployee.year)},
        {FOUR_CHAR_CODE("fedx"), FormatRate(gEmployee.fedRate)},
        {FOUR_CHAR_CODE("sser"), FormatRate(gEmployee.ssEmployerRate)},
        {FOUR_CHAR_CODE("ssee"), FormatRate(gEmployee.ssEmployeeRate)},
        {FOUR_CHAR_CODE("base"), FormatWageBase(gEmployee.ssWageBase)},
        {FOUR_CHAR_CODE("mcer"), FormatRate(gEmployee.medicareEmployerRate)},
        {FOUR_CHAR_CODE("mcee"), FormatRate(gEmployee.medicareEmployeeRate)},
    };
    ShowSummaryFigures(setup);

    // From here until the next refresh, Calculate uses this remaining wage base.
    CalcYearToDateTotals();
    RebuildPayrollMenu();

    const Figure totals[] = {
        {FOUR_CHAR_CODE("topy"), FormatStoredAmount(gTotalPayroll)},
        {FOUR_CHAR_CODE("tofd"), FormatStoredAmount(gTotalFederalDeduction)},
        {FOUR_CHAR_CODE("toss"), FormatStoredAmount(gTotalSocialSecurity)},
        {FOUR_CHAR_CODE("ssbl"), FormatStoredAmount(gRemainingSocialSecurityBaseLimit)},
        {FOUR_CHAR_CODE("tomc"), FormatStoredAmount(gTotalMedicare)},
        {FOUR_CHAR_CODE("netp"), FormatStoredAmount(gTotalEmployeePay)},
    };
    ShowSummaryFigures(totals);

    // The register lists what the totals add up.
    ShowPaymentRegister();
}

void UpdateEmployeeCommands()
{
    // The summary is first shown by a completed setup or an opened file: from then on there is
    // an employee to edit, to pay and to save, rather than a payment taxed at rates nobody typed
    // or a file that holds no employee.
    const bool haveEmployee = gEmployeeInfoWindow != nullptr;
    for (const OSType command : {FOUR_CHAR_CODE("edit"), FOUR_CHAR_CODE("newp"), FOUR_CHAR_CODE("yend"),
                                 FOUR_CHAR_CODE("xcsv"), FOUR_CHAR_CODE("stbs"), FOUR_CHAR_CODE("save"),
                                 FOUR_CHAR_CODE("svas")}) {
        if (haveEmployee)
            EnableMenuCommand(nullptr, command);
        else
            DisableMenuCommand(nullptr, command);
    }
}
