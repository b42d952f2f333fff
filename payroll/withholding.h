// Federal income tax withholding of one payment: a flat rate, or the employee's Form W-4
// worked by the percentage method for automated payroll systems (IRS Publication 15-T,
// Worksheet 1A, with the year's Annual Percentage Method tables), or none. Pure functions of
// the wages, the employee's choices and the year, in cents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "payroll/dates.h"
#include "payroll/money.h"

// The pay periods a year of each pay frequency (payroll/dates.h), from Table 3 of Publication 15-T.
int PayPeriodsPerYear(PayFrequency frequency); // 52, 26, 24, 12, 260

enum class WithholdingMethod {
    FlatRate,        // "A flat rate": the employee's federal rate times the gross
    FormW4From2020,  // "Form W-4, 2020 or later"
    FormW4Before2020,// "Form W-4, 2019 or earlier"
    None,            // "None"
};

// Step 1(c) of a Form W-4 from 2020 on; also the table a form from 2019 or earlier is worked with.
enum class FilingStatus { SingleOrMarriedSeparately, MarriedJointly, HeadOfHousehold };
constexpr int kFilingStatuses = 3;

// Line 3 of a Form W-4 from 2019 or earlier. "Married, but withhold at higher Single rate" is
// worked with the single table.
enum class MaritalStatus { Single, Married, MarriedAtSingleRate };

struct FormW4 {
    FilingStatus filingStatus = FilingStatus::SingleOrMarriedSeparately;
    bool step2Checked = false;  // Step 2(c), two jobs or a working spouse
    Cents step3Credits = 0;     // a yearly amount
    Cents step4aOtherIncome = 0;// yearly
    Cents step4bDeductions = 0; // yearly
    Cents step4cExtra = 0;      // each pay period
};

struct FormW4Before2020 {
    MaritalStatus maritalStatus = MaritalStatus::Single;
    int allowances = 0;
    Cents extraWithholding = 0; // line 6, each pay period
};

// Everything the employee setup says about federal withholding.
struct WithholdingSetup {
    WithholdingMethod method = WithholdingMethod::FlatRate;
    PayFrequency frequency = PayFrequency::Weekly;
    FormW4 w4;
    FormW4Before2020 w4Before2020;
};

// One row of an Annual Percentage Method table: from `atLeast` (column A, also column E) up to
// the next row's `atLeast` (column B), the tentative amount is `tentative` (column C) plus
// `percent` (column D) of the adjusted annual wage above `atLeast`.
struct WithholdingRow {
    Cents atLeast;
    Cents tentative;
    int percent;
};
constexpr int kWithholdingRows = 8;
using WithholdingSchedule = WithholdingRow[kWithholdingRows];

// A year's tables: the STANDARD Withholding Rate Schedules and the Form W-4, Step 2,
// Checkbox, Withholding Rate Schedules, each by filing status, and the worksheet's amounts.
struct WithholdingTables {
    int year;
    WithholdingSchedule standard[kFilingStatuses];
    WithholdingSchedule step2Checkbox[kFilingStatuses];
    Cents line1gMarriedJointly; // line 1g when Step 2 is not checked
    Cents line1gOther;
    Cents perAllowance;         // line 1k, a Form W-4 from 2019 or earlier
};

// The tables of `year`, or null when this version has none (payroll/tax_years_withholding.cpp).
const WithholdingTables* WithholdingTablesFor(int year);

// Worksheet 1A's lines for one payment, kept so that the figure can be checked by hand.
struct Worksheet1A {
    Cents line1c = 0;           // the period's wages times the periods a year
    Cents adjustedAnnualWage = 0; // line 1i (2020 or later) or 1l (2019 or earlier)
    int row = 0;                // the row of the table, 0 to 7
    int64_t line2g = 0;         // the tentative annual amount, exact, in hundredths of a cent
    Cents line2h = 0;           // the tentative withholding amount of the period, to the cent
    Cents amount = 0;           // line 4b, the amount to withhold this pay period
};

// Worksheet 1A for `wages` cents of one pay period. Wages of 0 or less withhold nothing.
// Rounding: the publication lets the employer round the tax to the cent or, used consistently,
// to the whole dollar; this works to the cent. Line 2h is rounded to the cent, halves up;
// lines 3b and 3c are kept exact and line 4b is rounded to the cent, halves up (line 4a is
// whole cents already). The wages and the W-4 amounts are taken to the cent, never rounded,
// each from 0 up to the largest amount a field takes (kMaxTypedCents). The amount withheld is
// never more than the wages.
Worksheet1A WorkWorksheet1A(Cents wages, const FormW4& w4, PayFrequency frequency,
                            const WithholdingTables& tables);
Worksheet1A WorkWorksheet1A(Cents wages, const FormW4Before2020& w4, PayFrequency frequency,
                            const WithholdingTables& tables);

// The federal income tax to withhold from `gross` cents by the employee's method, in the
// payroll year `year` (0 when the year's text is not a year). `flatRate` is the employee's
// federal rate, used by the flat-rate method only. None, with the reason, when the method
// needs tables that this version does not have for the year.
struct FederalWithholding {
    std::optional<Cents> amount;
    std::string unavailable; // why there is no amount
};
FederalWithholding FederalWithholdingFor(Cents gross, double flatRate, const WithholdingSetup& setup, int year);

// Empty when the method can be used in `year`; otherwise the reason, as the setup shows it:
// "The 2027 withholding tables are not known to this version".
std::string WithholdingUnavailableReason(WithholdingMethod method, int year, const Wording& words = {});

// "Federal withholding: Form W-4, single, Step 2 not checked", for the setup and the stub.
std::string WithholdingSummary(const WithholdingSetup& setup, double flatRate, const Wording& words = {});
// The method alone, as the summary window shows it beside its caption: "Form W-4, single,
// Step 2 not checked", "none", "a flat rate of 12 %".
std::string WithholdingMethodText(const WithholdingSetup& setup, double flatRate, const Wording& words = {});
