// The household's documents. Schedule H's wording is the form's, with the year's figures (the
// 2024 line list, the 2025 form's figures and the 2026 draft's as the references give them);
// the W-2's box titles are the form's.
#include "reports/household_documents.h"

#include "payroll/dates.h"
#include "payroll/year_end.h"

namespace {

// The document's own words in the reader's language; the forms' lines and boxes keep the
// forms' English wording.
std::string Say(const Wording& words, const char* text)
{
    // The context given here has to match the one in the KESTOVA_TRANSLATE_NOOP mark around each
    // literal, because a wording is looked up by context and text together. A text marked under
    // another context has to be looked up directly, as the quarter names are.
    return words("HouseholdYearEnd", text);
}

std::string YesNo(bool yes, const Wording& words = {})
{
    return yes ? Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Yes"))
               : Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "No"));
}

// Each separator is added only when something already stands before it, so missing parts leave no
// stray comma or space. "1 Elm St" with no second line, "Troy", "NY" and "12180" gives "1 Elm St,
// Troy, NY 12180". An address with no parts gives an empty string, which EmployerFacts tests for.
// W2Copy passes an empty street to get the city line alone.
std::string AddressLine(const HomeAddress& a)
{
    std::string line = a.street;
    if (!a.secondLine.empty())
        line += (line.empty() ? "" : ", ") + a.secondLine;
    // The city part is built on its own so that its separators depend only on its own pieces: with
    // no city, the state and ZIP still read "NY 12180". The result is then joined to the street as
    // one piece.
    std::string city = a.city;
    if (!a.state.empty())
        city += (city.empty() ? "" : ", ") + a.state;
    if (!a.zip.empty())
        city += (city.empty() ? "" : " ") + a.zip;
    if (!city.empty())
        line += (line.empty() ? "" : ", ") + city;
    return line;
}

// The warnings first on every form: what the user has to act on before filing.
DocumentSection WarningsSection(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Warnings"));
    s.lines = h.warnings;
    // The reassuring sentence is chosen by the empty warning list alone; h.missing is not looked
    // at here. It stays true only as long as whatever fills h.missing also adds a warning.
    if (s.lines.empty())
        s.lines.push_back(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                            "None: every employee file of the year was read and the "
                                                            "forms agree with the payments.")));
    return s;
}

// Shared by the year-end summary, the W-2 copies and the state quarter document. Each calls it
// before adding facts of its own, so the employer leads the list. A missing name or EIN is shown
// as "not given", while a missing address drops its row altogether.
void EmployerFacts(PrintableDocument& d, const HouseholdFigures& h, const HouseholdEmployer& employer,
                   const Wording& words)
{
    const std::string notGiven = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "not given"));
    d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employer")),
                       employer.name.empty() ? notGiven : employer.name});
    const std::string address = AddressLine(employer.address);
    if (!address.empty())
        d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employer's address")), address});
    d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employer identification number")),
                       employer.ein.empty() ? notGiven : employer.ein});
    d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Payroll year")),
                       std::to_string(h.setup.year)});
}

// Employees whose figures were computed come first, then the files that could not be counted.
// Every row has five cells to match the five columns, so a new column needs a cell in both loops.
DocumentSection EmployeesSection(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employees"));
    s.table.columns = {Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employee")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "File")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Cash wages")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Federal income tax withheld")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Status"))};
    for (const HouseholdEmployeeFigures& e : h.employees) {
        s.table.rows.push_back({e.name, e.file, FormatDollars(e.year.year.gross),
                                FormatDollars(e.year.box2FederalWithheld), HouseholdEmployeeStatus(h, e, words)});
    }
    // The amounts are left empty rather than written as zero: nothing is known of these wages, and
    // a zero would read as a person who was paid nothing.
    for (const HouseholdMember& m : h.missing)
        s.table.rows.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Missing")), m.file, "", "",
                                Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Left out of every figure"))});
    return s;
}

