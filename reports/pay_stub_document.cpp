// The pay stub pages. Every amount is shown in dollars and cents with "$" and thousands
// separators; the texts the user typed go in as they are, the renderer escaping them.
#include "reports/pay_stub_document.h"

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/overtime.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_details_input.h"
#include "payroll/totals.h"
#include "payroll/withholding.h"

namespace {

// The same word stands as the first argument of every KESTOVA_TRANSLATE_NOOP in this file. The two
// must stay equal, or a text would be marked under one context and looked up under another.
constexpr const char* kContext = "PayStub"; // of the translations

// Translates the label itself, so callers pass the marked English literal and not a finished
// translation. Its three cells match the label, payment and year-to-date columns; AddHours widens
// the rows later.
std::vector<std::string> Row(const Wording& words, const char* label, Cents thisPayment, Cents yearToDate)
{
    return {words(kContext, label), FormatDollars(thisPayment), FormatDollars(yearToDate)};
}

// A text of the stub, with its arguments, in the stub's language.
std::string Text(const Wording& words, const char* pattern, std::initializer_list<std::string> arguments = {})
{
    // The pattern is looked up before its arguments go in, so the key keeps its %1 and a name or
    // number the user typed never takes part in the lookup.
    return WithArguments(words(kContext, pattern), arguments);
}

// The pay date as the stub says it: "March 15, 2025" in English; in another language the whole
// date with its weekday, "viernes, 23 de enero de 2026", where it is a date of the year.
std::string StubPayDate(const PayStubFigures& stub, const std::string& yearText, const Wording& words)
{
    const CalendarDate date{PayrollYearFromText(yearText), stub.month, stub.day};
    // An empty PayDateText means the month and day are no date of that year; such a stub falls
    // through to PayDateWords, which gets the year as text and not as the converted number.
    if (words.translate && !PayDateText(date.year, date.month, date.day).empty())
        return LongDateWords(date, words);
    return PayDateWords(yearText, stub.month, stub.day, words);
}

// The details at the stub's slot, or empty ones when there is no list or the slot lies outside it,
// so callers need no test of their own. The reference points into the caller's list, which must
// stay unchanged while it is in use.
const PaymentDetails& DetailsOf(const PayStubFigures& stub, const PayStubChoices& choices)
{
    // Static because a reference to it is returned and has to outlive the call.
    static const PaymentDetails kNone;
    const std::vector<PaymentDetails>* payments = choices.payments;
    return payments && stub.slot >= 0 && static_cast<size_t>(stub.slot) < payments->size() ? (*payments)[stub.slot]
                                                                                            : kNone;
}

// For the ends of a pay period, which go through PayDateWords in every language and so never take
// the long form that StubPayDate may choose for the pay date.
std::string DateWords(const CalendarDate& date, const Wording& words)
{
    return PayDateWords(std::to_string(date.year), date.month, date.day, words);
}

// Returns the untranslated literal; PaymentLines looks it up before placing it in its sentence.
const char* MethodWords(PaymentMethod method)
{
    // There is no default case, so a compiler that checks switches over enums can point out a
    // method added later. Until it has a case, such a method reads "other".
    switch (method) {
    case PaymentMethod::cash: return KESTOVA_TRANSLATE_NOOP("PayStub", "cash");
    case PaymentMethod::check: return KESTOVA_TRANSLATE_NOOP("PayStub", "check");
    case PaymentMethod::directDeposit: return KESTOVA_TRANSLATE_NOOP("PayStub", "direct deposit");
    case PaymentMethod::other: break;
    }
    return KESTOVA_TRANSLATE_NOOP("PayStub", "other");
}

// The pay period, and how the payment was made.
void PaymentLines(const PaymentDetails& details, const Wording& words, std::vector<std::string>& lines)
{
    if (details.period)
        lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay period: %1 to %2"),
                             {DateWords(details.period->first, words), DateWords(details.period->last, words)}));
    // Method and check number are independent, which gives four cases: a check numbered 1042 reads
    // "Paid by check, number 1042", a method alone or a number alone has its own sentence, and
    // with neither there is no line.
    if (details.method && !details.checkNumber.empty())
        lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Paid by %1, number %2"),
                             {words(kContext, MethodWords(*details.method)), details.checkNumber}));
    else if (details.method)
        lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Paid by %1"),
                             {words(kContext, MethodWords(*details.method))}));
    else if (!details.checkNumber.empty())
        lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Check number: %1"), {details.checkNumber}));
}

