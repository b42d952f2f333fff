// The pay stub dialog and the export of every stub. A stub is of the payment as stored, not of
// what the payment dialog may show unconfirmed, and uses this user's employer details.
#include "ui/pay_stub_dialog.h"

#include <cstdlib>
#include <string>

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/pay_stub_document.h"
#include "payroll/pascal_strings.h"
#include "payroll/pay_stub.h"
#include "platform/documents.h"
#include "platform/navigation.h"
#include "ui/windows.h"

namespace {

// "Ana Lima pay stub 2025-03-15.pdf"; "Ana Lima pay stubs 2025.pdf" for all of them. A slash
// in a name would make it a folder, so it becomes a dash.
std::string SuggestedPdfName(int number)
{
    std::string name = PascalStringText(gEmployee.name);
    for (char& c : name)
        if (c == '/')
            c = '-';
    const std::string year = PascalStringText(gEmployee.year);
    PayStubFigures stub;
    if (number == 0 || !PayStubByNumber(gEmployee, gPayrollEntries, number, &stub))
        return name + " pay stubs " + year + ".pdf";
    std::string date = PayDateText(std::atoi(year.c_str()), stub.month, stub.day);
    if (date.empty())
        date = "payment " + std::to_string(number);
    return name + " pay stub " + date + ".pdf";
}

// Asks where with the save dialog (beside the employee file at first) and writes the PDF
// there; a failure gets one alert that names the file and the reason.
void SavePayStubsWithDialog(int number)
{
    PrintableDocument document;
    if (!BuildPayStubDocument(gEmployee, gPayrollEntries, number, &document)) {
        DoAlert("There is no stored payment to make a pay stub for.");
        return;
    }
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    CopyCStringToPascal(SuggestedPdfName(number).c_str(), options.savedFileName);
    AEDesc defaultLocation;
    AECreateDesc(typeFSS, FSSpec{gEmployeeFileSpec.folder, ""}, &defaultLocation);
    NavReplyRecord reply;
    const OSErr asked = NavPutFile(&defaultLocation, &reply, &options, nullptr, kPdfFileType, kKestovaCreator,
                                   nullptr);
    AEDisposeDesc(&defaultLocation);
    FSSpec chosen;
    if (asked == noErr && reply.validRecord && AEGetNthFSSpec(&reply.selection, 1, &chosen) == noErr) {
        const PdfWriteResult written = WritePayStubsPdf(chosen, document);
        if (written.Written())
            NavCompleteSave(&reply, 0);
        else
            DoAlert(PdfWriteFailure(written, chosen.name).c_str());
    }
    NavDisposeReply(&reply);
}

void PrintPayStub(int number)
{
    PrintableDocument document;
    if (!BuildPayStubDocument(gEmployee, gPayrollEntries, number, &document)) {
        DoAlert("There is no stored payment to make a pay stub for.");
        return;
    }
    switch (PrintDocument(document, gPayStubWindow)) {
    case PrintResult::printed:
    case PrintResult::cancelled:
        break;
    case PrintResult::failed:
        DoAlert("The pay stub could not be printed: the printer reported an error.");
        break;
    case PrintResult::unavailable:
        DoAlert("The pay stub could not be printed: printing is not available. Save it as a PDF instead.");
        break;
    }
}

} // namespace

int PayStubNumberOfSlot(int slot)
{
    for (const PayStubFigures& stub : PayStubsInDateOrder(gEmployee, gPayrollEntries))
        if (stub.slot == slot)
            return stub.number;
    return 0;
}

void DoPayStubDialog(int slot)
{
    gPayStubNumber = PayStubNumberOfSlot(slot);
    if (gPayStubNumber == 0) {
        // Only an abandoned employee's menu can still offer a slot that holds no payment.
        DoAlert("There is no stored payment to make a pay stub for.");
        return;
    }
    if (CreateWindowFromNib(gNibs, "PayStub", &gPayStubWindow) != noErr)
        DoFatalAlert("DoPayStubDialog: CreateWindowFromNib failed!");

    PayStubFigures stub;
    PayStubByNumber(gEmployee, gPayrollEntries, gPayStubNumber, &stub);
    SetControlText(gPayStubWindow, FOUR_CHAR_CODE("what"),
                   "Pay stub for " + PayDateWords(PascalStringText(gEmployee.year), stub.month, stub.day) +
                       ", payment " + std::to_string(gPayStubNumber) + " of the year.");

    gPayStubWinEvtHandler = NewEventHandlerUPP(PayStubDialogEventHandler);
    InstallEventHandler(GetWindowEventTarget(gPayStubWindow), gPayStubWinEvtHandler, 4, kDialogEventTypes,
                        nullptr, nullptr);
    ShowWindow(gPayStubWindow);
    RunAppModalLoopForWindow(gPayStubWindow);

    DisposeWindow(gPayStubWindow);
    gPayStubWindow = nullptr;
    DisposeEventHandlerUPP(gPayStubWinEvtHandler);
    gPayStubWinEvtHandler = nullptr;
}

OSStatus PayStubDialogEventHandler(EventHandlerCallRef, EventRef event, void*)
{
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(gPayStubWindow);
        break;
    case FOUR_CHAR_CODE("pdf "):
        SavePayStubsWithDialog(gPayStubNumber);
        QuitAppModalLoopForWindow(gPayStubWindow);
        break;
    case FOUR_CHAR_CODE("prnt"):
        // The print dialog, like the save dialog, comes over this one, which closes after it.
        PrintPayStub(gPayStubNumber);
        QuitAppModalLoopForWindow(gPayStubWindow);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

void ExportAllPayStubs()
{
    SavePayStubsWithDialog(0);
}
