// The payment register and the year-end summary as CSV bytes, and the year-end summary as a
// document description. Nothing here reads the program-wide state or the locale.
#include "reports/exports.h"

#include <algorithm>
#include <string_view>

#include "payroll/overtime.h"
#include "payroll/payment_details_input.h"

#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/totals.h"
#include "reports/payment_register_table.h"

namespace {

// The length of the UTF-8 character at text[i], or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8CharacterLength(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; k++)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

// "$1,234.50" or "-$0.05", exactly as FormatDollars writes an amount.
bool IsShownAmount(const std::string& text)
{
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i >= text.size() || text[i] != '$')
        return false;
    // For a text shorter than three characters this wraps round to a huge index, which does no
    // harm because the size test on the next line runs first and stops the read. The shortest text
    // accepted is "$0.05": five characters, with the point at index 2.
    const size_t point = text.size() - 3;
    if (text.size() < i + 5 || text[point] != '.')
        return false;
    for (size_t k = i + 1; k < text.size(); k++)
        if (k != point && !((text[k] >= '0' && text[k] <= '9') || text[k] == ','))
            return false;
    return true;
}

// Appends `text` as one CSV field: made valid UTF-8 (a byte that is not becomes U+FFFD), and in
// quotes, its quotes doubled, when it holds a comma, a quote or a line break.
void AppendCsvField(std::string& csv, std::string_view text)
{
    bool quoted = false, ascii = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            ascii = false;
        else if (c == ',' || c == '"' || c == '\r' || c == '\n')
            quoted = true;
    }
    if (ascii && !quoted) {
        csv.append(text);
        return;
    }
    if (quoted)
        csv += '"';
    // Runs of bytes as they are, between a quote (doubled) and a byte that is not UTF-8.
    size_t run = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            csv.append(text.substr(run, i + 1 - run));
            csv += '"';
            run = ++i;
            continue;
        }
        const size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Utf8CharacterLength(text, i);
        if (length == 0) {
            csv.append(text.substr(run, i - run));
            csv += "\xEF\xBF\xBD";
            run = ++i;
            continue;
        }
        i += length;
    }
    csv.append(text.substr(run));
    if (quoted)
        csv += '"';
}

// The year-end document's own words are translated; the lines and boxes of the forms keep the
// forms' English wording, as they are copied onto the forms.
DocumentSection QuarterSection(const YearEndFigures& f, const Wording& words)
{
    DocumentSection s;
    s.heading = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Quarterly totals"));
    s.table.columns = {words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Quarter")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Gross pay")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Federal income tax")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Social security withheld")),
                       words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Medicare withheld")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Social security (employer)")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Medicare (employer)")),
                       words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Net pay")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Payments"))};
    const auto row = [](const std::string& label, const PaymentTotals& t) {
        return std::vector<std::string>{label,
                                        FormatDollars(t.gross),
                                        FormatDollars(t.federalTax),
                                        FormatDollars(t.ssEmployee),
                                        FormatDollars(t.medicareEmployee),
                                        FormatDollars(t.ssEmployer),
                                        FormatDollars(t.medicareEmployer),
                                        FormatDollars(t.netPay),
                                        std::to_string(t.count)};
    };
    for (int q = 0; q < 4; q++)
        s.table.rows.push_back(row(words("YearEnd", QuarterName(q).c_str()), f.quarters[q]));
    if (f.noValidMonth.count > 0)
        s.table.rows.push_back(row(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No valid month")), f.noValidMonth));
    s.table.rows.push_back(row(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Year")), f.year));
    return s;
}

DocumentSection FormW2Section(const YearEndFigures& f, const Wording& words)
{
    const std::string notKnown = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Not known"));
    const bool known = f.official.known;
    // Under the household threshold boxes 3 to 6 are blank, as the form is to be filled in.
    const auto box = [&](Cents amount, bool needsTheYear) {
        if (f.boxes3To6Blank)
            return std::string();
        return needsTheYear && !known ? notKnown : FormatDollars(amount);
    };
    DocumentSection s;
    s.heading = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Form W-2 (the employee's wage statement)"));
    s.table.columns = {words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Box")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Amount"))};
    s.table.rows = {
        {"1 Wages, tips, other compensation", FormatDollars(f.box1Wages)},
        {"2 Federal income tax withheld", FormatDollars(f.box2FederalWithheld)},
        {"3 Social security wages", box(f.box3SocialSecurityWages, true)},
        {"4 Social security tax withheld", box(f.box4SocialSecurityWithheld, false)},
        {"5 Medicare wages and tips", box(f.box5MedicareWages, true)},
        {"6 Medicare tax withheld", box(f.box6MedicareWithheld, false)},
    };
    return s;
}

std::string QuartersReached(const YearEndFigures& f, const Wording& words)
{
    if (!f.scheduleH.futaQuarterReached)
        return words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No"));
    static const char* const shortNames[4] = {
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q1"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q2"),
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q3"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q4"),
    };
    std::string reached;
    for (int q = 0; q < 4; q++)
        if (f.quarters[q].gross >= f.official.futaQuarterThreshold)
            reached += (reached.empty() ? "" : ", ") + words("YearEnd", shortNames[q]);
    return reached.empty() ? words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No")) : WithArguments(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Yes (%1)")), {reached});
}

