#include "payroll/recalculation.h"

#include <algorithm>

#include "payroll/calculation.h"
#include "payroll/dates.h"
#include "payroll/overtime.h"
#include "payroll/payment_choices.h"
#include "payroll/payment_details_input.h"
#include "payroll/totals.h"

std::vector<PaymentKey> PaymentKeysInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries)
{
    std::vector<PaymentKey> keys;
    for (int slot : SlotsInDateOrder(employee, entries)) {
        const PayrollEntryType& e = entries[slot];
        keys.push_back({e.month, e.day, CentsFromAmount(e.grossPay)});
    }
    return keys;
}

size_t FirstChangedPlace(const std::vector<PaymentKey>& before, const std::vector<PaymentKey>& after)
{
    const auto differ = std::mismatch(after.begin(), after.end(), before.begin(), before.end());
    return static_cast<size_t>(differ.first - after.begin());
}

namespace {

// Sets `stored` to `reworked` when their cents differ, and says so in `changes`.
void Follow(const char* name, double& stored, double reworked, std::vector<AmountChange>& changes)
{
    const Cents from = CentsFromAmount(stored);
    const Cents to = CentsFromAmount(reworked);
    if (from == to)
        return; // the same cents: an old file's unrounded amount keeps its bytes
    stored = reworked;
    changes.push_back({name, from, to});
}

// Both shares of social security and Medicare of `entry` follow those of `worked`.
void FollowSocialSecurityAndMedicare(PayrollEntryType& entry, const PayrollEntryType& worked,
                                     std::vector<AmountChange>& changes)
{
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "social security"), entry.ssEmployee, worked.ssEmployee, changes);
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "Medicare"), entry.medicareEmployee, worked.medicareEmployee,
           changes);
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "employer's social security"), entry.ssEmployer, worked.ssEmployer,
           changes);
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "employer's Medicare"), entry.medicareEmployer,
           worked.medicareEmployer, changes);
}

} // namespace

std::vector<ReworkedPayment> ReworkPayments(const EmployeeType& employee, const PayrollEntryType* entries,
                                            size_t first, bool employerPaysEmployeeShare)
{
    std::vector<ReworkedPayment> reworked;
    const std::vector<int> inDateOrder = SlotsInDateOrder(employee, entries);
    for (size_t place = first; place < inDateOrder.size(); place++) {
        const int slot = inDateOrder[place];
        const PayrollEntryType& stored = entries[slot];
        // The same arithmetic as the payment dialog's Calculate on a stored payment: the base
        // left and the wages before it are those of the live payments before it in date order.
        PayrollEntryType worked{};
        CalculatePayroll(worked, stored.day, stored.month, stored.grossPay, employee,
                         RemainingBaseBefore(employee, entries, slot, stored.month, stored.day),
                         WagesBefore(employee, entries, slot, stored.month, stored.day));
        ReworkedPayment payment{slot, stored, {}, std::nullopt};
        PayrollEntryType& entry = payment.entry;
        FollowSocialSecurityAndMedicare(entry, worked, payment.changes);
        if (payment.changes.empty())
            continue;
        // The net pay of the stored federal tax and the new amounts, where it changes.
        PayrollEntryType derived = entry;
        DeriveFigures(derived, employerPaysEmployeeShare);
        Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "net pay"), entry.netPay, derived.netPay, payment.changes);
        reworked.push_back(std::move(payment));
    }
    return reworked;
}

std::vector<ReworkedPayment> ReworkAfterChange(const EmployeeType& employee, const PayrollEntryType* entries,
                                               const std::vector<PaymentKey>& before, bool employerPaysEmployeeShare)
{
    return ReworkPayments(employee, entries, FirstChangedPlace(before, PaymentKeysInDateOrder(employee, entries)),
                          employerPaysEmployeeShare);
}

