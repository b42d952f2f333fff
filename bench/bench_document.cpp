#include "bench_document.h"

#include <cstdio>
#include <cstring>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"

void MakeFullDocument()
{
    std::memset(&gEmployee, 0, sizeof gEmployee);
    std::memset(gPayrollEntries, 0, sizeof gPayrollEntries);
    c2pstrcpy(gEmployee.name, "Jordan Example");
    c2pstrcpy(gEmployee.year, "2026");
    gEmployee.fedRate = 0.15;
    gEmployee.ssEmployerRate = 0.062;
    gEmployee.ssEmployeeRate = 0.062;
    gEmployee.ssWageBase = 90000;
    gEmployee.medicareEmployerRate = 0.0145;
    gEmployee.medicareEmployeeRate = 0.0145;

    double remaining = gEmployee.ssWageBase;
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        PayrollEntryType entry{};
        const double gross = 2000 + 37.25 * i;
        CalculatePayroll(entry, static_cast<int16_t>(1 + i % 28), static_cast<int16_t>(1 + i % 12), gross,
                         gEmployee, remaining);
        DeriveFigures(entry);
        std::snprintf(entry.note, sizeof entry.note, "Payment %d, regular hours and overtime", i + 1);
        AppendPayrollEntry(entry);
        remaining = ComputeYearToDateTotals(gEmployee, gPayrollEntries).remainingBase;
    }
}
