// The summary window: the employee's setup, the year-to-date totals and the remaining wage
// base; its refresh also brings the payment register up to date and has the Payroll menu
// filled again when it is next opened.
#include <cstring>
#include <set>
#include <string>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "payroll/withholding.h"
#include "ui/payment_register.h"
#include "ui/windows.h"
#include "platform/translation.h"

constexpr int16_t kPayrollMenuID = 100;

// Every control of the summary is checked: a window without one is a broken definition.
static void ShowSummaryFigures(std::span<const Figure> figures)
{
    if (ShowFigures(gUi.employeeInfoWindow, figures) != noErr)
        DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
}

// Fills the Payroll menu with the current document's payments, as it is about to show (see
// FillMenuWhenShown): a refresh only says that it is to be filled again.
static void FillPayrollMenu(MenuRef menu)
{
    const std::vector<PayrollMenuItem> items =
        PayrollMenuItems(gDocument->employee, StoredSlots(*gDocument), ProgramWords());
    const bool grouped = items.size() > static_cast<size_t>(MAX_PAYROLL_ENTRIES);
    std::vector<PayrollMenuShown> shown;
    shown.reserve(items.size());
    for (const PayrollMenuItem& item : items) {
        const int16_t month = StoredSlot(*gDocument, item.commandID).month;
        shown.push_back({item.label, static_cast<uint32_t>(item.commandID), month >= 1 && month <= 12 ? month : 0});
    }
    // A change that left every payment's item as it was (a note, the setup) keeps the items.
    std::set<int> months;
    for (const PayrollMenuShown& item : shown)
        months.insert(item.month);
    const size_t topLevel = grouped ? months.size() : shown.size();
    if (gUi.payrollMenuFilled == menu && gUi.payrollMenuShown == shown && CountMenuItems(menu) == topLevel)
        return;

    gUi.payrollMenuFilled = nullptr;
    if (DeleteMenuItems(menu, 1, CountMenuItems(menu)) != noErr) {
        DoAlert("CalcTotalsAndBuildPayrollMenu: DeleteMenuItems() failed");
        return;
    }
    if (!grouped) {
        for (const PayrollMenuShown& item : shown)
            AppendMenuItemTextWithCFString(menu, item.label, 0, item.commandID, nullptr);
    } else {
        // More payments than the menu ever held are grouped by month, a submenu each, in the
        // order entered within it; months that are no month (old files) come last, together.
        for (int month : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}) {
            MenuRef submenu = nullptr;
            for (const PayrollMenuShown& item : shown) {
                if (item.month != month)
                    continue;
                if (!submenu)
                    submenu = AppendSubmenu(menu, month ? MonthName(month, ProgramWords()) : KESTOVA_TR("EmployeeInfo", "Other dates"));
                AppendMenuItemTextWithCFString(submenu, item.label, 0, item.commandID, nullptr);
            }
        }
    }
    gUi.payrollMenuFilled = menu;
    gUi.payrollMenuShown = std::move(shown);
}

// The federal figure is the flat rate only for an employee withheld at one; for the other
// methods the summary names the method (a Form W-4's filing status, or none) where the rate
// would be, so that no rate the payments were not worked with is shown.
static void ShowFederalWithholdingMethod()
{
    const std::optional<WithholdingSetup>& withholding = gDocument->extension.employee.withholding;
    const bool flat = !withholding || withholding->method == WithholdingMethod::FlatRate;
    const OSStatus shown =
        flat ? SetControlCaption(gUi.employeeInfoWindow, FOUR_CHAR_CODE("fedx"),
                                 KESTOVA_TR("EmployeeInfo", "Federal withholding (%):"),
                                 KESTOVA_TR("EmployeeInfo", "Federal withholding rate, percent"))
             : SetControlCaption(gUi.employeeInfoWindow, FOUR_CHAR_CODE("fedx"),
                                 KESTOVA_TR("EmployeeInfo", "Federal withholding:"),
                                 KESTOVA_TR("EmployeeInfo", "Federal withholding method"));
    if (shown != noErr)
        DoFatalAlert("ShowEmployeeInfoWindow: GetControlByID failed!");
    if (!flat)
        SetControlText(gUi.employeeInfoWindow, FOUR_CHAR_CODE("fedx"),
                       WithholdingMethodText(*withholding, gDocument->employee.fedRate, ProgramWords()));
}