namespace {

// The workweek of the day of `key`, when it is a day of `year`.
std::optional<PayPeriod> WorkweekOfKey(const PaymentKey& key, int year, Weekday start)
{
    const CalendarDate date{year, key.month, key.day};
    if (!IsValidDate(date))
        return std::nullopt;
    return WorkweeksOfPayment({date, date}, start).front();
}

// The payment in `slot` paid again for its hours, when the hours paid before it in its one
// workweek, which must be one of `weeks` (any workweek when null), now give it other overtime;
// `entries` are the payments as reworked so far, and get this one's new amounts. `counts` gets
// the payments whose hours were split again (their overtime right as stored, or paid again),
// and those whose overtime would change but whose federal withholding cannot be worked out.
std::optional<ReworkedPayment> ReworkOvertime(const PayrollDocument& document, std::vector<PayrollEntryType>& entries,
                                              int slot, const std::vector<PayPeriod>* weeks,
                                              const PaymentChoices& choices, YearRework& counts)
{
    const EmployeeType& employee = document.employee;
    const EmployeeDetails& who = document.extension.employee;
    const PaymentDetails& details = PaymentDetailsOf(document, slot);
    const PayrollEntryType& stored = entries[static_cast<size_t>(slot)];
    if (!details.hoursWorked || !details.hourlyRate || !details.overtimeHours || !details.overtimePay)
        return std::nullopt;
    const int year = PayrollYearOf(employee);
    const CalendarDate date{year, stored.month, stored.day};
    const OvertimeRule& rule = *FindOvertimeRule(kFederalOvertimeRule);
    // Without a period, the hours were one workweek's only if their overtime is at least what
    // one week of them owes: "41, 42" (3 hours over) were two weeks, and stay as paid.
    if (!details.period && (!IsValidDate(date) || *details.hoursWorked > 168 * 100 ||
                            *details.overtimeHours < *details.hoursWorked - rule.weeklyThreshold))
        return std::nullopt;
    const std::vector<PayPeriod> own =
        WorkweeksOfPayment(details.period.value_or(PayPeriod{date, date}), who.workweekStart.value_or(Weekday::sunday));
    if (own.size() != 1 || (weeks && std::find(weeks->begin(), weeks->end(), own.front()) == weeks->end()))
        return std::nullopt;
    // A gross pay that is not what its hours were paid (typed over them) is left as it is.
    const HundredthHours regularHours[] = {*details.hoursWorked - *details.overtimeHours};
    if (CentsFromAmount(stored.grossPay) !=
        PayForWorkweeks(rule, true, *details.hourlyRate, regularHours).regularPay + *details.overtimePay)
        return std::nullopt;

    HoursPay pay;
    size_t asked = 0;
    const std::vector<HundredthHours> hours = {*details.hoursWorked};
    const std::vector<HoursPaidOn> before = HoursPaidBefore(document, slot, stored.month, stored.day);
    if (!PayForPaymentHours(who, details.period, *details.hourlyRate, hours, &pay, &asked,
                            IsValidDate(date) ? std::optional(date) : std::nullopt, before))
        return std::nullopt;
    if (pay.overtimeHours == *details.overtimeHours && pay.overtimePay == *details.overtimePay) {
        counts.hoursSplitAgain++;
        return std::nullopt;
    }

    PayrollEntryType worked{};
    const PayrollEntryType* all = entries.data();
    if (!CalculatePayroll(worked, stored.day, stored.month, AmountFromCents(pay.gross), employee,
                          RemainingBaseBefore(employee, all, slot, stored.month, stored.day),
                          WagesBefore(employee, all, slot, stored.month, stored.day), choices)) {
        counts.overtimeKeptAsPaid++; // a withholding that cannot be worked out this year: kept as paid
        return std::nullopt;
    }
    counts.hoursSplitAgain++;
    ReworkedPayment payment{slot, stored, {}, details};
    payment.changes.push_back({KESTOVA_TRANSLATE_NOOP("Recalculation", "overtime hours"), *details.overtimeHours,
                               pay.overtimeHours});
    PayrollEntryType& entry = payment.entry;
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "gross pay"), entry.grossPay, worked.grossPay, payment.changes);
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "federal withholding"), entry.federalTax, worked.federalTax,
           payment.changes);
    FollowSocialSecurityAndMedicare(entry, worked, payment.changes);
    Follow(KESTOVA_TRANSLATE_NOOP("Recalculation", "net pay"), entry.netPay, worked.netPay, payment.changes);
    payment.details->overtimeHours = pay.overtimeHours;
    payment.details->overtimePay = pay.overtimePay;
    entries[static_cast<size_t>(slot)] = entry;
    return payment;
}

