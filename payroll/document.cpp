// The document's operations: the store of payment slots and the edits that notify.
#include "payroll/document.h"

#include <algorithm>
#include <cstring>

#include "payroll/dates.h"
#include "payroll/history.h"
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
    return std::clamp<int>(document.employee.numPayrollEntries, 0,
                           std::min<int>(MaxPayments(), static_cast<int>(document.stored.size())));
}

bool CanAppendPayment(const PayrollDocument& document)
{
    return document.employee.numPayrollEntries >= 0 && document.employee.numPayrollEntries < MaxPayments();
}

const PayrollEntryType* StoredSlots(const PayrollDocument& document)
{
    return document.stored.data();
}

const PayrollEntryType& StoredSlot(const PayrollDocument& document, int slot)
{
    return document.stored[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(document.stored.size()) - 1))];
}

std::span<const PaymentDetails> LivePaymentDetails(const PayrollDocument& document)
{
    const std::vector<PaymentDetails>& details = document.extension.payments;
    return {details.data(), std::min(details.size(), static_cast<size_t>(PaymentCount(document)))};
}

double RemainingWageBase(const PayrollDocument& document)
{
    return ComputeYearToDateTotals(document.employee, document.stored.data()).remainingBase;
}

// A slot that may be written or read: one of the 50, live or stale, or a live payment after them.
static bool InStore(const PayrollDocument& document, int slot)
{
    return slot >= 0 && static_cast<size_t>(slot) < document.stored.size();
}

void InitNewEmployee(PayrollDocument& document)
{
    document.employee.numPayrollEntries = 0;
    // The payments past the slots go with the employee; the 50 slots keep their bytes.
    document.stored.resize(MAX_PAYROLL_ENTRIES);
    document.changedSinceSave = false;
    document.haveFileName = false;
    document.extension = EmployeeExtension{};
    document.ignoredTail.clear();
    document.fileIdentity = DocumentFileIdentity{};
    document.readOnly = false;
    document.recovered = false;
    ResetHistory(document, false);
}

// Sets the details of payment `index`, growing the list of details to it; false when they
// were already so.
static bool SetPaymentDetails(PayrollDocument& document, size_t index, const PaymentDetails& details)
{
    std::vector<PaymentDetails>& payments = document.extension.payments;
    if (index >= payments.size()) {
        if (details.IsEmpty())
            return false;
        payments.resize(index + 1);
    }
    if (payments[index] == details)
        return false;
    payments[index] = details;
    return true;
}

const PaymentDetails& PaymentDetailsOf(const PayrollDocument& document, int index)
{
    static const PaymentDetails kNone;
    const std::vector<PaymentDetails>& payments = document.extension.payments;
    return index >= 0 && static_cast<size_t>(index) < payments.size() ? payments[index] : kNone;
}

bool AppendPayrollEntry(PayrollDocument& document, const PayrollEntryType& entry, const PaymentDetails* details)
{
    if (!CanAppendPayment(document))
        return false;
    RecordEdit(document, kNewPaymentStep, PayrollMenuLabel(entry), ContentOf(document));
    // The new payment's place in the list: whatever a removed payment left behind there goes.
    const size_t count = static_cast<size_t>(document.employee.numPayrollEntries);
    SetPaymentDetails(document, count, details ? *details : PaymentDetails{});
    if (count < document.stored.size())
        std::memcpy(&document.stored[count], &entry, sizeof entry);
    else
        document.stored.push_back(entry);
    document.employee.numPayrollEntries++;
    document.changedSinceSave = true;
    Notify(document);
    return true;
}

void ReplacePayrollEntry(PayrollDocument& document, int slot, const PayrollEntryType& entry,
                         const PaymentDetails* details)
{
    if (!InStore(document, slot))
        return;
    PayrollEntryType& stored = document.stored[static_cast<size_t>(slot)];
    // Confirmed as it stood, a payment changes nothing and marks nothing.
    const bool detailsChange = details && PaymentDetailsOf(document, slot) != *details;
    if (std::memcmp(&stored, &entry, sizeof entry) != 0 || detailsChange) {
        RecordEdit(document, kChangePaymentStep, PayrollMenuLabel(entry), ContentOf(document));
        document.changedSinceSave = true;
    }
    if (details)
        SetPaymentDetails(document, static_cast<size_t>(slot), *details);
    std::memmove(&stored, &entry, sizeof entry);
    Notify(document);
}

// The one Undo step of a recalculation of several payments.
static const char* const kRecalculatePaymentsStep = KESTOVA_TRANSLATE_NOOP("Undo", "Recalculate Payments");

void ReplacePayrollEntries(PayrollDocument& document, const std::vector<std::pair<int, PayrollEntryType>>& entries,
                           const std::vector<std::pair<int, PaymentDetails>>& details)
{
    {
        const EditGroup oneStep(document, kRecalculatePaymentsStep);
        for (const auto& [slot, paid] : details) {
            if (!InStore(document, slot) || PaymentDetailsOf(document, slot) == paid)
                continue;
            RecordEdit(document, kRecalculatePaymentsStep, "", ContentOf(document));
            document.changedSinceSave = true;
            SetPaymentDetails(document, static_cast<size_t>(slot), paid);
        }
        for (const auto& [slot, entry] : entries) {
            if (!InStore(document, slot))
                continue;
            PayrollEntryType& stored = document.stored[static_cast<size_t>(slot)];
            if (std::memcmp(&stored, &entry, sizeof entry) == 0)
                continue;
            RecordEdit(document, kRecalculatePaymentsStep, "", ContentOf(document));
            document.changedSinceSave = true;
            std::memmove(&stored, &entry, sizeof entry);
        }
    }
    Notify(document);
}

