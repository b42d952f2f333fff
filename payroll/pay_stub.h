// The figures of one payment's pay stub: its number in the year, its amounts and their totals,
// and the year to date through it. Pure functions of the employee record and the live
// entries, in cents; the stored amounts are taken to the cent as everywhere else.
#pragma once

#include <string>
#include <vector>

#include "payroll/dates.h"
#include "payroll/employee_details.h"
#include "payroll/payroll.h"
#include "payroll/totals.h"

struct PayStubFigures {
    int slot = 0;           // the payment's slot in the store
    int number = 0;         // 1 for the first payment of the year in date order
    int16_t month = 0;
    int16_t day = 0;
    Cents gross = 0;
    Cents federalTax = 0;
    Cents ssEmployee = 0;
    Cents medicareEmployee = 0;      // all the employee's Medicare withheld, as stored
    Cents additionalMedicare = 0;    // the part of it that is Additional Medicare Tax
    Cents yearToDateAdditionalMedicare = 0; // the same part through this payment
    Cents withheld = 0;     // the three withheld amounts together
    Cents netPay = 0;
    Cents ssEmployer = 0;   // the employer's own taxes, not deducted from the pay
    Cents medicareEmployer = 0;
    Cents employerTaxes = 0;
    std::string note;
    PaymentTotals yearToDate; // this payment and every one before it in date order
    // The non-taxable reimbursement paid beside the net pay, and all of it through this
    // payment: in none of the figures above.
    Cents reimbursement = 0;
    Cents yearToDateReimbursement = 0;
};

// The stubs of every live payment, in date order (ties in the order entered). `payments` are
// the payments' details by their place in the list, for their reimbursements; none: none paid.
std::vector<PayStubFigures> PayStubsInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries,
                                                const std::vector<PaymentDetails>* payments = nullptr);

// The stub of payment `number` (from 1, in date order); false when there is none.
bool PayStubByNumber(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                     PayStubFigures* stub, const std::vector<PaymentDetails>* payments = nullptr);
