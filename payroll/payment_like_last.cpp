/*
 * Proposes the next payment from the stored ones and finds a payment already made on a given date.
 * The slots are put in date order and the last one supplies the amounts and details; the new date
 * and period then come from the pay frequency or, without one, from the gap between the last two
 * payments. The document is only read, so the proposal is not stored here.
 */
#include "payroll/payment_like_last.h"

#include "payroll/totals.h"

namespace {

// The payment's date in the payroll year, when it is one.
std::optional<CalendarDate> DateOf(const PayrollEntryType& entry, int year)
{
    const CalendarDate date{year, entry.month, entry.day};
    if (year == 0 || !IsValidDate(date))
        return std::nullopt;
    return date;
}

} // namespace

std::optional<PaymentLikeTheLast> NextPaymentLikeTheLast(const PayrollDocument& document)
{
    const std::vector<int> inDateOrder = SlotsInDateOrder(document.employee, StoredSlots(document));
    if (inDateOrder.empty())
        return std::nullopt;
    const int slot = inDateOrder.back();
    PaymentLikeTheLast next;
    next.last = StoredSlot(document, slot);
    const std::vector<PaymentDetails>& details = document.extension.payments;
    // The details list may be shorter than the list of payments; hours, rate, reimbursement,
    // method and check number then stay empty.
    const PaymentDetails* lastDetails =
        static_cast<size_t>(slot) < details.size() ? &details[static_cast<size_t>(slot)] : nullptr;
    if (lastDetails) {
        next.hoursWorked = lastDetails->hoursWorked;
        next.hourlyRate = lastDetails->hourlyRate;
        next.reimbursement = lastDetails->reimbursement;
        next.method = lastDetails->method;
        // Only a check has a number, and the next one follows the last.
        if (lastDetails->method == PaymentMethod::check)
            next.checkNumber = NextCheckNumber(lastDetails->checkNumber);
    }

    const int year = PayrollYearOf(document.employee);
    const std::optional<CalendarDate> lastDate = DateOf(next.last, year);
    // Without a valid last date the amounts are still proposed, with `dated` left false.
    if (!lastDate)
        return next;
    const std::optional<PayPeriod> lastPeriod = lastDetails ? lastDetails->period : std::nullopt;
    if (const std::optional<PayFrequency> frequency = document.extension.employee.frequency) {
        const NextPayment following = NextPayDateAndPeriod(*frequency, *lastDate, lastPeriod);
        next.payDate = following.payDate;
        next.period = following.period;
    } else {
        // A gap replaces the week only when it is above zero; two payments on the same day would
        // otherwise propose that same day again.
        int64_t interval = 7;
        if (inDateOrder.size() >= 2)
            if (const auto before = DateOf(StoredSlot(document, inDateOrder[inDateOrder.size() - 2]), year))
                if (DayNumber(*lastDate) > DayNumber(*before))
                    interval = DayNumber(*lastDate) - DayNumber(*before);
        next.payDate = AddDays(*lastDate, interval);
        // Payments on January 2 and 16 give an interval of 14: the next is January 30, and its
        // period starts 13 days earlier, on January 17. A stored period is moved on by the
        // interval instead.
        next.period = lastPeriod ? PayPeriod{AddDays(lastPeriod->first, interval), AddDays(lastPeriod->last, interval)}
                                 : PayPeriod{AddDays(next.payDate, 1 - interval), next.payDate};
    }
    // A date past the year's end is still filled in, but not marked as dated.
    next.dated = next.payDate.year == year;
    return next;
}

std::string NextCheckNumber(const std::string& last)
{
    if (last.empty() || last.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    // Added digit by digit, so that no number of digits is too long.
    std::string next = last;
    // Carries from the right: "0199" turns both nines to 0 and the 1 to 2, giving "0200".
    for (size_t i = next.size(); i-- > 0;) {
        if (next[i] != '9') {
            next[i]++;
            return next;
        }
        next[i] = '0';
    }
    // Reached only when every digit was 9, so "999" becomes "1000", one digit wider.
    return "1" + next;
}

int PaymentOnSameDate(const PayrollDocument& document, int16_t month, int16_t day, int exceptSlot)
{
    // When several payments share the date, the lowest slot is returned. An exceptSlot of -1
    // leaves none out.
    for (int slot = 0; slot < PaymentCount(document); slot++) {
        const PayrollEntryType& entry = StoredSlot(document, slot);
        if (slot != exceptSlot && entry.month == month && entry.day == day)
            return slot;
    }
    return -1;
}
