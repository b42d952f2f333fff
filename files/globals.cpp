// The file layer's program-wide state, defined in one place; files/employee_io.h says what
// each value means and who sets it.
#include "files/employee_io.h"

FSSpec gEmployeeFileSpec;
