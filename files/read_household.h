// Reading a household file and the employee files of one of its years, and saving a household
// file, for the window and the command line alike (none of Qt). What happened is the result.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "files/household_file.h"
#include "payroll/document.h"
#include "payroll/household.h"
#include "platform/files.h"

struct HouseholdReading {
    bool ok = false;
    HouseholdFile file;
    std::string problem;    // why it could not be read, in words, when not ok
    uint64_t device = 0;    // which file it was, to tell an output that names it by another path
    uint64_t inode = 0;
};

HouseholdReading ReadHouseholdFile(const FSSpec& location);

// The employee files of a year, read with the one reader of an employee file. A file that
// cannot be read is a member without a document, with the reason; the documents live as long
// as this value.
struct HouseholdEmployees {
    std::deque<PayrollDocument> documents;
    std::vector<HouseholdMember> members;
    std::vector<std::string> ignoredTails; // warnings of files whose bytes after the layout were ignored
    std::vector<std::pair<uint64_t, uint64_t>> identities; // device and inode of each file read
};
HouseholdEmployees ReadHouseholdEmployees(const FSSpec& household, const HouseholdPayrollYear& year,
                                          const Wording& words = {});

// Where an employee file named in the household lies: relative to the household file's folder,
// or as it stands when absolute.
FSSpec HouseholdEmployeeLocation(const FSSpec& household, const std::string& path);

// Writes the household file through the safe replace, its owner's alone (0600): it holds the
// employer identification number.
ReplaceStep SaveHouseholdFile(const FSSpec& location, const HouseholdFile& file, OSErr* error);
