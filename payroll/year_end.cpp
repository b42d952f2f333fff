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
    // The bound is (payments + 1) / 2 cents; adding 2 before the whole-number division rounds it
    // up to a full cent. For 12 payments the bound is 6.5 cents and 14 / 2 gives 7; for one
    // payment it is 1 cent and 3 / 2 gives 1.
    return (payments + 2) / 2;
}

// Works the same in both directions, so a caller that cares which amount is larger has to test
// that itself. With 12 payments a difference of 7 cents passes and one of 8 is a disagreement.
bool Disagree(Cents a, Cents b, int payments)
{
    const Cents difference = a > b ? a - b : b - a;
    return difference > RoundingAllowance(payments);
}

// A warning's or note's words in the reader's language. Each is one whole sentence with its
// figures as arguments, so that a translation may order them as its grammar asks.
std::string Say(const Wording& words, const char* text)
{
    // The lookup context has to be the one the texts are marked with in KESTOVA_TRANSLATE_NOOP; a
    // sentence marked under another context would be looked up in the wrong place.
    return words("YearEndWarnings", text);
}

void WarnAboutTheYear(const YearEndFigures& f, int yearNumber, const Wording& words,
                      std::vector<std::string>& warnings)
{
    if (f.official.known)
        return;
    // A year number of 0 stands for text that is not a year, so the sentence quotes the text as
    // typed; otherwise the number itself is named as a year without official figures.
    if (yearNumber == 0)
        warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                              "The payroll year \"%1\" is not a four-digit year, so the official "
                                              "figures are not known and the form figures that depend on them are "
                                              "left out.")),
            {f.yearText}));
    else
        warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                              "The official figures of %1 are not known to this version of Kestova "
                                              "Payroll, so the form figures that depend on them are left out.")),
            {std::to_string(yearNumber)}));
}

void WarnAboutMonths(const YearEndFigures& f, const Wording& words, std::vector<std::string>& warnings)
{
    const PaymentTotals& odd = f.noValidMonth;
    // The test is on the count and not on the gross, so odd payments whose gross adds up to 0 are
    // still reported.
    if (odd.count == 0)
        return;
    const char* pattern =
        odd.count == 1
            ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                     "%1 payment (%2 of gross pay) has no valid month: counted in the year's totals "
                                     "and the forms, but in no quarter.")
            : KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                     "%1 payments (%2 of gross pay) have no valid month: counted in the year's "
                                     "totals and the forms, but in no quarter.");
    warnings.push_back(WithArguments(Say(words, pattern), {std::to_string(odd.count), FormatDollars(odd.gross)}));
}

// A box of withholding that disagrees with the rate of its wages: `less` says so when it
// holds less than `expected`, `more` when it holds more; each has the box's amount, by how
// much, the rate, the wages and what the rate of them is as its arguments.
void WarnAboutBox(Cents withheld, Cents expected, double rate, Cents wages, const char* less, const char* more,
                  const Wording& words, std::vector<std::string>& warnings)
{
    // Positive whichever way the box is off, because the chosen sentence already says less or
    // more. Equal amounts would read as "0 more", so the caller decides first that there is a
    // disagreement.
    const Cents by = withheld < expected ? expected - withheld : withheld - expected;
    warnings.push_back(WithArguments(Say(words, withheld < expected ? less : more),
                                     {FormatDollars(withheld), FormatDollars(by), FormatPercent(rate),
                                      FormatDollars(wages), FormatDollars(expected)}));
}

