// The pay stub dialog and the export of every stub. A stub is of the payment as stored, not of
// what the payment dialog may show unconfirmed, and uses this user's employer details.
#include "ui/pay_stub_dialog.h"

#include <optional>
#include <string>

#include <QCheckBox>

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/household_employer.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/pay_stub.h"
#include "platform/settings.h"
#include "reports/pay_stub_document.h"
#include "ui/export_dialogs.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "platform/translation.h"

bool BuildPayStubDocument(int number, PrintableDocument* document, std::optional<bool> twoPerPage)
{
    // The employer of the household that lists this file, else the one of the settings.
    EmployerDetails employer = FindEmployerOfDocument(*gDocument).details;
    // The whole number's digits that the file holds come first: they are the employee's
    // wherever the file goes.
    const EmployeeDetails& details = gDocument->extension.employee;
    employer.ssnLastFour = SocialSecurityLastFour(details, employer.ssnLastFour);
    // In the employee's language when one was chosen, else in the program's.
    PayStubChoices choices =
        PayStubChoicesOf(gDocument->employee, details, WordsOf(details.stubLanguage.value_or(ProgramLanguage())));
    choices.payments = &gDocument->extension.payments;
    choices.twoPerPage = twoPerPage.value_or(ReadTwoStubsPerPage());
    return PayStubDocumentOf(gDocument->employee, StoredSlots(*gDocument), number, employer, document, choices);
}

namespace {

// "Ana Lima pay stub 2025-03-15.pdf"; "Ana Lima pay stubs 2025.pdf" for all of them, in the
// program's language.
std::string SuggestedPdfName(int number)
{
    PayStubFigures stub;
    if (number == 0 || !PayStubByNumber(gDocument->employee, StoredSlots(*gDocument), number, &stub))
        return SuggestedExportName(KESTOVA_TR("ExportName", "pay stubs"), ".pdf");
    std::string date = PayDateText(PayrollYearOf(gDocument->employee), stub.month, stub.day);
    if (date.empty())
        date = WithArguments(KESTOVA_TR("ExportName", "payment %1"), {std::to_string(number)});
    // As the other exports are named, with the pay date in place of the year.
    return SuggestedExportName(KESTOVA_TR("ExportName", "pay stub"), date, ".pdf");
}

// Asks where with the save dialog (beside the employee file at first) and writes the PDF
// there; a failure gets one alert that names the file and the reason.
void SavePayStubsWithDialog(int number, std::optional<bool> twoPerPage = std::nullopt)
{
    PrintableDocument document;
    if (!BuildPayStubDocument(number, &document, twoPerPage)) {
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "There is no stored payment to make a pay stub for."));
        return;
    }
    SaveDocumentPdfWithDialog(SuggestedPdfName(number), document,
                              number == 0 ? KESTOVA_TR("Export", "pay stubs") : KESTOVA_TR("Export", "pay stub"));
}

void PrintPayStub(WindowRef over, int number, std::optional<bool> twoPerPage)
{
    PrintableDocument document;
    if (!BuildPayStubDocument(number, &document, twoPerPage)) {
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "There is no stored payment to make a pay stub for."));
        return;
    }
    PrintDocumentWithAlerts(document, over, number == 0 ? KESTOVA_TR("Export", "pay stubs") : KESTOVA_TR("Export", "pay stub"),
                            KESTOVA_TR("Export", "Save it as a PDF instead."));
}

} // namespace

int PayStubNumberOfSlot(int slot)
{
    for (const PayStubFigures& stub : PayStubsInDateOrder(gDocument->employee, StoredSlots(*gDocument)))
        if (stub.slot == slot)
            return stub.number;
    return 0;
}

