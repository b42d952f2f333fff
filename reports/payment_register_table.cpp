#include "reports/payment_register_table.h"

const std::vector<RegisterColumn>& RegisterColumns()
{
    constexpr RegisterAlignment kLeft = RegisterAlignment::left;
    constexpr RegisterAlignment kRight = RegisterAlignment::right;
    // The amounts are what was withheld from the pay, then the net pay; the employer's own
    // shares, which the window leaves to the summary, follow in the CSV. Made on first use, so
    // that the window's own tables made at start find it whatever the order of start-up.
    static const std::vector<RegisterColumn> kColumns = {
        {"Date", RegisterCell::payDate, kLeft, true, true},
        {"Month", RegisterCell::month, kRight, false, true},
        {"Day", RegisterCell::day, kRight, false, true},
        {"Gross pay", RegisterCell::amount, kRight, true, true, &PayrollEntryType::grossPay},
        {"Federal tax", RegisterCell::amount, kRight, true, true, &PayrollEntryType::federalTax},
        {"Social security", RegisterCell::amount, kRight, true, true, &PayrollEntryType::ssEmployee},
        {"Medicare", RegisterCell::amount, kRight, true, true, &PayrollEntryType::medicareEmployee,
         MedicarePart::regular},
        {"Additional Medicare", RegisterCell::amount, kRight, true, true, &PayrollEntryType::medicareEmployee,
         MedicarePart::additional},
        {"Net pay", RegisterCell::amount, kRight, true, true, &PayrollEntryType::netPay},
        {"Social security (employer)", RegisterCell::amount, kRight, false, true, &PayrollEntryType::ssEmployer},
        {"Medicare (employer)", RegisterCell::amount, kRight, false, true, &PayrollEntryType::medicareEmployer},
        {"Note", RegisterCell::note, kLeft, true, true},
    };
    return kColumns;
}

std::vector<RegisterColumn> WindowRegisterColumns()
{
    std::vector<RegisterColumn> shown;
    for (const RegisterColumn& column : RegisterColumns())
        if (column.inWindow)
            shown.push_back(column);
    return shown;
}

std::vector<RegisterColumn> CsvRegisterColumns()
{
    std::vector<RegisterColumn> written;
    for (const RegisterColumn& column : RegisterColumns())
        if (column.inCsv)
            written.push_back(column);
    return written;
}

Cents RegisterCellCents(const RegisterColumn& column, const PayrollEntryType& entry, const MedicareSplit& medicare)
{
    switch (column.part) {
    case MedicarePart::regular:
        return medicare.regular;
    case MedicarePart::additional:
        return medicare.additional;
    case MedicarePart::whole:
        break;
    }
    return column.amount ? CentsFromAmount(entry.*column.amount) : 0;
}
