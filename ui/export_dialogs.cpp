// Saving exports chosen in the windows. The payment register and the year-end summary are
// made from the document as stored; only the place comes from the user.
#include "ui/export_dialogs.h"

#include <cstdlib>

#include "app/alerts.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/documents.h"
#include "platform/files.h"
#include "platform/navigation.h"
#include "reports/exports.h"
#include "platform/translation.h"
#include "platform/settings.h"

namespace {

// A "/" in a file's name would make it a folder.
std::string WithoutSlashes(std::string text)
{
    for (char& c : text)
        if (c == '/')
            c = '-';
    return text;
}

// Why nothing may be written at `chosen`, or empty when it may: an export never takes the place
// of an employee file (the open one or any other, by what it holds) nor of anything that is
// not a file.
std::string WhyNotThere(const FSSpec& chosen)
{
    const TargetKind there = TargetKindAt(chosen);
    if (there != TargetKind::nothing && there != TargetKind::file)
        return TargetKindClause(there, ProgramWords());
    if (HasFileKindSuffix(chosen.name, kEmployeeFileKind))
        return EmployeeFileOutputClause(true, ProgramWords());
    std::string head;
    uint64_t size = 0;
    if (RegularFileSize(chosen) >= static_cast<int64_t>(kEmployeeFileSize) &&
        ReadFileStart(chosen, kEmployeeRecordSize, &head, &size) == noErr &&
        IsEmployeeFileContents(reinterpret_cast<const uint8_t*>(head.data()), head.size(), size))
        return EmployeeFileOutputClause(false, ProgramWords());
    return std::string();
}

} // namespace

std::string SuggestedExportName(const std::string& what, const std::string& when, const std::string& suffix)
{
    const std::string name = WithoutSlashes(PascalStringText(gDocument->employee.name));
    return (name.empty() ? KESTOVA_TR("ExportName", "Employee") : name) + " " + what + " " + when + suffix;
}

std::string SuggestedExportName(const std::string& what, const std::string& suffix)
{
    return SuggestedExportName(what, WithoutSlashes(PascalStringText(gDocument->employee.year)), suffix);
}

// A folder as a person reads it: the home folder as "~".
static std::string FolderForPeople(const std::string& folder)
{
    const char* home = std::getenv("HOME");
    const std::string prefix = home && *home ? std::string(home) : std::string();
    if (!prefix.empty() && (folder == prefix || folder.rfind(prefix + "/", 0) == 0))
        return "~" + folder.substr(prefix.size());
    return folder;
}

bool SaveExportWithDialog(const std::string& suggestedName, const FileKind& kind, const std::string& bytes,
                          const std::string& what, bool ownerOnly)
{
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    c2pstrcpy(options.savedFileName, suggestedName.c_str());
    AEDesc defaultLocation;
    AECreateDesc(typeFSS, FSSpec{gDocument->file.folder, ""}, &defaultLocation);
    NavReplyRecord reply;
    const OSErr asked = NavPutFile(&defaultLocation, &reply, &options, nullptr, kind.fileType, kind.creator, nullptr);
    AEDisposeDesc(&defaultLocation);
    FSSpec chosen;
    bool written = false;
    if (asked == noErr && reply.validRecord && AEGetNthFSSpec(&reply.selection, 1, &chosen) == noErr) {
        std::string why = WhyNotThere(chosen);
        if (why.empty()) {
            OSErr error = noErr;
            const ByteSpan span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            const ReplaceStep step =
                ReplaceFileSafely(chosen, std::span<const ByteSpan>(&span, 1), kind, &error, ownerOnly);
            written = step == ReplaceStep::none;
            why = WriteFailureClause(chosen, step, error, ProgramWords());
        }
        if (written) {
            // Said where the user is looking; the window itself shows nothing of an export.
            ShowFrameStatus(WithArguments(KESTOVA_TR("Export", "Saved %1 in %2"), {chosen.name, FolderForPeople(chosen.folder)}));
        } else {
            ShowFrameStatus(""); // an earlier export's "Saved" no longer speaks for this one
            DoAlert(WithArguments(KESTOVA_TR("Export", "The %1 could not be saved as \u201c%2\u201d: %3. Any file of "
                                                       "that name is unchanged."),
                                  {what, chosen.name, why})
                        .c_str());
        }
    }
    NavDisposeReply(&reply);
    return written;
}

bool SaveDocumentPdfWithDialog(const std::string& suggestedName, const PrintableDocument& document,
                               const std::string& what, bool ownerOnly)
{
    std::string pdf;
    if (!RenderDocumentPdf(document, &pdf)) {
        DoAlert(WithArguments(KESTOVA_TR("Export", "The %1 could not be laid out as a PDF."), {what}).c_str());
        return false;
    }
    return SaveExportWithDialog(suggestedName, kPdfFileKind, pdf, what, ownerOnly);
}

void PrintDocumentWithAlerts(const PrintableDocument& document, WindowRef window, const std::string& what,
                             const std::string& instead)
{
    switch (PrintDocument(document, window)) {
    case PrintResult::printed:
    case PrintResult::cancelled:
        break;
    case PrintResult::failed:
        DoAlert(WithArguments(KESTOVA_TR("Export", "The %1 could not be printed: the printer reported an error."), {what})
                    .c_str());
        break;
    case PrintResult::unavailable:
        DoAlert(WithArguments(KESTOVA_TR("Export", "The %1 could not be printed: printing is not available. %2"),
                              {what, instead})
                    .c_str());
        break;
    }
}

void ExportPaymentsCsv()
{
    SaveExportWithDialog(SuggestedExportName(KESTOVA_TR("ExportName", "payments"), ".csv"), kCsvFileKind,
                         PaymentRegisterCsv(gDocument->employee, StoredSlots(*gDocument),
                                            ReadCsvHeadersInProgramLanguage() ? ProgramWords() : Wording{},
                                            &gDocument->extension.payments),
                         KESTOVA_TR("Export", "payments"));
}