// Compares what was withheld with what the official rates ask. It reads the boxes, line A and the
// Additional Medicare Tax, so it has to run after the boxes are filled and WorkOutScheduleH has
// worked the tax.
void WarnAboutWithholding(const YearEndFigures& f, const Wording& words, std::vector<std::string>& warnings)
{
    const TaxYearFigures& o = f.official;
    const int n = f.year.count;
    const Cents gross = f.year.gross;

    // Below the household threshold boxes 4 and 6 have already been set to 0, so the amounts to
    // give back are taken from the year's sums, which keep what the payments really withheld.
    if (!f.scheduleH.lineA) {
        const Cents withheld = f.year.ssEmployee + f.year.medicareEmployee;
        const Cents employer = f.year.ssEmployer + f.year.medicareEmployer;
        if (withheld == 0 && employer == 0)
            return;
        // The three sentences number their arguments differently: when nothing was withheld from
        // the employee, %4 is the employer's total; in the other two it is the social security
        // withheld. A change to one of them must be matched in the argument lists below.
        const char* pattern =
            withheld == 0
                ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The cash wages of %1, %2, stay under the %3 from which a household "
                                         "employee's social security and Medicare are owed, so none is owed: the "
                                         "employer's shares (%4) are not owed either. Boxes 3 to 6 of Form W-2 are "
                                         "left blank.")
            : employer == 0
                ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The cash wages of %1, %2, stay under the %3 from which a household "
                                         "employee's social security and Medicare are owed, so none is owed: give "
                                         "back the %4 of social security and %5 of Medicare withheld (%6 in all). "
                                         "Boxes 3 to 6 of Form W-2 are left blank.")
                : KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The cash wages of %1, %2, stay under the %3 from which a household "
                                         "employee's social security and Medicare are owed, so none is owed: give "
                                         "back the %4 of social security and %5 of Medicare withheld (%6 in all); "
                                         "the employer's shares (%7) are not owed either. Boxes 3 to 6 of Form W-2 "
                                         "are left blank.");
        const std::string year = std::to_string(o.year);
        const std::string wages = FormatDollars(gross);
        const std::string threshold = FormatDollars(o.householdThreshold);
        // The second list serves two sentences. The one without employer's shares stops at %6, and
        // the seventh argument is then simply not used, since WithArguments inserts just the
        // values that the pattern names.
        if (withheld == 0)
            warnings.push_back(WithArguments(Say(words, pattern), {year, wages, threshold, FormatDollars(employer)}));
        else
            warnings.push_back(WithArguments(Say(words, pattern),
                                             {year, wages, threshold, FormatDollars(f.year.ssEmployee),
                                              FormatDollars(f.year.medicareEmployee), FormatDollars(withheld),
                                              FormatDollars(employer)}));
        // With boxes 3 to 6 blank there are no wages to hold the withholding against, so the rate
        // checks below do not apply.
        return;
    }

    const Cents expectedSocialSecurity = TaxOn(f.box3SocialSecurityWages, o.socialSecurityRate);
    // Withheld against the typed wage base where it is not the official one: the warning of
    // the base says so with what it costs, and box 4 is not flagged a second time for it.
    const Cents byTypedBase = TaxOn(f.socialSecurityWagesByTypedBase, o.socialSecurityRate);
    // Example at 6.2 %: gross 200,000, official base 180,000, typed base 170,000. Box 4 holds
    // 10,540 where 11,160 is expected, but 10,540 is exactly the rate of the typed base, so the
    // 620 is left to WarnAboutSetup. If both bases give the same wages, the typed base explains
    // nothing and the ordinary check applies.
    const bool explainedByTheBase = f.socialSecurityWagesByTypedBase != f.box3SocialSecurityWages &&
                                    !Disagree(f.box4SocialSecurityWithheld, byTypedBase, n);
    if (!explainedByTheBase && Disagree(f.box4SocialSecurityWithheld, expectedSocialSecurity, n))
        WarnAboutBox(f.box4SocialSecurityWithheld, expectedSocialSecurity, o.socialSecurityRate,
                     f.box3SocialSecurityWages,
                     KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                            "Social security withheld (box 4, %1) is %2 less than %3 of the social "
                                            "security wages (box 3, %4), which is %5."),
                     KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                            "Social security withheld (box 4, %1) is %2 more than %3 of the social "
                                            "security wages (box 3, %4), which is %5."),
                     words, warnings);

    // Box 6 holds the Additional Medicare withheld too: what lies above 1.45 % of box 5 is
    // taken as that, and only what is left beyond it is a disagreement of box 6.
    const Cents regular = TaxOn(f.box5MedicareWages, o.medicareRate);
    // Example at 1.45 % and 0.9 % above 200,000: wages of 210,000 give a regular tax of 3,045 and
    // an additional tax of 90. A box 6 of 3,135 leaves an extra of 90, which matches; 3,200 leaves
    // 155, which is 65 too much; 3,000 leaves -45, a shortfall of the regular tax.
    const Cents extra = f.box6MedicareWithheld - regular;
    const Cents additionalDue = f.scheduleH.additionalMedicareTax;
    // The sign is tested beside Disagree because Disagree ignores direction. The two flags cannot
    // both be set: one needs a negative extra, the other an extra above a tax that is not below 0.
    const bool less = extra < 0 && Disagree(f.box6MedicareWithheld, regular, n);
    const bool more = extra > additionalDue && Disagree(extra, additionalDue, n);
    // An excess is measured against the regular tax alone when no additional tax is due. When some
    // is due, the next branch takes it, so that its sentence can name both rates and the sum of
    // both taxes.
    if (less || (more && additionalDue == 0))
        WarnAboutBox(f.box6MedicareWithheld, regular, o.medicareRate, f.box5MedicareWages,
                     KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                            "Medicare withheld (box 6, %1) is %2 less than %3 of the Medicare wages "
                                            "(box 5, %4), which is %5."),
                     KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                            "Medicare withheld (box 6, %1) is %2 more than %3 of the Medicare wages "
                                            "(box 5, %4), which is %5."),
                     words, warnings);
    else if (more) {
        // `more` means box 6 lies above both taxes together.
        warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                              "Medicare withheld (box 6, %1) is %2 more than %3 of the Medicare wages "
                                              "and %4 of those above %5, which is %6.")),
            {FormatDollars(f.box6MedicareWithheld), FormatDollars(extra - additionalDue), FormatPercent(o.medicareRate),
             FormatPercent(o.additionalMedicareRate), FormatDollars(o.additionalMedicareThreshold),
             FormatDollars(regular + additionalDue)}));
    }

    // Separate from the check above and not an else of it: a box 6 below the regular tax gets its
    // own warning there, and the additional tax that was not withheld is still reported here.
    if (additionalDue > 0) {
        // A shortfall of the regular tax makes the extra negative. Holding it at 0 keeps that
        // shortfall, already reported above, from being added to the missing additional tax.
        const Cents additionalWithheld = std::max<Cents>(extra, 0);
        // Just a shortfall is reported here; an excess has had its warning above. The allowance
        // applies too, so with 12 payments a tax due of 5 cents that was not withheld raises no
        // warning.
        if (Disagree(additionalWithheld, additionalDue, n) && additionalWithheld < additionalDue) {
            const std::string wages = FormatDollars(f.box5MedicareWages);
            const std::string above = FormatDollars(f.scheduleH.additionalMedicareWages);
            const std::string threshold = FormatDollars(o.additionalMedicareThreshold);
            const std::string rate = FormatPercent(o.additionalMedicareRate);
            const std::string due = FormatDollars(additionalDue);
            // A few cents above the regular tax may be rounding alone and count as nothing
            // withheld. With 26 payments, up to 14 cents still gives the sentence that says no
            // additional tax was withheld.
            if (!Disagree(additionalWithheld, 0, n))
                warnings.push_back(WithArguments(
                    Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                                      "Wages of %1 are %2 above %3, but no Additional Medicare Tax "
                                                      "was withheld: %4 of that, %5, is Additional Medicare Tax to "
                                                      "withhold.")),
                    {wages, above, threshold, rate, due}));
            else
                warnings.push_back(WithArguments(
                    Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                                      "Wages of %1 are %2 above %3, but only %4 of Additional "
                                                      "Medicare Tax was withheld: %5 of that, %6, is Additional "
                                                      "Medicare Tax to withhold.")),
                    {wages, above, threshold, FormatDollars(additionalWithheld), rate, due}));
        }
    }
}

