// The table of official figures, one row a year. Each figure names the public document it is
// taken from; a new year is one new row, checked against the same documents for that year.
#include "payroll/tax_years.h"

namespace {

// Social security 6.2 % and Medicare 1.45 % for each share, the same in every row: IRS
// Publication 15 (Circular E), Employer's Tax Guide, and Publication 926, Household
// Employer's Tax Guide, of each year.
constexpr double kSocialSecurityRate = 0.062;
constexpr double kMedicareRate = 0.0145;
// FUTA: 6.0 % less the 5.4 % credit for state unemployment contributions paid in full and on
// time, on the first $7,000 of each employee's wages; owed by a household employer who paid
// $1,000 or more of cash wages in any calendar quarter of this year or the last. Publication
// 926 and the Instructions for Schedule H (Form 1040) of each year.
constexpr Cents kFutaWageBase = 7'000'00;
constexpr Cents kFutaQuarterThreshold = 1'000'00;
constexpr double kFutaNetRate = 0.006;
// Additional Medicare Tax: 0.9 % withheld from an employee's wages above $200,000 in the
// calendar year, whatever the filing status (employee's side only, no employer's share):
// Publication 926 and the Instructions for Form 8959 of each year.
constexpr Cents kAdditionalMedicareThreshold = 200'000'00;
constexpr double kAdditionalMedicareRate = 0.009;

struct YearRow {
    int year;
    Cents wageBase;  // the Social Security Administration's annual announcement of the
                     // contribution and benefit base, made each October for the next year
    Cents threshold; // "Did you pay any one household employee cash wages of $X or more?":
                     // Publication 926 and the Schedule H instructions of that year
};

constexpr YearRow kYears[] = {
    // 2024: SSA, "2024 Social Security Changes" fact sheet (October 2023): $168,600.
    //       Publication 926 (2024): $2,700.
    {2024, 168'600'00, 2'700'00},
    // 2025: SSA, "2025 Social Security Changes" fact sheet (October 2024): $176,100.
    //       Publication 926 (2025): $2,800.
    {2025, 176'100'00, 2'800'00},
    // 2026: SSA, "2026 Social Security Changes" fact sheet (October 2025): $184,500.
    //       Publication 926 (2026): $3,000.
    {2026, 184'500'00, 3'000'00},
};

} // namespace

TaxYearFigures TaxYearFiguresFor(int year)
{
    TaxYearFigures figures;
    for (const YearRow& row : kYears) {
        if (row.year != year)
            continue;
        figures.known = true;
        figures.year = year;
        figures.socialSecurityWageBase = row.wageBase;
        figures.householdThreshold = row.threshold;
        figures.futaQuarterThreshold = kFutaQuarterThreshold;
        figures.futaWageBase = kFutaWageBase;
        figures.additionalMedicareThreshold = kAdditionalMedicareThreshold;
        figures.socialSecurityRate = kSocialSecurityRate;
        figures.medicareRate = kMedicareRate;
        figures.futaNetRate = kFutaNetRate;
        figures.additionalMedicareRate = kAdditionalMedicareRate;
    }
    return figures;
}

std::vector<int> KnownTaxYears()
{
    std::vector<int> years;
    for (const YearRow& row : kYears)
        years.push_back(row.year);
    return years;
}
