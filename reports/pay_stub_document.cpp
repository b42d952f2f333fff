// The pay stub pages. Every amount is shown in dollars and cents with "$" and thousands
// separators; the texts the user typed go in as they are, the renderer escaping them.
#include "reports/pay_stub_document.h"

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "payroll/withholding.h"

namespace {

constexpr const char* kContext = "PayStub"; // of the translations

std::vector<std::string> Row(const Wording& words, const char* label, Cents thisPayment, Cents yearToDate)
{
    return {words(kContext, label), FormatDollars(thisPayment), FormatDollars(yearToDate)};
}

// A text of the stub, with its arguments, in the stub's language.
std::string Text(const Wording& words, const char* pattern, std::initializer_list<std::string> arguments = {})
{
    return WithArguments(words(kContext, pattern), arguments);
}

// The pay date as the stub says it: "March 15, 2025" in English; in another language the whole
// date with its weekday, "viernes, 23 de enero de 2026", where it is a date of the year.
std::string StubPayDate(const PayStubFigures& stub, const std::string& yearText, const Wording& words)
{
    const CalendarDate date{PayrollYearFromText(yearText), stub.month, stub.day};
    if (words.translate && !PayDateText(date.year, date.month, date.day).empty())
        return LongDateWords(date, words);
    return PayDateWords(yearText, stub.month, stub.day, words);
}

DocumentSection PartiesSection(const PayStubFigures& stub, const std::string& yearText,
                               const std::string& employeeName, const EmployerDetails& employer,
                               const PayStubChoices& choices)
{
    const Wording& words = choices.words;
    DocumentSection s;
    s.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Payment %1 of the year %2"),
                     {std::to_string(stub.number), yearText});
    if (employer.name.empty())
        s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Employer: not given (File \u203A Employer Details)")));
    else
        s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Employer: %1"), {employer.name}));
    for (const std::string& line : employer.addressLines)
        if (!line.empty())
            s.lines.push_back(line);
    if (!employer.phone.empty())
        s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Phone: %1"), {employer.phone}));
    s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Employee: %1"), {employeeName}));
    if (!employer.ssnLastFour.empty())
        s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Social security number: %1"),
                               {MaskedSocialSecurityNumber(employer.ssnLastFour)}));
    s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay date: %1"), {StubPayDate(stub, yearText, words)}));
    if (!choices.withholdingSummary.empty())
        s.lines.push_back(choices.withholdingSummary);
    return s;
}

DocumentSection PaySection(const PayStubFigures& stub, const PayStubChoices& choices)
{
    const PaymentTotals& ytd = stub.yearToDate;
    const Wording& words = choices.words;
    DocumentSection s;
    s.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay"));
    s.table.columns = {"", Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "This payment")),
                       Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Year to date"))};
    if (choices.employerPaysEmployeeShare) {
        // Owed on the employee's side and paid by the employer: shown, but not taken from the pay.
        s.table.rows = {
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Gross pay"), stub.gross, ytd.gross),
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Federal income tax withheld"), stub.federalTax, ytd.federalTax),
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Social security, paid by the employer"), stub.ssEmployee, ytd.ssEmployee),
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Medicare, paid by the employer"), stub.medicareEmployee, ytd.medicareEmployee),
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Total withheld"), stub.federalTax, ytd.federalTax),
            Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Net pay"), stub.netPay, ytd.netPay),
        };
        return s;
    }
    s.table.rows = {
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Gross pay"), stub.gross, ytd.gross),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Federal income tax withheld"), stub.federalTax, ytd.federalTax),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Social security withheld"), stub.ssEmployee, ytd.ssEmployee),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Medicare withheld"), stub.medicareEmployee - stub.additionalMedicare,
            ytd.medicareEmployee - stub.yearToDateAdditionalMedicare),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Total withheld"), stub.withheld, ytd.federalTax + ytd.ssEmployee + ytd.medicareEmployee),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Net pay"), stub.netPay, ytd.netPay),
    };
    // Its own line once the year's wages have passed the threshold; no line of zeros before.
    if (stub.yearToDateAdditionalMedicare != 0)
        s.table.rows.insert(s.table.rows.begin() + 4, Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Additional Medicare Tax withheld"), stub.additionalMedicare,
                                                          stub.yearToDateAdditionalMedicare));
    return s;
}

DocumentSection EmployerTaxesSection(const PayStubFigures& stub, const Wording& words)
{
    const PaymentTotals& ytd = stub.yearToDate;
    DocumentSection s;
    s.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Employer's taxes, not deducted from the pay"));
    s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "The employer pays these on top of the gross pay; "
                                                                    "they were not taken from it.")));
    s.table.columns = {"", Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "This payment")),
                       Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Year to date"))};
    s.table.rows = {
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Social security, employer's share"), stub.ssEmployer, ytd.ssEmployer),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Medicare, employer's share"), stub.medicareEmployer, ytd.medicareEmployer),
        Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Employer's taxes"), stub.employerTaxes, ytd.ssEmployer + ytd.medicareEmployer),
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
    const Wording& words = choices.words;
    PrintableDocument d;
    d.language = words.language;
    d.title = stubs.size() == 1 ? Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay Stub"))
                                : Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay Stubs"));
    for (const PayStubFigures& stub : stubs) {
        DocumentSection parties = PartiesSection(stub, yearText, employeeName, employer, choices);
        parties.newPage = !d.sections.empty();
        d.sections.push_back(parties);
        d.sections.push_back(PaySection(stub, choices));
        if (!stub.note.empty()) {
            DocumentSection note;
            note.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Note"));
            note.lines.push_back(stub.note);
            d.sections.push_back(note);
        }
        d.sections.push_back(EmployerTaxesSection(stub, words));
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