// The payments from date-order place `first` on: first each one whose hours, in one of `weeks`
// (any workweek when null), now owe other overtime, paid again for its hours in date order;
// then the social security and Medicare of every one from `first` on, against the new gross
// pays. In date order.
std::vector<ReworkedPayment> ReworkWithOvertime(const PayrollDocument& document, size_t first,
                                                const std::vector<PayPeriod>* weeks, YearRework& counts)
{
    const EmployeeType& employee = document.employee;
    const PayrollEntryType* stored = StoredSlots(document);
    const PaymentChoices choices = PaymentChoicesOf(document.extension.employee);
    std::vector<PayrollEntryType> entries(stored, stored + std::max(PaymentCount(document), MAX_PAYROLL_ENTRIES));
    std::vector<ReworkedPayment> reworked;
    const std::vector<int> inDateOrder = SlotsInDateOrder(employee, stored);
    for (size_t place = first; place < inDateOrder.size(); place++)
        if (std::optional<ReworkedPayment> payment =
                ReworkOvertime(document, entries, inDateOrder[place], weeks, choices, counts))
            reworked.push_back(std::move(*payment));
    if (reworked.empty())
        return ReworkPayments(employee, stored, first, choices.employerPaysEmployeeShare);

    // The social security and Medicare of the others follow the new gross pays.
    std::vector<ReworkedPayment> following =
        ReworkPayments(employee, entries.data(), first, choices.employerPaysEmployeeShare);
    reworked.insert(reworked.end(), std::make_move_iterator(following.begin()),
                    std::make_move_iterator(following.end()));
    const auto placeOf = [&inDateOrder](int slot) {
        return std::find(inDateOrder.begin(), inDateOrder.end(), slot) - inDateOrder.begin();
    };
    std::stable_sort(reworked.begin(), reworked.end(), [&placeOf](const ReworkedPayment& a, const ReworkedPayment& b) {
        return placeOf(a.slot) < placeOf(b.slot);
    });
    return reworked;
}

} // namespace

std::vector<ReworkedPayment> ReworkAfterChange(const PayrollDocument& document, const std::vector<PaymentKey>& before)
{
    const EmployeeType& employee = document.employee;
    const std::vector<PaymentKey> after = PaymentKeysInDateOrder(employee, StoredSlots(document));
    const size_t first = FirstChangedPlace(before, after);
    // The workweeks of the payment changed: where it was, and where it is now.
    std::vector<PayPeriod> weeks;
    const int year = PayrollYearOf(employee);
    const Weekday start = document.extension.employee.workweekStart.value_or(Weekday::sunday);
    for (const std::vector<PaymentKey>* keys : {&before, &after})
        if (first < keys->size())
            if (const std::optional<PayPeriod> week = WorkweekOfKey((*keys)[first], year, start))
                weeks.push_back(*week);
    if (weeks.empty())
        return ReworkPayments(employee, StoredSlots(document), first,
                              PaymentChoicesOf(document.extension.employee).employerPaysEmployeeShare);
    YearRework counts;
    return ReworkWithOvertime(document, first, &weeks, counts);
}

YearRework ReworkTheYear(const PayrollDocument& document)
{
    YearRework year;
    year.payments = ReworkWithOvertime(document, 0, nullptr, year);
    return year;
}

std::string ReworkLine(const ReworkedPayment& payment, const Wording& words)
{
    std::string line = PayrollMenuLabel(payment.entry, words) + ":";
    for (size_t i = 0; i < payment.changes.size(); i++) {
        const AmountChange& change = payment.changes[i];
        line += (i ? ", " : " ") + words("Recalculation", change.name) + " " + FormatCentsPlain(change.from) +
                " \u2192 " + FormatCentsPlain(change.to);
    }
    return line;
}
