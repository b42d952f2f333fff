// Gross pay worked back from a promised take-home pay, by the program's own calculation, so
// that the payment then calculated pays at least the promise and a cent less would not.
#pragma once

#include <optional>

#include "payroll/money.h"
#include "payroll/payroll.h"

// The smallest gross pay, in cents from 0 up to kMaxTypedCents, whose net pay by
// CalculatePayroll and DeriveFigures (the same rates and the same wage base left) is at least
// `targetNet`; 0 for a target of 0 or less. None when no such gross exists, and also when the
// net pay stops growing with the gross before the target is reached (withholding rates that
// add up to 100 % or more): the search does not hunt for a lucky rounding there.
std::optional<Cents> GrossFromNet(Cents targetNet, const EmployeeType& employee, double remainingBase);
