// The save question and what its answer does, shared by every path that drops the document.
#include "app/unsaved_changes.h"

#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "ui/windows.h"

bool SaveChangesIfWanted()
{
    if (!gChangedSinceSave || !AskIfSave())
        return true;
    SaveEmployee(false);
    // The save clears the mark only when it completed.
    return !gChangedSinceSave;
}
