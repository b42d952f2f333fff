// The year-end figures: every sum is of the payments' amounts taken to the cent, every form
// figure worked from those sums with the year's official rates, rounded once.
#include "payroll/year_end.h"

#include <algorithm>
#include <cmath>

#include "payroll/dates.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_choices.h"

namespace {

// Each payment's tax is rounded to the cent on its own and the rate of the total once, so a
// sum may lie up to half a cent a payment, and half a cent more, from the rate of the total.
// Only a larger difference is a disagreement worth a warning.
Cents RoundingAllowance(int payments)
{
    return (payments + 2) / 2;
}

bool Disagree(Cents a, Cents b, int payments)
{
    const Cents difference = a > b ? a - b : b - a;
    return difference > RoundingAllowance(payments);
}

std::string PaymentsText(int count)
{
    return std::to_string(count) + (count == 1 ? " payment" : " payments");
}

// "is $496.00 less than" / "is $3.00 more than"
std::string ByHowMuch(Cents actual, Cents expected)
{
    return actual < expected ? "is " + FormatDollars(expected - actual) + " less than"
                             : "is " + FormatDollars(actual - expected) + " more than";
}

void WarnAboutTheYear(const YearEndFigures& f, int yearNumber, std::vector<std::string>& warnings)
{
    if (f.official.known)
        return;
    if (yearNumber == 0)
        warnings.push_back("The payroll year \"" + f.yearText +
                           "\" is not a four-digit year, so the official figures are not known "
                           "and the form figures that depend on them are left out.");
    else
        warnings.push_back("The official figures of " + std::to_string(yearNumber) +
                           " are not known to this version of Kestova Payroll, so the form "
                           "figures that depend on them are left out.");
}

void WarnAboutMonths(const YearEndFigures& f, std::vector<std::string>& warnings)
{
    const PaymentTotals& odd = f.noValidMonth;
    if (odd.count == 0)
        return;
    warnings.push_back(PaymentsText(odd.count) + " (" + FormatDollars(odd.gross) +
                       " of gross pay) " + (odd.count == 1 ? "has" : "have") +
                       " no valid month: counted in the year's totals and the forms, but in no "
                       "quarter.");
}

void WarnAboutWithholding(const YearEndFigures& f, std::vector<std::string>& warnings)
{
    const TaxYearFigures& o = f.official;
    const int n = f.year.count;
    const Cents gross = f.year.gross;

    if (!f.scheduleH.lineA) {
        const Cents withheld = f.year.ssEmployee + f.year.medicareEmployee;
        const Cents employer = f.year.ssEmployer + f.year.medicareEmployer;
        if (withheld == 0 && employer == 0)
            return;
        std::string sentence = "The cash wages of " + std::to_string(o.year) + ", " +
                               FormatDollars(gross) + ", stay under the " + FormatDollars(o.householdThreshold) +
                               " from which a household employee's social security and Medicare "
                               "are owed, so none is owed";
        if (withheld != 0)
            sentence += ": give back the " + FormatDollars(f.year.ssEmployee) + " of social security and " +
                        FormatDollars(f.year.medicareEmployee) + " of Medicare withheld (" +
                        FormatDollars(withheld) + " in all)";
        if (employer != 0)
            sentence += std::string(withheld != 0 ? "; " : ": ") + "the employer's shares (" +
                        FormatDollars(employer) + ") are not owed either";
        warnings.push_back(sentence + ". Boxes 3 to 6 of Form W-2 are left blank.");
        return;
    }

    const Cents expectedSocialSecurity = TaxOn(f.box3SocialSecurityWages, o.socialSecurityRate);
    // Withheld against the typed wage base where it is not the official one: the warning of
    // the base says so with what it costs, and box 4 is not flagged a second time for it.
    const Cents byTypedBase = TaxOn(f.socialSecurityWagesByTypedBase, o.socialSecurityRate);
    const bool explainedByTheBase = f.socialSecurityWagesByTypedBase != f.box3SocialSecurityWages &&
                                    !Disagree(f.box4SocialSecurityWithheld, byTypedBase, n);
    if (!explainedByTheBase && Disagree(f.box4SocialSecurityWithheld, expectedSocialSecurity, n))
        warnings.push_back("Social security withheld (box 4, " + FormatDollars(f.box4SocialSecurityWithheld) +
                           ") " + ByHowMuch(f.box4SocialSecurityWithheld, expectedSocialSecurity) + " " +
                           FormatPercent(o.socialSecurityRate) + " of the social security wages (box 3, " +
                           FormatDollars(f.box3SocialSecurityWages) + "), which is " +
                           FormatDollars(expectedSocialSecurity) + ".");

    // Box 6 holds the Additional Medicare withheld too: what lies above 1.45 % of box 5 is
    // taken as that, and only what is left beyond it is a disagreement of box 6.
    const Cents regular = TaxOn(f.box5MedicareWages, o.medicareRate);
    const Cents extra = f.box6MedicareWithheld - regular;
    const Cents additionalDue = f.scheduleH.additionalMedicareTax;
    const bool less = extra < 0 && Disagree(f.box6MedicareWithheld, regular, n);
    const bool more = extra > additionalDue && Disagree(extra, additionalDue, n);
    if (less || (more && additionalDue == 0))
        warnings.push_back("Medicare withheld (box 6, " + FormatDollars(f.box6MedicareWithheld) + ") " +
                           ByHowMuch(f.box6MedicareWithheld, regular) + " " +
                           FormatPercent(o.medicareRate) + " of the Medicare wages (box 5, " +
                           FormatDollars(f.box5MedicareWages) + "), which is " + FormatDollars(regular) + ".");
    else if (more)
        warnings.push_back("Medicare withheld (box 6, " + FormatDollars(f.box6MedicareWithheld) + ") " +
                           ByHowMuch(f.box6MedicareWithheld, regular + additionalDue) + " " +
                           FormatPercent(o.medicareRate) + " of the Medicare wages and " +
                           FormatPercent(o.additionalMedicareRate) + " of those above " +
                           FormatDollars(o.additionalMedicareThreshold) + ", which is " +
                           FormatDollars(regular + additionalDue) + ".");

    if (additionalDue > 0) {
        const Cents additionalWithheld = std::max<Cents>(extra, 0);
        if (Disagree(additionalWithheld, additionalDue, n) && additionalWithheld < additionalDue) {
            const std::string start = "Wages of " + FormatDollars(f.box5MedicareWages) + " are " +
                                      FormatDollars(f.scheduleH.additionalMedicareWages) + " above " +
                                      FormatDollars(o.additionalMedicareThreshold);
            const std::string due = FormatPercent(o.additionalMedicareRate) + " of that, " +
                                    FormatDollars(additionalDue) + ", is Additional Medicare Tax to withhold";
            if (!Disagree(additionalWithheld, 0, n))
                warnings.push_back(start + ", but no Additional Medicare Tax was withheld: " + due + ".");
            else
                warnings.push_back(start + ", but only " + FormatDollars(additionalWithheld) +
                                   " of Additional Medicare Tax was withheld: " + due + ".");
        }
    }
}

void WarnAboutRate(const char* what, double rate, double official, int year,
                   std::vector<std::string>& warnings)
{
    if (RateMillionths(rate) == RateMillionths(official))
        return;
    warnings.push_back(std::string("The employee's ") + what + " is " + FormatPercent(rate) +
                       "; the official rate of " + std::to_string(year) + " is " +
                       FormatPercent(official) + ".");
}

void WarnAboutSetup(const YearEndFigures& f, const EmployeeType& employee, std::vector<std::string>& warnings)
{
    const TaxYearFigures& o = f.official;
    WarnAboutRate("social security rate (employee's share)", employee.ssEmployeeRate,
                  o.socialSecurityRate, o.year, warnings);
    WarnAboutRate("social security rate (employer's share)", employee.ssEmployerRate,
                  o.socialSecurityRate, o.year, warnings);
    WarnAboutRate("Medicare rate (employee's share)", employee.medicareEmployeeRate, o.medicareRate,
                  o.year, warnings);
    WarnAboutRate("Medicare rate (employer's share)", employee.medicareEmployerRate, o.medicareRate,
                  o.year, warnings);
    const Cents base = CentsFromAmount(employee.ssWageBase);
    if (base == o.socialSecurityWageBase)
        return;
    const std::string sentence = "The employee's social security wage base is " + FormatDollars(base) +
                                 "; the official one of " + std::to_string(o.year) + " is " +
                                 FormatDollars(o.socialSecurityWageBase);
    if (f.socialSecurityWagesByTypedBase == f.box3SocialSecurityWages) {
        warnings.push_back(sentence + ".");
        return;
    }
    // The wages between the two bases: each share of social security on them was withheld
    // and paid where it was not owed, or is owed and was not.
    const Cents share = TaxOn(f.box3SocialSecurityWages, o.socialSecurityRate) -
                        TaxOn(f.socialSecurityWagesByTypedBase, o.socialSecurityRate);
    const Cents magnitude = share < 0 ? -share : share;
    std::string effect = sentence + ". Social security of " + FormatDollars(f.box4SocialSecurityWithheld) +
                         " was withheld against the employee's base, on " +
                         FormatDollars(f.socialSecurityWagesByTypedBase) + " of wages; box 3 reports the " +
                         FormatDollars(f.box3SocialSecurityWages) + " of the official base";
    if (share > 0)
        effect += ", so " + FormatDollars(magnitude) + " of the employee's share was not withheld and " +
                  FormatDollars(magnitude) + " of the employer's share not paid: the employer owes " +
                  FormatDollars(2 * magnitude) + " more.";
    else
        effect += ", so " + FormatDollars(magnitude) + " of the employee's share was withheld and " +
                  FormatDollars(magnitude) + " of the employer's share paid beyond what is owed (" +
                  FormatDollars(2 * magnitude) + " in all): give the employee's back.";
    warnings.push_back(effect);
}

// A stored amount that is no figure (an old or damaged file: NaN, an infinity, or beyond what
// the program keeps) is counted by the one rule of every view, and said, payment by payment,
// so that the user knows which one to look at.
void WarnAboutAmountsThatAreNoFigures(const EmployeeType& employee, const PayrollEntryType* entries,
                                      const std::string& yearText, std::vector<std::string>& warnings)
{
    const std::vector<int> ordered = SlotsInDateOrder(employee, entries);
    for (size_t n = 0; n < ordered.size(); n++) {
        const PayrollEntryType& e = entries[ordered[n]];
        const struct {
            double amount;
            const char* what;
        } amounts[] = {
            {e.grossPay, "gross pay"},
            {e.federalTax, "federal tax"},
            {e.ssEmployee, "social security withheld"},
            {e.medicareEmployee, "Medicare withheld"},
            {e.netPay, "net pay"},
            {e.ssEmployer, "the employer's social security"},
            {e.medicareEmployer, "the employer's Medicare"},
        };
        for (const auto& a : amounts) {
            const bool notANumber = std::isnan(a.amount);
            const Cents cents = CentsFromAmount(a.amount);
            if (!notANumber && cents < kMaxCents && cents > -kMaxCents)
                continue;
            const std::string stored = notANumber ? "that is not a number"
                                                  : (std::isinf(a.amount) ? "of infinity"
                                                                          : "beyond what the program keeps");
            warnings.push_back("Payment " + std::to_string(n + 1) + " (" + PayDateWords(yearText, e.month, e.day) +
                               ") stores " + a.what + " " + stored + "; it is counted as " +
                               FormatDollars(cents) + " everywhere. Check that payment.");
        }
    }
}

void WorkOutScheduleH(YearEndFigures& f)
{
    const TaxYearFigures& o = f.official;
    ScheduleHFigures& h = f.scheduleH;
    h.socialSecurityWages = f.box3SocialSecurityWages;
    h.socialSecurityTax = TaxOn(h.socialSecurityWages, 2 * o.socialSecurityRate);
    h.medicareWages = f.box5MedicareWages;
    h.medicareTax = TaxOn(h.medicareWages, 2 * o.medicareRate);
    h.additionalMedicareWages = std::max<Cents>(h.medicareWages - o.additionalMedicareThreshold, 0);
    h.additionalMedicareTax = TaxOn(h.additionalMedicareWages, o.additionalMedicareRate);
    h.federalIncomeTaxWithheld = f.box2FederalWithheld;
    h.total = h.socialSecurityTax + h.medicareTax + h.additionalMedicareTax + h.federalIncomeTaxWithheld;

    // FUTA is owed when cash wages of 1,000 or more were paid in any calendar quarter of this
    // year or the last (Publication 926 (2025), Table 1, row B; Schedule H line C); the file
    // holds only this year, the employer's details the answer for the last.
    for (const PaymentTotals& quarter : f.quarters)
        if (quarter.gross >= o.futaQuarterThreshold)
            h.futaQuarterReached = true;
    h.futaOwed = h.futaQuarterReached || h.futaLastYear == FutaLastYear::yes;
    h.futaOnlyIf = !h.futaOwed && h.futaLastYear == FutaLastYear::notKnown;
    if (h.futaOwed || h.futaOnlyIf) {
        h.futaWages = std::clamp<Cents>(f.year.gross, 0, o.futaWageBase);
        h.futaTax = TaxOn(h.futaWages, o.futaNetRate);
    }
}

void WarnAboutFuta(const YearEndFigures& f, std::vector<std::string>& warnings)
{
    const ScheduleHFigures& h = f.scheduleH;
    if (!h.futaOnlyIf || h.futaTax == 0)
        return;
    const std::string year = std::to_string(f.official.year);
    warnings.push_back("No calendar quarter of " + year + " had " + FormatDollars(f.official.futaQuarterThreshold) +
                       " of cash wages, and whether one of " + std::to_string(f.official.year - 1) +
                       " did is not known: FUTA tax of " + FormatDollars(h.futaTax) + " on " +
                       FormatDollars(h.futaWages) + " of wages is owed only if one did. Give the answer "
                       "with File > Employer Details.");
}

void AddNotes(YearEndFigures& f)
{
    const TaxYearFigures& o = f.official;
    const FutaLastYear answer = f.scheduleH.futaLastYear;
    f.notes.push_back("Schedule H also asks whether " + FormatDollars(o.futaQuarterThreshold) +
                      " or more of cash wages were paid in any calendar quarter of last year: FUTA "
                      "tax is owed if either year did. The answer for last year is the one given in "
                      "File > Employer Details: " +
                      (answer == FutaLastYear::yes ? "yes" : answer == FutaLastYear::no ? "no" : "not known") + ".");
    f.notes.push_back("FUTA tax is worked as in Section A of Schedule H: unemployment contributions "
                      "paid to one state only, all of them paid on time, and every wage taxable for "
                      "FUTA also taxable for the state's unemployment tax. Otherwise, or in a credit "
                      "reduction state, Section B applies.");
}

} // namespace

