// Pay stubs as a printable document: for each payment its employer and employee, pay date and
// number in the year, the pay and what was withheld beside the year to date, the note, and the
// employer's own taxes apart. The PDF, the print and the tests all read this one description.
#pragma once

#include <string>
#include <vector>

#include "payroll/employee_details.h"
#include "payroll/pay_stub.h"
#include "payroll/printable_document.h"
#include "payroll/employer.h"
#include "payroll/words.h"

// What the employee setup chose that the stub shows: the line that sums up the federal
// withholding ("Federal withholding: Form W-4, single, Step 2 not checked"; none when empty),
// and whether the employer pays the employee's social security and Medicare, which the stub
// then shows as paid by the employer and leaves out of the total withheld.
//
// And what the file keeps for the stubs: the employee's home address, each payment's details
// (by its place in the list: its pay period, hours and rate, reimbursement, method and check
// number), and whether stubs without a note go two to a letter page with a cut line between.
struct PayStubChoices {
    std::string withholdingSummary;
    bool employerPaysEmployeeShare = false;
    Wording words; // the stub's language (the employee's); the figures and dates are the same in each
    HomeAddress employeeAddress;
    const std::vector<PaymentDetails>* payments = nullptr; // none: no payment has details
    bool twoPerPage = false;
};

// The choices the employee setup stored: no line about the withholding when it stored none.
// In the language of `words`, which the stub then speaks too.
PayStubChoices PayStubChoicesOf(const EmployeeType& employee, const EmployeeDetails& details,
                                const Wording& words = {});

// The stubs given, in the order given, each starting on a page of its own, or two to a page.
PrintableDocument PayStubDocument(const std::vector<PayStubFigures>& stubs, const EmployeeType& employee,
                                  const EmployerDetails& employer, const PayStubChoices& choices = {});

// The stub of payment `number` (from 1, in date order), or a page for every payment when
// `number` is 0. False, with the document untouched, when there is no such payment.
bool PayStubDocumentOf(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                       const EmployerDetails& employer, PrintableDocument* document,
                       const PayStubChoices& choices = {});

// "XXX-XX-1234" for the last four digits, empty for none.
std::string MaskedSocialSecurityNumber(const std::string& lastFour);
