// The summary window: the employee's setup, the year-to-date totals and the remaining wage
// base, and the Payroll menu that lists every payment by its date.
#include <string>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "ui/windows.h"

WindowRef gEmployeeInfoWindow;

constexpr int16_t kPayrollMenuID = 100;

static void ShowFigure(OSType signature, const std::string& text)
{
    if (SetControlText(gEmployeeInfoWindow, signature, text) != noErr)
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
    }

    ShowFigure(FOUR_CHAR_CODE("name"), PascalStringText(gEmployee.name));
    ShowFigure(FOUR_CHAR_CODE("year"), PascalStringText(gEmployee.year));
    ShowFigure(FOUR_CHAR_CODE("fedx"), FormatRate(gEmployee.fedRate));
    ShowFigure(FOUR_CHAR_CODE("sser"), FormatRate(gEmployee.ssEmployerRate));
    ShowFigure(FOUR_CHAR_CODE("ssee"), FormatRate(gEmployee.ssEmployeeRate));
    ShowFigure(FOUR_CHAR_CODE("base"), FormatWageBase(gEmployee.ssWageBase));
    ShowFigure(FOUR_CHAR_CODE("mcer"), FormatRate(gEmployee.medicareEmployerRate));
    ShowFigure(FOUR_CHAR_CODE("mcee"), FormatRate(gEmployee.medicareEmployeeRate));

    // From here until the next refresh, Calculate uses this remaining wage base.
    CalcYearToDateTotals();
    RebuildPayrollMenu();

    ShowFigure(FOUR_CHAR_CODE("topy"), FormatAmount(gTotalPayroll));
    ShowFigure(FOUR_CHAR_CODE("tofd"), FormatAmount(gTotalFederalDeduction));
    ShowFigure(FOUR_CHAR_CODE("toss"), FormatAmount(gTotalSocialSecurity));
    ShowFigure(FOUR_CHAR_CODE("ssbl"), FormatAmount(gRemainingSocialSecurityBaseLimit));
    ShowFigure(FOUR_CHAR_CODE("tomc"), FormatAmount(gTotalMedicare));
    ShowFigure(FOUR_CHAR_CODE("netp"), FormatAmount(gTotalEmployeePay));
}
