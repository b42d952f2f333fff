// The gross from net dialog. The search is the payroll core's; this dialog checks what was
// typed and says plainly when no gross pay can give that much.
#include "ui/gross_from_net_dialog.h"

#include <string>

#include "app/alerts.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/gross_from_net.h"
#include "payroll/input_checks.h"
#include "payroll/payroll.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "platform/translation.h"

namespace {

constexpr OSType kTakeHome = FOUR_CHAR_CODE("netw");

// Withholding that takes a dollar or more of every dollar leaves no net pay to aim at.
bool WithholdingTakesEverything(const EmployeeType& employee)
{
    return RateMillionths(employee.fedRate) + RateMillionths(employee.ssEmployeeRate) +
               RateMillionths(employee.medicareEmployeeRate) >=
           1'000'000;
}

struct GrossFromNetDialog {
    WindowRef window;
    double remainingBase; // the wage base left that the payment's Calculate uses
    Cents wagesBefore;    // the year's wages before the payment, for its Additional Medicare Tax
    Cents gross = 0;      // the gross OK found
    bool found = false;   // OK found a gross; false after Cancel
};

// Checks the typed take-home pay and looks for its gross; true when one was found.
bool FindGrossForTypedNet(GrossFromNetDialog& dialog)
{
    WindowRef window = dialog.window;
    char text[256];
    GetControlText(window, kTakeHome, text, 255);
    double net = 0;
    // The take-home pay is typed as gross pay is, but a promise of nothing or less is no promise.
    if (!CheckGrossPay(text, net).accepted || CentsFromAmount(net) <= 0) {
        RefuseField(window, kTakeHome,
                    KESTOVA_TR("GrossFromNet", "Take-home pay must be an amount above zero such as 1000 or 1,000.00."));
        return false;
    }
    const Cents target = CentsFromAmount(net);
    // By the employee's withholding method and choices, as Calculate works the payment out.
    const PaymentChoices choices = PaymentChoicesOf(gDocument->extension.employee);
    const int year = PayrollYearOf(gDocument->employee);
    const std::string unavailable = WithholdingUnavailableReason(choices.withholding.method, year, ProgramWords());
    if (!unavailable.empty()) {
        RefuseField(window, kTakeHome,
                    WithArguments(KESTOVA_TR("GrossFromNet", "%1: change the federal withholding method with Employee "
                                                          "\u203A Edit Employee\u2026"),
                                  {unavailable}));
        return false;
    }
    const std::optional<Cents> gross =
        GrossFromNetWith(target, gDocument->employee, dialog.remainingBase, dialog.wagesBefore, choices, year);
    if (!gross) {
        if (choices.withholding.method == WithholdingMethod::FlatRate && WithholdingTakesEverything(gDocument->employee))
            RefuseField(window, kTakeHome,
                        WithArguments(KESTOVA_TR("GrossFromNet", "No gross pay gives a take-home pay of %1: the "
                                                                 "federal, social security and Medicare rates withheld "
                                                                 "add up to 100 % or more. Check the rates with "
                                                                 "Employee \u203A Edit Employee\u2026"),
                                      {FormatDollars(target)}));
        else
            RefuseField(window, kTakeHome,
                        WithArguments(KESTOVA_TR("GrossFromNet", "No gross pay up to %1 gives a take-home pay of %2."),
                                      {FormatDollars(kMaxTypedCents), FormatDollars(target)}));
        return false;
    }
    dialog.gross = *gross;
    return true;
}

} // namespace

bool DoGrossFromNetDialog(double remainingBase, Cents wagesBefore, Cents* gross)
{
    ModalDialog dialog = BuildModalDialog("GrossFromNet", "DoGrossFromNetDialog: CreateWindowFromNib failed!");
    GrossFromNetDialog data{dialog.window, remainingBase, wagesBefore};
    RunModalDialog(dialog, GrossFromNetDialogEventHandler, &data);
    DisposeModalDialog(dialog);
    if (data.found)
        *gross = data.gross;
    return data.found;
}

OSStatus GrossFromNetDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    GrossFromNetDialog& dialog = *static_cast<GrossFromNetDialog*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(dialog.window);
        break;
    case FOUR_CHAR_CODE("ok  "):
        // A refused or unreachable amount keeps the dialog open with the amount selected.
        if (FindGrossForTypedNet(dialog)) {
            dialog.found = true;
            QuitAppModalLoopForWindow(dialog.window);
        }
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
