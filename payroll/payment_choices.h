// What the employee setup's choices do to a payment and to the year's forms: federal
// withholding by the employee's method, and the employer who pays the employee's share of
// social security and Medicare ("I pay the employee's social security and Medicare myself").
// Pure functions of the amounts, the rates and the choices, in cents.
#pragma once

#include <optional>
#include <string>

#include "payroll/employee_details.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "payroll/withholding.h"

struct PaymentChoices {
    WithholdingSetup withholding;
    bool employerPaysEmployeeShare = false; // nothing of social security and Medicare is withheld
};

// The choices that the employee setup stored: a flat rate and the employee's share withheld
// when it stored none. The withholding's pay frequency is the employee's (weekly when none).
PaymentChoices PaymentChoicesOf(const EmployeeDetails& details);

// One payment by the choices: CalculatePayroll's social security and Medicare, the federal
// tax by the employee's method in the payroll year `year`. False, with `unavailable` set and
// `entry` left as it was, when the method has no tables for the year.
bool CalculatePayrollWith(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                          const EmployeeType& employee, double remainingBase, Cents wagesBefore,
                          const PaymentChoices& choices, int year, std::string* unavailable);

// The net pay of a stored payment: its gross less what is withheld from it, which is the
// federal tax only when the employer pays the employee's share. Every amount is taken as
// the cents it shows.
Cents NetPayOf(const PayrollEntryType& entry, bool employerPaysEmployeeShare);

// The net pay that CalculatePayrollWith and NetPayOf give for `gross` cents; none when the
// method has no tables for the year.
std::optional<Cents> NetPayWith(Cents gross, const EmployeeType& employee, double remainingBase,
                                Cents wagesBefore, const PaymentChoices& choices, int year);

// A household employee's year, worked from the cash wages with the rates and the threshold
// given: Form W-2 boxes 1 to 6 and Schedule H lines A and 1 to 4. When the employer pays
// the employee's share, that share is still owed and reported in boxes 4 and 6, and it is
// wages for income tax (box 1) but not social security or Medicare wages (boxes 3 and 5);
// Schedule H is the same either way (Publication 926, "Not withholding the employee's share").
struct YearRates {
    double socialSecurityRate; // each share
    double medicareRate;       // each share
    Cents householdThreshold;  // cash wages from which social security and Medicare are owed
    Cents socialSecurityWageBase;
};
struct HouseholdYearFigures {
    bool lineA = false;
    Cents box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0, box6 = 0;
    Cents line1 = 0, line2 = 0, line3 = 0, line4 = 0;
};
HouseholdYearFigures HouseholdYearFor(Cents cashWages, Cents federalWithheld, const YearRates& rates,
                                      bool employerPaysEmployeeShare);

// Box 1 from the year's cash wages and the employee's share of social security and Medicare:
// the share is added when the employer paid it.
Cents W2Box1(Cents cashWages, Cents socialSecurityEmployeeShare, Cents medicareEmployeeShare,
             bool employerPaysEmployeeShare);
