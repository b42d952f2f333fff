// The file layer's program-wide state, defined in one place; files/employee_io.h and
// files/recovery.h say what each value means and who sets it.
#include "files/employee_io.h"
#include "files/recovery.h"

FSSpec gEmployeeFileSpec;
FileLockRef gOwnRecoveryLock = kNoFileLock;
bool gOwnRecoveryCopyMayExist;
