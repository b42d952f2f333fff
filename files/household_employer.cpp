/*
 * Finds who employs the person an employee file is for. The search starts from the settings'
 * details for the employee's name, then goes through the remembered household files for a payroll
 * year that lists the very same file on disk. The first match overrides name, address and phone
 * and ends the search; without one, the settings' answers stand. The document variant only turns a
 * document into a path, a name and a year for the same search.
 */
#include "files/household_employer.h"

#include <sys/stat.h>

#include "files/employee_io.h"
#include "files/read_household.h"
#include "payroll/dates.h"
#include "payroll/pascal_strings.h"
#include "platform/files.h"
#include "platform/settings_file.h"

std::vector<std::string> EmployerAddressLines(const HomeAddress& address)
{
    std::vector<std::string> lines;
    if (!address.street.empty())
        lines.push_back(address.street);
    if (!address.secondLine.empty())
        lines.push_back(address.secondLine);
    // Missing parts leave no stray separator: "Dayton", "OH" and "45402" give "Dayton, OH 45402";
    // without the city the line is "OH 45402".
    std::string city = address.city;
    if (!address.state.empty())
        city += (city.empty() ? "" : ", ") + address.state;
    if (!address.zip.empty())
        city += (city.empty() ? "" : " ") + address.zip;
    if (!city.empty())
        lines.push_back(city);
    return lines;
}

namespace {

bool SameFile(const struct stat& a, const std::string& path)
{
    struct stat b;
    return stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

EmployerOfEmployee FindEmployerOfEmployee(const std::string& employeePath, const std::string& employeeName, int year)
{
    EmployerOfEmployee found;
    const SettingsFile settings = ReadUserSettingsFile();
    found.details = EmployerDetailsIn(settings, employeeName);
    struct stat employee;
    // A file never saved, or no longer there, has no device and inode to match, so no household is
    // read for it.
    if (!employeePath.empty() && stat(employeePath.c_str(), &employee) == 0) {
        for (const std::string& path : HouseholdFilesIn(settings)) {
            FSSpec household;
            if (FSMakeFSSpecFromPath(path, "/", &household) != noErr)
                continue;
            const HouseholdReading reading = ReadHouseholdFile(household);
            if (!reading.ok)
                continue;
            for (const HouseholdPayrollYear& y : reading.file.years)
                for (const std::string& file : y.employeeFiles)
                    if (SameFile(employee, FSSpecPath(HouseholdEmployeeLocation(household, file)))) {
                        const HouseholdEmployer& employer = reading.file.employer;
                        // These three are replaced even by empty values from the household; the
                        // other details stay as the settings gave them.
                        found.details.name = employer.name;
                        found.details.addressLines = EmployerAddressLines(employer.address);
                        found.details.phone = employer.phone;
                        found.futaLastYear = y.futaLastYear;
                        found.household = path;
                        found.householdYear = y.year;
                        return found;
                    }
        }
    }
    found.futaLastYear = FutaLastYearIn(settings, year);
    return found;
}

EmployerOfEmployee FindEmployerOfDocument(const PayrollDocument& document)
{
    return FindEmployerOfEmployee(document.haveFileName ? FSSpecPath(SpecOf(document.file)) : std::string(),
                                  PascalStringText(document.employee.name), PayrollYearOf(document.employee));
}