namespace {

constexpr OSType kTwoPerPageBox = FOUR_CHAR_CODE("2pag");

struct PayStubDialog {
    WindowRef window;
    int number; // the payment the dialog is for, from 1 in date order; 0 for every payment
};

// The stubs of every payment are offered two to a page or one: the box starts as the setting
// is, and what it says when they are saved or printed is the setting from then on.
std::optional<bool> TwoPerPageChosen(const PayStubDialog& dialog)
{
    const auto* box = qobject_cast<QCheckBox*>(ControlOf(dialog.window, kTwoPerPageBox));
    if (dialog.number != 0 || !box)
        return std::nullopt;
    const bool chosen = box->isChecked();
    if (chosen != ReadTwoStubsPerPage() && !WriteTwoStubsPerPage(chosen))
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The choice of two stubs to a page could not be remembered: the "
                                                 "settings file cannot be written. These stubs follow it all the same."));
    return chosen;
}

// Offers the stubs of payment `number`, or of every payment for 0: Save as PDF, Print or Cancel.
void RunPayStubDialog(int number)
{
    ModalDialog dialog = BuildModalDialog("PayStub", "DoPayStubDialog: CreateWindowFromNib failed!");
    PayStubDialog data{dialog.window, number};
    const std::string yearText = PascalStringText(gDocument->employee.year);
    if (number == 0) {
        const size_t count = PayStubsInDateOrder(gDocument->employee, StoredSlots(*gDocument)).size();
        dialog.window->setWindowTitle(QString::fromStdString(KESTOVA_TR("PayStub", "Pay Stubs")));
        SetControlText(dialog.window, FOUR_CHAR_CODE("what"),
                       count == 1 ? WithArguments(KESTOVA_TR("PayStub", "Pay stub for the one payment of %1."), {yearText})
                                  : WithArguments(KESTOVA_TR("PayStub", "Pay stubs for the %1 payments of %2, in date order."),
                                                  {std::to_string(count), yearText}));
        SetControlText(dialog.window, FOUR_CHAR_CODE("expl"),
                       KESTOVA_TR("PayStub", "Each stub has the pay, what was withheld, the year to date and the "
                                             "employer's taxes. The employer's details come from the Employer "
                                             "Details\u2026 item of the File menu."));
        if (auto* box = qobject_cast<QCheckBox*>(ControlOf(dialog.window, kTwoPerPageBox)))
            box->setChecked(ReadTwoStubsPerPage());
    } else {
        // One stub is always alone on its page.
        HideControl(ControlOf(dialog.window, kTwoPerPageBox));
        PayStubFigures stub;
        PayStubByNumber(gDocument->employee, StoredSlots(*gDocument), number, &stub);
        SetControlText(dialog.window, FOUR_CHAR_CODE("what"),
                       WithArguments(KESTOVA_TR("PayStub", "Pay stub for %1, payment %2 of the year."),
                                     {PayDateWords(yearText, stub.month, stub.day, ProgramWords()),
                                      std::to_string(number)}));
    }
    RunModalDialog(dialog, PayStubDialogEventHandler, &data);
    DisposeModalDialog(dialog);
}

} // namespace

void DoPayStubDialog(int slot)
{
    const int number = PayStubNumberOfSlot(slot);
    if (number == 0) {
        // Only an abandoned employee's menu can still offer a slot that holds no payment.
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "There is no stored payment to make a pay stub for."));
        return;
    }
    RunPayStubDialog(number);
}

OSStatus PayStubDialogEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    const PayStubDialog& dialog = *static_cast<const PayStubDialog*>(userData);
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(dialog.window);
        break;
    case FOUR_CHAR_CODE("pdf "):
        SavePayStubsWithDialog(dialog.number, TwoPerPageChosen(dialog));
        QuitAppModalLoopForWindow(dialog.window);
        break;
    case FOUR_CHAR_CODE("prnt"):
        // The print dialog, like the save dialog, comes over this one, which closes after it.
        PrintPayStub(dialog.window, dialog.number, TwoPerPageChosen(dialog));
        QuitAppModalLoopForWindow(dialog.window);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

void ExportAllPayStubs()
{
    if (PayStubsInDateOrder(gDocument->employee, StoredSlots(*gDocument)).empty()) {
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "There is no stored payment to make a pay stub for."));
        return;
    }
    RunPayStubDialog(0);
}
