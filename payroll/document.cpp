// The document's operations: the store of payment slots and the edits that notify.
#include "payroll/document.h"

#include <algorithm>
#include <cstring>

#include "payroll/totals.h"

static void Notify(PayrollDocument& document)
{
    if (gDocumentChanged)
        gDocumentChanged(document);
}

int PaymentCount(const PayrollDocument& document)
{
    // The count comes from these operations or from a decoded file, which refuses counts
    // outside the store; holding it within only keeps a broken count from walking off it.
    return std::clamp<int>(document.employee.numPayrollEntries, 0, MaxPayments());
}

bool CanAppendPayment(const PayrollDocument& document)
{
    return document.employee.numPayrollEntries >= 0 && document.employee.numPayrollEntries < MaxPayments();
}

const PayrollEntryType* StoredSlots(const PayrollDocument& document)
{
    return document.stored;
}

const PayrollEntryType& StoredSlot(const PayrollDocument& document, int slot)
{
    return document.stored[std::clamp(slot, 0, MaxPayments() - 1)];
}

double RemainingWageBase(const PayrollDocument& document)
{
    return ComputeYearToDateTotals(document.employee, document.stored).remainingBase;
}

void InitNewEmployee(PayrollDocument& document)
{
    document.employee.numPayrollEntries = 0;
    document.changedSinceSave = false;
    document.haveFileName = false;
    document.extension = EmployeeExtension{};
    document.ignoredTail.clear();
}

bool AppendPayrollEntry(PayrollDocument& document, const PayrollEntryType& entry)
{
    if (!CanAppendPayment(document))
        return false;
    std::memcpy(&document.stored[document.employee.numPayrollEntries], &entry, sizeof entry);
    document.employee.numPayrollEntries++;
    document.changedSinceSave = true;
    Notify(document);
    return true;
}

void ReplacePayrollEntry(PayrollDocument& document, int slot, const PayrollEntryType& entry)
{
    if (slot < 0 || slot >= MaxPayments())
        return;
    // Confirmed as it stood, a payment changes nothing and marks nothing.
    if (std::memcmp(&document.stored[slot], &entry, sizeof entry) != 0)
        document.changedSinceSave = true;
    std::memmove(&document.stored[slot], &entry, sizeof entry);
    Notify(document);
}

void LoadPayrollEntry(const PayrollDocument& document, int slot, PayrollEntryType& entry)
{
    if (slot < 0 || slot >= MaxPayments())
        return;
    std::memmove(&entry, &document.stored[slot], sizeof entry);
}

// Only live entries move down; the former last live slot keeps its old bytes, which the file
// stores as they are.
void DeletePayrollEntry(PayrollDocument& document, int slot)
{
    const int count = document.employee.numPayrollEntries;
    if (slot < 0 || slot >= count)
        return;
    for (int i = slot + 1; i < count; i++)
        std::memcpy(&document.stored[i - 1], &document.stored[i], sizeof document.stored[i]);
    EmployeeExtension& extension = document.extension;
    if (static_cast<size_t>(slot) < extension.payments.size())
        extension.payments.erase(extension.payments.begin() + slot);
    if (count == MaxPayments() && !extension.laterPayments.empty()) {
        // The list stays one: the 51st payment becomes the 50th, in the last slot.
        std::memcpy(&document.stored[count - 1], &extension.laterPayments.front(), sizeof document.stored[0]);
        extension.laterPayments.erase(extension.laterPayments.begin());
    } else {
        document.employee.numPayrollEntries = static_cast<int16_t>(count - 1);
    }
    document.changedSinceSave = true;
    Notify(document);
}

void SetEmployeeSetup(PayrollDocument& document, const EmployeeType& setup, bool startNew)
{
    const EmployeeType before = document.employee;
    if (startNew)
        InitNewEmployee(document);
    EmployeeType& employee = document.employee;
    std::memcpy(employee.name, setup.name, sizeof employee.name);
    std::memcpy(employee.year, setup.year, sizeof employee.year);
    employee.fedRate = setup.fedRate;
    employee.ssEmployerRate = setup.ssEmployerRate;
    employee.ssEmployeeRate = setup.ssEmployeeRate;
    employee.ssWageBase = setup.ssWageBase;
    employee.medicareEmployerRate = setup.medicareEmployerRate;
    employee.medicareEmployeeRate = setup.medicareEmployeeRate;
    // An edit confirmed as it stood changes nothing, and so marks nothing.
    if (startNew || std::memcmp(&before, &employee, sizeof before) != 0)
        document.changedSinceSave = true;
    Notify(document);
}

void LoadDocument(PayrollDocument& document, const EmployeeType& employee, const PayrollEntryType* slots,
                  const DocumentLocation* file, bool unsaved, const EmployeeExtension* extension)
{
    document.employee = employee;
    std::memcpy(document.stored, slots, sizeof document.stored);
    document.extension = extension ? *extension : EmployeeExtension{};
    document.ignoredTail.clear();
    document.haveFileName = file != nullptr;
    if (file)
        document.file = *file;
    document.changedSinceSave = unsaved;
    Notify(document);
}

void NoteDocumentSaved(PayrollDocument& document, const DocumentLocation& file)
{
    document.file = file;
    document.haveFileName = true;
    document.changedSinceSave = false;
}
