// What the employee file keeps beyond the Mac program's 29,564 bytes: the employee's identity
// and how the employee is paid, the details of each payment (all optional), the payments past
// the 50 slots, and the fields of a later version of the program, kept as they were read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "payroll/withholding.h"
#include "payroll/words.h"

// Hours in hundredths: 37.5 hours is 3750.
using HundredthHours = int64_t;

enum class PayBasis : uint8_t { hourly = 1, salaried = 2 };
enum class PaymentMethod : uint8_t { cash = 1, check = 2, directDeposit = 3, other = 4 };

// A stored field this program does not know, with its value exactly as it was read.
struct UnknownField {
    uint16_t tag = 0;
    std::vector<uint8_t> value;
    friend bool operator==(const UnknownField&, const UnknownField&) = default;
};

struct HomeAddress {
    std::string street;
    std::string secondLine;
    std::string city;
    std::string state;
    std::string zip;
    friend bool operator==(const HomeAddress&, const HomeAddress&) = default;
};

// "12 Elm Street", "Apt 2", "Springfield, IL 62704": the lines of an address that are given.
std::vector<std::string> AddressLines(const HomeAddress& address);

bool operator==(const FormW4& a, const FormW4& b);
bool operator==(const FormW4Before2020& a, const FormW4Before2020& b);
bool operator==(const WithholdingSetup& a, const WithholdingSetup& b);

struct EmployeeDetails {
    std::string socialSecurityNumber;         // nine digits, or empty
    // The last four digits alone, as the settings of earlier versions kept them, while the
    // whole number is not known; empty once it is.
    std::string socialSecurityLastFour;
    HomeAddress address;                      // each line may be empty
    std::optional<PayBasis> basis;
    std::optional<PayFrequency> frequency;
    std::optional<bool> livesIn;              // lives in the employer's household
    std::optional<Weekday> workweekStart;     // the workweek's first day
    std::optional<TextLanguage> stubLanguage; // the language of the employee's pay stubs; none: the program's
    // The Form W-4 and withholding method. Its pay frequency is not stored with it: a decoded
    // one is `frequency` (weekly when that is empty).
    std::optional<WithholdingSetup> withholding;
    std::vector<UnknownField> withholdingUnknown; // a later version's fields of the W-4 block
    // "I pay the employee's social security and Medicare myself": nothing of them is withheld.
    std::optional<bool> employerPaysEmployeeShare;
    std::vector<UnknownField> unknown;        // a later version's fields, in the order read
    bool IsEmpty() const { return *this == EmployeeDetails{}; }
    friend bool operator==(const EmployeeDetails&, const EmployeeDetails&) = default;
};

// The last four digits of the employee's social security number that a stub shows: of the
// whole number when the file holds it; else those the user's settings keep for the employee
// (`fromSettings`: given since, and moved into the file at its next save); else the ones the
// file keeps alone. Empty for none.
inline std::string SocialSecurityLastFour(const EmployeeDetails& employee, const std::string& fromSettings = {})
{
    if (employee.socialSecurityNumber.size() == 9)
        return employee.socialSecurityNumber.substr(5);
    return fromSettings.empty() ? employee.socialSecurityLastFour : fromSettings;
}

struct PaymentDetails {
    std::optional<PayPeriod> period;
    std::optional<HundredthHours> hoursWorked;   // all hours of the period, overtime included
    std::optional<Cents> hourlyRate;             // the regular rate
    std::optional<HundredthHours> overtimeHours; // the part of hoursWorked paid as overtime
    std::optional<Cents> overtimePay;            // all of the overtime hours' pay, premium included
    std::optional<Cents> reimbursement;          // non-taxable, added to the net pay
    std::optional<PaymentMethod> method;
    std::string checkNumber;
    std::vector<UnknownField> unknown;
    bool IsEmpty() const { return *this == PaymentDetails{}; }
    friend bool operator==(const PaymentDetails&, const PaymentDetails&) = default;
};

// The payments are one list in the order entered: the first 50 are the 50 slots of the fixed
// part, `laterPayments` the 51st onwards. `payments[i]` holds the details of payment i of that
// list; the vector may be shorter than the list, the missing ones having no details.
struct EmployeeExtension {
    EmployeeDetails employee;
    std::vector<PayrollEntryType> laterPayments;
    std::vector<PaymentDetails> payments;
    std::vector<UnknownField> unknown;  // a later version's fields of the file, in the order read
    uint16_t versionRead = 0;           // the version of the extension read, 0 when none was
    bool IsEmpty() const;
};
