/*
 * Fills the benchmarks' document by running the payroll arithmetic one payment at a time, each
 * calculated from the wage base and earlier wages that the payments before it leave.
 */
#include "payroll/document.h"
#include "bench_document.h"

#include <cstdio>
#include <cstring>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"

void MakeFullDocument(int payments, double firstGross)
{
    // Static because gDocument may keep pointing here after the call returns.
    static PayrollDocument document;
    if (!gDocument)
        gDocument = &document;
    std::memset(&gDocument->employee, 0, sizeof gDocument->employee);
    // Drops payments left by an earlier call, so repeated calls don't accumulate.
    gDocument->stored.assign(MAX_PAYROLL_ENTRIES, PayrollEntryType{});
    gDocument->extension = EmployeeExtension{};
    c2pstrcpy(gDocument->employee.name, "Jordan Example");
    c2pstrcpy(gDocument->employee.year, "2026");
    gDocument->employee.fedRate = 0.15;
    gDocument->employee.ssEmployerRate = 0.062;
    gDocument->employee.ssEmployeeRate = 0.062;
    gDocument->employee.ssWageBase = 90000;
    gDocument->employee.medicareEmployerRate = 0.0145;
    gDocument->employee.medicareEmployeeRate = 0.0145;

    // With the defaults, gross pay passes this base at the 35th payment (88,897.25 after 34,
    // 92,163.75 after 35).
    double remaining = gDocument->employee.ssWageBase;
    Cents wagesBefore = 0;
    for (int i = 0; i < payments; i++) {
        PayrollEntryType entry{};
        const double gross = firstGross + 37.25 * i;
        // Days stop at 28, so every month has them; the 13th payment is January 13, after December
        // 12.
        CalculatePayroll(entry, static_cast<int16_t>(1 + i % 28), static_cast<int16_t>(1 + i % 12), gross,
                         gDocument->employee, remaining, wagesBefore);
        DeriveFigures(entry);
        wagesBefore += CentsFromAmount(gross);
        std::snprintf(entry.note, sizeof entry.note, "Payment %d, regular hours and overtime", i + 1);
        AppendPayrollEntry(*gDocument, entry);
        // Must follow the append, so that the next payment sees this one's wages.
        remaining = ComputeYearToDateTotals(gDocument->employee, gDocument->stored.data()).remainingBase;
    }
}
