// The two documents of the save fault table: the one already on disk and the one being saved.
// They differ in every part of the layout, so that a file mixing the two is told from both.
#pragma once

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"

struct FaultDocument {
    EmployeeType employee;
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
};

// `which` 0 is the old document, 1 the new one.
inline void MakeFaultDocument(int which, FaultDocument& document)
{
    std::memset(&document, 0, sizeof document);
    c2pstrcpy(document.employee.name, which == 0 ? "Ilse Varga" : "Tomas Oyelaran");
    c2pstrcpy(document.employee.year, which == 0 ? "2025" : "2026");
    document.employee.fedRate = which == 0 ? 0.15 : 0.22;
    document.employee.ssEmployerRate = 0.062;
    document.employee.ssEmployeeRate = 0.062;
    document.employee.ssWageBase = which == 0 ? 168600 : 176100;
    document.employee.medicareEmployerRate = 0.0145;
    document.employee.medicareEmployeeRate = 0.0145;
    document.employee.numPayrollEntries = which == 0 ? 3 : 50;
    document.employee.filler[0] = static_cast<uint8_t>(0xA0 + which);
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        PayrollEntryType& e = document.entries[i];
        e.month = static_cast<int16_t>(1 + i % 12);
        e.day = static_cast<int16_t>(1 + (i * 7 + which) % 28);
        e.grossPay = 1000.0 + i * 10.5 + which * 333.25;
        e.federalTax = e.grossPay * document.employee.fedRate;
        e.netPay = e.grossPay - e.federalTax;
        for (int b = 0; b < 8; b++)
            e.reserved[b] = static_cast<uint8_t>(i * 8 + b + which * 100);
        std::snprintf(e.note, sizeof e.note, "%s payment %d", which == 0 ? "old" : "new", i);
    }
}

// The new document's extension: the employee's identity and two payments' details, so that
// its save makes a third write after the record and the slots, and its file is private.
inline EmployeeExtension FaultExtension()
{
    EmployeeExtension extension;
    extension.employee.socialSecurityNumber = "123456789";
    extension.employee.address = {"4 Birch Lane", "", "Dayton", "OH", "45402"};
    extension.employee.frequency = PayFrequency::Weekly;
    extension.payments.resize(2);
    extension.payments[0].hoursWorked = 4500;
    extension.payments[0].hourlyRate = 2000;
    extension.payments[1].checkNumber = "1002";
    return extension;
}

// The new document with its extension, as its save writes it.
inline std::vector<uint8_t> EncodedFaultDocumentWithExtension()
{
    static FaultDocument document;
    MakeFaultDocument(1, document);
    EmployeeFile file;
    file.employee = document.employee;
    file.fixedSlots.assign(document.entries, document.entries + MAX_PAYROLL_ENTRIES);
    file.extension = FaultExtension();
    return EncodeWholeEmployeeFile(file);
}

inline std::vector<uint8_t> EncodedFaultDocument(int which)
{
    FaultDocument document;
    MakeFaultDocument(which, document);
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(document.employee, document.entries, bytes.data());
    return bytes;
}

// What a file holds now.
inline std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The document in memory, as it would be stored.
inline std::vector<uint8_t> DocumentBytes()
{
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
    return bytes;
}

// Puts fault document `which` in memory as the program's document.
inline void PutDocument(int which)
{
    static FaultDocument document;
    MakeFaultDocument(which, document);
    gDocument->employee = document.employee;
    std::memcpy(gDocument->stored.data(), document.entries, sizeof(PayrollEntryType) * MAX_PAYROLL_ENTRIES);
}
