// What the program keeps for the user rather than in an employee file: QSettings in the user's
// configuration folder (kestova-payroll/kestova-payroll.conf there), one group of values per
// subject, each read and written by one pair of functions. What the command line reads too (the
// employer's details, the remembered households, the FUTA answers) is read without Qt, in
// platform/settings_file.h; a write goes through QSettings and checks the file the same way.
#pragma once

#include "payroll/employer.h"
#include "platform/settings_file.h"

#include <optional>
#include <string>
#include <vector>

// Writes the employer's details, and the digits as those of `employeeName` (none given removes
// that employee's; an unnamed employee's are not kept), and waits until the settings file holds
// them, readable by the user alone. Digits that are not four are written as none. Every other
// employee's digits stay as they were. False when the file could not be written.
bool WriteEmployerDetails(const EmployerDetails& details, const std::string& employeeName);

// Puts `path` first in the household files (ReadHouseholdFiles). With `employerMoved` the employer's details and the FUTA
// answers of `movedYears` are removed from the settings, as the household now holds them; the
// digits of each employee stay. False when the file could not be written.
bool RememberHouseholdFile(const std::string& path, bool employerMoved, const std::vector<int>& movedYears = {});
// Writes only the digits of `employeeName`, as WriteEmployerDetails does, leaving the rest.
bool WriteEmployeeSsnLastFour(const std::string& employeeName, const std::string& digits);

// Keeps the answer for `year`; not known removes it. False when the file could not be written.
bool WriteFutaLastYear(int year, FutaLastYear answer);

// Whether the CSV exports label their columns and rows in the program's language: the setting
// exports/csvHeaders = program. By default they are in English, as spreadsheets and scripts
// that read them expect whatever language the program speaks.
bool ReadCsvHeadersInProgramLanguage();

// Whether pay stubs without a note are made two to a letter page with a cut line between them;
// yes until the user says otherwise.
bool ReadTwoStubsPerPage();
// Keeps the choice; false when the file could not be written.
bool WriteTwoStubsPerPage(bool twoPerPage);

// The employee files last opened or saved, newest first, as paths (bytes, whatever their
// encoding). Empty when there are none.
std::vector<std::string> ReadRecentFiles();
// Replaces the list; false when the settings file could not be written.
bool WriteRecentFiles(const std::vector<std::string>& paths);
