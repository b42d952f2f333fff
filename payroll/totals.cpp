#include "payroll/totals.h"

#include <algorithm>

double gTotalPayroll;
double gTotalFederalDeduction;
double gTotalSocialSecurity;
double gTotalMedicare;
double gTotalEmployeePay;
double gRemainingSocialSecurityBaseLimit;

const char months[13][20] = {
    "?????",    "January ", "February ", "March ",     "April ",   "May ",      "June ",
    "July ",    "August ",  "September ", "October ",  "November ", "December ",
};

// The count comes from our own store operations or from a decoded file, which refuses
// counts outside 0..50; the clamp only keeps a broken count from walking off the array.
static int LiveCount(const EmployeeType& employee)
{
    return std::clamp<int>(employee.numPayrollEntries, 0, MAX_PAYROLL_ENTRIES);
}

YearToDateTotals ComputeYearToDateTotals(const EmployeeType& employee,
                                         const PayrollEntryType* entries)
{
    YearToDateTotals totals;
    const int count = LiveCount(employee);
    for (int i = 0; i < count; i++) {
        const PayrollEntryType& e = entries[i];
        totals.payroll += e.grossPay;
        totals.federalDeduction += e.federalTax;
        totals.socialSecurity += e.ssEmployer + e.ssEmployee;
        totals.medicare += e.medicareEmployer + e.medicareEmployee;
        totals.employeePay += e.netPay;
    }
    const double remaining = employee.ssWageBase - totals.payroll;
    totals.remainingBase = (remaining >= 0) ? remaining : 0; // NaN fails the test too
    return totals;
}

void CalcYearToDateTotals()
{
    const YearToDateTotals totals = ComputeYearToDateTotals(gEmployee, gPayrollEntries);
    gTotalPayroll = totals.payroll;
    gTotalFederalDeduction = totals.federalDeduction;
    gTotalSocialSecurity = totals.socialSecurity;
    gTotalMedicare = totals.medicare;
    gTotalEmployeePay = totals.employeePay;
    gRemainingSocialSecurityBaseLimit = totals.remainingBase;
}

std::string PayrollMenuLabel(const PayrollEntryType& entry)
{
    const int month = (entry.month >= 0 && entry.month <= 12) ? entry.month : 0;
    return std::string(months[month]) + std::to_string(entry.day);
}

std::vector<PayrollMenuItem> PayrollMenuItems(const EmployeeType& employee,
                                              const PayrollEntryType* entries)
{
    std::vector<PayrollMenuItem> items;
    const int count = LiveCount(employee);
    for (int i = 0; i < count; i++)
        items.push_back({PayrollMenuLabel(entries[i]), i});
    return items;
}
