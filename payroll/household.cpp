// The household's year: each employee's own year from year_end, then the household's sums and
// tests, every line worked from the sums with the year's rates and rounded once, as the form's
// lines multiply.
#include "payroll/household.h"

#include <algorithm>

#include "payroll/dates.h"
#include "payroll/overtime.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"

namespace {

// A warning's or note's words in the reader's language, each one whole sentence with its figures
// as arguments.
std::string Say(const Wording& words, const char* text)
{
    return words("HouseholdWarnings", text);
}

double RateOf(int64_t millionths)
{
    return static_cast<double>(millionths) / 1'000'000.0;
}

// FUTA credit reductions (Schedule H Section B and its worksheet), by year and state:
// - 2024: California 0.9 %, New York 0.9 %, U.S. Virgin Islands 4.2 %: Federal Register
//   89 FR 99282, "Notice of the FUTA Credit Reductions Applicable for 2024" (FR Doc. 2024-28880).
// - 2025: California 1.2 %, U.S. Virgin Islands 4.5 %: Federal Register FR Doc. 2026-00342,
//   "Notice of the FUTA Credit Reductions Applicable for 2025" (January 12, 2026).
// - 2026: California 1.5 %: the Department of Labor's final 2026 credit-reduction table as two
//   secondary notes quote it; the Federal Register notice for 2026 was not at hand.
struct CreditReductionRow {
    int year;
    const char* state;
    int64_t millionths;
};
constexpr CreditReductionRow kCreditReductions[] = {
    {2024, "CA", 9'000}, {2024, "NY", 9'000}, {2024, "VI", 42'000},
    {2025, "CA", 12'000}, {2025, "VI", 45'000},
    {2026, "CA", 15'000},
};

// The FUTA credit for contributions to a state's fund, at most 5.4 %, and the gross FUTA rate
// of 6.0 % (Publication 926 (2025); Schedule H lines 17(e), 21 and 22).
constexpr int64_t kFullCreditMillionths = 54'000;
constexpr int64_t kGrossFutaMillionths = 60'000;

// What is left of the FUTA wage base of 7,000 for each employee (Publication 926: "Wages over
// $7,000 a year per employee aren't taxed") and of the state's base, quarter by quarter.
Cents PartUnder(Cents before, Cents amount, Cents base)
{
    const Cents room = std::max<Cents>(base - before, 0);
    return std::clamp<Cents>(amount, 0, room);
}

// A due date that falls on a Saturday or Sunday moves to the Monday after it (legal holidays
// are not known to this program): "April 15, 2026", "15 de abril de 2026".
std::string DueDate(int year, int month, int day, const Wording& words)
{
    CalendarDate date{year, month, day};
    const Weekday weekday = WeekdayOf(date);
    if (weekday == Weekday::saturday)
        date = AddDays(date, 2);
    else if (weekday == Weekday::sunday)
        date = AddDays(date, 1);
    return PayDateWords(std::to_string(date.year), date.month, date.day, words);
}

void WorkOutEmployee(const HouseholdMember& member, const HouseholdYearSetup& setup, const Wording& words,
                     HouseholdEmployeeFigures& e)
{
    const PayrollDocument& d = *member.document;
    e.file = member.file;
    e.name = PascalStringText(d.employee.name);
    e.ssn = d.extension.employee.socialSecurityNumber;
    e.address = d.extension.employee.address;
    e.year = ComputeYearEndFigures(d.employee, StoredSlots(d), d.extension.employee.employerPaysEmployeeShare.value_or(false),
                                   setup.futaLastYear, words);
    e.passesLineA = e.year.official.known && e.year.scheduleH.lineA;
    e.needsW2 = e.passesLineA || e.year.box2FederalWithheld > 0;
    e.box12TT = QualifiedOvertimeCompensation(setup.year, LivePaymentDetails(d));
    Cents before = 0;
    for (int q = 0; q < 4; q++) {
        StateQuarterLine& line = e.stateQuarters[q];
        line.totalWages = e.year.quarters[q].gross;
        line.taxableWages = PartUnder(before, line.totalWages, setup.stateWageBase);
        line.contributions = TaxOn(line.taxableWages, RateOf(setup.stateRateMillionths));
        before += std::max<Cents>(line.totalWages, 0);
    }
}

void WorkOutSectionB(HouseholdFigures& h)
{
    ScheduleHSectionB& b = h.sectionB;
    b.used = true;
    b.creditReductionMillionths = FutaCreditReductionMillionths(h.setup.state, h.setup.year);
    for (const HouseholdEmployeeFigures& e : h.employees)
        for (const StateQuarterLine& q : e.stateQuarters)
            b.line17b += q.taxableWages;
    b.line17d = h.setup.stateRateMillionths;
    b.line17e = TaxOn(b.line17b, RateOf(kFullCreditMillionths));
    b.line17f = TaxOn(b.line17b, RateOf(b.line17d));
    b.line17g = std::max<Cents>(b.line17e - b.line17f, 0);
    b.line17h = h.line14;
    b.line19 = b.line17g + b.line17h;
    b.line20 = h.line15;
    b.line21 = TaxOn(b.line20, RateOf(kGrossFutaMillionths));
    b.line22 = TaxOn(b.line20, RateOf(kFullCreditMillionths));
    // The credit reduction worksheet of the Schedule H instructions: the credit is reduced by the
    // state's reduction on the FUTA wages paid in that state.
    b.creditReduction = TaxOn(b.line20, RateOf(b.creditReductionMillionths));
    b.line23 = std::max<Cents>(std::min(b.line19, b.line22) - b.creditReduction, 0);
    b.line24 = b.line21 - b.line23;
}

// Each estimated-tax payment covers the months before its due date (Form 1040-ES): January to
// March by April 15, April and May by June 15, June to August by September 15, September to
// December by January 15 of the next year.
void WorkOutSetAside(HouseholdFigures& h, const std::vector<const PayrollDocument*>& documents, const Wording& words)
{
    const int periods[4][4] = {{1, 3, 4, 15}, {4, 5, 6, 15}, {6, 8, 9, 15}, {9, 12, 1, 15}};
    const double futaRate = RateOf(h.sectionB.used ? kGrossFutaMillionths - kFullCreditMillionths +
                                                         h.sectionB.creditReductionMillionths
                                                   : kGrossFutaMillionths - kFullCreditMillionths);
    std::vector<Cents> futaBefore(h.employees.size(), 0);
    Cents futaWagesSoFar = 0;
    Cents futaTaxSoFar = 0;
    for (int p = 0; p < 4; p++) {
        SetAsidePeriod& s = h.setAside[p];
        s.firstMonth = periods[p][0];
        s.lastMonth = periods[p][1];
        s.due = DueDate(h.setup.year + (p == 3 ? 1 : 0), periods[p][2], periods[p][3], words);
        for (size_t i = 0; i < h.employees.size(); i++) {
            const HouseholdEmployeeFigures& e = h.employees[i];
            const PayrollDocument& d = *documents[i];
            const PaymentTotals t = SumPaymentsInMonths(d.employee, StoredSlots(d), s.firstMonth, s.lastMonth);
            s.withheld += t.federalTax;
            // Under the threshold no social security or Medicare is owed (nor reported).
            if (e.passesLineA) {
                s.withheld += t.ssEmployee + t.medicareEmployee;
                s.employerShare += t.ssEmployer + t.medicareEmployer;
            }
            if (h.lineC) {
                const Cents part = PartUnder(futaBefore[i], t.gross, h.official.futaWageBase);
                futaBefore[i] += std::max<Cents>(t.gross, 0);
                futaWagesSoFar += part;
            }
        }
        // The FUTA tax of the wages so far less that already set aside: the periods add up to
        // the year's FUTA tax to the cent.
        const Cents futaTaxThrough = TaxOn(futaWagesSoFar, futaRate);
        s.futa = futaTaxThrough - futaTaxSoFar;
        futaTaxSoFar = futaTaxThrough;
        s.total = s.withheld + s.employerShare + s.futa;
    }
}

} // namespace

int64_t FutaCreditReductionMillionths(const std::string& state, int year)
{
    for (const CreditReductionRow& row : kCreditReductions)
        if (row.year == year && state == row.state)
            return row.millionths;
    return 0;
}

const std::vector<StateReportFields>& StateReportFieldTable()
{
    // The states whose quarterly report this program knows of. No state's report form was at
    // hand, so no extra field is listed yet: a row says the state is known, its fields follow.
    static const std::vector<StateReportFields> table = {
        {"CA", {}},
        {"NY", {}},
    };
    return table;
}

std::vector<std::string> StateExtraFields(const std::string& state)
{
    for (const StateReportFields& row : StateReportFieldTable())
        if (state == row.state)
            return row.extraFields;
    return {};
}

std::string FormatRateMillionths(int64_t millionths)
{
    return FormatPercent(RateOf(millionths));
}

HouseholdFigures ComputeHouseholdFigures(const HouseholdYearSetup& setup, const std::vector<HouseholdMember>& members,
                                         const Wording& words)
{
    HouseholdFigures h;
    h.setup = setup;
    h.official = TaxYearFiguresFor(setup.year);
    std::vector<const PayrollDocument*> documents;
    for (const HouseholdMember& member : members) {
        if (!member.document) {
            h.missing.push_back(member);
            h.warnings.push_back(
                member.problem.empty()
                    ? WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                                      "The employee file %1 is missing: it is left out "
                                                                      "of every figure of this household.")),
                                    {member.file})
                    : WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                                      "The employee file %1 is missing (%2): it is "
                                                                      "left out of every figure of this household.")),
                                    {member.file, member.problem}));
            continue;
        }
        h.employees.emplace_back();
        WorkOutEmployee(member, setup, words, h.employees.back());
        documents.push_back(member.document);
    }
    for (size_t i = 0; i < h.employees.size(); i++) {
        const HouseholdEmployeeFigures& e = h.employees[i];
        const int fileYear = PayrollYearOf(documents[i]->employee);
        if (fileYear != setup.year)
            h.warnings.push_back(WithArguments(
                Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                  "%1 (%2): the employee file's payroll year is \"%3\", not %4; its "
                                                  "payments are counted in %4.")),
                {e.name, e.file, e.year.yearText, std::to_string(setup.year)}));
        for (const std::string& w : e.year.warnings)
            h.warnings.push_back(
                WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings", "%1: %2")), {e.name, w}));
    }
    if (!h.official.known) {
        h.warnings.push_back(WithArguments(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                                           "The official figures of %1 are not known to "
                                                                           "this version of Kestova Payroll, so Schedule "
                                                                           "H is left out.")),
                                           {std::to_string(setup.year)}));
        return h;
    }
    const TaxYearFigures& o = h.official;

    // Line A per employee, line B over all, line C on the cash wages of all household employees
    // in each calendar quarter (Publication 926 (2025), Table 1; Schedule H lines A to C).
    for (const HouseholdEmployeeFigures& e : h.employees) {
        h.lineA = h.lineA || e.passesLineA;
        h.lineB = h.lineB || e.year.box2FederalWithheld > 0;
        for (int q = 0; q < 4; q++)
            h.quarterCashWages[q] += e.year.quarters[q].gross;
    }
    for (Cents wages : h.quarterCashWages)
        h.futaQuarterReached = h.futaQuarterReached || wages >= o.futaQuarterThreshold;
    h.lineC = h.futaQuarterReached || setup.futaLastYear == FutaLastYear::yes;
    h.fileScheduleH = h.lineA || h.lineB || h.lineC;
    h.line9 = h.lineC;

    // Part I. Lines 1 to 6 come from the employees who pass line A alone: the others' boxes 3
    // to 6 are empty. Line 7 is every employee's income tax withheld.
    for (const HouseholdEmployeeFigures& e : h.employees) {
        h.line1 += e.year.scheduleH.socialSecurityWages;
        h.line3 += e.year.scheduleH.medicareWages;
        h.line5 += e.year.scheduleH.additionalMedicareWages;
        h.line7 += e.year.box2FederalWithheld;
    }
    h.line2 = TaxOn(h.line1, 2 * o.socialSecurityRate);
    h.line4 = TaxOn(h.line3, 2 * o.medicareRate);
    h.line6 = TaxOn(h.line5, o.additionalMedicareRate);
    h.line8 = h.line2 + h.line4 + h.line6 + h.line7;

    // Part II, when line C (line 9) says FUTA is owed.
    for (const HouseholdEmployeeFigures& e : h.employees)
        for (const StateQuarterLine& q : e.stateQuarters)
            h.line14 += q.contributions;
    if (h.lineC) {
        for (HouseholdEmployeeFigures& e : h.employees) {
            e.futaWages = std::clamp<Cents>(e.year.year.gross, 0, o.futaWageBase);
            h.line15 += e.futaWages;
        }
        h.line10 = FutaCreditReductionMillionths(setup.state, setup.year) == 0;
        if (h.line10) {
            h.line16 = TaxOn(h.line15, o.futaNetRate);
            h.futaTax = h.line16;
        } else {
            WorkOutSectionB(h);
            h.futaTax = h.sectionB.line24;
        }
    }

    // Part III: line C is answered only when lines A and B are no; then Part I is not owed.
    const bool throughLineC = !h.lineA && !h.lineB;
    h.line25 = throughLineC ? 0 : h.line8;
    h.line26 = h.fileScheduleH ? h.line25 + h.futaTax : 0;

    for (const HouseholdEmployeeFigures& e : h.employees) {
        if (!e.needsW2)
            continue;
        W3Totals& w = h.w3;
        w.formsW2++;
        w.box1 += e.year.box1Wages;
        w.box2 += e.year.box2FederalWithheld;
        w.box3 += e.year.box3SocialSecurityWages;
        w.box4 += e.year.box4SocialSecurityWithheld;
        w.box5 += e.year.box5MedicareWages;
        w.box6 += e.year.box6MedicareWithheld;
    }
    WorkOutSetAside(h, documents, words);

    if (!h.futaQuarterReached && setup.futaLastYear == FutaLastYear::notKnown)
        h.warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                              "No calendar quarter of %1 had %2 of cash wages to all household "
                                              "employees, and whether one of %3 did is not known: FUTA tax is left "
                                              "out. Give the answer in the household's year.")),
            {std::to_string(setup.year), FormatDollars(o.futaQuarterThreshold), std::to_string(setup.year - 1)}));
    if (h.lineC && setup.stateWageBase <= 0)
        h.warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                              "The household's state taxable wage base for %1 is not given, so no "
                                              "wages are taxable for the state and line 14 is 0.00.")),
            {std::to_string(setup.year)}));
    h.notes.push_back(Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                                        "FUTA is figured with the household's state contributions "
                                                        "paid in full by April 15 of the next year, to one state only, "
                                                        "and every FUTA wage also taxable for the state.")));
    if (h.sectionB.used)
        h.notes.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("HouseholdWarnings",
                                              "%1 is a credit reduction state for %2 (%3): Section B is used, and "
                                              "line 23 is reduced by that rate of the FUTA wages.")),
            {setup.state, std::to_string(setup.year), FormatRateMillionths(h.sectionB.creditReductionMillionths)}));
    return h;
}
