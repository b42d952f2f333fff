// File > Start Next Year...: a new untitled document for this employee in the next payroll year.
#pragma once

// Asks about unsaved changes first (the program has one window), then opens the employee setup
// with this employee's name, rates and details and the next year, whose official rates it
// offers; OK starts the new document with no payments, Cancel keeps this one.
void StartNextYear();
