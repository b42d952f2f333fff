#include "payroll/totals.h"

#include <algorithm>

// The count comes from our own store operations or from a decoded file, which refuses
// counts outside 0..50 (the document's, the slots and the payments after them, stays within
// kMaxPayments); the clamp only keeps a broken count from walking off the list.
static int LiveCount(const EmployeeType& employee)
{
    return std::clamp<int>(employee.numPayrollEntries, 0, kMaxPayments);
}

YearToDateTotals ComputeYearToDateTotals(const EmployeeType& employee,
                                         const PayrollEntryType* entries)
{
    // The sums of each payment's cents, never of the raw doubles: the summary then shows the
    // sum of the figures shown for each payment, as the reports do.
    const PaymentTotals sums = SumPayments(entries, LiveSlots(employee));
    YearToDateTotals totals;
    totals.payroll = AmountFromCents(sums.gross);
    totals.federalDeduction = AmountFromCents(sums.federalTax);
    totals.socialSecurity = AmountFromCents(sums.ssEmployer + sums.ssEmployee);
    totals.medicare = AmountFromCents(sums.medicareEmployer + sums.medicareEmployee);
    totals.employeePay = AmountFromCents(sums.netPay);
    // A NaN base is 0 cents, so nothing is left of it.
    const Cents remaining = CentsFromAmount(employee.ssWageBase) - sums.gross;
    totals.remainingBase = remaining > 0 ? AmountFromCents(remaining) : 0;
    return totals;
}

std::vector<PayrollMenuItem> PayrollMenuItems(const EmployeeType& employee,
                                              const PayrollEntryType* entries, const Wording& words)
{
    std::vector<PayrollMenuItem> items;
    const int count = LiveCount(employee);
    for (int i = 0; i < count; i++)
        items.push_back({PayrollMenuLabel(entries[i], words), i});
    return items;
}

std::vector<int> LiveSlots(const EmployeeType& employee)
{
    std::vector<int> slots(static_cast<size_t>(LiveCount(employee)));
    for (size_t i = 0; i < slots.size(); i++)
        slots[i] = static_cast<int>(i);
    return slots;
}

std::vector<int> SlotsInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries)
{
    std::vector<int> slots = LiveSlots(employee);
    std::stable_sort(slots.begin(), slots.end(), [entries](int a, int b) {
        const PayrollEntryType& x = entries[a];
        const PayrollEntryType& y = entries[b];
        return x.month != y.month ? x.month < y.month : x.day < y.day;
    });
    return slots;
}

PaymentTotals SumPayments(const PayrollEntryType* entries, const std::vector<int>& slots)
{
    PaymentTotals totals;
    for (int slot : slots) {
        const PayrollEntryType& e = entries[slot];
        totals.gross += CentsFromAmount(e.grossPay);
        totals.federalTax += CentsFromAmount(e.federalTax);
        totals.ssEmployee += CentsFromAmount(e.ssEmployee);
        totals.ssEmployer += CentsFromAmount(e.ssEmployer);
        totals.medicareEmployee += CentsFromAmount(e.medicareEmployee);
        totals.medicareEmployer += CentsFromAmount(e.medicareEmployer);
        totals.netPay += CentsFromAmount(e.netPay);
        totals.count++;
    }
    return totals;
}

PaymentTotals SumPaymentsInMonths(const EmployeeType& employee, const PayrollEntryType* entries,
                                  int firstMonth, int lastMonth)
{
    std::vector<int> slots;
    for (int slot : LiveSlots(employee))
        if (entries[slot].month >= firstMonth && entries[slot].month <= lastMonth)
            slots.push_back(slot);
    return SumPayments(entries, slots);
}
