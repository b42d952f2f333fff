#include "payroll/calculation.h"

#include <algorithm>


namespace {

struct TaxCents {
    Cents federal, ssEmployer, ssEmployee, medicareEmployer, medicareEmployee;
};

TaxCents TaxesOn(Cents gross, const EmployeeType& employee, double remainingBase)
{
    TaxCents taxes;
    taxes.federal = TaxOn(gross, employee.fedRate);
    taxes.medicareEmployer = TaxOn(gross, employee.medicareEmployerRate); // Medicare has no limit
    taxes.medicareEmployee = TaxOn(gross, employee.medicareEmployeeRate);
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

void CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase)
{
    const TaxCents taxes = TaxesOn(CentsFromAmount(gross), employee, remainingBase);
    entry.day = day;
    entry.month = month;
    entry.grossPay = gross;
    entry.federalTax = AmountFromCents(taxes.federal);
    entry.ssEmployer = AmountFromCents(taxes.ssEmployer);
    entry.ssEmployee = AmountFromCents(taxes.ssEmployee);
    entry.medicareEmployer = AmountFromCents(taxes.medicareEmployer);
    entry.medicareEmployee = AmountFromCents(taxes.medicareEmployee);
}

DerivedFigures DeriveFigures(PayrollEntryType& entry)
{
    const Cents withheld =
        CentsFromAmount(entry.federalTax) + CentsFromAmount(entry.ssEmployee) + CentsFromAmount(entry.medicareEmployee);
    const Cents employerShare = CentsFromAmount(entry.ssEmployer) + CentsFromAmount(entry.medicareEmployer);
    entry.netPay = AmountFromCents(CentsFromAmount(entry.grossPay) - withheld);
    return {AmountFromCents(withheld), AmountFromCents(employerShare), AmountFromCents(withheld + employerShare)};
}

DerivedFigures FiguresOf(const PayrollEntryType& entry)
{
    PayrollEntryType copy = entry;
    return DeriveFigures(copy);
}

double RemainingBaseBefore(const EmployeeType& employee, const PayrollEntryType* entries, int slot,
                           int16_t month, int16_t day)
{
    const int count = std::clamp<int>(employee.numPayrollEntries, 0, MAX_PAYROLL_ENTRIES);
    Cents remaining = CentsFromAmount(employee.ssWageBase);
    for (int i = 0; i < count; i++) {
        if (i == slot)
            continue;
        const PayrollEntryType& e = entries[i];
        const bool before = e.month != month ? e.month < month : (e.day != day ? e.day < day : i < slot);
        if (before)
            remaining -= CentsFromAmount(e.grossPay);
    }
    return remaining > 0 ? AmountFromCents(remaining) : 0;
}

Cents NetPayFor(Cents gross, const EmployeeType& employee, double remainingBase)
{
    const TaxCents taxes = TaxesOn(gross, employee, remainingBase);
    return gross - taxes.federal - taxes.ssEmployee - taxes.medicareEmployee;
}
