// Hours to gross pay by a named overtime rule. The rules are one table keyed by the rule's
// name, so that a state's rule is one more row; the federal rule comes first.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "payroll/dates.h"
#include "payroll/employee_details.h"

struct OvertimeRule {
    std::string_view name;
    HundredthHours weeklyThreshold; // hours over this in one workweek are overtime
    int premiumNumerator;           // the overtime rate is the regular rate times
    int premiumDenominator;         //   numerator / denominator
    bool liveInExempt;              // an employee living in the household is owed no overtime
    std::string_view source;
};

inline constexpr std::string_view kFederalOvertimeRule = "FLSA";

// The rule named `name`, or null.
const OvertimeRule* FindOvertimeRule(std::string_view name);
// All the rules, the federal one first.
std::span<const OvertimeRule> OvertimeRules();

struct HoursPay {
    HundredthHours regularHours = 0;
    HundredthHours overtimeHours = 0;
    Cents regularPay = 0;
    Cents overtimePay = 0;           // the overtime hours at the overtime rate
    Cents gross = 0;                 // regularPay + overtimePay
    Cents qualifiedOvertime = 0;     // the premium half of overtimePay: overtimePay less the
                                     // overtime hours at the regular rate
    friend bool operator==(const HoursPay&, const HoursPay&) = default;
};

// The pay of an hourly employee for the hours of each workweek of a payment (each workweek
// stands alone: no averaging across weeks), at `rate` cents an hour, by `rule`. Hours and
// rate are not negative. Amounts are rounded to the cent, halves up, once per payment.
// `hoursBefore` (none, or one for each workweek) are the hours other payments already paid in
// the same workweek: they count first, so that only this payment's hours past the threshold
// in the week are overtime.
HoursPay PayForWorkweeks(const OvertimeRule& rule, bool livesIn, Cents rate,
                         std::span<const HundredthHours> hoursPerWorkweek,
                         std::span<const HundredthHours> hoursBefore = {});

// The workweeks (seven days from `workweekStart`) whose last day lies in `period`: the hours
// of a workweek belong to the payment that covers its end, so that a week split between two
// periods is weighed whole once.
std::vector<PayPeriod> WorkweeksEndingIn(const PayPeriod& period, Weekday workweekStart);

// The workweeks a payment's hours are given for, the payment covering `days` (its pay period,
// else its pay date alone): those that end in them; days that hold no workweek's end lie in
// one workweek, and that one is given. Each workweek is whole, its days before `days` too.
std::vector<PayPeriod> WorkweeksOfPayment(const PayPeriod& days, Weekday workweekStart);

// The hours another payment paid, and the days it covers (its pay period, else its pay date).
struct HoursPaidOn {
    PayPeriod days;
    HundredthHours hours = 0;
};

// The hours that `others` already paid in each of `workweeks`: the hours of each payment whose
// days lie wholly in the workweek. A payment whose days reach past a workweek had its hours
// given for the workweeks that end in it, and those are weighed there, never twice.
std::vector<HundredthHours> HoursPaidInWorkweeks(std::span<const PayPeriod> workweeks,
                                                 std::span<const HoursPaidOn> others);

// W-2 box 12 code TT, from 2026: the qualified overtime compensation of the year's payments,
// the premium part of each payment's overtime pay. No figure before 2026.
std::optional<Cents> QualifiedOvertimeCompensation(int taxYear, std::span<const PaymentDetails> payments);
