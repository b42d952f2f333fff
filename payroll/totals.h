// The year-to-date totals over the live entries, the part of the social security wage base
// still open, and the Payroll menu's labels. Recomputed only at a summary refresh.
#pragma once

#include <string>
#include <vector>

#include "payroll/payroll.h"

extern double gTotalPayroll;                     // sum of grossPay
extern double gTotalFederalDeduction;            // sum of federalTax
extern double gTotalSocialSecurity;              // sum of both social security shares
extern double gTotalMedicare;                    // sum of both Medicare shares
extern double gTotalEmployeePay;                 // sum of netPay
extern double gRemainingSocialSecurityBaseLimit; // wage base less total gross, never below 0;
                                                 // what the next Calculate uses

extern const char months[13][20];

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

// Computes the totals of the document and stores them in the six program-wide values.
void CalcYearToDateTotals();

// "March 15": the month's name and the day. A month outside 0 to 12 is shown as "?????".
std::string PayrollMenuLabel(const PayrollEntryType& entry);

struct PayrollMenuItem {
    std::string label;
    int commandID; // the entry's slot number
};

std::vector<PayrollMenuItem> PayrollMenuItems(const EmployeeType& employee,
                                              const PayrollEntryType* entries);