DocumentSection ScheduleHSection(const YearEndFigures& f, const Wording& words)
{
    DocumentSection s;
    s.heading = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Schedule H (the household employer's taxes)"));
    const TaxYearFigures& o = f.official;
    if (!o.known) {
        s.lines.push_back(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Left out: the official figures of this "
                                                                             "payroll year are not known to this "
                                                                             "version of Kestova Payroll.")));
        return s;
    }
    const ScheduleHFigures& h = f.scheduleH;
    const std::string year = std::to_string(o.year);
    const std::string lastYear = std::to_string(o.year - 1);
    const std::string futaQuestion = " Did you pay total cash wages of " + FormatDollars(o.futaQuarterThreshold) +
                                     " or more in any calendar quarter of " + lastYear + " or " + year +
                                     " to all household employees?";
    // Not known whether last year had such a quarter: the amounts are what would be owed.
    const auto futa = [&](Cents amount) {
        return h.futaOnlyIf ? WithArguments(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Owed only if a quarter of %1 had %2: %3")),
                                            {lastYear, FormatDollars(o.futaQuarterThreshold), FormatDollars(amount)})
                            : FormatDollars(amount);
    };
    // This year's quarters from the payments, last year's from the employer details.
    const std::string futaAnswer =
        h.futaQuarterReached                  ? QuartersReached(f, words)
        : h.futaLastYear == FutaLastYear::yes ? WithArguments(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Yes (%1)")), {lastYear})
        : h.futaOnlyIf ? WithArguments(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Not known: no quarter of %1; %2 not known (File > Employer Details)")), {year, lastYear})
                       : words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No"));
    // Each line with its number and the form's own wording, so that it is copied onto the
    // line of that number. The quarters' question is line C before Part I, and line 9 once
    // line A is answered Yes.
    s.table.columns = {words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Line")), words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Amount"))};
    s.table.rows = {
        {"A Did you pay any one household employee cash wages of " + FormatDollars(o.householdThreshold) +
             " or more in " + year + "?",
         h.lineA ? words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Yes")) : words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No"))},
        {"B Did you withhold federal income tax during " + year + " for any household employee?",
         h.federalIncomeTaxWithheld > 0 ? words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Yes")) : words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "No"))},
        {"1 Total cash wages subject to social security tax", FormatDollars(h.socialSecurityWages)},
        {"2 Social security tax. Multiply line 1 by " + FormatPercent(2 * o.socialSecurityRate),
         FormatDollars(h.socialSecurityTax)},
        {"3 Total cash wages subject to Medicare tax", FormatDollars(h.medicareWages)},
        {"4 Medicare tax. Multiply line 3 by " + FormatPercent(2 * o.medicareRate), FormatDollars(h.medicareTax)},
        {"5 Total cash wages subject to Additional Medicare Tax withholding (above " +
             FormatDollars(o.additionalMedicareThreshold) + ")",
         FormatDollars(h.additionalMedicareWages)},
        {"6 Additional Medicare Tax withholding. Multiply line 5 by " + FormatPercent(o.additionalMedicareRate),
         FormatDollars(h.additionalMedicareTax)},
        {"7 Federal income tax withheld, if any", FormatDollars(h.federalIncomeTaxWithheld)},
        {"8 Total social security, Medicare, and federal income taxes. Add lines 2, 4, 6, and 7",
         FormatDollars(h.total)},
        {(h.lineA ? "9" : "C") + futaQuestion, futaAnswer},
        {"15 Total cash wages subject to FUTA tax (up to " + FormatDollars(o.futaWageBase) + ")",
         futa(h.futaWages)},
        {"16 FUTA tax. Multiply line 15 by " + FormatPercent(o.futaNetRate), futa(h.futaTax)},
    };
    s.notes = f.notes;
    return s;
}

} // namespace