// Quarters are counted from 0 here, both for QuarterName and for the index into quarterCashWages.
// StateQuarterDocument takes its quarter counted from 1 and subtracts one to reach the same names.
DocumentSection QuarterCashWagesSection(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                  "Cash wages to all household employees by calendar quarter (line C)"));
    s.table.columns = {Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Quarter")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Cash wages"))};
    // The quarters as the employee's year-end names them, in the same words.
    for (int q = 0; q < 4; q++)
        s.table.rows.push_back({words("YearEnd", QuarterName(q).c_str()), FormatDollars(h.quarterCashWages[q])});
    return s;
}

// The form's own lines in its English wording; the answers and the column heads in the
// reader's language.
DocumentSection ScheduleHSection(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Schedule H (Form 1040), Household Employment Taxes"));
    const TaxYearFigures& o = h.official;
    const std::string year = std::to_string(o.year);
    const std::string lastYear = std::to_string(o.year - 1);
    const std::string futaQuestion = "Did you pay total cash wages of " + FormatDollars(o.futaQuarterThreshold) +
                                     " or more in any calendar quarter of " + lastYear + " or " + year +
                                     " to all household employees?";
    const std::string yesIn = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Yes (%1)"));
    // This year's wages are tried first, so when both years qualify the answer names the current
    // one. For 2026 the result is "Yes (2026)", else "Yes (2025)" when the setup says last year
    // qualified. Any other setting for last year counts as No.
    const std::string futaAnswer = h.futaQuarterReached                         ? WithArguments(yesIn, {year})
                                   : h.setup.futaLastYear == FutaLastYear::yes ? WithArguments(yesIn, {lastYear})
                                                                                : YesNo(false, words);
    const std::string assumed = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Yes (assumed)"));
    // A reference into the section being built, so each push_back below fills s directly. The
    // order of the calls is the order of the printed lines.
    std::vector<std::vector<std::string>>& rows = s.table.rows;
    s.table.columns = {Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Line")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Amount"))};
    rows.push_back({"A Did you pay any one household employee cash wages of " + FormatDollars(o.householdThreshold) +
                        " or more in " + year + "?",
                    YesNo(h.lineA, words)});
    if (!h.lineA)
        rows.push_back({"B Did you withhold federal income tax during " + year + " for any household employee?",
                        YesNo(h.lineB, words)});
    if (!h.lineA && !h.lineB)
        rows.push_back({"C " + futaQuestion, futaAnswer});
    if (!h.fileScheduleH) {
        s.lines.push_back(WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                                          "Lines A, B and C are all No: you don't "
                                                                          "have to file Schedule H for %1.")),
                                        {year}));
        return s;
    }
    if (h.lineA || h.lineB) {
        rows.push_back({"1 Total cash wages subject to social security tax", FormatDollars(h.line1)});
        rows.push_back({"2 Social security tax. Multiply line 1 by " + FormatPercent(2 * o.socialSecurityRate),
                        FormatDollars(h.line2)});
        rows.push_back({"3 Total cash wages subject to Medicare tax", FormatDollars(h.line3)});
        rows.push_back({"4 Medicare tax. Multiply line 3 by " + FormatPercent(2 * o.medicareRate),
                        FormatDollars(h.line4)});
        rows.push_back({"5 Total cash wages subject to Additional Medicare Tax withholding", FormatDollars(h.line5)});
        rows.push_back({"6 Additional Medicare Tax withholding. Multiply line 5 by " +
                            FormatPercent(o.additionalMedicareRate),
                        FormatDollars(h.line6)});
        rows.push_back({"7 Federal income tax withheld, if any", FormatDollars(h.line7)});
        rows.push_back({"8 Total social security, Medicare, and federal income taxes. Add lines 2, 4, 6, and 7",
                        FormatDollars(h.line8)});
        rows.push_back({"9 " + futaQuestion, futaAnswer});
    }
    if (h.line9) {
        rows.push_back({"10 Did you pay unemployment contributions to only one state? (If you paid contributions "
                        "to a credit reduction state, check \"No.\")",
                        YesNo(h.line10, words)});
        rows.push_back({"11 Did you pay all state unemployment contributions for " + year + " by April 15, " +
                            std::to_string(o.year + 1) + "?",
                        assumed});
        rows.push_back({"12 Were all wages that are taxable for FUTA tax also taxable for your state's "
                        "unemployment tax?",
                        assumed});
        if (!h.sectionB.used) {
            rows.push_back({"13 Name of the state where you paid unemployment contributions",
                            h.setup.state.empty() ? Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "not given"))
                                                  : h.setup.state});
            rows.push_back({"14 Contributions paid to your state unemployment fund", FormatDollars(h.line14)});
            rows.push_back({"15 Total cash wages subject to FUTA tax", FormatDollars(h.line15)});
            rows.push_back({"16 FUTA tax. Multiply line 15 by " + FormatPercent(o.futaNetRate), FormatDollars(h.line16)});
        } else {
            const ScheduleHSectionB& b = h.sectionB;
            rows.push_back({"17(a) Name of state", h.setup.state});
            rows.push_back({"17(b) Taxable wages (as defined in state act)", FormatDollars(b.line17b)});
            rows.push_back({"17(c) State experience rate period",
                            WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                                            "January 1 to December 31, %1")),
                                          {year})});
            rows.push_back({"17(d) State experience rate", FormatRateMillionths(b.line17d)});
            rows.push_back({"17(e) Multiply col. (b) by 0.054", FormatDollars(b.line17e)});
            rows.push_back({"17(f) Multiply col. (b) by col. (d)", FormatDollars(b.line17f)});
            rows.push_back({"17(g) Subtract col. (f) from col. (e). If zero or less, enter -0-", FormatDollars(b.line17g)});
            rows.push_back({"17(h) Contributions paid to state unemployment fund", FormatDollars(b.line17h)});
            // The section has a single state row, so the totals of columns (g) and (h) are that
            // row's own amounts and nothing is summed.
            rows.push_back({"18 Totals (columns g and h)",
                            WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "%1 and %2")),
                                          {FormatDollars(b.line17g), FormatDollars(b.line17h)})});
            rows.push_back({"19 Add columns (g) and (h) of line 18", FormatDollars(b.line19)});
            rows.push_back({"20 Total cash wages subject to FUTA tax", FormatDollars(b.line20)});
            rows.push_back({"21 Multiply line 20 by 6.0% (0.060)", FormatDollars(b.line21)});
            rows.push_back({"22 Multiply line 20 by 5.4% (0.054)", FormatDollars(b.line22)});
            rows.push_back({"Credit reduction: line 20 by " + FormatRateMillionths(b.creditReductionMillionths) +
                                " (" + h.setup.state + ", " + year + ")",
                            FormatDollars(b.creditReduction)});
            rows.push_back({"23 Enter the smaller of line 19 or line 22, less the credit reduction (employers in a "
                            "credit reduction state use the worksheet in the instructions and check here)",
                            FormatDollars(b.line23)});
            rows.push_back({"24 FUTA tax. Subtract line 23 from line 21", FormatDollars(b.line24)});
        }
    }
    rows.push_back({"25 Enter the amount from line 8. If you checked the \"Yes\" box on line C of page 1, enter -0-",
                    FormatDollars(h.line25)});
    rows.push_back({"26 Add line 16 (or line 24) and line 25", FormatDollars(h.line26)});
    return s;
}

