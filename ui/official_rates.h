// The setup dialog's "Use YEAR's official rates": offered while the typed year is one whose
// official figures the program knows, and filling the social security and Medicare rates and
// the wage base of that year only when clicked.
#pragma once

#include "payroll/payroll.h"
#include "ui/toolkit.h"

// Keeps the button's text and state in step with the year typed in `window`.
void WatchOfficialRatesButton(WindowRef window);
// Fills the four rates and the wage base of the typed year, as the user could have typed them.
void UseOfficialRates(WindowRef window);

// OK in the setup of an employee with `payments` payments, when the year typed is another: asks
// "Move the 9 payments of 2026 to 2027?", naming the official rates of the new year when the
// typed ones differ from them. True when the year stays, there are no payments, or the user
// moves them; on Cancel the year field has the focus again.
bool PaymentsMoveToTheYear(WindowRef window, const EmployeeType& before, const EmployeeType& typed, int payments);
