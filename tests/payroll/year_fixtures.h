// Years of payments made as the payment dialog makes them: each one calculated against the
// wage base left at the last refresh, its net pay derived, then appended. Shared by the
// year-end, pay stub, export and command-line tests.
#pragma once

#include <cstring>
#include <string>

#include "payroll/calculation.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "payroll/totals.h"

struct PayrollYear {
    EmployeeType employee{};
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES]{};
};

// Rates are the typed percentages times 0.01, as the setup dialog stores them.
inline PayrollYear MakePayrollYear(const char* year, double fedPercent, double wageBase,
                                   double ssPercent = 6.2, double medicarePercent = 1.45,
                                   const char* name = "Alex Rivera")
{
    PayrollYear y;
    c2pstrcpy(y.employee.name, name);
    c2pstrcpy(y.employee.year, year);
    y.employee.fedRate = fedPercent * 0.01;
    y.employee.ssEmployerRate = ssPercent * 0.01;
    y.employee.ssEmployeeRate = ssPercent * 0.01;
    y.employee.ssWageBase = wageBase;
    y.employee.medicareEmployerRate = medicarePercent * 0.01;
    y.employee.medicareEmployeeRate = medicarePercent * 0.01;
    // Stale bytes behind the count, so that anything reading past it shows.
    for (PayrollEntryType& e : y.entries) {
        e.month = 6;
        e.day = 1;
        e.grossPay = e.netPay = e.federalTax = 77777.77;
    }
    return y;
}

// Calculates a payment as Calculate does and stores it in `slot` (appending when -1).
inline void Pay(PayrollYear& y, int month, int day, double gross, const char* note = "", int slot = -1)
{
    const YearToDateTotals before = ComputeYearToDateTotals(y.employee, y.entries);
    // A new payment comes after every live one; a stored one after those before it by date.
    const Cents wagesBefore = slot < 0 ? CentsFromAmount(before.payroll)
                                       : WagesBefore(y.employee, y.entries, slot, static_cast<int16_t>(month),
                                                     static_cast<int16_t>(day));
    PayrollEntryType e{};
    CalculatePayroll(e, static_cast<int16_t>(day), static_cast<int16_t>(month), gross, y.employee,
                     before.remainingBase, wagesBefore);
    DeriveFigures(e);
    std::strncpy(e.note, note, sizeof e.note - 1);
    if (slot < 0)
        y.entries[y.employee.numPayrollEntries++] = e;
    else
        y.entries[slot] = e;
}

// Every 14 days from `month`/`day` of a year with the given February, `count` times.
inline void PayBiweekly(PayrollYear& y, int month, int day, int count, double gross, bool leap)
{
    const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < count; i++) {
        Pay(y, month, day, gross);
        day += 14;
        if (day > lengths[month - 1]) {
            day -= lengths[month - 1];
            month++;
        }
    }
}
