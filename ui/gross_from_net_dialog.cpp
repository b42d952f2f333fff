// The gross from net dialog. The search is the payroll core's; this dialog checks what was
// typed and says plainly when no gross pay can give that much.
#include "ui/gross_from_net_dialog.h"

#include <string>

#include "app/alerts.h"
#include "payroll/document.h"
#include "payroll/gross_from_net.h"
#include "payroll/input_checks.h"
#include "payroll/payroll.h"
#include "ui/windows.h"

namespace {

constexpr OSType kTakeHome = FOUR_CHAR_CODE("netw");

// Withholding that takes a dollar or more of every dollar leaves no net pay to aim at.
bool WithholdingTakesEverything(const EmployeeType& employee)
{
    return RateMillionths(employee.fedRate) + RateMillionths(employee.ssEmployeeRate) +
               RateMillionths(employee.medicareEmployeeRate) >=
           1'000'000;
}

// Checks the typed take-home pay and looks for its gross; true when one was found.
bool FindGrossForTypedNet()
{
    char text[256];
    GetControlText(gGrossFromNetWindow, kTakeHome, text, 255);
    double net = 0;
    // The take-home pay is typed as gross pay is, but a promise of nothing or less is no promise.
    if (!CheckGrossPay(text, net).accepted || CentsFromAmount(net) <= 0) {
        RefuseField(gGrossFromNetWindow, kTakeHome,
                    "Take-home pay must be an amount above zero such as 1000 or 1,000.00.");
        return false;
    }
    const Cents target = CentsFromAmount(net);
    const std::optional<Cents> gross = GrossFromNet(target, gDocument->employee, gGrossFromNetBase);
    if (!gross) {
        if (WithholdingTakesEverything(gDocument->employee))
            RefuseField(gGrossFromNetWindow, kTakeHome,
                        "No gross pay gives a take-home pay of " + FormatDollars(target) +
                            ": the federal, social security and Medicare rates withheld add up to 100 % or "
                            "more. Check the rates with Employee \u203A Edit Employee\u2026");
        else
            RefuseField(gGrossFromNetWindow, kTakeHome,
                        "No gross pay up to " + FormatDollars(kMaxTypedCents) + " gives a take-home pay of " +
                            FormatDollars(target) + ".");
        return false;
    }
    gGrossFromNetGross = *gross;
    return true;
}

} // namespace

bool DoGrossFromNetDialog(double remainingBase, Cents* gross)
{
    if (CreateWindowFromNib(gNibs, "GrossFromNet", &gGrossFromNetWindow) != noErr)
        DoFatalAlert("DoGrossFromNetDialog: CreateWindowFromNib failed!");
    gGrossFromNetBase = remainingBase;
    gGrossFromNetFound = false;

    gGrossFromNetWinEvtHandler = NewEventHandlerUPP(GrossFromNetDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gGrossFromNetWindow), gGrossFromNetWinEvtHandler, 4,
                        kDialogEventTypes, nullptr, nullptr);
    ShowWindow(gGrossFromNetWindow);
    RunAppModalLoopForWindow(gGrossFromNetWindow);

    DisposeWindow(gGrossFromNetWindow);
    gGrossFromNetWindow = nullptr;
    DisposeEventHandlerUPP(gGrossFromNetWinEvtHandler);
    gGrossFromNetWinEvtHandler = nullptr;
    if (gGrossFromNetFound)
        *gross = gGrossFromNetGross;
    return gGrossFromNetFound;
}

OSStatus GrossFromNetDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(gGrossFromNetWindow);
        break;
    case FOUR_CHAR_CODE("ok  "):
        // A refused or unreachable amount keeps the dialog open with the amount selected.
        if (FindGrossForTypedNet()) {
            gGrossFromNetFound = true;
            QuitAppModalLoopForWindow(gGrossFromNetWindow);
        }
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
