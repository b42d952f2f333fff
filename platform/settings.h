// What the program keeps for the user rather than in an employee file: QSettings in the user's
// configuration folder (kestova-payroll/kestova-payroll.conf there), one group of values per
// subject, each read and written by one pair of functions.
#pragma once

#include "payroll/employer.h"

// The details as last written; empty ones when there are none yet. A social security entry
// that is not four digits (a hand-edited file) is read as empty, so it is never printed.
EmployerDetails ReadEmployerDetails();
// Writes the details and waits until the settings file holds them, readable by the user alone.
// A social security entry that is not four digits is written as empty. False when the file
// could not be written.
bool WriteEmployerDetails(const EmployerDetails& details);

// The employee files last opened or saved, newest first, as paths (bytes, whatever their
// encoding). Empty when there are none.
std::vector<std::string> ReadRecentFiles();
// Replaces the list; false when the settings file could not be written.
bool WriteRecentFiles(const std::vector<std::string>& paths);
