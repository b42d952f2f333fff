// The two records of the employee file: the employee's setup and one payment. The document
// that holds them, its 50 slots and its flags is payroll/document.h.
#pragma once

#include <cstdint>

#include "payroll/pascal_strings.h"

// The slots of the fixed layout: the Mac program's file holds these payments and no more.
constexpr int MAX_PAYROLL_ENTRIES = 50;
// The most payments one document holds: the 50 slots, then the payments the file's extension
// keeps after them.
constexpr int kMaxPayments = 1000;


struct EmployeeType {
    Str255 name;                 // employee name
    Str255 year;                 // payroll year as typed; text, not a number
    double fedRate;              // federal withholding rate, a fraction (0.15 is 15 %)
    double ssEmployerRate;       // social security, employer's share, fraction
    double ssEmployeeRate;       // social security, employee's share, fraction
    double ssWageBase;           // social security wage base limit, an amount
    double medicareEmployerRate; // Medicare, employer's share, fraction
    double medicareEmployeeRate; // Medicare, employee's share, fraction
    int16_t numPayrollEntries;   // live entries: 0 to MAX_PAYROLL_ENTRIES in a file's record, up to
                                 // kMaxPayments in a document (the payments past the slots included)
    uint8_t filler[2];           // stored with the record, never interpreted
};

struct PayrollEntryType {
    int16_t day;             // day of the month as typed; not range-checked
    int16_t month;           // 1 to 12; other values get the "?????" label
    double grossPay;
    double federalTax;
    double ssEmployer;
    double ssEmployee;       // withheld
    double medicareEmployer;
    double medicareEmployee; // withheld
    double netPay;           // gross pay less the three withheld amounts
    uint8_t reserved[8];     // never written by the program, carried along on every copy
    char note[512];          // zero-terminated, at most 511 bytes of text
};
