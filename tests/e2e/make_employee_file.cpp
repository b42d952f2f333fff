// Writes an employee file for the end-to-end tests: make_employee_file <path> <name>.
#include <cstdio>
#include <cstring>
#include <vector>

#include "files/employee_file.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <path> <name>\n", argv[0]);
        return 2;
    }
    static EmployeeType employee;
    static PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    c2pstrcpy(employee.name, argv[2]);
    c2pstrcpy(employee.year, "2026");
    employee.fedRate = 0.15;
    employee.ssEmployerRate = employee.ssEmployeeRate = 0.062;
    employee.ssWageBase = 176100;
    employee.medicareEmployerRate = employee.medicareEmployeeRate = 0.0145;
    employee.numPayrollEntries = 1;
    entries[0].month = 3;
    entries[0].day = 15;
    entries[0].grossPay = 2500;
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(employee, entries, bytes.data());
    FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
