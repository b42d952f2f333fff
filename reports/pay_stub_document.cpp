// The pay stub pages. Every amount is shown in dollars and cents with "$" and thousands
// separators; the texts the user typed go in as they are, the renderer escaping them.
#include "reports/pay_stub_document.h"

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "payroll/withholding.h"

namespace {

std::vector<std::string> Row(const char* label, Cents thisPayment, Cents yearToDate)
{
    return {label, FormatDollars(thisPayment), FormatDollars(yearToDate)};
}

DocumentSection PartiesSection(const PayStubFigures& stub, const std::string& yearText,
                               const std::string& employeeName, const EmployerDetails& employer,
                               const PayStubChoices& choices)
{
    DocumentSection s;
    s.heading = "Payment " + std::to_string(stub.number) + " of the year " + yearText;
    if (employer.name.empty())
        s.lines.push_back("Employer: not given (File \u203A Employer Details)");
    else
        s.lines.push_back("Employer: " + employer.name);
    for (const std::string& line : employer.addressLines)
        if (!line.empty())
            s.lines.push_back(line);
    if (!employer.phone.empty())
        s.lines.push_back("Phone: " + employer.phone);
    s.lines.push_back("Employee: " + employeeName);
    if (!employer.ssnLastFour.empty())
        s.lines.push_back("Social security number: " + MaskedSocialSecurityNumber(employer.ssnLastFour));
    s.lines.push_back("Pay date: " + PayDateWords(yearText, stub.month, stub.day));
    if (!choices.withholdingSummary.empty())
        s.lines.push_back(choices.withholdingSummary);
    return s;
}

DocumentSection PaySection(const PayStubFigures& stub, const PayStubChoices& choices)
{
    const PaymentTotals& ytd = stub.yearToDate;
    DocumentSection s;
    s.heading = "Pay";
    s.table.columns = {"", "This payment", "Year to date"};
    if (choices.employerPaysEmployeeShare) {
        // Owed on the employee's side and paid by the employer: shown, but not taken from the pay.
        s.table.rows = {
            Row("Gross pay", stub.gross, ytd.gross),
            Row("Federal income tax withheld", stub.federalTax, ytd.federalTax),
            Row("Social security, paid by the employer", stub.ssEmployee, ytd.ssEmployee),
            Row("Medicare, paid by the employer", stub.medicareEmployee, ytd.medicareEmployee),
            Row("Total withheld", stub.federalTax, ytd.federalTax),
            Row("Net pay", stub.netPay, ytd.netPay),
        };
        return s;
    }
    s.table.rows = {
        Row("Gross pay", stub.gross, ytd.gross),
        Row("Federal income tax withheld", stub.federalTax, ytd.federalTax),
        Row("Social security withheld", stub.ssEmployee, ytd.ssEmployee),
        Row("Medicare withheld", stub.medicareEmployee - stub.additionalMedicare,
            ytd.medicareEmployee - stub.yearToDateAdditionalMedicare),
        Row("Total withheld", stub.withheld, ytd.federalTax + ytd.ssEmployee + ytd.medicareEmployee),
        Row("Net pay", stub.netPay, ytd.netPay),
    };
    // Its own line once the year's wages have passed the threshold; no line of zeros before.
    if (stub.yearToDateAdditionalMedicare != 0)
        s.table.rows.insert(s.table.rows.begin() + 4, Row("Additional Medicare Tax withheld", stub.additionalMedicare,
                                                          stub.yearToDateAdditionalMedicare));
    return s;
}

DocumentSection EmployerTaxesSection(const PayStubFigures& stub)
{
    const PaymentTotals& ytd = stub.yearToDate;
    DocumentSection s;
    s.heading = "Employer's taxes, not deducted from the pay";
    s.lines.push_back("The employer pays these on top of the gross pay; they were not taken from it.");
    s.table.columns = {"", "This payment", "Year to date"};
    s.table.rows = {
        Row("Social security, employer's share", stub.ssEmployer, ytd.ssEmployer),
        Row("Medicare, employer's share", stub.medicareEmployer, ytd.medicareEmployer),
        Row("Employer's taxes", stub.employerTaxes, ytd.ssEmployer + ytd.medicareEmployer),
    };
    return s;
}

} // namespace

PayStubChoices PayStubChoicesOf(const EmployeeType& employee, const EmployeeDetails& details)
{
    PayStubChoices choices;
    if (details.withholding)
        choices.withholdingSummary = WithholdingSummary(*details.withholding, employee.fedRate);
    choices.employerPaysEmployeeShare = details.employerPaysEmployeeShare.value_or(false);
    return choices;
}

std::string MaskedSocialSecurityNumber(const std::string& lastFour)
{
    return lastFour.empty() ? std::string() : "XXX-XX-" + lastFour;
}

PrintableDocument PayStubDocument(const std::vector<PayStubFigures>& stubs, const EmployeeType& employee,
                                  const EmployerDetails& employer, const PayStubChoices& choices)
{
    const std::string yearText = PascalStringText(employee.year);
    const std::string employeeName = PascalStringText(employee.name);
    PrintableDocument d;
    d.title = stubs.size() == 1 ? "Pay Stub" : "Pay Stubs";
    for (const PayStubFigures& stub : stubs) {
        DocumentSection parties = PartiesSection(stub, yearText, employeeName, employer, choices);
        parties.newPage = !d.sections.empty();
        d.sections.push_back(parties);
        d.sections.push_back(PaySection(stub, choices));
        if (!stub.note.empty()) {
            DocumentSection note;
            note.heading = "Note";
            note.lines.push_back(stub.note);
            d.sections.push_back(note);
        }
        d.sections.push_back(EmployerTaxesSection(stub));
    }
    return d;
}

bool PayStubDocumentOf(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                       const EmployerDetails& employer, PrintableDocument* document,
                       const PayStubChoices& choices)
{
    std::vector<PayStubFigures> stubs;
    if (number == 0) {
        stubs = PayStubsInDateOrder(employee, entries);
    } else {
        PayStubFigures stub;
        if (!PayStubByNumber(employee, entries, number, &stub))
            return false;
        stubs = {stub};
    }
    if (stubs.empty())
        return false;
    *document = PayStubDocument(stubs, employee, employer, choices);
    return true;
}
