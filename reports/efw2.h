// The wage file for the Social Security Administration's upload, in the EFW2 format: an RA
// submitter record, an RE employer record (a household's), one RW record per employee, the RT
// totals and the RF final record, each 512 characters and each followed by a carriage return
// and a line feed. The file is made from plain figures and checked by the program's own
// checker of the format's rules before anything is handed back. Standard library only; the
// bytes hold social security numbers in full, so whoever writes them makes the file readable
// by its owner only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "payroll/money.h"

struct Efw2Address {
    std::string location; // suite, apartment, "care of"
    std::string delivery; // street or post office box
    std::string city;
    std::string state;    // two letters
    std::string zip;      // five digits
    std::string zipExtension; // four digits or empty
};

struct Efw2Submitter {
    std::string ein;    // nine digits, no hyphen
    std::string userId; // the Business Services Online user ID, eight characters
    std::string name;
    Efw2Address address;
    std::string contactName;
    std::string contactPhone; // digits
    std::string contactEmail;
};

struct Efw2Employer {
    std::string ein;
    std::string name;
    Efw2Address address;
};

// One employee's Form W-2 figures, in cents.
struct Efw2Employee {
    std::string ssn; // nine digits, no hyphens
    std::string firstName, middleName, lastName, suffix;
    Efw2Address address;
    Cents box1Wages = 0;
    Cents box2FederalWithheld = 0;
    Cents box3SocialSecurityWages = 0;
    Cents box4SocialSecurityWithheld = 0;
    Cents box5MedicareWages = 0;
    Cents box6MedicareWithheld = 0;
};

struct Efw2Household {
    int taxYear = 0;
    Efw2Submitter submitter;
    Efw2Employer employer;
    std::vector<Efw2Employee> employees; // those who need a Form W-2
    Cents householdMinimum = 0; // the year's household threshold: the SSA's minimum yearly earnings
};

// What the checker found wrong: the record (counted from 1, with its identifier), the field
// (its positions and name) and the rule. `message` says all three in a sentence; it never
// shows what the field holds.
struct Efw2Problem {
    int record = 0;
    std::string recordId;
    std::string field;
    std::string rule;
    std::string message;
};

struct Efw2Result {
    bool ok = false;
    std::string bytes;    // the whole file when ok; empty otherwise
    Efw2Problem problem;  // when not ok
};

// The household's file, checked: RA, RE with employment code H and kind of employer N, one RW
// per employee, RT and RF. Text is upper-cased and cut to its field; a figure that does not
// fit its field, or any rule the checker finds broken, makes no file.
Efw2Result MakeEfw2(const Efw2Household& household);

// The checker of the format's rules: every record 512 characters with its carriage return and
// line feed, the order RA, then for each employer RE, its RW records and RT, then RF last; the
// numeric fields digits only; each RT total the sum of its employer's RW fields and its count
// their number; RF's count every RW record; the SSA's rejection rules for Forms W-2, and for a
// household employer (employment code H) the minimum yearly earnings `householdMinimum`.
// Empty `problem.rule` when the file passes.
Efw2Problem CheckEfw2(std::string_view file, Cents householdMinimum);
