// The texts of a payment's details as the payment dialog shows and reads them: the days of the
// pay period, the hours of each workweek, the hourly rate and the reimbursement. Each reader
// takes the field's text as typed (spaces around allowed) and gives nothing for a text it
// refuses; an empty text is read as no value by the callers, not here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/employee_details.h"
#include "payroll/money.h"
#include "payroll/overtime.h"

// "2026-01-03" (year, month, day) or "1/3/2026" (month, day, year, as written in the United
// States); the day must exist. Anything else, "2026-1-3" and "1/3/26" included, is refused.
std::optional<CalendarDate> ReadCalendarDate(std::string_view text);
// "2026-01-03".
std::string CalendarDateText(const CalendarDate& date);

// The hours of each workweek of a payment, separated by commas or "+": "45", "45, 38.5",
// "40+42.25". Each is 0 to 168 hours with up to two decimals. Refused when any is not.
std::optional<std::vector<HundredthHours>> ReadWorkweekHours(std::string_view text);
// "45.00", "38.50".
std::string HoursText(HundredthHours hours);

// An amount that cannot be negative (a rate, a reimbursement): the forms the gross pay takes
// ("20", "$1,250.50"), in cents.
std::optional<Cents> ReadPlainAmount(std::string_view text);

// The methods in the order the payment dialog's choice lists them, after "Not said".
inline constexpr PaymentMethod kPaymentMethods[] = {PaymentMethod::cash, PaymentMethod::check,
                                                    PaymentMethod::directDeposit, PaymentMethod::other};

// What the hours of a payment come to for this employee by the federal rule. False, with the
// number of workweeks that end in the period (at least one) in `workweeksAsked`, when the
// hours given are not one number for each of them. Without a period each number given is a
// workweek. The hours that `others` paid in the same workweeks count first (see
// HoursPaidInWorkweeks): the workweeks are those of the period, else, for one number, the one
// of `payDate`; several numbers without a period are weighed alone. `hoursBefore`, when given,
// is set to the hours so counted in all.
bool PayForPaymentHours(const EmployeeDetails& employee, const std::optional<PayPeriod>& period, Cents rate,
                        const std::vector<HundredthHours>& hoursPerWorkweek, HoursPay* pay, size_t* workweeksAsked,
                        const std::optional<CalendarDate>& payDate = std::nullopt,
                        std::span<const HoursPaidOn> others = {}, HundredthHours* hoursBefore = nullptr);

// The hours of the live payments before a payment dated `month`/`day` in date order, each with
// the days it covers (its period, else its pay date): those a payment of the same workweek
// counts first. A stored payment in `slot` is not its own; ties are before it when entered
// before it, and every one is before a new payment (`slot` past the last).
std::vector<HoursPaidOn> HoursPaidBefore(const PayrollDocument& document, int slot, int16_t month, int16_t day);
