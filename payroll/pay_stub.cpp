// Pay stub figures, each payment's year to date summed in the same date order as the register.
#include "payroll/pay_stub.h"

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/input_checks.h"

// Goes once through the slots in date order, carrying the slots so far, the wages before the
// payment, and the sums of additional Medicare and reimbursements. The year-to-date figures come
// from these, so the order of the walk decides them.
std::vector<PayStubFigures> PayStubsInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries,
                                                const std::vector<PaymentDetails>* payments)
{
    std::vector<PayStubFigures> stubs;
    std::vector<int> through;
    Cents wagesBefore = 0, additionalSoFar = 0, reimbursedSoFar = 0;
    for (int slot : SlotsInDateOrder(employee, entries)) {
        const PayrollEntryType& e = entries[slot];
        through.push_back(slot);
        PayStubFigures stub;
        stub.slot = slot;
        stub.number = static_cast<int>(through.size());
        stub.month = e.month;
        stub.day = e.day;
        stub.gross = CentsFromAmount(e.grossPay);
        stub.federalTax = CentsFromAmount(e.federalTax);
        stub.ssEmployee = CentsFromAmount(e.ssEmployee);
        stub.medicareEmployee = CentsFromAmount(e.medicareEmployee);
        stub.withheld = stub.federalTax + stub.ssEmployee + stub.medicareEmployee;
        stub.netPay = CentsFromAmount(e.netPay);
        stub.ssEmployer = CentsFromAmount(e.ssEmployer);
        stub.medicareEmployer = CentsFromAmount(e.medicareEmployer);
        stub.employerTaxes = stub.ssEmployer + stub.medicareEmployer;
        // The split is worked out again from the wages before the payment, in this same order.
        stub.additionalMedicare = SplitMedicare(e, wagesBefore, employee).additional;
        additionalSoFar += stub.additionalMedicare;
        stub.yearToDateAdditionalMedicare = additionalSoFar;
        // Raised only after SplitMedicare has used it: with two payments of $1,000.00, the first
        // is split at 0 and the second at 100000 cents.
        wagesBefore += stub.gross;
        stub.note = NoteText(e.note);
        // The current slot was added at the top of the loop, so this payment's own amounts are in
        // the sum.
        stub.yearToDate = SumPayments(entries, through);
        // The details are looked up by slot, not by date order. The list may be missing or shorter
        // than the entries; the reimbursement then stays 0.
        if (payments && static_cast<size_t>(slot) < payments->size())
            stub.reimbursement = (*payments)[static_cast<size_t>(slot)].reimbursement.value_or(0);
        reimbursedSoFar += stub.reimbursement;
        stub.yearToDateReimbursement = reimbursedSoFar;
        stubs.push_back(stub);
    }
    return stubs;
}

bool PayStubByNumber(const EmployeeType& employee, const PayrollEntryType* entries, int number,
                     PayStubFigures* stub, const std::vector<PaymentDetails>* payments)
{
    // Every stub is built even for one number, since its year to date depends on the payments
    // before it. When the number is out of range, *stub is left as it was.
    const std::vector<PayStubFigures> stubs = PayStubsInDateOrder(employee, entries, payments);
    if (number < 1 || number > static_cast<int>(stubs.size()))
        return false;
    *stub = stubs[static_cast<size_t>(number - 1)];
    return true;
}