DocumentSection W3Section(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Form W-3 totals"));
    const W3Totals& w = h.w3;
    s.table.columns = {Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Box")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Amount"))};
    // Box titles stay in English and so bypass Say; only the heading and the column heads are
    // translated. The control number is left empty for the filer.
    s.table.rows = {
        {"a Control number", ""},
        {"b Kind of Payer", w.kindOfPayer},
        {"b Kind of Employer", w.kindOfEmployer},
        {"c Total number of Forms W-2", std::to_string(w.formsW2)},
        {"1 Wages, tips, other compensation", FormatDollars(w.box1)},
        {"2 Federal income tax withheld", FormatDollars(w.box2)},
        {"3 Social security wages", FormatDollars(w.box3)},
        {"4 Social security tax withheld", FormatDollars(w.box4)},
        {"5 Medicare wages and tips", FormatDollars(w.box5)},
        {"6 Medicare tax withheld", FormatDollars(w.box6)},
    };
    return s;
}

// The amounts, including each period's total, come ready from the figures and are only formatted
// here. The due date is also printed as it stands, without translation.
DocumentSection SetAsideSection(const HouseholdFigures& h, const Wording& words)
{
    DocumentSection s;
    s.heading = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "What to set aside for estimated tax (Form 1040-ES)"));
    s.lines.push_back(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                        "The household employment taxes of the payments made in each "
                                                        "estimated-tax period: what was withheld, the employer's share "
                                                        "of social security and Medicare, and FUTA.")));
    s.table.columns = {Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Payments made")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Due")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Withheld")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Employer's share")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "FUTA")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Set aside"))};
    // The pattern is looked up once and filled for each period with month names already in the
    // reader's language. Keeping the two months as arguments lets a translation put them in
    // another order.
    const std::string months = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "%1 to %2"));
    for (const SetAsidePeriod& p : h.setAside)
        s.table.rows.push_back({WithArguments(months, {MonthName(p.firstMonth, words), MonthName(p.lastMonth, words)}),
                                p.due,
                                FormatDollars(p.withheld), FormatDollars(p.employerShare), FormatDollars(p.futa),
                                FormatDollars(p.total)});
    return s;
}

