// Writes an employee file for the end-to-end tests: make_employee_file <path> <name> [payments].
// Without a count: one payment of 2500 on March 15 with no taxes worked out. With a count
// (1 to 1000): that many payments, their taxes calculated as the payment dialog does; those
// past the 50 slots go to the file's extension.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "payroll/totals.h"

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <path> <name> [payments]\n", argv[0]);
        return 2;
    }
    const int payments = argc == 4 ? std::atoi(argv[3]) : 0;
    if (argc == 4 && (payments < 1 || payments > kMaxPayments)) {
        std::fprintf(stderr, "%s: the number of payments must be 1 to %d\n", argv[0], kMaxPayments);
        return 2;
    }
    static EmployeeType employee;
    static PayrollEntryType entries[kMaxPayments];
    c2pstrcpy(employee.name, argv[2]);
    c2pstrcpy(employee.year, "2026");
    employee.fedRate = 0.15;
    employee.ssEmployerRate = employee.ssEmployeeRate = 0.062;
    employee.ssWageBase = 176100;
    employee.medicareEmployerRate = employee.medicareEmployeeRate = 0.0145;
    if (payments == 0) {
        employee.numPayrollEntries = 1;
        entries[0].month = 3;
        entries[0].day = 15;
        entries[0].grossPay = 2500;
    }
    for (int i = 0; i < payments; i++) {
        // Twice a month from January 15, as a household employer pays.
        const YearToDateTotals before = ComputeYearToDateTotals(employee, entries);
        PayrollEntryType& entry = entries[i];
        CalculatePayroll(entry, static_cast<int16_t>(i % 2 ? 28 : 15), static_cast<int16_t>(1 + i / 2 % 12),
                         2500 + 125.5 * (i % 4), employee, before.remainingBase, CentsFromAmount(before.payroll));
        DeriveFigures(entry);
        std::snprintf(entry.note, sizeof entry.note, "Payment %d", i + 1);
        employee.numPayrollEntries = static_cast<int16_t>(i + 1);
    }
    EmployeeFile whole;
    whole.employee = employee;
    whole.employee.numPayrollEntries = static_cast<int16_t>(std::min<int>(employee.numPayrollEntries, MAX_PAYROLL_ENTRIES));
    whole.fixedSlots.assign(entries, entries + MAX_PAYROLL_ENTRIES);
    if (payments > MAX_PAYROLL_ENTRIES)
        whole.extension.laterPayments.assign(entries + MAX_PAYROLL_ENTRIES, entries + payments);
    const std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(whole);
    FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
