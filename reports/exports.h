// What the program writes for other programs and for people: the payment register as CSV, the
// year-end figures as a printable document and as label,value CSV. Bytes only; the caller
// writes them with the safe replace.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/employee_details.h"

#include "payroll/employer.h"
#include "payroll/payroll.h"
#include "payroll/printable_document.h"
#include "payroll/year_end.h"

// The live payments in date order (ties in the order entered) as CSV: RFC 4180, UTF-8, CRLF
// line ends, one header row, the register's CSV columns (reports/payment_register_table.h).
// Amounts with two decimals and "." whatever the locale.
// The header is in the language of `words`; English, as spreadsheets expect, unless asked.
// `details` are the payments' details by their place in the list (none: no pay periods).
std::string PaymentRegisterCsv(const EmployeeType& employee, const PayrollEntryType* entries,
                               const Wording& words = {}, const std::vector<PaymentDetails>* details = nullptr);

// The year-end summary as the window, its PDF and its print show it, headed by the employer
// and the employee, in the language of `words` (the forms' lines and boxes and the warnings
// stay English). `dateMade` is as the reader should see it ("2026-12-18").
// With `employee`, the employee's home address follows the name, and W-2 box 12 code TT (the
// qualified overtime compensation, from 2026) follows box 6 when the year's payments have any.
struct YearEndEmployee {
    HomeAddress address;
    std::span<const PaymentDetails> payments; // the live payments' details, by their place in the list
};
YearEndEmployee YearEndEmployeeOf(const PayrollDocument& document);
PrintableDocument YearEndDocument(const YearEndFigures& figures, const std::string& employeeName,
                                  const std::string& dateMade, const EmployerDetails& employer,
                                  const Wording& words = {}, const YearEndEmployee& employee = {});

// Any document as label,value CSV rows under a "Label,Value" header: each fact, each table
// cell labelled by its section, row and column, and each line labelled by its section.
std::string DocumentCsv(const PrintableDocument& document);

// One CSV field: quoted when it holds a comma, a quote or a line break, quotes doubled; bytes
// that are not UTF-8 become U+FFFD.
std::string CsvField(const std::string& text);

// Text bound for a spreadsheet cell: one that begins with = + - @ or any control character (a
// tab, a carriage return, ...) gets a leading single quote, so that the spreadsheet shows it
// instead of running it as a formula; control characters other than line breaks become spaces.
std::string DefusedCellText(const std::string& text);
