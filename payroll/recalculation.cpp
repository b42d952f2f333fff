#include "payroll/recalculation.h"

#include <algorithm>

#include "payroll/calculation.h"
#include "payroll/dates.h"
#include "payroll/totals.h"

std::vector<PaymentKey> PaymentKeysInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries)
{
    std::vector<PaymentKey> keys;
    for (int slot : SlotsInDateOrder(employee, entries)) {
        const PayrollEntryType& e = entries[slot];
        keys.push_back({e.month, e.day, CentsFromAmount(e.grossPay)});
    }
    return keys;
}

size_t FirstChangedPlace(const std::vector<PaymentKey>& before, const std::vector<PaymentKey>& after)
{
    const auto differ = std::mismatch(after.begin(), after.end(), before.begin(), before.end());
    return static_cast<size_t>(differ.first - after.begin());
}

namespace {

// Sets `stored` to `reworked` when their cents differ, and says so in `changes`.
void Follow(const char* name, double& stored, double reworked, std::vector<AmountChange>& changes)
{
    const Cents from = CentsFromAmount(stored);
    const Cents to = CentsFromAmount(reworked);
    if (from == to)
        return; // the same cents: an old file's unrounded amount keeps its bytes
    stored = reworked;
    changes.push_back({name, from, to});
}

} // namespace

std::vector<ReworkedPayment> ReworkPayments(const EmployeeType& employee, const PayrollEntryType* entries,
                                            size_t first, bool employerPaysEmployeeShare)
{
    std::vector<ReworkedPayment> reworked;
    const std::vector<int> inDateOrder = SlotsInDateOrder(employee, entries);
    for (size_t place = first; place < inDateOrder.size(); place++) {
        const int slot = inDateOrder[place];
        const PayrollEntryType& stored = entries[slot];
        // The same arithmetic as the payment dialog's Calculate on a stored payment: the base
        // left and the wages before it are those of the live payments before it in date order.
        PayrollEntryType worked{};
        CalculatePayroll(worked, stored.day, stored.month, stored.grossPay, employee,
                         RemainingBaseBefore(employee, entries, slot, stored.month, stored.day),
                         WagesBefore(employee, entries, slot, stored.month, stored.day));
        ReworkedPayment payment{slot, stored, {}};
        PayrollEntryType& entry = payment.entry;
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "social security"), entry.ssEmployee, worked.ssEmployee,
               payment.changes);
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "Medicare"), entry.medicareEmployee, worked.medicareEmployee,
               payment.changes);
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "employer's social security"), entry.ssEmployer,
               worked.ssEmployer, payment.changes);
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "employer's Medicare"), entry.medicareEmployer,
               worked.medicareEmployer, payment.changes);
        if (payment.changes.empty())
            continue;
        // The net pay of the stored federal tax and the new amounts, where it changes.
        PayrollEntryType derived = entry;
        DeriveFigures(derived, employerPaysEmployeeShare);
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "net pay"), entry.netPay, derived.netPay, payment.changes);
        reworked.push_back(std::move(payment));
    }
    return reworked;
}

std::vector<ReworkedPayment> ReworkAfterChange(const EmployeeType& employee, const PayrollEntryType* entries,
                                               const std::vector<PaymentKey>& before, bool employerPaysEmployeeShare)
{
    return ReworkPayments(employee, entries, FirstChangedPlace(before, PaymentKeysInDateOrder(employee, entries)),
                          employerPaysEmployeeShare);
}

std::string ReworkLine(const ReworkedPayment& payment, const Wording& words)
{
    std::string line = PayrollMenuLabel(payment.entry, words) + ":";
    for (size_t i = 0; i < payment.changes.size(); i++) {
        const AmountChange& change = payment.changes[i];
        line += (i ? ", " : " ") + words("Recalculation", change.name) + " " + FormatCentsPlain(change.from) +
                " \u2192 " + FormatCentsPlain(change.to);
    }
    return line;
}
