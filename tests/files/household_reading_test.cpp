// Reading and saving a household file on disk: created its owner's alone, read back whole, its
// employee files found beside it wherever the folder is, and a missing one named.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/employee_extension.h"
#include "files/read_household.h"
#include "tests/payroll/household_fixtures.h"
#include "support/test_folders.h"

namespace {

// Writes real employee files into a temporary folder, saves a household that lists them, and reads
// both back through the reading functions after the folder has been renamed. The two helpers only
// prepare the files; the household itself goes through SaveHouseholdFile, so its permissions can
// be checked. The second test covers paths that give no household: bad content, a missing file and
// a directory.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // On failure this leaves only the helper, before the null is used; the calling test is marked
    // failed but runs on.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void WriteEmployee(const std::string& path, const PayrollYear& y)
{
    EmployeeFile file;
    file.employee = y.employee;
    // Every fixed slot is copied, used or not, so the fixture's array must hold
    // MAX_PAYROLL_ENTRIES.
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        file.fixedSlots[i] = y.entries[i];
    // Kept in the extension, so finding it again later shows that more than the fixed part was
    // read.
    file.extension.employee.socialSecurityNumber = "123456789";
    const std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(file);
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

TEST(HouseholdReading, SavedOwnerOnlyAndReadWithItsEmployees)
{
    const std::string folder = TemporaryFolderForThisRun("household");
    std::filesystem::create_directories(folder + "/staff");
    WriteEmployee(folder + "/nanny.empy", Nanny2026());
    WriteEmployee(folder + "/staff/housekeeper.empy", Housekeeper2026());
    WriteBytes(folder + "/short.empy", "not an employee file");

    HouseholdFile file;
    file.employer.name = "Jordan Casey";
    file.employer.ein = "12-3456789";
    HouseholdPayrollYear year;
    year.year = 2026;
    // Two that open, one never written and one that is mere text; the checks below go by this
    // order.
    year.employeeFiles = {"nanny.empy", "staff/housekeeper.empy", "gone.empy", "short.empy"};
    file.years = {year};
    const FSSpec location{folder, "casey.kphousehold"};
    OSErr error = noErr;
    ASSERT_EQ(SaveHouseholdFile(location, file, &error), ReplaceStep::none) << error;
    struct stat st;
    ASSERT_EQ(stat((folder + "/casey.kphousehold").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The folder moves: the employee files are found beside the household file still.
    std::filesystem::rename(folder, folder + "-moved");
    const FSSpec moved{folder + "-moved", "casey.kphousehold"};
    const HouseholdReading reading = ReadHouseholdFile(moved);
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(reading.file, file);
    const HouseholdEmployees employees = ReadHouseholdEmployees(moved, reading.file.years[0]);
    // A file that fails keeps its place in the list, with a null document and a problem, and does
    // not stop the others.
    ASSERT_EQ(employees.members.size(), 4u);
    ASSERT_NE(employees.members[0].document, nullptr);
    ASSERT_NE(employees.members[1].document, nullptr);
    EXPECT_EQ(PaymentCount(*employees.members[0].document), 26);
    EXPECT_EQ(employees.members[0].document->extension.employee.socialSecurityNumber, "123456789");
    EXPECT_EQ(PaymentCount(*employees.members[1].document), 10);
    EXPECT_EQ(employees.members[2].document, nullptr);
    EXPECT_NE(employees.members[2].problem.find("there is no file of that name"), std::string::npos) << employees.members[2].problem;
    EXPECT_EQ(employees.members[3].document, nullptr);
    EXPECT_NE(employees.members[3].problem.find("not an employee file"), std::string::npos)
        << employees.members[3].problem;
    // Gives the folder back the name it was created under.
    std::filesystem::rename(folder + "-moved", folder);
}

TEST(HouseholdReading, AFileThatIsNoHouseholdIsSaid)
{
    const std::string folder = TemporaryFolderForThisRun("household");
    WriteBytes(folder + "/bad.kphousehold", "{\"format\":\"kestova-household\",\"version\":1,\n\"years\":3}");
    const HouseholdReading bad = ReadHouseholdFile({folder, "bad.kphousehold"});
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.problem, "is not a household file Kestova Payroll can read: line 2: \"years\" is not a list");
    const HouseholdReading none = ReadHouseholdFile({folder, "none.kphousehold"});
    EXPECT_FALSE(none.ok);
    // Position 0 makes this a test of how the text begins; the reason after it is left open.
    EXPECT_EQ(none.problem.rfind("cannot be opened: ", 0), 0u) << none.problem;
    // Joined, this is /tmp, a directory and so not readable as a household.
    const HouseholdReading dir = ReadHouseholdFile({"/", "tmp"});
    EXPECT_FALSE(dir.ok);
    EXPECT_NE(dir.problem.find("folder"), std::string::npos) << dir.problem;
}

} // namespace
