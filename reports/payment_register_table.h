// The payment register as one table: its columns in order, each with its one name, its
// alignment, where it is shown and how its cell is had from a payment. The register below the
// summary and the payments CSV both render this table, so a column is one row here and the two
// cannot name or round a figure differently.
#pragma once

#include <string>
#include <vector>

#include "payroll/calculation.h"
#include "payroll/employee_details.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "payroll/words.h"

enum class RegisterCell {
    payDate, // the window: "March 15"; the CSV: "2026-03-15", empty when it is no calendar date
    month,   // the stored month and day as numbers
    day,
    amount,  // a stored figure, taken to the cent
    period,      // the window: the pay period, "2026-01-03 to 2026-01-09"; empty for a payment without one
    periodFirst, // the CSV: its first and last day, "2026-01-03", each a column of its own
    periodLast,
    note,
};

enum class RegisterAlignment { left, right };

// The employee's Medicare is stored as one sum; the register shows it in its two parts.
enum class MedicarePart { whole, regular, additional };

struct RegisterColumn {
    const char* name;
    RegisterCell cell;
    RegisterAlignment alignment;
    bool inWindow;
    bool inCsv;
    double PayrollEntryType::*amount = nullptr; // the stored figure of an amount column
    MedicarePart part = MedicarePart::whole;     // of the employee's Medicare, which part
};

// Every column of the register, in the order both show them.
const std::vector<RegisterColumn>& RegisterColumns();

// The columns the window shows, and those the CSV writes, in that order.
std::vector<RegisterColumn> WindowRegisterColumns();
std::vector<RegisterColumn> CsvRegisterColumns();

// The cents of an amount column's cell for `entry`: the stored figure taken to the cent, or
// the part of the employee's Medicare in `medicare` (SplitMedicare against the wages before
// the payment in date order).
Cents RegisterCellCents(const RegisterColumn& column, const PayrollEntryType& entry, const MedicareSplit& medicare);

// The text of a payment's pay period cell, "2026-01-03 to 2026-01-09"; empty without one.
std::string RegisterPeriodText(const PaymentDetails& details, const Wording& words = {});
