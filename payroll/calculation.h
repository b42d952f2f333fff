// The arithmetic of one payment. Every product and sum is one IEEE double operation, in the
// order written; the build forbids fused multiply-add. Nothing is rounded to cents here.
#pragma once

#include "payroll/payroll.h"

// Fills day, month, grossPay and the five taxes of `entry`; leaves netPay, reserved and note.
// `remainingBase` is the wage base still open as of the last summary refresh.
void CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase);

struct DerivedFigures {
    double withheld;      // W: federal + social security + Medicare, employee's side
    double employerShare; // E: social security + Medicare, employer's side
    double totalTax;      // T = W + E
};

// Derives W, E and T and stores netPay = grossPay - W into `entry`.
DerivedFigures DeriveFigures(PayrollEntryType& entry);
// The same figures of a stored entry, which stays as it is.
DerivedFigures FiguresOf(const PayrollEntryType& entry);
