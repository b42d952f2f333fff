// A household employer's year over all of its employees: one Schedule H, the W-3 totals of the
// Forms W-2, what to set aside for the estimated-tax payments, and the state's quarterly
// unemployment figures. Each employee's own year comes from payroll/year_end; what is the
// household's (the FUTA test on all employees' cash wages, the sums, the credit reduction) is
// worked here. Pure functions, in cents.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/employee_details.h"
#include "payroll/employer.h"
#include "payroll/money.h"
#include "payroll/tax_years.h"
#include "payroll/words.h"
#include "payroll/year_end.h"

// The household employer, as the household file keeps it and the forms print it.
struct HouseholdEmployer {
    std::string name;
    HomeAddress address;
    std::string ein;            // "NN-NNNNNNN", or empty while not given
    std::string state;          // two capital letters, or empty
    std::string stateAccount;   // the state unemployment account number
    std::string bsoUserId;      // the Business Services Online user ID for the EFW2 file, or empty
    std::string phone;          // the contact's telephone for the EFW2 file
    std::string email;          // the contact's e-mail for the EFW2 file
    friend bool operator==(const HouseholdEmployer&, const HouseholdEmployer&) = default;
};

// What the household keeps for one payroll year besides its employees.
struct HouseholdYearSetup {
    int year = 0;
    std::string state;                  // the state of the unemployment contributions, two letters
    int64_t stateRateMillionths = 0;    // the employer's state unemployment rate: 3.4 % is 34,000
    Cents stateWageBase = 0;            // the state's taxable wage base, per employee per year
    FutaLastYear futaLastYear = FutaLastYear::notKnown; // a quarter of last year had 1,000 of cash wages
};

// One employee file of the year as the household names it. Without a document the file is
// missing (or could not be read): it is named, and left out of every figure.
struct HouseholdMember {
    std::string file;                          // as the household file names it
    const PayrollDocument* document = nullptr; // the file read, or none
    std::string problem;                       // why there is none, in words
};

// One employee's part of the state's quarterly report: the quarter's cash wages, the part of
// them under the state's wage base for the year, and the contributions on that part.
struct StateQuarterLine {
    Cents totalWages = 0;
    Cents taxableWages = 0;
    Cents contributions = 0;
};

struct HouseholdEmployeeFigures {
    std::string file;
    std::string name;               // as the employee file has it
    std::string ssn;                // the nine digits the employee file holds, or empty
    HomeAddress address;            // the employee's, as the employee file holds it
    YearEndFigures year;            // the employee's own year (boxes, quarters, warnings)
    bool passesLineA = false;       // cash wages reached the year's household threshold
    bool needsW2 = false;           // passes line A, or federal income tax was withheld
    Cents futaWages = 0;            // the cash wages up to 7,000 when FUTA is owed; else 0
    std::optional<Cents> box12TT;   // qualified overtime compensation, from 2026
    std::array<StateQuarterLine, 4> stateQuarters{};
};

// Section B's one row of the state (line 17) and the lines worked from it.
struct ScheduleHSectionB {
    bool used = false;                 // the state is a credit reduction state this year
    int64_t creditReductionMillionths = 0; // the state's credit reduction: 1.2 % is 12,000
    Cents line17b = 0;                 // taxable wages as the state's act defines them
    int64_t line17d = 0;               // the state experience rate, in millionths
    Cents line17e = 0;                 // (b) x 5.4 %
    Cents line17f = 0;                 // (b) x (d)
    Cents line17g = 0;                 // (e) - (f), not below 0
    Cents line17h = 0;                 // contributions paid to the state's fund
    Cents line19 = 0;                  // (g) + (h)
    Cents line20 = 0;                  // cash wages subject to FUTA tax
    Cents line21 = 0;                  // line 20 x 6.0 %
    Cents line22 = 0;                  // line 20 x 5.4 %
    Cents creditReduction = 0;         // line 20 x the credit reduction (the worksheet)
    Cents line23 = 0;                  // the smaller of lines 19 and 22, less the credit reduction
    Cents line24 = 0;                  // FUTA tax: line 21 - line 23
};