std::string CsvField(const std::string& text)
{
    std::string field;
    AppendCsvField(field, text);
    return field;
}

static bool IsControlCharacter(char c)
{
    // Where char is signed, the bytes of a UTF-8 character from 0x80 up are negative and would
    // pass the test for below 0x20. Without the cast DefusedCellText would turn accented letters
    // into spaces.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// A spreadsheet may run a cell that begins with any of these (a tab or a carriage return
// before a formula among them), so it begins with a quote instead.
static bool IsRunnable(const std::string& text)
{
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                             IsControlCharacter(text[0]));
}

// A control character other than a line break, which a cell shows as a space.
static bool IsBlankedInCell(char c)
{
    return IsControlCharacter(c) && c != '\n' && c != '\r';
}

// Appends DefusedCellText(text) as one CSV field, in one look at the text where it needs no
// change, as nearly every cell does.
static void AppendDefusedCsvField(std::string& csv, const std::string& text)
{
    if (!IsRunnable(text) && std::none_of(text.begin(), text.end(), IsBlankedInCell))
        AppendCsvField(csv, text);
    else
        AppendCsvField(csv, DefusedCellText(text));
}

std::string DefusedCellText(const std::string& text)
{
    std::string cell = text;
    for (char& c : cell)
        if (IsBlankedInCell(c))
            c = ' ';
    return IsRunnable(text) ? "'" + cell : cell;
}

std::string PaymentRegisterCsv(const EmployeeType& employee, const PayrollEntryType* entries, const Wording& words,
                               const std::vector<PaymentDetails>* details)
{
    static const PaymentDetails kNone;
    const auto DetailsOfSlot = [&](int slot) -> const PaymentDetails& {
        return details && static_cast<size_t>(slot) < details->size() ? (*details)[static_cast<size_t>(slot)] : kNone;
    };
    const std::vector<RegisterColumn> columns = CsvRegisterColumns();
    std::string csv;
    for (size_t i = 0; i < columns.size(); i++) {
        if (i > 0)
            csv += ',';
        AppendCsvField(csv, words("PaymentRegister", columns[i].name));
    }
    csv += "\r\n";
    const int year = PayrollYearOf(employee);
    Cents wagesBefore = 0;
    const std::vector<int> order = SlotsInDateOrder(employee, entries);
    // About a hundred bytes a payment: one allocation for the rows.
    csv.reserve(csv.size() + order.size() * 128);
    for (int slot : order) {
        const PayrollEntryType& e = entries[slot];
        const MedicareSplit medicare = SplitMedicare(e, wagesBefore, employee);
        wagesBefore += CentsFromAmount(e.grossPay);
        bool first = true;
        for (const RegisterColumn& column : columns) {
            if (!first)
                csv += ',';
            first = false;
            switch (column.cell) {
            case RegisterCell::payDate: AppendCsvField(csv, PayDateText(year, e.month, e.day)); break;
            case RegisterCell::month: AppendCsvField(csv, std::to_string(e.month)); break;
            case RegisterCell::day: AppendCsvField(csv, std::to_string(e.day)); break;
            case RegisterCell::amount: AppendCentsPlain(csv, RegisterCellCents(column, e, medicare)); break;
            case RegisterCell::note: AppendDefusedCsvField(csv, NoteText(e.note)); break;
            case RegisterCell::period: AppendCsvField(csv, RegisterPeriodText(DetailsOfSlot(slot), words)); break;
            case RegisterCell::periodFirst:
            case RegisterCell::periodLast: {
                const std::optional<PayPeriod>& period = DetailsOfSlot(slot).period;
                if (period)
                    AppendCsvField(csv, CalendarDateText(column.cell == RegisterCell::periodFirst ? period->first
                                                                                                : period->last));
                break;
            }
            }
        }
        csv += "\r\n";
    }
    return csv;
}

