// The year's paperwork worked out from the payments: quarterly totals, the employee's Form W-2
// boxes 1 to 6, the employer's Schedule H lines with FUTA, and the warnings where the payments
// and the forms disagree. Pure functions of the employee record and the live entries, in cents.
#pragma once

#include <string>
#include <vector>

#include "payroll/employer.h"
#include "payroll/payroll.h"
#include "payroll/tax_years.h"
#include "payroll/totals.h"
#include "payroll/words.h"

struct ScheduleHFigures {
    bool lineA = false;                  // cash wages reached the year's household threshold
    Cents socialSecurityWages = 0;       // = box 3
    Cents socialSecurityTax = 0;         // both shares: 12.4 %
    Cents medicareWages = 0;             // = box 5
    Cents medicareTax = 0;               // both shares: 2.9 %
    Cents additionalMedicareWages = 0;   // Medicare wages above 200,000
    Cents additionalMedicareTax = 0;     // 0.9 % of them
    Cents federalIncomeTaxWithheld = 0;  // = box 2
    Cents total = 0;                     // the four taxes together
    bool futaQuarterReached = false;     // some quarter of this year had 1,000 of cash wages
    FutaLastYear futaLastYear = FutaLastYear::notKnown; // the employer's answer for last year
    bool futaOwed = false;               // line C: this year's quarters or last year's reached it
    bool futaOnlyIf = false;             // not known: owed only if last year's did
    Cents futaWages = 0;                 // min(year's gross, 7,000) when owed or only if; else 0
    Cents futaTax = 0;                   // 0.6 % of them
};

struct YearEndFigures {
    std::string yearText;            // the payroll year as typed
    TaxYearFigures official;         // not known: boxes 3 and 5 and Schedule H are left out
    PaymentTotals quarters[4];       // months 1-3, 4-6, 7-9, 10-12
    PaymentTotals noValidMonth;      // months outside 1 to 12 (old files); in the year, in no quarter
    PaymentTotals year;              // every live payment

    Cents box1Wages = 0;             // the year's gross, G, and the employee's share when the employer paid it
    Cents box2FederalWithheld = 0;
    Cents box3SocialSecurityWages = 0; // min(G, the year's official wage base) once G reaches the threshold
    Cents box4SocialSecurityWithheld = 0;
    Cents box5MedicareWages = 0;     // G once it reaches the threshold
    Cents box6MedicareWithheld = 0;
    // Under the household threshold boxes 3 to 6 are left blank (the Schedule H instructions;
    // SSA refuses a household W-2 that reports them): then 0 here and shown empty.
    bool boxes3To6Blank = false;
    // The social security wages as the employee's typed wage base would have them, min(G,
    // that base): what the withholding was worked against. Equal to box 3 where the typed
    // base is the official one, or the wages stay under both.
    Cents socialSecurityWagesByTypedBase = 0;

    ScheduleHFigures scheduleH;      // only when the year's figures are known

    std::vector<std::string> warnings; // sentences with their amounts, for the user to act on
    std::vector<std::string> notes;    // what the figures assume, for the user to confirm
};

// `employerPaysEmployeeShare`: the employer paid the employee's social security and Medicare
// instead of withholding them; they are then wages in box 1 but not in boxes 3 and 5.
// `futaLastYear`: the employer's answer whether a calendar quarter of last year had 1,000 of
// cash wages (kept with the employer details). `words`: the language the warnings and notes
// are written in; the figures are the same in every language.
YearEndFigures ComputeYearEndFigures(const EmployeeType& employee, const PayrollEntryType* entries,
                                     bool employerPaysEmployeeShare = false,
                                     FutaLastYear futaLastYear = FutaLastYear::notKnown, const Wording& words = {});

// "Q1 (January to March)"; quarter 0 to 3.
std::string QuarterName(int quarter);
// A rate as its percentage reads in a sentence: 0.062 "6.2 %", 0.0145 "1.45 %", 0.124 "12.4 %".
std::string FormatPercent(double rate);
