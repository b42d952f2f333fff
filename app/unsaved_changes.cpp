// The save question and what its answer does, shared by every path that drops the document.
#include "app/unsaved_changes.h"

#include "app/dispatch.h"
#include "files/employee_io.h"
#include "payroll/document.h"
#include "payroll/payroll.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"

bool SaveChangesIfWanted()
{
    if (!gDocument->changedSinceSave)
        return true;
    switch (AskIfSave()) {
    case SaveAnswer::dontSave:
        return true;
    case SaveAnswer::cancel:
        return false;
    case SaveAnswer::save:
        break;
    }
    const bool saved = DoSaveEmployee(*gDocument, false);
    // The save may have named the document; the title says so before the command goes on to
    // its own dialogs and alerts.
    UpdateFrameTitle();
    return saved;
}