YearEndEmployee YearEndEmployeeOf(const PayrollDocument& document)
{
    return {document.extension.employee.address, LivePaymentDetails(document)};
}

PrintableDocument YearEndDocument(const YearEndFigures& figures, const std::string& employeeName,
                                  const std::string& dateMade, const EmployerDetails& employer, const Wording& words,
                                  const YearEndEmployee& employee)
{
    PrintableDocument d;
    d.language = words.language;
    d.title = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Year-End Summary"));
    // The employer whose forms these are, as Employer Details has them.
    std::string address;
    for (const std::string& line : employer.addressLines)
        if (!line.empty())
            address += (address.empty() ? "" : ", ") + line;
    d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Employer")),
                       employer.name.empty() ? words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "not given (File \u203A Employer Details)")) : employer.name});
    if (!address.empty())
        d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Employer's address")), address});
    d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Employee")), employeeName});
    std::string home;
    for (const std::string& line : AddressLines(employee.address))
        home += (home.empty() ? "" : ", ") + line;
    if (!home.empty())
        d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Employee's address")), home});
    d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Payroll year")), figures.yearText});
    d.facts.push_back({words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Made on")), dateMade});
    // The warnings come first: they are what the user has to act on before filing.
    DocumentSection warnings;
    warnings.heading = words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "Warnings"));
    warnings.lines = figures.warnings;
    if (warnings.lines.empty())
        warnings.lines.push_back(words("YearEnd", KESTOVA_TRANSLATE_NOOP("YearEnd", "None: the year's payments and the forms agree.")));
    d.sections.push_back(warnings);
    d.sections.push_back(QuarterSection(figures, words));
    d.sections.push_back(FormW2Section(figures, words));
    // The premium half of the overtime the federal rule requires, from 2026.
    const std::optional<Cents> tt = QualifiedOvertimeCompensation(PayrollYearFromText(figures.yearText), employee.payments);
    if (tt && *tt > 0)
        d.sections.back().table.rows.push_back({"12 Code TT, qualified overtime compensation", FormatDollars(*tt)});
    d.sections.push_back(ScheduleHSection(figures, words));
    return d;
}

std::string DocumentCsv(const PrintableDocument& document)
{
    // Figures are the program's own; everything else may hold what the user typed.
    // An amount goes out as a plain number (7200.00, as the payments CSV has it), which a
    // spreadsheet adds; the window and the PDF keep the dollar form.
    std::string plain;
    const auto cell = [&](std::string& csv, const std::string& text) {
        if (!IsShownAmount(text)) {
            AppendDefusedCsvField(csv, text);
            return;
        }
        plain.clear();
        for (char c : text)
            if (c != '$' && c != ',')
                plain += c;
        csv += plain;
    };
    const auto row = [&](std::string& csv, const std::string& label, const std::string& value) {
        cell(csv, label);
        csv += ',';
        cell(csv, value);
        csv += "\r\n";
    };
    std::string csv = "Label,Value\r\n";
    std::string label;
    for (const auto& [name, value] : document.facts)
        row(csv, name, value);
    for (const DocumentSection& s : document.sections) {
        for (const std::string& line : s.lines)
            row(csv, s.heading, line);
        const DocumentTable& t = s.table;
        for (const std::vector<std::string>& cells : t.rows) {
            for (size_t c = 1; c < cells.size() && c < t.columns.size(); c++) {
                label = s.heading;
                label += ": ";
                label += cells[0];
                if (t.columns.size() > 2) {
                    label += ", ";
                    label += t.columns[c];
                }
                row(csv, label, cells[c]);
            }
        }
        for (const std::string& note : s.notes)
            row(csv, s.heading, note);
    }
    return csv;
}