// `pattern`: the sentence of one of the four rates, with the typed rate, the year and the
// official rate as its arguments.
void WarnAboutRate(const char* pattern, double rate, double official, int year, const Wording& words,
                   std::vector<std::string>& warnings)
{
    // Compared in the whole millionths that FormatPercent prints, not as doubles. Rates that
    // differ just in the last binary digits are therefore equal, and a warning cannot show the
    // same percentage twice.
    if (RateMillionths(rate) == RateMillionths(official))
        return;
    warnings.push_back(
        WithArguments(Say(words, pattern), {FormatPercent(rate), std::to_string(year), FormatPercent(official)}));
}

// Checks the typed rates and wage base against the official ones. The rates are checked
// independently, so one setup can give several warnings. It needs a known year and the social
// security wages by both bases, which the caller fills in first.
void WarnAboutSetup(const YearEndFigures& f, const EmployeeType& employee, const Wording& words,
                    std::vector<std::string>& warnings)
{
    const TaxYearFigures& o = f.official;
    // Each share has its own typed rate, but both shares are held against the one official rate,
    // here for social security and below for Medicare.
    WarnAboutRate(KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The employee's social security rate (employee's share) is %1; the official "
                                         "rate of %2 is %3."),
                  employee.ssEmployeeRate, o.socialSecurityRate, o.year, words, warnings);
    WarnAboutRate(KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The employee's social security rate (employer's share) is %1; the official "
                                         "rate of %2 is %3."),
                  employee.ssEmployerRate, o.socialSecurityRate, o.year, words, warnings);
    WarnAboutRate(KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The employee's Medicare rate (employee's share) is %1; the official rate of "
                                         "%2 is %3."),
                  employee.medicareEmployeeRate, o.medicareRate, o.year, words, warnings);
    WarnAboutRate(KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                         "The employee's Medicare rate (employer's share) is %1; the official rate of "
                                         "%2 is %3."),
                  employee.medicareEmployerRate, o.medicareRate, o.year, words, warnings);
    const Cents base = CentsFromAmount(employee.ssWageBase);
    if (base == o.socialSecurityWageBase)
        return;
    const std::string typed = FormatDollars(base);
    const std::string year = std::to_string(o.year);
    const std::string official = FormatDollars(o.socialSecurityWageBase);
    // Different bases that give the same wages cost nothing: a gross of 30,000 lies below both
    // 170,000 and 180,000. The base is then mentioned without amounts owed or to give back.
    if (f.socialSecurityWagesByTypedBase == f.box3SocialSecurityWages) {
        warnings.push_back(WithArguments(
            Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                              "The employee's social security wage base is %1; the official one of "
                                              "%2 is %3.")),
            {typed, year, official}));
        return;
    }
    // The wages between the two bases: each share of social security on them was withheld
    // and paid where it was not owed, or is owed and was not.
    const Cents share = TaxOn(f.box3SocialSecurityWages, o.socialSecurityRate) -
                        TaxOn(f.socialSecurityWagesByTypedBase, o.socialSecurityRate);
    // The sign of the share picks the sentence, so the amount itself is shown without it. Example
    // at 6.2 % with wages of 200,000: a typed base of 170,000 against 180,000 gives 11,160 -
    // 10,540 = 620 not withheld; a typed base of 190,000 gives 11,160 - 11,780 = -620, withheld
    // beyond what is owed.
    const Cents magnitude = share < 0 ? -share : share;
    const char* pattern =
        share > 0
            ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                     "The employee's social security wage base is %1; the official one of %2 is %3. "
                                     "Social security of %4 was withheld against the employee's base, on %5 of wages; "
                                     "box 3 reports the %6 of the official base, so %7 of the employee's share was "
                                     "not withheld and %7 of the employer's share not paid: the employer owes %8 "
                                     "more.")
            : KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                     "The employee's social security wage base is %1; the official one of %2 is %3. "
                                     "Social security of %4 was withheld against the employee's base, on %5 of wages; "
                                     "box 3 reports the %6 of the official base, so %7 of the employee's share was "
                                     "withheld and %7 of the employer's share paid beyond what is owed (%8 in all): "
                                     "give the employee's back.");
    // Both sentences name %7 twice, once for each share, and WithArguments fills in the same value
    // both times. The eighth argument is the two shares together: 1,240 for a share of 620.
    warnings.push_back(WithArguments(Say(words, pattern),
                                     {typed, year, official, FormatDollars(f.box4SocialSecurityWithheld),
                                      FormatDollars(f.socialSecurityWagesByTypedBase),
                                      FormatDollars(f.box3SocialSecurityWages), FormatDollars(magnitude),
                                      FormatDollars(2 * magnitude)}));
}