// Tells a box that must stay empty from one whose amount is zero. W2Copy uses it for boxes 3 to 6,
// which are left blank together.
std::string Money(Cents cents, bool blank)
{
    return blank ? "" : FormatCentsPlain(cents);
}

// A ZIP code of five digits and, after a hyphen, its four-digit extension.
Efw2Address Efw2AddressOf(const HomeAddress& a)
{
    // "12180-1234" becomes "12180" and "1234". Without a hyphen, find returns npos, substr(0,
    // npos) takes the whole text and the extension is empty. The fields are filled by position,
    // with the second address line before the street; since all are strings, swapping two would
    // still compile.
    const size_t hyphen = a.zip.find('-');
    return {a.secondLine, a.street, a.city, a.state, a.zip.substr(0, hyphen),
            hyphen == std::string::npos ? "" : a.zip.substr(hyphen + 1)};
}

// The employee's name as box e has it: first name and initial, last name.
void SplitName(const std::string& name, std::string& first, std::string& last)
{
    // The split is at the last space: "Mary Ann Smith" gives "Mary Ann" and "Smith", and a surname
    // of several words keeps only its last word. A name without a space goes wholly into the last
    // name. Neither output may be the same string as name, because first is written before last is
    // read from it.
    const size_t space = name.rfind(' ');
    if (space == std::string::npos) {
        first.clear();
        last = name;
        return;
    }
    first = name.substr(0, space);
    last = name.substr(space + 1);
}