YearEndFigures ComputeYearEndFigures(const EmployeeType& employee, const PayrollEntryType* entries,
                                     bool employerPaysEmployeeShare, FutaLastYear futaLastYear)
{
    YearEndFigures f;
    f.scheduleH.futaLastYear = futaLastYear;
    f.yearText = PascalStringText(employee.year);
    const int yearNumber = PayrollYearOf(employee);
    f.official = TaxYearFiguresFor(yearNumber);

    for (int q = 0; q < 4; q++)
        f.quarters[q] = SumPaymentsInMonths(employee, entries, 3 * q + 1, 3 * q + 3);
    std::vector<int> oddSlots;
    for (int slot : LiveSlots(employee))
        if (entries[slot].month < 1 || entries[slot].month > 12)
            oddSlots.push_back(slot);
    f.noValidMonth = SumPayments(entries, oddSlots);
    f.year = SumPayments(entries, LiveSlots(employee));

    f.box1Wages = W2Box1(f.year.gross, f.year.ssEmployee, f.year.medicareEmployee, employerPaysEmployeeShare);
    f.box2FederalWithheld = f.year.federalTax;
    f.box4SocialSecurityWithheld = f.year.ssEmployee;
    f.box6MedicareWithheld = f.year.medicareEmployee;
    const auto notePaidShare = [&f] {
        const Cents paidShare = f.box1Wages - f.year.gross;
        if (paidShare != 0)
            f.notes.push_back("Box 1 includes the employee's social security and Medicare that you paid yourself, " +
                              FormatDollars(paidShare) + ": wages for income tax, but not social security or "
                              "Medicare wages (Publication 926).");
    };

    WarnAboutTheYear(f, yearNumber, f.warnings);
    WarnAboutAmountsThatAreNoFigures(employee, entries, f.yearText, f.warnings);
    WarnAboutMonths(f, f.warnings);
    if (!f.official.known) {
        notePaidShare();
        return f;
    }

    // Household employment taxes are owed on the year's cash wages once they reach the
    // threshold (Publication 926 (2025), Table 1, row A); from then on all of them are
    // Medicare wages and those up to the official wage base social security wages, whatever
    // base was typed in the setup (which governs only what each payment withheld).
    f.scheduleH.lineA = f.year.gross >= f.official.householdThreshold;
    if (f.scheduleH.lineA) {
        const Cents typedBase = std::max<Cents>(CentsFromAmount(employee.ssWageBase), 0);
        f.box3SocialSecurityWages = std::min(f.year.gross, f.official.socialSecurityWageBase);
        f.socialSecurityWagesByTypedBase = std::min(f.year.gross, typedBase);
        f.box5MedicareWages = f.year.gross;
    } else {
        // Under it, boxes 3 to 6 are left blank: what was withheld is the employee's to get back.
        f.boxes3To6Blank = true;
        f.box4SocialSecurityWithheld = 0;
        f.box6MedicareWithheld = 0;
        // Nor is the employee's share owed, so an employer who pays it pays no wages by it.
        f.box1Wages = f.year.gross;
    }
    notePaidShare();
    WorkOutScheduleH(f);
    WarnAboutWithholding(f, f.warnings);
    WarnAboutFuta(f, f.warnings);
    WarnAboutSetup(f, employee, f.warnings);
    AddNotes(f);
    return f;
}

std::string QuarterName(int quarter)
{
    static const char* const names[4] = {
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q1 (January to March)"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q2 (April to June)"),
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q3 (July to September)"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q4 (October to December)"),
    };
    return (quarter >= 0 && quarter < 4) ? names[quarter] : "";
}

std::string FormatPercent(double rate)
{
    // Millionths of the rate are ten-thousandths of a percent.
    const int64_t millionths = RateMillionths(rate);
    const uint64_t magnitude = static_cast<uint64_t>(millionths < 0 ? -millionths : millionths);
    std::string text = millionths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    std::string decimals = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += "." + decimals;
    return text + " %";
}