// A stored amount that is no figure (an old or damaged file: NaN, an infinity, or beyond what
// the program keeps) is counted by the one rule of every view, and said, payment by payment,
// so that the user knows which one to look at.
void WarnAboutAmountsThatAreNoFigures(const EmployeeType& employee, const PayrollEntryType* entries,
                                      const std::string& yearText, const Wording& words,
                                      std::vector<std::string>& warnings)
{
    // The number in the warning is the payment's place in date order, not its slot. A payment
    // entered first but dated last of five is called payment 5.
    const std::vector<int> ordered = SlotsInDateOrder(employee, entries);
    for (size_t n = 0; n < ordered.size(); n++) {
        const PayrollEntryType& e = entries[ordered[n]];
        // The amounts' names, as the %3 of the sentences below.
        const struct {
            // The raw stored double is kept here, since a NaN can no longer be told from an
            // ordinary amount once it has been turned into cents.
            double amount;
            const char* what;
        } amounts[] = {
            {e.grossPay, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "gross pay")},
            {e.federalTax, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "federal tax")},
            {e.ssEmployee, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "social security withheld")},
            {e.medicareEmployee, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "Medicare withheld")},
            {e.netPay, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "net pay")},
            {e.ssEmployer, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "the employer's social security")},
            {e.medicareEmployer, KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "the employer's Medicare")},
        };
        for (const auto& a : amounts) {
            // Tested on its own because a NaN becomes 0 cents, which would pass the range check
            // below as a proper amount.
            const bool notANumber = std::isnan(a.amount);
            const Cents cents = CentsFromAmount(a.amount);
            // Both comparisons are strict, so an amount that comes out at either end of the range
            // is reported as well. That is how an infinity or a figure too large to keep is
            // noticed.
            if (!notANumber && cents < kMaxCents && cents > -kMaxCents)
                continue;
            // The order of the cases matters: an infinity also fails the range check, so it has to
            // be picked out before the general sentence about amounts that are too large.
            const char* pattern =
                notANumber ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                                    "Payment %1 (%2) stores %3 that is not a number; it is counted as "
                                                    "%4 everywhere. Check that payment.")
                : std::isinf(a.amount)
                    ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                             "Payment %1 (%2) stores %3 of infinity; it is counted as %4 everywhere. "
                                             "Check that payment.")
                    : KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                             "Payment %1 (%2) stores %3 beyond what the program keeps; it is counted "
                                             "as %4 everywhere. Check that payment.");
            // The name of the amount is translated by itself before it goes into the sentence. The
            // last argument is the cents that the totals count, so the reader sees the effect on
            // the sums.
            warnings.push_back(WithArguments(Say(words, pattern),
                                             {std::to_string(n + 1), PayDateWords(yearText, e.month, e.day, words),
                                              Say(words, a.what), FormatDollars(cents)}));
        }
    }
}

