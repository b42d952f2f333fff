// What other programs ask of us: open employee files, and quit.
#include "app/apple_event_handlers.h"

#include "app/alerts.h"
#include "app/dispatch.h"
#include "app/recent_files.h"
#include "app/unsaved_changes.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "ui/windows.h"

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
    for (long i = 1; i <= count; i++) {
        FSSpec location;
        FInfo info;
        result = AEGetNthFSSpec(&list, i, &location);
        if (result == noErr)
            result = FSpGetFInfo(location, &info);
        if (result != noErr)
            continue;
        // The user wanted the changes saved and that did not happen: the remaining files are
        // not opened either, and are not asked about again.
        if (!SaveChangesIfWanted()) {
            result = userCanceledErr;
            break;
        }
        // A file that cannot be read has shown its alert; the event's result stays noErr for it.
        if (LoadEmployee(&location) == LoadResult::opened)
            ShowEmployeeInfoWindow();
    }
    AEDisposeDesc(&list);
    NoteDocumentFile();
    UpdateFrameTitle();
    return result;
}

OSErr MyAE_QuitApplication(const AppleEvent*, AppleEvent*, long)
{
    // A save the user asked for that did not complete keeps the program running.
    if (!SaveChangesIfWanted()) {
        UpdateFrameTitle();
        return userCanceledErr;
    }
    CleanQuit();
}
