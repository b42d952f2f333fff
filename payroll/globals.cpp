// The payroll core's program-wide state, defined in one place. payroll/payroll.h and
// payroll/totals.h say what each value means and who sets it; all of it is zero at start.
#include "payroll/payroll.h"
#include "payroll/totals.h"

// The document.
EmployeeType gEmployee;
PayrollEntryType gPayrollEntries[MAX_PAYROLL_ENTRIES];
PayrollEntryType gNewPayroll;
bool gChangedSinceSave;
bool gHaveFileName;

// The year-to-date totals of the last summary refresh.
double gTotalPayroll;
double gTotalFederalDeduction;
double gTotalSocialSecurity;
double gTotalMedicare;
double gTotalEmployeePay;
double gRemainingSocialSecurityBaseLimit;
