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
#include "platform/files.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "ui/windows.h"

namespace {

// How writing a stub PDF ended: made and put in place, not made at all, or made but not
// written, with the step of the safe replace that failed.
struct PdfWriteResult {
    bool rendered = false;
    ReplaceStep step = ReplaceStep::none;
    OSErr error = noErr;
    bool Written() const { return rendered && step == ReplaceStep::none; }
};

// Lays the document out as a PDF and puts it at `location` through the safe replace, so that
// a failure leaves any file there as it was.
PdfWriteResult WritePayStubsPdf(const FSSpec& location, const PrintableDocument& document)
{
    PdfWriteResult result;
    std::string pdf;
    result.rendered = RenderDocumentPdf(document, &pdf);
    if (!result.rendered)
        return result;
    const ByteSpan bytes(reinterpret_cast<const uint8_t*>(pdf.data()), pdf.size());
    result.step = ReplaceFileSafely(location, bytes, kPdfFileKind, &result.error);
    return result;
}

// Why the write failed, as a sentence naming the file.
std::string PdfWriteFailure(const PdfWriteResult& result, const std::string& fileName)
{
    const std::string file = "\u201c" + fileName + "\u201d";
    if (!result.rendered)
        return "The pay stubs could not be laid out as a PDF, so " + file + " was not written.";
    std::string why;
    switch (result.step) {
    case ReplaceStep::none:
        return std::string();
    case ReplaceStep::create:
        why = "no new file can be made in its folder (is the folder missing or read-only?)";
        break;
    case ReplaceStep::open:
        why = "the new file could not be opened for writing";
        break;
    case ReplaceStep::write:
    case ReplaceStep::flush:
    case ReplaceStep::close:
        why = result.error == dskFulErr ? "the disk is full" : "writing it failed";
        break;
    case ReplaceStep::replace:
        why = "the new file could not take the place of the old one";
        break;
    }
    return "The pay stubs could not be saved as " + file + ": " + why + ". Any file of that name is unchanged.";
}

// The stubs of `number`, or of every payment for 0, with this user's employer details (not
// those of whoever made the file).
bool BuildPayStubDocument(int number, PrintableDocument* document)
{
    return PayStubDocumentOf(gEmployee, gPayrollEntries, number, ReadEmployerDetails(), document);
}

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
    if (!BuildPayStubDocument(number, &document)) {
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
    if (!BuildPayStubDocument(number, &document)) {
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