// Builds one employee's form for one copy. Only the copy's letter and purpose differ between
// calls, so copies B, C and 2 carry the same amounts. Each starts a new page so that the sheets
// can be separated and handed over.
DocumentSection W2Copy(const HouseholdFigures& h, const HouseholdEmployer& employer, const HouseholdEmployeeFigures& e,
                       const char* copy, const char* purpose)
{
    DocumentSection s;
    s.heading = std::string("Form W-2 Wage and Tax Statement ") + std::to_string(h.setup.year) + ": Copy " + copy;
    s.newPage = true;
    s.lines.push_back(std::string("Copy ") + copy + ": " + purpose);
    const YearEndFigures& y = e.year;
    const bool blank = y.boxes3To6Blank;
    std::string first, last;
    SplitName(e.name, first, last);
    std::string employerBox = employer.name;
    // The name always takes the first line of the box; street, second line and city line follow,
    // with empty ones skipped so that no gap appears. The employee's address below has no name
    // above it, so there a line break is added only between lines.
    for (const std::string& line :
         {employer.address.street, employer.address.secondLine,
          AddressLine(HomeAddress{"", "", employer.address.city, employer.address.state, employer.address.zip})})
        if (!line.empty())
            employerBox += "\n" + line;
    std::string employeeAddress;
    for (const std::string& line :
         {e.address.street, e.address.secondLine, AddressLine(HomeAddress{"", "", e.address.city, e.address.state,
                                                                            e.address.zip})})
        if (!line.empty())
            employeeAddress += (employeeAddress.empty() ? "" : "\n") + line;
    // Box 12 is filled only when the amount is known and above zero. The presence test comes first
    // because an empty optional must not be read. Otherwise the box keeps its title with nothing
    // under it.
    const std::string box12 =
        e.box12TT && *e.box12TT > 0 ? "TT " + FormatCentsPlain(*e.box12TT) : std::string();
    s.table.columns = {"Boxes a to f", "Boxes 1 to 11", "Boxes 2 to 12"};
    // Each cell holds a box's title, a line break and its value, so boxes that are not used still
    // end in a line break with nothing after it. The rows pair the boxes as they sit side by side
    // on the form.
    s.table.rows = {
        {"a Employee's social security number\n" + (e.ssn.empty() ? std::string("not given") : FormattedSsn(e.ssn)),
         "1 Wages, tips, other compensation\n" + FormatCentsPlain(y.box1Wages),
         "2 Federal income tax withheld\n" + FormatCentsPlain(y.box2FederalWithheld)},
        {"b Employer identification number (EIN)\n" + employer.ein,
         "3 Social security wages\n" + Money(y.box3SocialSecurityWages, blank),
         "4 Social security tax withheld\n" + Money(y.box4SocialSecurityWithheld, blank)},
        {"c Employer's name, address, and ZIP code\n" + employerBox,
         "5 Medicare wages and tips\n" + Money(y.box5MedicareWages, blank),
         "6 Medicare tax withheld\n" + Money(y.box6MedicareWithheld, blank)},
        {"d Control number\n", "7 Social security tips\n", "8 Allocated tips\n"},
        {"e Employee's first name and initial / Last name\n" + first + " / " + last, "9\n",
         "10 Dependent care benefits\n"},
        {"f Employee's address and ZIP code\n" + employeeAddress, "11 Nonqualified plans\n",
         "12a See instructions for box 12\n" + box12},
    };
    return s;
}

} // namespace

// The order of the tests matters. Without the year's official figures there is no threshold to
// compare with, so that case comes first. Passing line A is tested before needsW2, so the income
// tax reason is given only to someone who needs the form while staying under the threshold.
std::string HouseholdEmployeeStatus(const HouseholdFigures& h, const HouseholdEmployeeFigures& e,
                                    const Wording& words)
{
    return Say(words, !h.official.known ? KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Not known")
                      : e.passesLineA   ? KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Over the threshold: Form W-2 needed")
                      : e.needsW2       ? KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd",
                                                                 "Under the threshold: Form W-2 needed for the income "
                                                                 "tax withheld (boxes 1 and 2)")
                                        : KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Under the threshold: no Form W-2"));
}

// "123456789" becomes "123-45-6789". Text of any other length is returned unchanged, so an
// incomplete number is shown as entered. Only the length is tested, not that each character is a
// digit.
std::string FormattedSsn(const std::string& digits)
{
    if (digits.size() != 9)
        return digits;
    return digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5);
}