// Works the Schedule H figures from the boxes, so these must be final and the year known. Below
// the household threshold boxes 3 and 5 hold no wages and their taxes come out as 0, while income
// tax withheld and FUTA are still worked, since neither depends on line A.
void WorkOutScheduleH(YearEndFigures& f)
{
    const TaxYearFigures& o = f.official;
    ScheduleHFigures& h = f.scheduleH;
    h.socialSecurityWages = f.box3SocialSecurityWages;
    // Twice the rate covers the employee's and the employer's share in one multiplication, rounded
    // once. At 6.2 % each, wages of 30,000 give 12.4 %, or 3,720.
    h.socialSecurityTax = TaxOn(h.socialSecurityWages, 2 * o.socialSecurityRate);
    h.medicareWages = f.box5MedicareWages;
    h.medicareTax = TaxOn(h.medicareWages, 2 * o.medicareRate);
    h.additionalMedicareWages = std::max<Cents>(h.medicareWages - o.additionalMedicareThreshold, 0);
    // Not doubled like the two taxes above: the Additional Medicare Tax falls on the employee
    // alone, with no employer's share.
    h.additionalMedicareTax = TaxOn(h.additionalMedicareWages, o.additionalMedicareRate);
    h.federalIncomeTaxWithheld = f.box2FederalWithheld;
    // FUTA is not part of this total; it is kept in its own fields, because it may be owed
    // conditionally.
    h.total = h.socialSecurityTax + h.medicareTax + h.additionalMedicareTax + h.federalIncomeTaxWithheld;

    // FUTA is owed when cash wages of 1,000 or more were paid in any calendar quarter of this
    // year or the last (Publication 926 (2025), Table 1, row B; Schedule H line C); the file
    // holds only this year, the employer's details the answer for the last.
    for (const PaymentTotals& quarter : f.quarters)
        if (quarter.gross >= o.futaQuarterThreshold)
            h.futaQuarterReached = true;
    // Payments without a valid month are in no quarter and so cannot make one reach the threshold,
    // yet their gross is still part of the FUTA wages below, which come from the year's total.
    h.futaOwed = h.futaQuarterReached || h.futaLastYear == FutaLastYear::yes;
    // Owed and owed-only-if exclude each other. If no quarter of this year reached the threshold
    // and the answer for last year is no, both are false and no FUTA is worked.
    h.futaOnlyIf = !h.futaOwed && h.futaLastYear == FutaLastYear::notKnown;
    if (h.futaOwed || h.futaOnlyIf) {
        // The lower bound keeps a negative gross from giving a negative tax. Example with a base
        // of 7,000 and a net rate of 0.6 %: a gross of 30,000 counts as 7,000 and gives 42.
        h.futaWages = std::clamp<Cents>(f.year.gross, 0, o.futaWageBase);
        h.futaTax = TaxOn(h.futaWages, o.futaNetRate);
    }
}

