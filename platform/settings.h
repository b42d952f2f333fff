// What the program keeps for the user rather than in an employee file: QSettings in the user's
// configuration folder (kestova-payroll/kestova-payroll.conf there), one group of values per
// subject, each read and written by one pair of functions.
#pragma once

#include <string>
#include <vector>

// The employer's details printed on pay stubs. They belong to the user, so a file opened on
// another machine prints with that machine's details.
struct EmployerDetails {
    std::string name;                      // the employer's name as it heads a stub
    std::vector<std::string> addressLines; // the address, top line first; no empty lines
    std::string phone;
    std::string ssnLastFour; // the last four digits of the employee's social security number,
                             // or empty; the whole number is never kept
};

// The details as last written; empty ones when there are none yet. A social security entry
// that is not four digits (a hand-edited file) is read as empty, so it is never printed.
EmployerDetails ReadEmployerDetails();
// Writes the details and waits until the settings file holds them, readable by the user alone.
// A social security entry that is not four digits is written as empty. False when the file
// could not be written.
bool WriteEmployerDetails(const EmployerDetails& details);
