// Keeping later payments true: after a payment is changed, deleted or added before others, the
// payments after it in date order are worked out again, social security against the wage base
// left before each and Medicare (with its Additional Medicare Tax) against the wages before it.
// Federal withholding stays as it was paid, but on a payment of one workweek's hours that is
// paid again for them when its overtime changes. Pure: the window layer asks and applies.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/employee_details.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "payroll/words.h"

// What a payment's later payments depend on: its place in date order and its gross pay.
struct PaymentKey {
    int16_t month;
    int16_t day;
    Cents gross;
    bool operator==(const PaymentKey&) const = default;
};

// The live payments' keys in date order (ties in the order entered), as SlotsInDateOrder.
std::vector<PaymentKey> PaymentKeysInDateOrder(const EmployeeType& employee, const PayrollEntryType* entries);

// The first place in date order where `after` differs from `before`: the payments from there
// on may owe other amounts. after.size() when nothing differs up to its end.
size_t FirstChangedPlace(const std::vector<PaymentKey>& before, const std::vector<PaymentKey>& after);

// One amount of a payment that the rework changes, in cents as every view shows it.
struct AmountChange {
    const char* name; // "social security", "Medicare", "employer's social security", ... (English)
    Cents from;
    Cents to;
};

struct ReworkedPayment {
    int slot;                          // the live slot
    PayrollEntryType entry;            // the payment as reworked; its date, gross, federal
                                       // withholding, note and reserved bytes as stored
                                       // (but for a payment whose overtime changes)
    std::vector<AmountChange> changes; // what changes, employee's amounts first, net pay last
    std::optional<PaymentDetails> details; // its details with the new overtime, when that changes
};

// Works out again every live payment from date-order place `first` on (0: the whole year) and
// gives those whose social security or Medicare, either share, changes by a cent or more, in
// date order. An amount that does not change keeps its stored bytes; the net pay follows the
// amounts withheld (none of social security and Medicare when the employer pays the employee's
// share).
std::vector<ReworkedPayment> ReworkPayments(const EmployeeType& employee, const PayrollEntryType* entries,
                                            size_t first, bool employerPaysEmployeeShare = false);

// The payments that a change needs worked out again: those from the first place where the
// payments now differ from `before` (their keys before the change).
std::vector<ReworkedPayment> ReworkAfterChange(const EmployeeType& employee, const PayrollEntryType* entries,
                                               const std::vector<PaymentKey>& before,
                                               bool employerPaysEmployeeShare = false);

// After a change, as ReworkAfterChange, and first the payments after the change in the workweek
// of the payment changed (by the dates of the one there before and after the change): where the
// hours that the payments before one paid in that workweek now make its overtime different, it
// is paid again for its hours. Its overtime hours and pay, its gross pay and with it every tax
// (the federal withholding by the employee setup's method too) are worked out again. Only a
// payment of one workweek whose gross pay is the pay of its hours is so reworked; any other
// keeps its pay. The social security and Medicare of the payments after follow. In date order.
std::vector<ReworkedPayment> ReworkAfterChange(const PayrollDocument& document, const std::vector<PaymentKey>& before);

// Recalculate the Year: every payment, in date order, as ReworkAfterChange reworks the later
// payments of the workweek changed, but in every workweek. Each payment of one workweek's hours
// whose gross pay is the pay of its hours is split again into regular and overtime hours by the
// federal rule, the hours that the payments before it paid in the same workweek counting first
// (this file's payments only: what the year before's file paid in a workweek that began in
// that year is not known here); where its overtime changes, it is paid again for its hours, every tax on it worked
// out again, its federal withholding by the employee setup's method. Any other payment keeps
// its gross pay and federal withholding. Then every payment's social security and Medicare
// follow, as ReworkPayments from the first.
struct YearRework {
    std::vector<ReworkedPayment> payments; // those that change, in date order
    int hoursSplitAgain = 0;    // the payments whose hours were split again: right as stored, or paid again
    int overtimeKeptAsPaid = 0; // those whose overtime would change, but whose federal withholding
                                // the setup's method cannot work out for the year: kept as paid
};
YearRework ReworkTheYear(const PayrollDocument& document);

// "March 15: social security 62.00 → 0.00, net pay 938.00 → 1000.00": one line a payment, in
// the language of `words`.
std::string ReworkLine(const ReworkedPayment& payment, const Wording& words = {});