void WarnAboutFuta(const YearEndFigures& f, const Wording& words, std::vector<std::string>& warnings)
{
    const ScheduleHFigures& h = f.scheduleH;
    // A tax of 0 would be the same whatever the answer, so the user is not asked for it.
    if (!h.futaOnlyIf || h.futaTax == 0)
        return;
    warnings.push_back(WithArguments(
        Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                          "No calendar quarter of %1 had %2 of cash wages, and whether one of %3 did "
                                          "is not known: FUTA tax of %4 on %5 of wages is owed only if one did. Give "
                                          "the answer with File > Employer Details.")),
        {std::to_string(f.official.year), FormatDollars(f.official.futaQuarterThreshold),
         std::to_string(f.official.year - 1), FormatDollars(h.futaTax), FormatDollars(h.futaWages)}));
}

// Adds the notes that explain the FUTA figures, whatever the answer for last year and whether or
// not FUTA is owed. It reads the official quarter threshold, so it is called just for a known
// year.
void AddNotes(YearEndFigures& f, const Wording& words)
{
    const TaxYearFigures& o = f.official;
    const FutaLastYear answer = f.scheduleH.futaLastYear;
    // The answer as the Employer Details give it: %2 of the note.
    const char* given = answer == FutaLastYear::yes ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "yes")
                        : answer == FutaLastYear::no ? KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "no")
                                                     : KESTOVA_TRANSLATE_NOOP("YearEndWarnings", "not known");
    f.notes.push_back(WithArguments(
        Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                          "Schedule H also asks whether %1 or more of cash wages were paid in any "
                                          "calendar quarter of last year: FUTA tax is owed if either year did. The "
                                          "answer for last year is the one given in File > Employer Details: %2.")),
        {FormatDollars(o.futaQuarterThreshold), Say(words, given)}));
    // This sentence has no figures in it, so it goes through Say without WithArguments.
    f.notes.push_back(Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                                        "FUTA tax is worked as in Section A of Schedule H: "
                                                        "unemployment contributions paid to one state only, all of "
                                                        "them paid on time, and every wage taxable for FUTA also "
                                                        "taxable for the state's unemployment tax. Otherwise, or in a "
                                                        "credit reduction state, Section B applies.")));
}

} // namespace

