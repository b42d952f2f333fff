// Gross pay worked back from a promised take-home pay, by the program's own calculation, so
// that the payment then calculated pays at least the promise and a cent less would not.
#pragma once

#include <functional>
#include <optional>

#include "payroll/money.h"
#include "payroll/payment_choices.h"
#include "payroll/payroll.h"

// The smallest gross pay, in cents from 0 up to kMaxTypedCents, whose net pay by
// CalculatePayroll and DeriveFigures (the same rates, the same wage base left and the same
// wages before it, for the Additional Medicare Tax) is at least
// `targetNet`; 0 for a target of 0 or less. None when no such gross exists, and also when the
// net pay stops growing with the gross before the target is reached (withholding rates that
// add up to 100 % or more): the search does not hunt for a lucky rounding there.
std::optional<Cents> GrossFromNet(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                  Cents wagesBefore);

// The same search with the employee's choices: the federal tax by the withholding method in
// the payroll year `year`, and nothing of social security and Medicare withheld when the
// employer pays the employee's share. None also when the method has no tables for the year.
std::optional<Cents> GrossFromNetWith(Cents targetNet, const EmployeeType& employee, double remainingBase,
                                      Cents wagesBefore, const PaymentChoices& choices, int year);

// The search for any net pay function that rises with the gross give or take `slack` cents
// (its roundings): the smallest gross from 0 to kMaxTypedCents whose net pay is at least
// `targetNet`. None when none reaches it, and also when the net pay grows so slowly that the
// cents within its slack of the target are more than a hundred thousand.
using NetPayFunction = std::function<Cents(Cents gross)>;
std::optional<Cents> GrossFromNetBy(Cents targetNet, const NetPayFunction& netPay, Cents slack);
