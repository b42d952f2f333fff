// The arithmetic of one payment, in cents: each tax is worked from the typed rate and rounded
// to the cent, halves away from zero, and the withheld total, the employer's share, the total
// tax and the net pay are exact sums and differences of those cents.
#pragma once

#include <string>

#include "payroll/money.h"
#include "payroll/payment_choices.h"
#include "payroll/payroll.h"

// Fills day, month, grossPay and the five taxes of `entry`, each tax a whole number of cents;
// leaves netPay, reserved and note. `remainingBase` is the wage base still open for this
// payment (see RemainingBaseBefore); social security is taken on the gross, or on the base
// when less is left, and only then rounded. `wagesBefore` is the year's gross pay before this
// payment (see WagesBefore): the employee's Medicare includes the Additional Medicare Tax on
// the wages above the year's threshold (AdditionalMedicareOn).
void CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase, Cents wagesBefore);

// The same payment by the employee's choices in the employee's payroll year, netPay included:
// the federal tax by the withholding method (a Form W-4 by the percentage method for the pay
// frequency, none, or the flat rate), and a net pay of the gross less the federal tax alone
// when the employer pays the employee's share. Every payment the program works out (the
// payment dialog's Calculate, the next payment like the last, a recalculation) comes here.
// False, with `unavailable` saying why and `entry` left as it was, when the method has no
// tables for the year.
bool CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase, Cents wagesBefore,
                      const PaymentChoices& choices, std::string* unavailable = nullptr);

// Additional Medicare Tax on a payment of `gross` cents after `wagesBefore` cents of the
// year's wages: 0.9 % of the part of the wages above $200,000 that this payment brings,
// employee's side only (Publication 926 (2025), "Additional Medicare Tax withholding";
// Publication 15 (2025)). The rate and threshold are the payroll year's from the tax-year
// table; a year outside it withholds none (the year-end report says the year is not known).
Cents AdditionalMedicareOn(Cents gross, Cents wagesBefore, const EmployeeType& employee);

// A stored employee's Medicare in its two parts. Only the sum is stored; the Additional
// Medicare part is worked out again from the wages before the payment: what the sum holds
// beyond the employee's rate, up to the Additional Medicare due on the payment.
struct MedicareSplit {
    Cents regular;    // the employee's rate on the gross pay
    Cents additional; // Additional Medicare Tax
};
MedicareSplit SplitMedicare(const PayrollEntryType& entry, Cents wagesBefore, const EmployeeType& employee);
// The split of live payment `slot`, against the wages before it in date order.
MedicareSplit MedicareSplitOf(const EmployeeType& employee, const PayrollEntryType* entries, int slot);

struct DerivedFigures {
    double withheld;      // W: federal + social security + Medicare, employee's side
    double employerShare; // E: social security + Medicare, employer's side
    double totalTax;      // T = W + E
};

// Derives W, E and T and stores netPay = grossPay - W into `entry`. Each amount is taken as
// the cents it shows (an old file may hold unrounded ones), so the figures add up as shown.
// When the employer pays the employee's share, W is the federal tax alone and E holds both
// shares of social security and Medicare; T is the same either way.
DerivedFigures DeriveFigures(PayrollEntryType& entry, bool employerPaysEmployeeShare = false);
// The same figures of a stored entry, which stays as it is.
DerivedFigures FiguresOf(const PayrollEntryType& entry, bool employerPaysEmployeeShare = false);

// The wage base still open for a stored payment that is recalculated: the wage base less the
// gross pay of the live payments before it in date order (ties in the order entered),
// never below 0. `slot` is the payment's own slot and month/day the date it is to have; a
// slot that is not live comes after every live payment of its date. A new payment uses the
// base less all live payments instead (the summary refresh's remaining base).
double RemainingBaseBefore(const EmployeeType& employee, const PayrollEntryType* entries, int slot,
                           int16_t month, int16_t day);
// The gross pay of the live payments before payment `slot` dated month/day, in the same
// order: what the year's wages were when it was paid. A new payment comes after them all.
Cents WagesBefore(const EmployeeType& employee, const PayrollEntryType* entries, int slot, int16_t month,
                  int16_t day);

// The net pay that CalculatePayroll and DeriveFigures give for `gross` cents.
Cents NetPayFor(Cents gross, const EmployeeType& employee, double remainingBase, Cents wagesBefore);