// Whether the menu and the register show what the document holds.
static bool ShowingPaymentsOf(const PayrollDocument& document)
{
    return gUi.paymentsShown && gUi.registerWindow && ShowsTheSame(*gUi.paymentsShown, document);
}

void ShowEmployeeInfoWindow()
{
    const bool building = !gUi.employeeInfoWindow;
    if (building) {
        if (CreateWindowFromNib(gNibs, "EmployeeInfo", &gUi.employeeInfoWindow) != noErr)
            DoFatalAlert("ShowEmployeeInfoWindow: CreateWindowFromNib failed!");
        ShowWindow(gUi.employeeInfoWindow);
        UpdateEmployeeCommands();
    }

    const Figure setup[] = {
        {FOUR_CHAR_CODE("name"), PascalStringText(gDocument->employee.name)},
        {FOUR_CHAR_CODE("year"), PascalStringText(gDocument->employee.year)},
        {FOUR_CHAR_CODE("fedx"), FormatRate(gDocument->employee.fedRate)},
        {FOUR_CHAR_CODE("sser"), FormatRate(gDocument->employee.ssEmployerRate)},
        {FOUR_CHAR_CODE("ssee"), FormatRate(gDocument->employee.ssEmployeeRate)},
        {FOUR_CHAR_CODE("base"), FormatWageBase(gDocument->employee.ssWageBase)},
        {FOUR_CHAR_CODE("mcer"), FormatRate(gDocument->employee.medicareEmployerRate)},
        {FOUR_CHAR_CODE("mcee"), FormatRate(gDocument->employee.medicareEmployeeRate)},
    };
    ShowSummaryFigures(setup);
    ShowFederalWithholdingMethod();

    // A refresh after an edit that changed no payment nor the setup (a save, a file renamed)
    // leaves the menu, the totals and the register as they are: working them out and filling
    // them again is what a long year's refresh spent its time on.
    if (!ShowingPaymentsOf(*gDocument)) {
        MenuRef menu = GetMenuHandle(kPayrollMenuID);
        if (!menu)
            DoFatalAlert("Where did the Payroll menu go???");
        FillMenuWhenShown(menu, FillPayrollMenu);

        // The remaining wage base shown is the one the next Calculate uses: both are worked out
        // from the document (RemainingWageBase), which every edit refreshes this window after.
        const YearToDateTotals year = ComputeYearToDateTotals(gDocument->employee, StoredSlots(*gDocument));
        const Figure totals[] = {
            {FOUR_CHAR_CODE("topy"), FormatStoredAmount(year.payroll)},
            {FOUR_CHAR_CODE("tofd"), FormatStoredAmount(year.federalDeduction)},
            {FOUR_CHAR_CODE("toss"), FormatStoredAmount(year.socialSecurity)},
            {FOUR_CHAR_CODE("ssbl"), FormatStoredAmount(year.remainingBase)},
            {FOUR_CHAR_CODE("tomc"), FormatStoredAmount(year.medicare)},
            {FOUR_CHAR_CODE("netp"), FormatStoredAmount(year.employeePay)},
        };
        ShowSummaryFigures(totals);

        // The register lists what the totals add up.
        ShowPaymentRegister();
        gUi.paymentsShown = PaymentsShownOf(*gDocument);
    }
    if (building)
        LayOutWindowsNow();
}

void UpdateEmployeeCommands()
{
    // The summary is first shown by a completed setup or an opened file: from then on there is
    // an employee to edit, to pay and to save, rather than a payment taxed at rates nobody typed
    // or a file that holds no employee.
    const bool haveEmployee = gUi.employeeInfoWindow != nullptr;
    for (const OSType command : {FOUR_CHAR_CODE("edit"), FOUR_CHAR_CODE("newp"), FOUR_CHAR_CODE("nwlk"), FOUR_CHAR_CODE("yend"),
                                 FOUR_CHAR_CODE("rcyr"), FOUR_CHAR_CODE("xcsv"), FOUR_CHAR_CODE("stbs"),
                                 FOUR_CHAR_CODE("save"), FOUR_CHAR_CODE("svas"), FOUR_CHAR_CODE("nxyr")}) {
        if (haveEmployee)
            EnableMenuCommand(nullptr, command);
        else
            DisableMenuCommand(nullptr, command);
    }
}