// The W-3 totals: every Form W-2 the household files.
struct W3Totals {
    int formsW2 = 0;
    Cents box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0, box6 = 0;
    std::string kindOfPayer = "Hshld. emp.";   // box b, Kind of Payer
    std::string kindOfEmployer = "None apply"; // box b, Kind of Employer
};

// What to set aside for one estimated-tax payment (Form 1040-ES): the household employment
// taxes of the payments made in its months, and the day it is due.
struct SetAsidePeriod {
    int firstMonth = 0, lastMonth = 0;
    std::string due;          // "April 15, 2026", in the language the figures were worked out in
    Cents withheld = 0;       // federal income tax, social security and Medicare withheld
    Cents employerShare = 0;  // the employer's social security and Medicare
    Cents futa = 0;           // the FUTA tax on the period's FUTA wages
    Cents total = 0;
};

struct HouseholdFigures {
    HouseholdYearSetup setup;
    TaxYearFigures official;                 // not known: only the sums of the payments are given
    std::vector<HouseholdEmployeeFigures> employees; // the files read, in the household's order
    std::vector<HouseholdMember> missing;    // the files left out

    // Schedule H before Part I.
    bool lineA = false;                      // some employee passed the threshold
    bool lineB = false;                      // federal income tax was withheld from some employee
    std::array<Cents, 4> quarterCashWages{}; // all employees' cash wages of each calendar quarter
    bool futaQuarterReached = false;         // one of them reached 1,000
    bool lineC = false;                      // that, or last year's stored answer yes
    bool fileScheduleH = false;              // line A or B or C is yes

    // Part I.
    Cents line1 = 0, line2 = 0, line3 = 0, line4 = 0, line5 = 0, line6 = 0, line7 = 0, line8 = 0;
    bool line9 = false;                      // the FUTA test of line C
    // Part II: FUTA.
    bool line10 = true;                      // contributions to one state only, not a credit reduction state
    Cents line14 = 0;                        // contributions paid to the state's fund
    Cents line15 = 0;                        // cash wages subject to FUTA tax
    Cents line16 = 0;                        // Section A's FUTA tax: line 15 x 0.6 %
    ScheduleHSectionB sectionB;
    Cents futaTax = 0;                       // line 16 or line 24
    // Part III.
    Cents line25 = 0;                        // line 8, or 0 when line C was the way in
    Cents line26 = 0;                        // line 25 and the FUTA tax

    W3Totals w3;
    std::array<SetAsidePeriod, 4> setAside{};
    std::vector<std::string> warnings;       // the household's and each employee's, named
    std::vector<std::string> notes;
};

// The household's year from its employee files of that year. A member without a document is
// left out of every figure and named in a warning. `words`: the language the household's and
// its employees' warnings and notes are written in; the figures are the same in every language.
HouseholdFigures ComputeHouseholdFigures(const HouseholdYearSetup& setup, const std::vector<HouseholdMember>& members,
                                         const Wording& words = {});

// The FUTA credit reduction of a state in a year, in millionths (1.2 % is 12,000); 0 where
// none applies or none is known.
int64_t FutaCreditReductionMillionths(const std::string& state, int year);

// A state's extra fields on its quarterly unemployment report beyond the wages, taxable wages
// and contributions: a row for each state whose report is known to this program, possibly
// with none. Empty for a state not in the table.
struct StateReportFields {
    const char* state;
    std::vector<std::string> extraFields;
};
const std::vector<StateReportFields>& StateReportFieldTable();
std::vector<std::string> StateExtraFields(const std::string& state);

// A rate in millionths as its percentage reads: 34,000 "3.4 %".
std::string FormatRateMillionths(int64_t millionths);
