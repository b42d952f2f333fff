/*
 * A single static table of column descriptions feeds both renderings of the register. The window's
 * list and the CSV's list are filtered copies of it, so a row's place in the table settles its
 * place in both. A caller takes one of the lists, then fills each cell according to the column's
 * kind. For an amount it calls RegisterCellCents, which reads a stored figure through the row's
 * member pointer or takes one part of a Medicare split worked out beforehand. The pay period in
 * the window is text from RegisterPeriodText.
 */
#include "reports/payment_register_table.h"

#include "payroll/payment_details_input.h"
#include "payroll/words.h"

const std::vector<RegisterColumn>& RegisterColumns()
{
    constexpr RegisterAlignment kLeft = RegisterAlignment::left;
    constexpr RegisterAlignment kRight = RegisterAlignment::right;
    // The amounts are what was withheld from the pay, then the net pay; the employer's own
    // shares, which the window leaves to the summary, follow in the CSV. Made on first use, so
    // that the window's own tables made at start find it whatever the order of start-up.
    static const std::vector<RegisterColumn> kColumns = {
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Date"), RegisterCell::payDate, kLeft, true, true},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Month"), RegisterCell::month, kRight, false, true},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Day"), RegisterCell::day, kRight, false, true},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Gross pay"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::grossPay},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Federal tax"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::federalTax},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Social security"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::ssEmployee},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Medicare"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::medicareEmployee,
         MedicarePart::regular},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Additional Medicare"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::medicareEmployee,
         MedicarePart::additional},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Net pay"), RegisterCell::amount, kRight, true, true, &PayrollEntryType::netPay},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Social security (employer)"), RegisterCell::amount, kRight, false, true, &PayrollEntryType::ssEmployer},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Medicare (employer)"), RegisterCell::amount, kRight, false, true, &PayrollEntryType::medicareEmployer},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Pay period"), RegisterCell::period, kLeft, true, false},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Note"), RegisterCell::note, kLeft, true, true},
        // After the columns a file of before had, so that what reads them by place reads on.
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Pay period from"), RegisterCell::periodFirst, kLeft, false, true},
        {KESTOVA_TRANSLATE_NOOP("PaymentRegister", "Pay period to"), RegisterCell::periodLast, kLeft, false, true},
    };
    // The reference is to a static, so it stays good after the call and each caller sees the same
    // rows.
    return kColumns;
}

// Nine of the fifteen rows pass; a new row shows here as soon as its first flag is true.
std::vector<RegisterColumn> WindowRegisterColumns()
{
    std::vector<RegisterColumn> shown;
    for (const RegisterColumn& column : RegisterColumns())
        if (column.inWindow)
            shown.push_back(column);
    return shown;
}

// Fourteen rows pass: the one left out is the joined pay period, which the CSV gives as two
// columns at its end.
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
    // The part is looked at before the member pointer, because both employee Medicare rows point
    // at the same stored sum. With a split of 2900 and 180 cents the rows give 2900 and 180;
    // without this switch each would show the whole 3080.
    switch (column.part) {
    case MedicarePart::regular:
        return medicare.regular;
    case MedicarePart::additional:
        return medicare.additional;
    case MedicarePart::whole:
        break;
    }
    // Rows such as the date and the note have no member pointer and give 0; reading through a null
    // one would be undefined.
    return column.amount ? CentsFromAmount(entry.*column.amount) : 0;
}

std::string RegisterPeriodText(const PaymentDetails& details, const Wording& words)
{
    // A payment without a period gives an empty cell, and the period is not read.
    if (!details.period)
        return {};
    // The pattern is looked up whole, with its places still in it, so a translation can put the
    // two days in another order.
    return WithArguments(words("PaymentRegister", KESTOVA_TRANSLATE_NOOP("PaymentRegister", "%1 to %2")),
                         {CalendarDateText(details.period->first), CalendarDateText(details.period->last)});
}
