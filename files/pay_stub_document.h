// Pay stubs as a printable document: for each payment its employer and employee, pay date and
// number in the year, the pay and what was withheld beside the year to date, the note, and the
// employer's own taxes apart. The PDF, the print and the tests all read this one description.
#pragma once

#include <string>
#include <vector>

#include "payroll/pay_stub.h"
#include "payroll/printable_document.h"
#include "platform/files.h"
#include "platform/settings.h"

// The stubs given, in the order given, each starting on a page of its own.
PrintableDocument PayStubDocument(const std::vector<PayStubFigures>& stubs, const EmployeeType& employee,
                                  const EmployerDetails& employer);

// "March 15, 2025": the payment's month and day in the payroll year as a reader says it; a
// month and day that are no date of that year (old files) are said as they are stored.
std::string PayDateWords(const std::string& yearText, int month, int day);

// "XXX-XX-1234" for the last four digits, empty for none.
std::string MaskedSocialSecurityNumber(const std::string& lastFour);

// The stubs of `number` (from 1, in date order), or of every payment when `number` is 0, as
// the document for the current user's employer details. False when there is no such payment.
bool BuildPayStubDocument(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                          PrintableDocument* document);

// How writing a stub PDF ended: made and put in place, not made at all, or made but not
// written, with the step of the safe replace that failed.
struct PdfWriteResult {
    bool rendered = false;
    ReplaceStep step = ReplaceStep::none;
    OSErr error = noErr;
    bool Written() const { return rendered && step == ReplaceStep::none; }
};

// Lays the document out as a PDF and puts it at `location` through the safe replace, so that
// a failure leaves any file there as it was. Needs a QGuiApplication.
PdfWriteResult WritePayStubsPdf(const FSSpec& location, const PrintableDocument& document);

// Why the write failed, as a sentence naming the file: for the alert and for the command line.
std::string PdfWriteFailure(const PdfWriteResult& result, const std::string& fileName);