// Sets only the heading and the lines. Whether the section is compact, starts a page or follows a
// cut line is decided by PayStubDocument, which knows the neighbouring stubs.
DocumentSection PartiesSection(const PayStubFigures& stub, const std::string& yearText,
                               const std::string& employeeName, const EmployerDetails& employer,
                               const PayStubChoices& choices)
{
    const Wording& words = choices.words;
    DocumentSection s;
    s.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Payment %1 of the year %2"),
                     {std::to_string(stub.number), yearText});
    // A missing employer name is the one gap the stub speaks of, with the menu where it can be
    // filled in; a missing phone, number or withholding summary just leaves its line out.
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
    for (const std::string& line : AddressLines(choices.employeeAddress))
        s.lines.push_back(line);
    // The digits are kept with the employer's details, but the line is placed among the
    // employee's, after the home address.
    if (!employer.ssnLastFour.empty())
        s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Social security number: %1"),
                               {MaskedSocialSecurityNumber(employer.ssnLastFour)}));
    s.lines.push_back(Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay date: %1"), {StubPayDate(stub, yearText, words)}));
    PaymentLines(DetailsOf(stub, choices), words, s.lines);
    // Already a finished sentence in the stub's language when it comes from PayStubChoicesOf, so
    // it is not looked up again.
    if (!choices.withholdingSummary.empty())
        s.lines.push_back(choices.withholdingSummary);
    return s;
}

// Declared ahead because PaySection calls it from above its definition.
DocumentSection PayTableSection(const PayStubFigures& stub, const PayStubChoices& choices);

