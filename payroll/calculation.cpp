#include "payroll/calculation.h"

void CalculatePayroll(PayrollEntryType& entry, int16_t day, int16_t month, double gross,
                      const EmployeeType& employee, double remainingBase)
{
    entry.day = day;
    entry.month = month;
    entry.grossPay = gross;
    entry.federalTax = gross * employee.fedRate;
    entry.medicareEmployer = gross * employee.medicareEmployerRate;
    entry.medicareEmployee = gross * employee.medicareEmployeeRate;
    // A NaN base compares false here and so gets no social security.
    if (remainingBase > 0) {
        const double taxable = (remainingBase - gross < 0) ? remainingBase : gross;
        entry.ssEmployer = taxable * employee.ssEmployerRate;
        entry.ssEmployee = taxable * employee.ssEmployeeRate;
    } else {
        entry.ssEmployer = 0;
        entry.ssEmployee = 0;
    }
}

DerivedFigures DeriveFigures(PayrollEntryType& entry)
{
    DerivedFigures figures;
    figures.withheld = (entry.federalTax + entry.ssEmployee) + entry.medicareEmployee;
    figures.employerShare = entry.ssEmployer + entry.medicareEmployer;
    entry.netPay = entry.grossPay - figures.withheld;
    figures.totalTax = figures.withheld + figures.employerShare;
    return figures;
}

DerivedFigures FiguresOf(const PayrollEntryType& entry)
{
    PayrollEntryType copy = entry;
    return DeriveFigures(copy);
}