PrintableDocument HouseholdYearEndDocument(const HouseholdFigures& h, const HouseholdEmployer& employer,
                                           const std::string& dateMade, const Wording& words)
{
    PrintableDocument d;
    d.language = words.language;
    d.title = Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Household Year-End Summary"));
    EmployerFacts(d, h, employer, words);
    d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Made on")), dateMade});
    d.sections.push_back(WarningsSection(h, words));
    d.sections.push_back(EmployeesSection(h, words));
    // The remaining sections depend on the year's official thresholds and rates. For a year
    // without them the document ends after the warnings and the employees, which need none.
    if (!h.official.known)
        return d;
    d.sections.push_back(QuarterCashWagesSection(h, words));
    DocumentSection scheduleH = ScheduleHSection(h, words);
    // The notes are added before the section goes into the document: push_back stores a copy, so
    // later changes to scheduleH would not reach it. They are also attached when no Schedule H has
    // to be filed.
    scheduleH.notes.insert(scheduleH.notes.end(), h.notes.begin(), h.notes.end());
    d.sections.push_back(scheduleH);
    d.sections.push_back(W3Section(h, words));
    d.sections.push_back(SetAsideSection(h, words));
    return d;
}

// Returns false when no employee needs a W-2, and then leaves *document as it was. The caller must
// test the result before using the document.
bool W2CopiesDocument(const HouseholdFigures& h, const HouseholdEmployer& employer, PrintableDocument* document,
                      const Wording& words)
{
    PrintableDocument d;
    d.language = words.language;
    d.title = WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Form W-2 %1: the employees' copies")),
                            {std::to_string(h.setup.year)});
    EmployerFacts(d, h, employer, words);
    d.facts.push_back({Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "Copies")),
                       Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdYearEnd", "B, C and 2 for each employee; Copy A is "
                                                                             "filed electronically, not printed"))});
    d.sections.push_back(WarningsSection(h, words));
    bool any = false;
    for (const HouseholdEmployeeFigures& e : h.employees) {
        // HouseholdEfw2Figures applies the same test, which keeps the printed copies and the
        // electronic filing to the same employees. A change to one belongs in both.
        if (!e.needsW2)
            continue;
        any = true;
        // An employee's three copies follow one another, so the printed stack is already sorted by
        // person.
        d.sections.push_back(W2Copy(h, employer, e, "B", "To Be Filed With Employee's FEDERAL Tax Return."));
        d.sections.push_back(W2Copy(h, employer, e, "C", "For EMPLOYEE'S RECORDS."));
        d.sections.push_back(W2Copy(h, employer, e, "2",
                                    "To Be Filed With Employee's State, City, or Local Income Tax Return."));
    }
    if (any)
        *document = std::move(d);
    return any;
}

