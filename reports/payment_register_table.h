// The payment register as one table: its columns in order, each with its one name, its
// alignment, where it is shown and how its cell is had from a payment. The register below the
// summary and the payments CSV both render this table, so a column is one row here and the two
// cannot name or round a figure differently.
#pragma once

#include <string>
#include <vector>

#include "payroll/money.h"
#include "payroll/payroll.h"

enum class RegisterCell {
    payDate, // the window: "March 15"; the CSV: "2026-03-15", empty when it is no calendar date
    month,   // the stored month and day as numbers
    day,
    amount,  // a stored figure, taken to the cent
    note,
};

enum class RegisterAlignment { left, right };

struct RegisterColumn {
    const char* name;
    RegisterCell cell;
    RegisterAlignment alignment;
    bool inWindow;
    bool inCsv;
    double PayrollEntryType::*amount = nullptr; // the stored figure of an amount column
};

// Every column of the register, in the order both show them.
const std::vector<RegisterColumn>& RegisterColumns();

// The columns the window shows, and those the CSV writes, in that order.
std::vector<RegisterColumn> WindowRegisterColumns();
std::vector<RegisterColumn> CsvRegisterColumns();

// The cents of an amount column's cell for `entry`: the stored figure taken to the cent.
Cents RegisterCellCents(const RegisterColumn& column, const PayrollEntryType& entry);
