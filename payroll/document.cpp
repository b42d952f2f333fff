// The program-wide document state and the operations on the entry store.
#include "payroll/payroll.h"

#include <cstring>

void InitNewEmployee()
{
    gEmployee.numPayrollEntries = 0;
    gChangedSinceSave = false;
    gHaveFileName = false;
}

void AppendPayrollEntry(const PayrollEntryType& entry)
{
    if (gEmployee.numPayrollEntries < 0 || gEmployee.numPayrollEntries >= MAX_PAYROLL_ENTRIES)
        return;
    std::memcpy(&gPayrollEntries[gEmployee.numPayrollEntries], &entry, sizeof entry);
    gEmployee.numPayrollEntries++;
}

void ReplacePayrollEntry(int slot, const PayrollEntryType& entry)
{
    if (slot < 0 || slot >= MAX_PAYROLL_ENTRIES)
        return;
    std::memmove(&gPayrollEntries[slot], &entry, sizeof entry);
}

void LoadPayrollEntry(int slot, PayrollEntryType& entry)
{
    if (slot < 0 || slot >= MAX_PAYROLL_ENTRIES)
        return;
    std::memmove(&entry, &gPayrollEntries[slot], sizeof entry);
}

// Only live entries move down; the former last live slot keeps its old bytes, which the file
// stores as they are.
void DeletePayrollEntry(int slot)
{
    const int count = gEmployee.numPayrollEntries;
    if (slot < 0 || slot >= count)
        return;
    for (int i = slot + 1; i < count; i++)
        std::memcpy(&gPayrollEntries[i - 1], &gPayrollEntries[i], sizeof gPayrollEntries[i]);
    gEmployee.numPayrollEntries = static_cast<int16_t>(count - 1);
}
