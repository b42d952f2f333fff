// What other programs ask of us: open employee files, and quit.
#include "app/apple_event_handlers.h"

#include <filesystem>

#include "app/alerts.h"
#include "app/globals.h"
#include "app/dispatch.h"
#include "app/recent_files.h"
#include "app/recovery.h"
#include "app/unsaved_changes.h"
#include "files/employee_io.h"
#include "files/file_alerts.h"
#include "payroll/payroll.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"
#include "platform/translation.h"

// A file handed over that cannot be found is said so, by its name, rather than passed over.
static void ReportFileNotOpened(const AEDescList& list, long index, OSErr error)
{
    FSSpec location;
    if (AEGetNthFSSpec(&list, index, &location) != noErr) {
        const AEDesc& item = list.items[static_cast<size_t>(index - 1)];
        if (item.descriptorType != typeFileURL)
            return; // nothing that names a file
        error = FSMakeFSSpecFromPath(item.data, "/", &location);
        const std::filesystem::path path(item.data);
        location.folder = path.parent_path().string();
        location.name = path.filename().empty() ? item.data : path.filename().string();
    }
    DoErrorAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening file"),
                 FileAlertExplanation(location, FileFailureReason(error, FileUse::reading, ProgramWords()), ProgramWords()));
}

OSErr MyAE_OpenDocument(const AppleEvent* event, AppleEvent*, long)
{
    AEDescList list;
    OSErr result = AEGetParamDesc(event, keyDirectObject, typeAEList, &list);
    if (result != noErr)
        return result;

    result = AEGetAttributePtr(event, keyMissedKeywordAttr, typeWildCard, nullptr, nullptr, 0, nullptr);
    if (result != errAEDescNotFound) {
        AEDisposeDesc(&list);
        return result == noErr ? errAEParamMissed : result;
    }

    long count = 0;
    if (AECountItems(&list, &count) != noErr)
        count = 0;
    result = noErr;
    long shownElsewhere = 0;
    for (long i = 1; i <= count; i++) {
        FSSpec location;
        FInfo info;
        result = AEGetNthFSSpec(&list, i, &location);
        if (result == noErr)
            result = FSpGetFInfo(location, &info);
        if (result != noErr) {
            ReportFileNotOpened(list, i, result);
            continue;
        }
        // The document's own file is open already, with whatever it holds (a recovered copy's
        // changes among them): nothing to ask and nothing to read again.
        if (IsDocumentFile(*gDocument, location))
            continue;
        // The user wanted the changes saved and that did not happen: the remaining files are
        // not opened either, and are not asked about again.
        if (!SaveChangesIfWanted()) {
            result = userCanceledErr;
            break;
        }
        // A file that cannot be read has shown its alert; the event's result stays noErr for it.
        if (DoOpenEmployee(*gDocument, &location) == LoadResult::shownElsewhere)
            shownElsewhere++;
    }
    AEDisposeDesc(&list);
    // Started to open files that other windows have shown instead, with nothing of its own:
    // this program has nothing to show.
    if (count > 0 && shownElsewhere == count && IsEmptyStart(*gDocument))
        gApp.quitApplication = true;
    NoteDocumentFile();
    UpdateFrameTitle();
    return result;
}

static OSType QuitReasonOf(const AppleEvent* event)
{
    char reason[4];
    long size = 0;
    if (AEGetAttributePtr(event, keyAEQuitReason, typeType, nullptr, reason, sizeof reason, &size) != noErr ||
        size != sizeof reason)
        return 0;
    return FourCharCodeFromText(std::string(reason, sizeof reason));
}

OSErr MyAE_QuitApplication(const AppleEvent* event, AppleEvent*, long)
{
    switch (QuitReasonOf(event)) {
    case kAEQuitFromSignal:
        EndFromOutside();
    case kAELogOut:
        return KeepWorkForLogout(true);
    case kAEReallyLogOut:
        return KeepWorkForLogout(false);
    default:
        break;
    }
    // A save the user asked for that did not complete keeps the program running.
    if (!SaveChangesIfWanted())
        return userCanceledErr;
    RetireRecoveryCopy();
    CleanQuit();
}
