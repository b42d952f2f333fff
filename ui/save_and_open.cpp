#include "ui/save_and_open.h"

#include "app/alerts.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "files/file_identity.h"
#include "ui/file_holds.h"
#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"
#include "platform/translation.h"
#include "platform/settings.h"

namespace {

// Asks for a location with the save dialog, suggesting the open file's name when there is
// one. False when the user cancels or the dialog gives nothing usable.
bool ChooseSaveLocation(const PayrollDocument& document, NavReplyRecord* reply, FSSpec* chosen)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    const bool haveName = document.haveFileName && !document.file.name.empty();
    c2pstrcpy(options.savedFileName, haveName ? document.file.name.c_str() : "Kestova Payroll Saved Employee");
    options.location = {-1, -1};

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, SpecOf(document.file), &defaultLocation);
    const OSErr result = NavPutFile(&defaultLocation, reply, &options, nullptr, kEmployeeFileType,
                                    kKestovaCreator, nullptr);
    AEDisposeDesc(&defaultLocation);
    if (result != noErr)
        return false;
    // A reply that is not valid is taken as a cancel rather than a licence to overwrite
    // whatever location was remembered before.
    return reply->validRecord && AEGetNthFSSpec(&reply->selection, 1, chosen) == noErr;
}

// The one alert of a failed save, naming the step that failed; the old file is untouched.
void ShowSaveFailure(const FSSpec& location, const SaveResult& result)
{
    // What is there is not a file: the words say what it is.
    const Wording words = ProgramWords();
    std::string reason = FileFailureReason(result.error, FileUse::writing, words);
    if (result.failedStep == ReplaceStep::target && !TargetKindSentence(TargetKindAt(location)).empty())
        reason = TargetKindSentence(TargetKindAt(location), words);
    const std::string explanation = FileAlertExplanation(location, reason, words);
    switch (result.failedStep) {
    case ReplaceStep::create:
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error creating Save file"), explanation);
        break;
    case ReplaceStep::open:
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening Save file"), explanation);
        break;
    default:
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error writing Save file"), explanation);
        break;
    }
}

const NavTypeList typeList = {kKestovaCreator, 1, {kEmployeeFileType}};

// Asks for a file with the open dialog. False when the user cancels or picks nothing usable.
bool ChooseFileToOpen(const PayrollDocument& document, FSSpec* chosen)
{
    NavDialogOptions options;
    if (NavGetDefaultDialogOptions(&options) != noErr)
        return false;
    // Select the default location; previews and multiple selection, on by default, go off.
    options.dialogOptionFlags = (options.dialogOptionFlags | kNavSelectDefaultLocation) ^
                                (kNavAllowPreviews | kNavAllowMultipleFiles);
    options.location = {-1, -1};
    c2pstrcpy(options.windowTitle, KESTOVA_TR("MainMenu", "Open Employee File").c_str());

    AEDesc defaultLocation;
    AECreateDesc(typeFSS, SpecOf(document.file), &defaultLocation);
    NavReplyRecord reply;
    const OSErr result = NavGetFile(&defaultLocation, &reply, &options, nullptr, nullptr, nullptr, &typeList, nullptr);
    if (result != noErr) {
        AEDisposeDesc(&defaultLocation);
        return false;
    }
    bool any = false;
    if (reply.validRecord) {
        long count = 0;
        AECountItems(&reply.selection, &count);
        for (long i = 1; i <= count; i++)
            if (AEGetNthFSSpec(&reply.selection, i, chosen) == noErr)
                any = true;
    }
    NavDisposeReply(&reply);
    AEDisposeDesc(&defaultLocation);
    // Nothing readable chosen is a cancel, not a reason to reopen the remembered file.
    return any;
}

} // namespace

