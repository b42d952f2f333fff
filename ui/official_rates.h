// The setup dialog's "Use YEAR's official rates": offered while the typed year is one whose
// official figures the program knows, and filling the social security and Medicare rates and
// the wage base of that year only when clicked.
#pragma once

#include "ui/toolkit.h"

// Keeps the button's text and state in step with the year typed in `window`.
void WatchOfficialRatesButton(WindowRef window);
// Fills the four rates and the wage base of the typed year, as the user could have typed them.
void UseOfficialRates(WindowRef window);
