// The employee document: the two records, the fixed store of 50 payment slots, the working
// entry of the payroll dialog, and the flags that say whether the document is saved and has a
// file. Everything here is program-wide state that lives for the whole run.
#pragma once

#include <cstdint>

#include "payroll/pascal_strings.h"

constexpr int MAX_PAYROLL_ENTRIES = 50;


struct EmployeeType {
    Str255 name;                 // employee name
    Str255 year;                 // payroll year as typed; text, not a number
    double fedRate;              // federal withholding rate, a fraction (0.15 is 15 %)
    double ssEmployerRate;       // social security, employer's share, fraction
    double ssEmployeeRate;       // social security, employee's share, fraction
    double ssWageBase;           // social security wage base limit, an amount
    double medicareEmployerRate; // Medicare, employer's share, fraction
    double medicareEmployeeRate; // Medicare, employee's share, fraction
    int16_t numPayrollEntries;   // live entries, 0 to MAX_PAYROLL_ENTRIES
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

// The document. Zero at start.
extern EmployeeType gEmployee;                                // setup of the one employee
extern PayrollEntryType gPayrollEntries[MAX_PAYROLL_ENTRIES]; // slots 0..count-1 live; the rest keep stale bytes
extern PayrollEntryType gNewPayroll;                          // the payroll dialog's working entry; never cleared
extern bool gChangedSinceSave; // set by every stored edit, cleared by a save or a new employee
extern bool gHaveFileName;     // the document has a file that a plain Save may reuse

// Starts a new employee in place: no entries, no unsaved changes, no file. The name, year,
// rates, the slots and the remembered file location stay as they are.
void InitNewEmployee();

// Store operations. Each copies whole entries, reserved bytes and note included.
void AppendPayrollEntry(const PayrollEntryType& entry); // caller checks the count is below 50
void ReplacePayrollEntry(int slot, const PayrollEntryType& entry);
void LoadPayrollEntry(int slot, PayrollEntryType& entry);
// Removes live entry `slot`, moving the later live entries down; the former last live slot
// keeps its old bytes. A slot that is not live removes nothing.
void DeletePayrollEntry(int slot);