// quarter runs from 1 to 4, and one is subtracted wherever it names or indexes a quarter; any
// other value would read outside stateQuarters. The shared sections get a default Wording, in
// keeping with the English text written directly here.
PrintableDocument StateQuarterDocument(const HouseholdFigures& h, const HouseholdEmployer& employer, int quarter,
                                       const std::string& dateMade)
{
    PrintableDocument d;
    d.title = "State Unemployment: Quarterly Wages";
    EmployerFacts(d, h, employer, {});
    d.facts.push_back({"State", h.setup.state.empty() ? "not given" : h.setup.state});
    d.facts.push_back({"State unemployment account number",
                       employer.stateAccount.empty() ? "not given" : employer.stateAccount});
    d.facts.push_back({"Quarter", QuarterName(quarter - 1)});
    d.facts.push_back({"Rate", FormatRateMillionths(h.setup.stateRateMillionths)});
    d.facts.push_back({"Taxable wage base per employee", FormatDollars(h.setup.stateWageBase)});
    d.facts.push_back({"Made on", dateMade});
    d.sections.push_back(WarningsSection(h, {}));
    DocumentSection s;
    s.heading = "Wages of " + QuarterName(quarter - 1);
    s.table.columns = {"Employee", "Total wages", "Taxable wages", "Contributions"};
    // Some states ask for further fields. Their columns are added before any row is built, because
    // each row takes its final length from the column count.
    const std::vector<std::string> extra = StateExtraFields(h.setup.state);
    s.table.columns.insert(s.table.columns.end(), extra.begin(), extra.end());
    StateQuarterLine total;
    for (const HouseholdEmployeeFigures& e : h.employees) {
        const StateQuarterLine& q = e.stateQuarters[quarter - 1];
        std::vector<std::string> row = {e.name, FormatDollars(q.totalWages), FormatDollars(q.taxableWages),
                                        FormatDollars(q.contributions)};
        // Pads the row with empty cells under the state's extra columns, leaving room for values
        // the program does not fill in. The total row is padded the same way.
        row.resize(s.table.columns.size());
        s.table.rows.push_back(row);
        // The total adds the contributions already rounded per employee, so the printed column
        // sums exactly. At 1%, two employees with $100.60 each owe $1.01, together $2.02, while 1%
        // of the joint $201.20 would round to $2.01.
        total.totalWages += q.totalWages;
        total.taxableWages += q.taxableWages;
        total.contributions += q.contributions;
    }
    std::vector<std::string> totalRow = {"Total", FormatDollars(total.totalWages), FormatDollars(total.taxableWages),
                                         FormatDollars(total.contributions)};
    totalRow.resize(s.table.columns.size());
    s.table.rows.push_back(totalRow);
    // With a base of $10,000 and wages of $6,000 a quarter, an employee's taxable wages are $6,000
    // in the first quarter, $4,000 in the second and nothing after that.
    s.notes.push_back("Taxable wages are each employee's wages of the year up to the state's taxable wage base, "
                      "counted from January; contributions are the rate of them, each employee's rounded to the "
                      "cent.");
    d.sections.push_back(s);
    return d;
}

Efw2Household HouseholdEfw2Figures(const HouseholdFigures& h, const HouseholdEmployer& employer)
{
    Efw2Household f;
    f.taxYear = h.setup.year;
    f.householdMinimum = h.official.householdThreshold;
    std::string ein;
    // Drops the hyphen and anything else that is not a digit, so "12-3456789" becomes "123456789".
    // The phone number below is reduced in the same way.
    for (char c : employer.ein)
        if (c >= '0' && c <= '9')
            ein += c;
    const Efw2Address address = Efw2AddressOf(employer.address);
    f.employer = {ein, employer.name, address};
    // The household files for itself, so the submitter and the contact are filled from the
    // employer's own details, with the same EIN, name and address.
    f.submitter.ein = ein;
    f.submitter.userId = employer.bsoUserId;
    f.submitter.name = employer.name;
    f.submitter.address = address;
    f.submitter.contactName = employer.name;
    for (char c : employer.phone)
        if (c >= '0' && c <= '9')
            f.submitter.contactPhone += c;
    f.submitter.contactEmail = employer.email;
    for (const HouseholdEmployeeFigures& e : h.employees) {
        if (!e.needsW2)
            continue;
        Efw2Employee w;
        w.ssn = e.ssn;
        std::string first, last;
        SplitName(e.name, first, last);
        // SplitName leaves first and middle names together, so they are divided again at the first
        // space: "Mary Ann" gives "Mary" and "Ann". With no space, substr takes the whole text and
        // the middle name stays empty.
        const size_t space = first.find(' ');
        w.firstName = first.substr(0, space);
        if (space != std::string::npos)
            w.middleName = first.substr(space + 1);
        w.lastName = last;
        w.address = Efw2AddressOf(e.address);
        // The same six amounts that W2Copy prints, taken from the same fields, so the employee's
        // paper and the filed record agree.
        w.box1Wages = e.year.box1Wages;
        w.box2FederalWithheld = e.year.box2FederalWithheld;
        w.box3SocialSecurityWages = e.year.box3SocialSecurityWages;
        w.box4SocialSecurityWithheld = e.year.box4SocialSecurityWithheld;
        w.box5MedicareWages = e.year.box5MedicareWages;
        w.box6MedicareWithheld = e.year.box6MedicareWithheld;
        f.employees.push_back(w);
    }
    return f;
}