// Sums the payments first, then fills the boxes, works Schedule H and collects warnings and notes.
// What needs no official figures comes before the check of the year, so an unknown year still gets
// its totals, quarters and boxes 1, 2, 4 and 6. The entries must hold at least the employee's live
// slots.
YearEndFigures ComputeYearEndFigures(const EmployeeType& employee, const PayrollEntryType* entries,
                                     bool employerPaysEmployeeShare, FutaLastYear futaLastYear,
                                     const Wording& words)
{
    YearEndFigures f;
    // Set before anything is worked, because WorkOutScheduleH and AddNotes read the answer from
    // here.
    f.scheduleH.futaLastYear = futaLastYear;
    f.yearText = PascalStringText(employee.year);
    const int yearNumber = PayrollYearOf(employee);
    f.official = TaxYearFiguresFor(yearNumber);

    // Quarter 0 covers months 1 to 3 and quarter 3 covers months 10 to 12.
    for (int q = 0; q < 4; q++)
        f.quarters[q] = SumPaymentsInMonths(employee, entries, 3 * q + 1, 3 * q + 3);
    std::vector<int> oddSlots;
    for (int slot : LiveSlots(employee))
        if (entries[slot].month < 1 || entries[slot].month > 12)
            oddSlots.push_back(slot);
    // Each live payment is in one quarter or in this sum, not in both, so the four quarters and
    // this sum add up to the year's total below.
    f.noValidMonth = SumPayments(entries, oddSlots);
    f.year = SumPayments(entries, LiveSlots(employee));

    // Boxes 1, 4 and 6 are provisional here: for a known year below the household threshold they
    // are replaced further down.
    f.box1Wages = W2Box1(f.year.gross, f.year.ssEmployee, f.year.medicareEmployee, employerPaysEmployeeShare);
    f.box2FederalWithheld = f.year.federalTax;
    f.box4SocialSecurityWithheld = f.year.ssEmployee;
    f.box6MedicareWithheld = f.year.medicareEmployee;
    // Box 1 is read when this is called, not where it is written, so each way out of the function
    // calls it once box 1 is final.
    const auto notePaidShare = [&f, &words] {
        const Cents paidShare = f.box1Wages - f.year.gross;
        if (paidShare != 0)
            f.notes.push_back(WithArguments(
                Say(words, KESTOVA_TRANSLATE_NOOP("YearEndWarnings",
                                                  "Box 1 includes the employee's social security and Medicare that "
                                                  "you paid yourself, %1: wages for income tax, but not social "
                                                  "security or Medicare wages (Publication 926).")),
                {FormatDollars(paidShare)}));
    };

    // The order of these calls is the order in which the reader gets the warnings. The first three
    // need no rates, so they also run when the year has no official figures.
    WarnAboutTheYear(f, yearNumber, words, f.warnings);
    WarnAboutAmountsThatAreNoFigures(employee, entries, f.yearText, words, f.warnings);
    WarnAboutMonths(f, words, f.warnings);
    // Everything below uses official rates, bases or thresholds. Leaving here keeps boxes 3 and 5
    // and the Schedule H amounts from being worked with figures that are not known.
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
        // A negative base is taken as 0, so the wages by the typed base cannot fall below 0 on its
        // account.
        const Cents typedBase = std::max<Cents>(CentsFromAmount(employee.ssWageBase), 0);
        // With a gross of 200,000 and an official base of 180,000, box 3 is 180,000 while box 5
        // below takes the full 200,000, as Medicare wages have no upper limit.
        f.box3SocialSecurityWages = std::min(f.year.gross, f.official.socialSecurityWageBase);
        f.socialSecurityWagesByTypedBase = std::min(f.year.gross, typedBase);
        f.box5MedicareWages = f.year.gross;
    } else {
        // Under it, boxes 3 to 6 are left blank: what was withheld is the employee's to get back.
        f.boxes3To6Blank = true;
        // Just the boxes are cleared. The year's sums keep the withheld amounts, and
        // WarnAboutWithholding needs them to say how much to give back.
        f.box4SocialSecurityWithheld = 0;
        f.box6MedicareWithheld = 0;
        // Nor is the employee's share owed, so an employer who pays it pays no wages by it.
        f.box1Wages = f.year.gross;
    }
    // Has to follow the branch above: below the threshold box 1 was set back to the gross, so the
    // difference is 0 and no note about a paid share is added.
    notePaidShare();
    // Comes before the warnings because they read its results: the Additional Medicare Tax for box
    // 6, and the FUTA tax with its condition.
    WorkOutScheduleH(f);
    WarnAboutWithholding(f, words, f.warnings);
    WarnAboutFuta(f, words, f.warnings);
    WarnAboutSetup(f, employee, words, f.warnings);
    AddNotes(f, words);
    return f;
}

