// A new payment like the last one: the same amounts, hours, reimbursement, method and note,
// the next check number, dated one pay period on; and the payment already dated on a given
// day, which a second one on it is asked about.
#pragma once

#include <optional>
#include <string>

#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/employee_details.h"

struct PaymentLikeTheLast {
    PayrollEntryType last{};                  // the payment it is like: its gross pay and note
    std::optional<HundredthHours> hoursWorked; // the last payment's hours and rate, when it had them
    std::optional<Cents> hourlyRate;
    std::optional<Cents> reimbursement;       // a recurring mileage or supplies amount, as last paid
    std::optional<PaymentMethod> method;      // how the last payment was made
    std::string checkNumber;                  // the next check: see NextCheckNumber
    bool dated = false;                       // the next pay date lies in the payroll year
    CalendarDate payDate;                     // when dated
    PayPeriod period;                         // the days it covers, when dated
};

// The payment after the last one in date order (of two on the same day, the later entered).
// The next pay date and period follow the employee's pay frequency; when that is not known,
// they follow the interval between the last two payments, or a week when there is only one:
// the period is then as many days, up to the pay date. Nothing without a payment.
std::optional<PaymentLikeTheLast> NextPaymentLikeTheLast(const PayrollDocument& document);

// The check number after `last`: one more when it is a number of digits alone, as wide as it
// was ("0999" gives "1000", "0042" "0043"); empty for anything else, which cannot be told.
std::string NextCheckNumber(const std::string& last);

// The live payment other than `exceptSlot` dated `month`/`day`, or -1 when there is none.
int PaymentOnSameDate(const PayrollDocument& document, int16_t month, int16_t day, int exceptSlot);
