// Writes the households of the command-line tests into a folder: the nanny and the housekeeper
// of 2026 in New York (casey), the two sitters (sitters), a California nanny of 2025
// (california), and the first household with a third employee file that is not there
// (missing). The employee files lie in a folder below, as the households name them.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/household_file.h"
#include "tests/payroll/household_fixtures.h"

// True only when each byte was taken and the file closed without error.
static bool WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first in the condition, so the file is closed even after a short write. Its
    // result counts because buffered bytes may reach the disk only then, and a full disk shows
    // here.
    return std::fclose(file) == 0 && written;
}

static bool WriteEmployee(const std::string& path, const PayrollYear& y, const char* ssn, const HomeAddress& address)
{
    EmployeeFile file;
    file.employee = y.employee;
    // Copies each fixed slot, used or not; how many count is told by the employee record copied
    // above.
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        file.fixedSlots[i] = y.entries[i];
    file.extension.employee.socialSecurityNumber = ssn;
    file.extension.employee.address = address;
    const std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(file);
    return WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// The rate is in millionths and the base in cents: 34'000 is 3.4 %, and 12'000'00 is 12,000.00.
// The state given goes into both the address and the employer's state; the rest of the employer is
// the same in each household.
static HouseholdFile Household(const char* state, int year, int64_t rate, Cents base, FutaLastYear lastYear,
                               std::vector<std::string> files)
{
    HouseholdFile h;
    h.employer.name = "Jordan Casey";
    h.employer.address = {"12 Elm Street", "", "Albany", state, "12207"};
    h.employer.ein = "12-3456789";
    h.employer.state = state;
    h.employer.stateAccount = "49-12345";
    h.employer.bsoUserId = "JCASEY01";
    h.employer.phone = "5185550100";
    h.employer.email = "j.casey@example.com";
    HouseholdPayrollYear y;
    y.year = year;
    y.stateRateMillionths = rate;
    y.stateWageBase = base;
    y.futaLastYear = lastYear;
    y.employeeFiles = std::move(files);
    // Each household has this one year.
    h.years = {y};
    return h;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string staff = folder + "/staff";
    // The result is not looked at, since the folder may be there from an earlier run. If it could
    // not be made, the first employee file fails to open and the program ends with 1. Only this
    // last level is made, so the folder given must exist.
    mkdir(staff.c_str(), 0700);
    // The chain stops at the first file that fails, and perror follows without another file being
    // tried. The households name their employees relative to their own folder, as
    // "staff/nanny.empy". The cook's file is named in the last one but not written by this chain,
    // which is what that household is for.
    const bool ok =
        WriteEmployee(staff + "/nanny.empy", Nanny2026(), "900112222", {"88 Birch St", "Apt 2", "Albany", "NY", "12208"}) &&
        WriteEmployee(staff + "/housekeeper.empy", Housekeeper2026(), "900334444", {"5 Oak Ave", "", "Albany", "NY", "12209"}) &&
        WriteEmployee(staff + "/sitter-a.empy", SitterA2026(), "900550001", {}) &&
        WriteEmployee(staff + "/sitter-b.empy", SitterB2026(), "900550002", {}) &&
        WriteEmployee(staff + "/california.empy", CaliforniaNanny2025(), "900660001", {"1 Palm Rd", "", "Fresno", "CA", "93701"}) &&
        WriteBytes(folder + "/casey.kphousehold",
                   EncodeHouseholdFile(Household("NY", 2026, 34'000, 12'000'00, FutaLastYear::no,
                                                 {"staff/nanny.empy", "staff/housekeeper.empy"}))) &&
        WriteBytes(folder + "/sitters.kphousehold",
                   EncodeHouseholdFile(Household("NY", 2026, 34'000, 12'000'00, FutaLastYear::no,
                                                 {"staff/sitter-a.empy", "staff/sitter-b.empy"}))) &&
        WriteBytes(folder + "/california.kphousehold",
                   EncodeHouseholdFile(Household("CA", 2025, 34'000, 7'000'00, FutaLastYear::no,
                                                 {"staff/california.empy"}))) &&
        WriteBytes(folder + "/missing.kphousehold",
                   EncodeHouseholdFile(Household("NY", 2026, 34'000, 12'000'00, FutaLastYear::no,
                                                 {"staff/nanny.empy", "staff/housekeeper.empy", "staff/cook.empy"})));
    // Status 1 means a file could not be written, 2 a wrong command line.
    if (!ok) {
        std::perror(argv[0]);
        return 1;
    }
    return 0;
}