// The hours and rate beside the pay: a line for the regular hours and one for the overtime
// hours, above the gross pay they make.
void AddHours(DocumentSection& s, const PayStubFigures& stub, const PaymentDetails& details, const Wording& words)
{
    // Both figures are needed to explain the pay; with either one missing the table keeps its
    // three columns.
    if (!details.hoursWorked || !details.hourlyRate)
        return;
    const Cents rate = *details.hourlyRate;
    // The overtime hours are part of hoursWorked, not on top of it, hence the subtraction in the
    // regular line below.
    const HundredthHours overtime = details.overtimeHours.value_or(0);
    const Cents overtimePay = details.overtimePay.value_or(0);
    // Dereferenced directly, so the federal rule has to stay among those FindOvertimeRule knows.
    const OvertimeRule& rule = *FindOvertimeRule(kFederalOvertimeRule);
    // The rate times the premium, rounded half up to a whole cent in integers. With a premium of
    // 3/2, a rate of 1525 cents gives (1525 * 3 * 2 + 2) / 4 = 2288, so 22.875 dollars shows as
    // $22.88. This is for display only; the overtime pay itself comes from the details.
    const Cents overtimeRate = (rate * rule.premiumNumerator * 2 + rule.premiumDenominator) / (2 * rule.premiumDenominator);
    DocumentTable& t = s.table;
    t.columns.insert(t.columns.begin() + 1, {Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Hours")),
                                             Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Rate"))});
    // The rows already there get two empty cells in the same place as the new columns. This comes
    // before the hour lines go in, because those are built with all five cells.
    for (std::vector<std::string>& row : t.rows)
        row.insert(row.begin() + 1, 2, std::string());
    // Regular pay is the gross less the overtime pay, not hours times rate, so the lines always
    // add up to the gross row. For 45 hours with 5 overtime at $16.00, a gross of $760.00 and
    // overtime pay of $120.00 leave 40 hours and $640.00. The year-to-date cell stays empty.
    std::vector<std::vector<std::string>> lines = {
        {Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Regular pay")), HoursText(*details.hoursWorked - overtime),
         FormatDollars(rate), FormatDollars(stub.gross - overtimePay), ""}};
    if (overtime > 0)
        lines.push_back({Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Overtime pay")), HoursText(overtime),
                         FormatDollars(overtimeRate), FormatDollars(overtimePay), ""});
    t.rows.insert(t.rows.begin(), lines.begin(), lines.end());
    // The emphasis is a row index, so it moves down with the rows: net pay in row 5 becomes row 7
    // when both hour lines are added.
    t.emphasisedRow += static_cast<int>(lines.size());
}

// The reimbursement, paid with the net pay and in none of the figures above it, and what the
// employee is paid in all, which is then the line that stands out. Once the year has paid one,
// every later stub shows it beside the year to date, this payment's being none.
void AddReimbursement(DocumentSection& s, const PayStubFigures& stub, const Wording& words)
{
    DocumentTable& t = s.table;
    // Holds only while the net pay is the last row, so this must run on the table just as
    // PayTableSection built it. It is set before the early return, so a stub without reimbursement
    // has its emphasis too.
    t.emphasisedRow = static_cast<int>(t.rows.size()) - 1; // the net pay
    if (stub.reimbursement == 0 && stub.yearToDateReimbursement == 0)
        return;
    const PaymentTotals& ytd = stub.yearToDate;
    t.rows.push_back(Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Reimbursement, not taxed"), stub.reimbursement,
                         stub.yearToDateReimbursement));
    // The sum is made only here: net pay of $500.00 and a reimbursement of $40.00 show $540.00,
    // while the gross, the taxes and the net pay row stay as they were.
    t.rows.push_back(Row(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Paid to the employee"),
                         stub.netPay + stub.reimbursement, ytd.netPay + stub.yearToDateReimbursement));
    t.emphasisedRow = static_cast<int>(t.rows.size()) - 1;
}

// The order matters: AddReimbursement appends rows of three cells, and AddHours then widens every
// row to five. The other way round, the reimbursement rows would be two cells short.
DocumentSection PaySection(const PayStubFigures& stub, const PayStubChoices& choices)
{
    DocumentSection s = PayTableSection(stub, choices);
    const PaymentDetails& details = DetailsOf(stub, choices);
    AddReimbursement(s, stub, choices.words);
    AddHours(s, stub, details, choices.words);
    return s;
}

// One line in place of the employer's taxes section, where two stubs share a page.
std::string EmployerTaxesLine(const PayStubFigures& stub, const Wording& words)
{
    // The year's totals hold the two employer taxes separately, so their sum is made here, as in
    // EmployerTaxesSection; the two forms must show the same figures.
    const PaymentTotals& ytd = stub.yearToDate;
    return Text(words,
                KESTOVA_TRANSLATE_NOOP("PayStub", "Employer's taxes, not deducted from the pay: %1 (social security "
                                                  "%2, Medicare %3); year to date %4."),
                {FormatDollars(stub.employerTaxes), FormatDollars(stub.ssEmployer), FormatDollars(stub.medicareEmployer),
                 FormatDollars(ytd.ssEmployer + ytd.medicareEmployer)});
}

DocumentSection PayTableSection(const PayStubFigures& stub, const PayStubChoices& choices)
{
    const PaymentTotals& ytd = stub.yearToDate;
    const Wording& words = choices.words;
    DocumentSection s;
    s.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Pay"));
    s.table.columns = {"", Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "This payment")),
                       Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Year to date"))};
    // Only the federal income tax counts as withheld in this case, so the total repeats that row
    // and leaves out the two taxes shown above it.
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
    // medicareEmployee includes the Additional Medicare Tax, which is taken out of the Medicare
    // row to stand alone: $180.00 with $18.00 additional shows $162.00 and $18.00. The year's
    // total adds the full medicareEmployee and so counts it once. The extra row goes in at index
    // 4, right after Medicare; a change to the rows above it must change that index.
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

// Leaves payments and twoPerPage at their defaults for the caller to set. The payments are held by
// pointer, so that list must outlive the choices.
PayStubChoices PayStubChoicesOf(const EmployeeType& employee, const EmployeeDetails& details, const Wording& words)
{
    PayStubChoices choices;
    choices.words = words;
    choices.employeeAddress = details.address;
    if (details.withholding)
        choices.withholdingSummary = WithholdingSummary(*details.withholding, employee.fedRate, words);
    // A setup that never answered this counts as no: the employee's share is then shown as
    // withheld.
    choices.employerPaysEmployeeShare = details.employerPaysEmployeeShare.value_or(false);
    return choices;
}

std::string MaskedSocialSecurityNumber(const std::string& lastFour)
{
    // The digits are neither counted nor checked; whatever is given follows the mask.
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
    // Two stubs without a note share a page, the second below a cut line, each in the compact
    // form (the employer's taxes in one line); any other stub has a page of its own.
    const auto pairs = [&](size_t i) {
        // The size test comes before stubs[i + 1] is read, so the last stub never looks past the
        // end.
        return choices.twoPerPage && i + 1 < stubs.size() && stubs[i].note.empty() && stubs[i + 1].note.empty();
    };
    bool pairedWithNext = false; // the stub before is the first of a pair
    // Pairs are made from the front. Of three stubs without notes, the first two share a page and
    // the third has its own in the full form; a stub with a note stands alone, and pairing starts
    // afresh after it.
    for (size_t i = 0; i < stubs.size(); i++) {
        const PayStubFigures& stub = stubs[i];
        // Read before pairedWithNext is overwritten two lines below.
        const bool secondOfPair = pairedWithNext;
        // The second of a pair may not open another, or a run of stubs would chain together
        // instead of going two by two.
        const bool firstOfPair = !secondOfPair && pairs(i);
        pairedWithNext = firstOfPair;
        const bool compact = firstOfPair || secondOfPair;
        DocumentSection parties = PartiesSection(stub, yearText, employeeName, employer, choices);
        parties.compact = compact;
        // The second stub stays on the page of the first. Any other starts a new page, except the
        // very first section, which would otherwise leave a blank page ahead of it.
        if (secondOfPair)
            parties.cutLineBefore = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Cut here"));
        else
            parties.newPage = !d.sections.empty();
        d.sections.push_back(parties);
        DocumentSection pay = PaySection(stub, choices);
        pay.compact = compact;
        if (compact)
            pay.heading.clear(); // the table follows the lines above it, saving the room of a heading
        if (compact)
            pay.notes.push_back(EmployerTaxesLine(stub, words));
        d.sections.push_back(pay);
        // Never reached for a compact stub, since pairing requires both notes to be empty.
        if (!stub.note.empty()) {
            DocumentSection note;
            note.heading = Text(words, KESTOVA_TRANSLATE_NOOP("PayStub", "Note"));
            note.lines.push_back(stub.note);
            d.sections.push_back(note);
        }
        if (!compact)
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
        // The list used for the figures is the one DetailsOf later reads by slot, so both must
        // come from the same choices.
        stubs = PayStubsInDateOrder(employee, entries, choices.payments);
    } else {
        PayStubFigures stub;
        if (!PayStubByNumber(employee, entries, number, &stub, choices.payments))
            return false;
        stubs = {stub};
    }
    // A year without payments ends here. The document is assigned only after this point, which
    // keeps it untouched on every false return.
    if (stubs.empty())
        return false;
    *document = PayStubDocument(stubs, employee, employer, choices);
    return true;
}
