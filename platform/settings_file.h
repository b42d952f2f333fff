// The user's settings file read without Qt, so that the command line's exports read the
// employer's details and the remembered households without loading any of it. The file is the
// one QSettings writes (platform/settings.cpp): kestova-payroll/kestova-payroll.conf in the
// user's configuration folder, in its INI form. Reading is done here for the window too, so
// there is one reader; writing stays with QSettings.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/employer.h"

// One value of the file, as QSettings would hand it out: a text, bytes (@ByteArray), a list of
// values, none (@Invalid(), a key with nothing), or another kind this program never writes
// (a rectangle, a date), which reads as nothing.
struct SettingsValue {
    enum class Kind { none, text, bytes, list, other };
    Kind kind = Kind::none;
    std::string data;                 // the text in UTF-8, or the bytes
    std::vector<SettingsValue> items; // a list's values
};

// The values of a settings file by their keys ("EmployerDetails/name", "Households/paths",
// "EmployeeSsnLastFour/1/digits"; a key of the [General] section has no group).
struct SettingsFile {
    std::map<std::string, SettingsValue> values;
    bool wellFormed = true; // false when a section's name has no closing bracket
};
SettingsFile ParseSettingsFile(std::string_view bytes);

// The most entries of a list (the employees' digits, a list value) that a settings file is
// read with: far above anything the program writes.
constexpr long long kMostListEntries = 1000;
// The most household files remembered: far more than one user keeps.
constexpr size_t kMostHouseholdFiles = 50;

// The conversions QSettings' values are read with: a value as text (bytes as UTF-8; a list,
// even of one, is none), as a list of texts (one text is a list of one; bytes are none), as
// bytes (a text's UTF-8), and as a list of values. Nothing (or no such key) is empty in each.
std::string SettingsText(const SettingsValue* value);
std::vector<std::string> SettingsTextList(const SettingsValue* value);
std::string SettingsBytes(const SettingsValue* value);
std::vector<SettingsValue> SettingsList(const SettingsValue* value);
const SettingsValue* FindSetting(const SettingsFile& file, const std::string& key);

// The settings file's path: kestova-payroll/kestova-payroll.conf in XDG_CONFIG_HOME when that
// is set, else in ~/.config, as QSettings finds it.
std::string UserSettingsFilePath();

// Whether the settings file may be read and written this run. A file that is not to be trusted
// (not a regular file, a link to nothing, out of bounds, or not readable as settings) is first
// put out of the way beside itself under a name of its own, with a line on standard error, and
// the settings start afresh; when it cannot be moved, false, and nothing is read or written.
// Checked again only once the file has changed.
bool UserSettingsUsable();

// A settings file that was not to be trusted and was put out of the way: where it was, and the
// name it was set aside under (empty when it could not be moved, and no settings are then read
// or written this run). Said on standard error at once; taken here once, so that the window
// can say it too.
struct SetAsideSettings {
    std::string file;
    std::string aside;
};
std::optional<SetAsideSettings> TakeSetAsideSettings();

// The user's settings file as it is now, once it is known to be one that may be read (see
// UserSettingsUsable); none when there is no such file. The reads below take what they read
// from it, so that several read it once.
SettingsFile ReadUserSettingsFile();

// The employer's details as last written, one set for the user, with the social security digits
// kept for `employeeName` (the name as the employee file stores it, bytes compared exactly).
// Empty ones when there are none yet; an unnamed employee has no digits. Digits that are not
// four (a hand-edited file) are read as none, so they are never printed. A text longer than
// the employer's dialog lets anyone type is cut to that, with a warning.
EmployerDetails ReadEmployerDetails(const std::string& employeeName);
EmployerDetails EmployerDetailsIn(const SettingsFile& file, const std::string& employeeName);

// The household files this user has opened or saved, newest first, as paths: the employer of
// an employee file that one of them lists is that household's (files/household_employer.h).
std::vector<std::string> ReadHouseholdFiles();
std::vector<std::string> HouseholdFilesIn(const SettingsFile& file);

// The employer's answer for payroll year `year` about the year before it; not known when none
// was given (or the year is 0, one that cannot be told).
FutaLastYear ReadFutaLastYear(int year);
FutaLastYear FutaLastYearIn(const SettingsFile& file, int year);