// Takes the quarter counted from 0, like the index of the quarters in the figures, and returns the
// source text. The names are marked for translation but not translated here, so a caller that
// wants another language looks them up in the "YearEnd" context.
std::string QuarterName(int quarter)
{
    static const char* const names[4] = {
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q1 (January to March)"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q2 (April to June)"),
        KESTOVA_TRANSLATE_NOOP("YearEnd", "Q3 (July to September)"), KESTOVA_TRANSLATE_NOOP("YearEnd", "Q4 (October to December)"),
    };
    // A number outside 0 to 3 gives an empty string and does not read past the list.
    return (quarter >= 0 && quarter < 4) ? names[quarter] : "";
}

std::string FormatPercent(double rate)
{
    // Millionths of the rate are ten-thousandths of a percent.
    const int64_t millionths = RateMillionths(rate);
    // The sign is set aside first because whole-number division would lose it: -5,000 / 10,000 is
    // 0, and -0.5 % would read as 0.5 %.
    const uint64_t magnitude = static_cast<uint64_t>(millionths < 0 ? -millionths : millionths);
    std::string text = millionths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    // Adding 10,000 and dropping the first digit keeps the leading zeros. For 60,200 millionths
    // the remainder is 200, which becomes "10200", then "0200", and the text ends as "6.02 %", not
    // "6.2 %".
    std::string decimals = std::to_string(10000 + magnitude % 10000).substr(1);
    // Trailing zeros go, so 14,500 millionths read "1.45 %". For a whole percentage all four
    // digits go, and the test below then leaves out the point as well: 120,000 reads "12 %".
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += "." + decimals;
    return text + " %";
}
