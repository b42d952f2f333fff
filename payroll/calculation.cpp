#include "payroll/calculation.h"

#include <algorithm>

#include "payroll/dates.h"
#include "payroll/tax_years.h"

namespace {

struct TaxCents {
    Cents federal, ssEmployer, ssEmployee, medicareEmployer, medicareEmployee;
};

TaxCents TaxesOn(Cents gross, const EmployeeType& employee, double remainingBase, Cents wagesBefore)
{
    TaxCents taxes;
    taxes.federal = TaxOn(gross, employee.fedRate);
    taxes.medicareEmployer = TaxOn(gross, employee.medicareEmployerRate); // Medicare has no limit
    // The employee's Medicare holds the Additional Medicare Tax too (there is no employer's
    // share of it), so that the stored amount is what was withheld, as the Mac program adds it.
    taxes.medicareEmployee = TaxOn(gross, employee.medicareEmployeeRate) +
                             AdditionalMedicareOn(gross, wagesBefore, employee);
    // A NaN base compares false here and so gets no social security. The cap applies to the
    // wage first; the tax on the capped wage is then rounded like any other.
    if (remainingBase > 0) {
        const Cents taxable = std::min(CentsFromAmount(remainingBase), gross);
        taxes.ssEmployer = TaxOn(taxable, employee.ssEmployerRate);
        taxes.ssEmployee = TaxOn(taxable, employee.ssEmployeeRate);
    } else {
        taxes.ssEmployer = 0;
        taxes.ssEmployee = 0;
    }
    return taxes;
}

} // namespace

Cents AdditionalMedicareOn(Cents gross, Cents wagesBefore, const EmployeeType& employee)
{
    const TaxYearFigures year = TaxYearFiguresFor(PayrollYearOf(employee));
    if (!year.known)
        return 0;
    // The part of this payment's wages above the threshold: what lies above it after the
    // payment less what lay above it before (a negative correction takes some back).
    const Cents threshold = year.additionalMedicareThreshold;
    const Cents aboveAfter = std::max<Cents>(wagesBefore + gross - threshold, 0);
    const Cents aboveBefore = std::max<Cents>(wagesBefore - threshold, 0);
    return TaxOn(aboveAfter - aboveBefore, year.additionalMedicareRate);
}

MedicareSplit SplitMedicare(const PayrollEntryType& entry, Cents wagesBefore, const EmployeeType& employee)
{
    const Cents stored = CentsFromAmount(entry.medicareEmployee);
    const Cents gross = CentsFromAmount(entry.grossPay);
    const Cents due = AdditionalMedicareOn(gross, wagesBefore, employee);
    // What the stored amount holds beyond the employee's rate, up to what was due: a payment
    // stored before the tax was withheld shows none of it, never a regular part cut short.
    const Cents beyondRate = stored - TaxOn(gross, employee.medicareEmployeeRate);
    const Cents additional = due > 0 ? std::clamp<Cents>(beyondRate, 0, due) : 0;
    return {stored - additional, additional};
}

MedicareSplit MedicareSplitOf(const EmployeeType& employee, const PayrollEntryType* entries, int slot)
{
    const PayrollEntryType& entry = entries[slot];
    return SplitMedicare(entry, WagesBefore(employee, entries, slot, entry.month, entry.day), employee);
}

void CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase, Cents wagesBefore)
{
    const TaxCents taxes = TaxesOn(CentsFromAmount(gross), employee, remainingBase, wagesBefore);
    entry.day = day;
    entry.month = month;
    entry.grossPay = gross;
    entry.federalTax = AmountFromCents(taxes.federal);
    entry.ssEmployer = AmountFromCents(taxes.ssEmployer);
    entry.ssEmployee = AmountFromCents(taxes.ssEmployee);
    entry.medicareEmployer = AmountFromCents(taxes.medicareEmployer);
    entry.medicareEmployee = AmountFromCents(taxes.medicareEmployee);
}

bool CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase, Cents wagesBefore,
                      const PaymentChoices& choices, std::string* unavailable)
{
    return CalculatePayrollWith(entry, day, month, gross, employee, remainingBase, wagesBefore, choices,
                                PayrollYearOf(employee), unavailable);
}

DerivedFigures DeriveFigures(PayrollEntryType& entry, bool employerPaysEmployeeShare)
{
    const Cents employeeShare = CentsFromAmount(entry.ssEmployee) + CentsFromAmount(entry.medicareEmployee);
    Cents withheld = CentsFromAmount(entry.federalTax) + employeeShare;
    Cents employerShare = CentsFromAmount(entry.ssEmployer) + CentsFromAmount(entry.medicareEmployer);
    if (employerPaysEmployeeShare) {
        // Still owed, but by the employer: not taken from the pay.
        withheld -= employeeShare;
        employerShare += employeeShare;
    }
    entry.netPay = AmountFromCents(CentsFromAmount(entry.grossPay) - withheld);
    return {AmountFromCents(withheld), AmountFromCents(employerShare), AmountFromCents(withheld + employerShare)};
}

DerivedFigures FiguresOf(const PayrollEntryType& entry, bool employerPaysEmployeeShare)
{
    PayrollEntryType copy = entry;
    return DeriveFigures(copy, employerPaysEmployeeShare);
}

Cents WagesBefore(const EmployeeType& employee, const PayrollEntryType* entries, int slot, int16_t month,
                  int16_t day)
{
    const int count = std::clamp<int>(employee.numPayrollEntries, 0, kMaxPayments);
    Cents wages = 0;
    for (int i = 0; i < count; i++) {
        if (i == slot)
            continue;
        const PayrollEntryType& e = entries[i];
        const bool before = e.month != month ? e.month < month : (e.day != day ? e.day < day : i < slot);
        if (before)
            wages += CentsFromAmount(e.grossPay);
    }
    return wages;
}

double RemainingBaseBefore(const EmployeeType& employee, const PayrollEntryType* entries, int slot,
                           int16_t month, int16_t day)
{
    const Cents remaining = CentsFromAmount(employee.ssWageBase) - WagesBefore(employee, entries, slot, month, day);
    return remaining > 0 ? AmountFromCents(remaining) : 0;
}

Cents NetPayFor(Cents gross, const EmployeeType& employee, double remainingBase, Cents wagesBefore)
{
    const TaxCents taxes = TaxesOn(gross, employee, remainingBase, wagesBefore);
    return gross - taxes.federal - taxes.ssEmployee - taxes.medicareEmployee;
}
