// Writes an accountant's folder of households for the household benchmark: COUNT household
// files, each naming three employee files beside it (a nanny, a housekeeper and a gardener of
// 2026, each paid every Friday: 52 payments, past the file's 50 slots).
//   make-bench-households FOLDER COUNT
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/household_file.h"
#include "payroll/calculation.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"

// Makes synthetic payroll data by running the payroll calculation itself, then saves it as linked
// files. WeeklyYear builds one employee's year in memory and returns it as encoded bytes; main
// calls it three times before its loop, so a larger COUNT adds only file writes and household
// encoding. Each household gets its own copies of the same three byte arrays under its own names,
// and Write puts every file on disk. The first failed write ends the run with status 1 and leaves
// the files already written.
static std::vector<uint8_t> WeeklyYear(const char* name, double gross, double fedRate)
{
    EmployeeType setup{};
    c2pstrcpy(setup.name, name);
    c2pstrcpy(setup.year, "2026");
    setup.fedRate = fedRate;
    setup.ssEmployeeRate = setup.ssEmployerRate = 0.062;
    setup.medicareEmployeeRate = setup.medicareEmployerRate = 0.0145;
    setup.ssWageBase = 184500;
    PayrollDocument d;
    SetEmployeeSetup(d, setup, true);
    CalendarDate date{2026, 1, 2};
    for (int week = 0; week < 52; week++) {
        PayrollEntryType e{};
        // The last argument is the gross of the weeks before this one: 0 for week 0, and 51 times
        // the weekly gross for the last, 25 December. RemainingWageBase reads the document, so
        // each entry must be appended before the next is calculated.
        CalculatePayroll(e, static_cast<int16_t>(date.day), static_cast<int16_t>(date.month), gross, d.employee,
                         RemainingWageBase(d), CentsFromAmount(gross) * week);
        DeriveFigures(e);
        AppendPayrollEntry(d, e);
        date = AddDays(date, 7);
    }
    // As a save writes it: the first 50 in the slots, the rest in the extension.
    const int count = PaymentCount(d);
    EmployeeFile file;
    file.employee = d.employee;
    file.employee.numPayrollEntries = static_cast<int16_t>(std::min(count, MAX_PAYROLL_ENTRIES));
    file.fixedSlots.assign(StoredSlots(d), StoredSlots(d) + MAX_PAYROLL_ENTRIES);
    // This copy replaces the whole extension, so it has to come before the number and the later
    // payments are set.
    file.extension = d.extension;
    file.extension.employee.socialSecurityNumber = "900112222";
    // Needs a count of at least MAX_PAYROLL_ENTRIES, or the range would run backwards; 52 payments
    // leave two here.
    file.extension.laterPayments.assign(StoredSlots(d) + MAX_PAYROLL_ENTRIES, StoredSlots(d) + count);
    return EncodeWholeEmployeeFile(file);
}

static bool Write(const std::string& path, const void* bytes, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes, 1, size, f) == size;
    // fclose comes first so that the file is closed even after a short write, and so that an error
    // in flushing the buffer counts as failure.
    return std::fclose(f) == 0 && written;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER COUNT\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    const std::vector<uint8_t> employees[3] = {WeeklyYear("Maria Lopez", 800, 0.10),
                                               WeeklyYear("Ann Smith", 60, 0), WeeklyYear("Lee Park", 120, 0.05)};
    const char* roles[3] = {"nanny", "housekeeper", "gardener"};
    for (int h = 1; h <= count; h++) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "h%04d", h);
        HouseholdFile household;
        household.employer.name = std::string("Household ") + stem;
        household.employer.ein = "12-3456789";
        household.employer.state = "NY";
        HouseholdPayrollYear year;
        year.year = 2026;
        // 34,000 millionths is 0.034, or 3.4%.
        year.stateRateMillionths = 34'000;
        year.stateWageBase = 12'000'00;
        year.futaLastYear = FutaLastYear::yes;
        for (int e = 0; e < 3; e++) {
            const std::string name = std::string(stem) + "-" + roles[e] + ".empy";
            if (!Write(folder + "/" + name, employees[e].data(), employees[e].size()))
                return 1;
            // The bare name is stored, without the folder, since the household file lies beside
            // it.
            year.employeeFiles.push_back(name);
        }
        household.years = {year};
        const std::string text = EncodeHouseholdFile(household);
        if (!Write(folder + "/" + stem + ".kphousehold", text.data(), text.size()))
            return 1;
    }
    return 0;
}
