// The employee setup's choices applied to a payment and to the year: the federal tax by the
// withholding method, and the net pay and Form W-2 box 1 when the employer pays the
// employee's share of social security and Medicare.
#include "payroll/payment_choices.h"

#include <algorithm>

#include "payroll/calculation.h"

namespace {

// The employee's share of social security and Medicare on `gross` cents, exactly as
// CalculatePayroll takes it: the payment's net pay with no federal tax, from the gross.
Cents EmployeeShareOn(Cents gross, const EmployeeType& employee, double remainingBase, Cents wagesBefore)
{
    EmployeeType withoutFederal = employee;
    withoutFederal.fedRate = 0;
    return gross - NetPayFor(gross, withoutFederal, remainingBase, wagesBefore);
}

} // namespace

PaymentChoices PaymentChoicesOf(const EmployeeDetails& details)
{
    PaymentChoices choices;
    if (details.withholding)
        choices.withholding = *details.withholding;
    choices.withholding.frequency = details.frequency.value_or(PayFrequency::Weekly);
    choices.employerPaysEmployeeShare = details.employerPaysEmployeeShare.value_or(false);
    return choices;
}

bool CalculatePayrollWith(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                          const EmployeeType& employee, double remainingBase, Cents wagesBefore,
                          const PaymentChoices& choices, int year, std::string* unavailable)
{
    const FederalWithholding federal =
        FederalWithholdingFor(CentsFromAmount(gross), employee.fedRate, choices.withholding, year);
    if (!federal.amount) {
        if (unavailable != nullptr)
            *unavailable = federal.unavailable;
        return false;
    }
    CalculatePayroll(entry, day, month, gross, employee, remainingBase, wagesBefore);
    entry.federalTax = AmountFromCents(*federal.amount);
    entry.netPay = AmountFromCents(NetPayOf(entry, choices.employerPaysEmployeeShare));
    return true;
}

Cents NetPayOf(const PayrollEntryType& entry, bool employerPaysEmployeeShare)
{
    PayrollEntryType copy = entry;
    if (employerPaysEmployeeShare) {
        // Still owed and reported in boxes 4 and 6, but not taken from the pay.
        copy.ssEmployee = 0;
        copy.medicareEmployee = 0;
    }
    DeriveFigures(copy);
    return CentsFromAmount(copy.netPay);
}

std::optional<Cents> NetPayWith(Cents gross, const EmployeeType& employee, double remainingBase,
                                Cents wagesBefore, const PaymentChoices& choices, int year)
{
    const FederalWithholding federal = FederalWithholdingFor(gross, employee.fedRate, choices.withholding, year);
    if (!federal.amount)
        return std::nullopt;
    const Cents share = choices.employerPaysEmployeeShare ? 0 : EmployeeShareOn(gross, employee, remainingBase, wagesBefore);
    return gross - *federal.amount - share;
}

Cents W2Box1(Cents cashWages, Cents socialSecurityEmployeeShare, Cents medicareEmployeeShare,
             bool employerPaysEmployeeShare)
{
    if (!employerPaysEmployeeShare)
        return cashWages;
    return cashWages + socialSecurityEmployeeShare + medicareEmployeeShare;
}

HouseholdYearFigures HouseholdYearFor(Cents cashWages, Cents federalWithheld, const YearRates& rates,
                                      bool employerPaysEmployeeShare)
{
    HouseholdYearFigures f;
    f.lineA = cashWages >= rates.householdThreshold;
    if (f.lineA) {
        f.box3 = std::min(cashWages, rates.socialSecurityWageBase);
        f.box5 = cashWages;
    }
    f.box4 = TaxOn(f.box3, rates.socialSecurityRate);
    f.box6 = TaxOn(f.box5, rates.medicareRate);
    f.box1 = W2Box1(cashWages, f.box4, f.box6, employerPaysEmployeeShare);
    f.box2 = federalWithheld;
    // Both shares at once, each line rounded once as the form is filled in.
    f.line1 = f.box3;
    f.line2 = TaxOn(f.line1, 2 * rates.socialSecurityRate);
    f.line3 = f.box5;
    f.line4 = TaxOn(f.line3, 2 * rates.medicareRate);
    return f;
}
