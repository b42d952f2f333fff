// The year-to-date totals over the live entries, the part of the social security wage base
// still open, and the Payroll menu's labels; and pure totals of any set of payments, in cents,
// for the register, the reports and the pay stubs.
#pragma once

#include <string>
#include <vector>

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/payroll.h"

// Each total is the sum of the payments' cents (CentsFromAmount), held as a double of dollars.
struct YearToDateTotals {
    double payroll = 0;
    double federalDeduction = 0;
    double socialSecurity = 0;
    double medicare = 0;
    double employeePay = 0;
    double remainingBase = 0;
};

YearToDateTotals ComputeYearToDateTotals(const EmployeeType& employee,
                                         const PayrollEntryType* entries);

struct PayrollMenuItem {
    std::string label;
    int commandID; // the entry's slot number
};

// The labels in the language of `words`.
std::vector<PayrollMenuItem> PayrollMenuItems(const EmployeeType& employee,
                                              const PayrollEntryType* entries, const Wording& words = {});

// --- Pure totals of any set of payments ---

// The live slots, 0 to count - 1 (a count outside 0..kMaxPayments is held within it): the
// entries handed with the record hold at least that many.
std::vector<int> LiveSlots(const EmployeeType& employee);

// The live slots in date order: by month, then day, ties in the order entered. Months outside
// 1 to 12 (only old files have them) sort by their number like any other.
std::vector<int> SlotsInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries);

// The sums of a set of payments, each stored amount taken to the cent first, so that the
// totals are the sums of the figures shown for each payment.
struct PaymentTotals {
    Cents gross = 0;
    Cents federalTax = 0;
    Cents ssEmployee = 0;
    Cents ssEmployer = 0;
    Cents medicareEmployee = 0;
    Cents medicareEmployer = 0;
    Cents netPay = 0;
    int count = 0;
};

PaymentTotals SumPayments(const PayrollEntryType* entries, const std::vector<int>& slots);
// The live payments whose month lies in firstMonth..lastMonth (a quarter: 1..3).
PaymentTotals SumPaymentsInMonths(const EmployeeType& employee, const PayrollEntryType* entries,
                                  int firstMonth, int lastMonth);
