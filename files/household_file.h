// The household file (.kphousehold): the employer and, for each payroll year, the state's
// unemployment rate and taxable wage base, whether the FUTA test was met last year and the
// year's employee files, as paths relative to the household file. Human-readable JSON with a
// version field, described in docs/FILE-FORMAT.md. Encoded and decoded whole, standard library
// only; the decoder takes nothing from a file that breaks any of its rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/employee_details.h"
#include "payroll/employer.h"
#include "payroll/household.h"
#include "payroll/money.h"

constexpr int kHouseholdFileVersion = 1;
// The most a household file may be, and the most employee files a year may name.
constexpr size_t kMaxHouseholdFileBytes = 1 << 20;
constexpr size_t kMaxHouseholdEmployees = 500;
constexpr size_t kMaxHouseholdYears = 100;


struct HouseholdPayrollYear {
    int year = 0;
    int64_t stateRateMillionths = 0;  // 3.4 % is 34,000
    Cents stateWageBase = 0;
    FutaLastYear futaLastYear = FutaLastYear::notKnown;
    std::vector<std::string> employeeFiles; // relative to the household file's folder
    friend bool operator==(const HouseholdPayrollYear&, const HouseholdPayrollYear&) = default;
};

struct HouseholdFile {
    HouseholdEmployer employer;
    std::vector<HouseholdPayrollYear> years; // each year once
    friend bool operator==(const HouseholdFile&, const HouseholdFile&) = default;
};

struct HouseholdDecoding {
    bool ok = false;
    HouseholdFile file;
    std::string problem; // when not ok: what is wrong, with the line it is on
};

// An employer identification number as the form writes it: two digits, a hyphen, seven digits.
bool IsEmployerIdentificationNumber(std::string_view text);

// The rate and amount texts of the file, also as the household window shows and reads them:
// a percentage with at most four decimals ("3.4"), dollars with at most two ("12000.00").
std::string HouseholdRateText(int64_t millionths);
std::string HouseholdAmountText(Cents cents);
std::optional<int64_t> HouseholdRateFromText(std::string_view text);  // 0 to 100 %
std::optional<Cents> HouseholdAmountFromText(std::string_view text);  // not negative

std::string EncodeHouseholdFile(const HouseholdFile& file);
HouseholdDecoding DecodeHouseholdFile(std::string_view bytes);

// The year's entry, or null.
const HouseholdPayrollYear* HouseholdYearOf(const HouseholdFile& file, int year);
// The setup the household's figures take for `year`.
HouseholdYearSetup HouseholdSetupOf(const HouseholdFile& file, const HouseholdPayrollYear& year);
