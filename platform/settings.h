// What the program keeps for the user rather than in an employee file: QSettings in the user's
// configuration folder (kestova-payroll/kestova-payroll.conf there), one group of values per
// subject, each read and written by one pair of functions.
#pragma once

#include "payroll/employer.h"

#include <optional>
#include <string>
#include <vector>

// The employer's details as last written, one set for the user, with the social security digits
// kept for `employeeName` (the name as the employee file stores it, bytes compared exactly).
// Empty ones when there are none yet; an unnamed employee has no digits. Digits that are not
// four (a hand-edited file) are read as none, so they are never printed.
EmployerDetails ReadEmployerDetails(const std::string& employeeName);
// Writes the employer's details, and the digits as those of `employeeName` (none given removes
// that employee's; an unnamed employee's are not kept), and waits until the settings file holds
// them, readable by the user alone. Digits that are not four are written as none. Every other
// employee's digits stay as they were. False when the file could not be written.
bool WriteEmployerDetails(const EmployerDetails& details, const std::string& employeeName);

// The household files this user has opened or saved, newest first, as paths: the employer of
// an employee file that one of them lists is that household's (files/household_employer.h).
std::vector<std::string> ReadHouseholdFiles();
// Puts `path` first in that list. With `employerMoved` the employer's details and the FUTA
// answers of `movedYears` are removed from the settings, as the household now holds them; the
// digits of each employee stay. False when the file could not be written.
bool RememberHouseholdFile(const std::string& path, bool employerMoved, const std::vector<int>& movedYears = {});
// Writes only the digits of `employeeName`, as WriteEmployerDetails does, leaving the rest.
bool WriteEmployeeSsnLastFour(const std::string& employeeName, const std::string& digits);

// The employer's answer for payroll year `year` about the year before it; not known when none
// was given (or the year is 0, one that cannot be told).
FutaLastYear ReadFutaLastYear(int year);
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

// A settings file that was not to be trusted (not a regular file, or out of bounds) and was
// put out of the way: where it was, and the name it was set aside under (empty when it could
// not be moved, and no settings are then read or written this run). Said on standard error at
// once; taken here once, so that the window can say it too.
struct SetAsideSettings {
    std::string file;
    std::string aside;
};
std::optional<SetAsideSettings> TakeSetAsideSettings();