bool DoSaveEmployee(PayrollDocument& document, bool saveAs)
{
    // A read-only document's file is another window's: it is saved under a new name.
    const bool useDialog = saveAs || !document.haveFileName || document.readOnly;
    NavReplyRecord reply;
    FSSpec location = SpecOf(document.file);
    // A cancelled dialog means nothing happened: the name and the flags stay as they were.
    if (useDialog && !ChooseSaveLocation(document, &reply, &location)) {
        NavDisposeReply(&reply);
        return false;
    }
    // Bytes of the file opened that were ignored are only written over once the user agrees.
    const bool overOpenedFile = !useDialog || FSSpecPath(location) == FSSpecPath(SpecOf(document.file));
    if (!document.ignoredTail.empty() && overOpenedFile &&
        !DoQuestionAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Save over the bytes of the file that were ignored?"),
                         FileAlertExplanation(location, document.ignoredTail, ProgramWords()),
                         KESTOVA_TRANSLATE_NOOP("Alerts", "Save Anyway"))) {
        if (useDialog)
            NavDisposeReply(&reply);
        return false;
    }
    FileHold taken;
    const SaveGate gate = BeforeSaving(document, location, overOpenedFile, &taken);
    if (gate != SaveGate::save) {
        if (useDialog)
            NavDisposeReply(&reply);
        return gate == SaveGate::saveAs && DoSaveEmployee(document, true);
    }
    // The social security digits that earlier versions kept in this user's settings for the
    // employee move into the file, and leave the settings once it holds them.
    const std::string employeeName = PascalStringText(document.employee.name);
    EmployerDetails employer = ReadEmployerDetails(employeeName);
    EmployeeDetails& details = document.extension.employee;
    const std::string lastFourBefore = details.socialSecurityLastFour;
    if (!employer.ssnLastFour.empty() && details.socialSecurityNumber.empty())
        details.socialSecurityLastFour = employer.ssnLastFour;
    const SaveResult result = SaveEmployee(document, location);
    AfterSaving(result.Saved(), &taken);
    if (useDialog)
        NavDisposeReply(&reply);
    if (!result.Saved()) {
        details.socialSecurityLastFour = lastFourBefore;
        ShowSaveFailure(location, result);
    } else if (!employer.ssnLastFour.empty()) {
        employer.ssnLastFour.clear();
        WriteEmployerDetails(employer, employeeName);
    }
    return result.Saved();
}

LoadResult DoOpenEmployee(PayrollDocument& document, const FSSpec* location)
{
    FSSpec target;
    if (location)
        target = *location;
    else if (!ChooseFileToOpen(document, &target))
        return LoadResult::cancelled;

    FileHold taken;
    const OpenHold hold = HoldForOpening(document, target, &taken);
    if (hold == OpenHold::shownElsewhere)
        return LoadResult::shownElsewhere;
    const EmployeeFileReading reading = LoadEmployee(document, target);
    if (reading.problem != EmployeeFileProblem::none)
        DropUnusedHold(&taken);
    else
        KeepOpenedHold(document, &taken, hold == OpenHold::openReadOnly);
    if (reading.problem != EmployeeFileProblem::none) {
        const EmployeeFileAlert alert = EmployeeFileReadingAlert(target, reading, ProgramWords());
        DoErrorAlert(alert.message, alert.explanation);
        return LoadResult::failed;
    }
    if (reading.looksBlank)
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "The employee file looks blank"), LooksBlankWarning(target, ProgramWords()));
    if (!reading.ignoredTail.empty()) {
        // Said, and asked about at the next save, in the program's language.
        document.ignoredTail = IgnoredExtensionWarning(reading.ignoredProblem, reading.ignoredBytes, ProgramWords());
        DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Some of the employee file was ignored"),
                     FileAlertExplanation(target, document.ignoredTail, ProgramWords()));
    }
    return LoadResult::opened;
}

bool IsDocumentFile(const PayrollDocument& document, const FSSpec& location)
{
    return document.haveFileName && IsSameFileOnDisk(SpecOf(document.file), location);
}

bool IsEmptyStart(const PayrollDocument& document)
{
    return !document.haveFileName && !document.changedSinceSave && !document.recovered &&
           PaymentCount(document) == 0 && document.employee.name[0] == 0;
}
