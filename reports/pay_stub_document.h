// Pay stubs as a printable document: for each payment its employer and employee, pay date and
// number in the year, the pay and what was withheld beside the year to date, the note, and the
// employer's own taxes apart. The PDF, the print and the tests all read this one description.
#pragma once

#include <string>
#include <vector>

#include "payroll/pay_stub.h"
#include "payroll/printable_document.h"
#include "payroll/employer.h"

// The stubs given, in the order given, each starting on a page of its own.
PrintableDocument PayStubDocument(const std::vector<PayStubFigures>& stubs, const EmployeeType& employee,
                                  const EmployerDetails& employer);

// The stub of payment `number` (from 1, in date order), or a page for every payment when
// `number` is 0. False, with the document untouched, when there is no such payment.
bool PayStubDocumentOf(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                       const EmployerDetails& employer, PrintableDocument* document);

// "XXX-XX-1234" for the last four digits, empty for none.
std::string MaskedSocialSecurityNumber(const std::string& lastFour);