void LoadPayrollEntry(const PayrollDocument& document, int slot, PayrollEntryType& entry)
{
    if (!InStore(document, slot))
        return;
    std::memmove(&entry, &document.stored[static_cast<size_t>(slot)], sizeof entry);
}

// Only live entries move down. Within the 50 slots the former last live slot keeps its old
// bytes, which the file stores as they are; past them the list just gets shorter.
void DeletePayrollEntry(PayrollDocument& document, int slot)
{
    const int count = PaymentCount(document);
    if (slot < 0 || slot >= count)
        return;
    RecordEdit(document, kDeletePaymentStep, PayrollMenuLabel(document.stored[static_cast<size_t>(slot)]),
               ContentOf(document));
    std::vector<PayrollEntryType>& stored = document.stored;
    std::memmove(&stored[static_cast<size_t>(slot)], &stored[static_cast<size_t>(slot) + 1],
                 sizeof stored[0] * static_cast<size_t>(count - slot - 1));
    if (stored.size() > MAX_PAYROLL_ENTRIES)
        stored.pop_back();
    EmployeeExtension& extension = document.extension;
    if (static_cast<size_t>(slot) < extension.payments.size())
        extension.payments.erase(extension.payments.begin() + slot);
    document.employee.numPayrollEntries = static_cast<int16_t>(count - 1);
    document.changedSinceSave = true;
    Notify(document);
}

void SetEmployeeSetup(PayrollDocument& document, const EmployeeType& setup, bool startNew,
                      const EmployeeDetails* details)
{
    const EmployeeType before = document.employee;
    const EmployeeDetails detailsBefore = document.extension.employee;
    DocumentContent beforeContent = ContentOf(document);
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
    if (details)
        document.extension.employee = *details;
    // An edit confirmed as it stood changes nothing, and so marks nothing.
    const bool changed =
        std::memcmp(&before, &employee, sizeof before) != 0 || !(detailsBefore == document.extension.employee);
    if (startNew || changed)
        document.changedSinceSave = true;
    // A new employee is a new document, with nothing to undo.
    if (!startNew && changed)
        RecordEdit(document, kEditEmployeeStep, "", std::move(beforeContent));
    Notify(document);
}

void LoadDocument(PayrollDocument& document, const EmployeeType& employee, const PayrollEntryType* slots,
                  const DocumentLocation* file, bool unsaved, const EmployeeExtension* extension)
{
    // Copied first: the extension may be the document's own.
    LoadDocument(document, employee, slots, file, unsaved, extension ? EmployeeExtension(*extension) : EmployeeExtension{});
}

void LoadDocument(PayrollDocument& document, const EmployeeType& employee, const PayrollEntryType* slots,
                  const DocumentLocation* file, bool unsaved, EmployeeExtension&& extension)
{
    // Copied first: the slots may be the document's own. Room for the later payments too.
    std::vector<PayrollEntryType> list;
    list.reserve(MAX_PAYROLL_ENTRIES + extension.laterPayments.size());
    list.assign(slots, slots + MAX_PAYROLL_ENTRIES);
    // The payments past the slots follow the 50 (a decoded file has them only with 50 live
    // slots, and never more than the document holds).
    std::vector<PayrollEntryType> later = std::move(extension.laterPayments);
    extension.laterPayments = {};
    if (employee.numPayrollEntries == MAX_PAYROLL_ENTRIES)
        list.insert(list.end(), later.begin(), later.end());
    later = {};
    LoadDocument(document, employee, std::move(list), file, unsaved, std::move(extension));
}

void LoadDocument(PayrollDocument& document, const EmployeeType& employee, std::vector<PayrollEntryType>&& payments,
                  const DocumentLocation* file, bool unsaved, EmployeeExtension&& extension)
{
    std::vector<PayrollEntryType> list = std::move(payments);
    if (list.size() < MAX_PAYROLL_ENTRIES ||
        (list.size() > MAX_PAYROLL_ENTRIES &&
         (employee.numPayrollEntries != MAX_PAYROLL_ENTRIES || list.size() > static_cast<size_t>(MaxPayments()))))
        list.resize(MAX_PAYROLL_ENTRIES);
    // Recovered over the file it was made from, Undo goes back to that file's contents.
    const bool sameFile = file && document.haveFileName && file->folder == document.file.folder &&
                          file->name == document.file.name;
    if (unsaved) {
        RecordEdit(document, kRecoveryStep, "", ContentOf(document));
        if (!sameFile)
            document.history.savedVersion = kNoSavedVersion;
    } else {
        ResetHistory(document, true);
    }
    document.employee = employee;
    document.stored = std::move(list);
    document.extension = std::move(extension);
    document.extension.laterPayments = {};
    if (document.stored.size() > MAX_PAYROLL_ENTRIES)
        document.employee.numPayrollEntries = static_cast<int16_t>(document.stored.size());
    document.ignoredTail.clear();
    document.fileIdentity = DocumentFileIdentity{}; // the opener says what it read
    document.readOnly = false;
    document.recovered = false;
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
    document.readOnly = false;
    document.recovered = false;
    NoteHistorySaved(document);
}
