// The stored form of a document: 29564 bytes, big-endian, no header. The employee record
// (564 bytes) is followed by all 50 entry slots (580 bytes each), whatever the count.
#pragma once

#include <cstddef>
#include <cstdint>

#include "payroll/payroll.h"

constexpr size_t kEmployeeRecordSize = 564;
constexpr size_t kPayrollEntrySize = 580;
constexpr size_t kPayrollEntriesSize = kPayrollEntrySize * MAX_PAYROLL_ENTRIES; // 29000
constexpr size_t kEmployeeFileSize = kEmployeeRecordSize + kPayrollEntriesSize; // 29564

void EncodeEmployeeRecord(const EmployeeType& employee, uint8_t out[kEmployeeRecordSize]);
void DecodeEmployeeRecord(const uint8_t in[kEmployeeRecordSize], EmployeeType& employee);

// One slot: the layout of each of the 50, and of each payment past them in the extension.
void EncodePayrollEntry(const PayrollEntryType& entry, uint8_t out[kPayrollEntrySize]);
void DecodePayrollEntry(const uint8_t in[kPayrollEntrySize], PayrollEntryType& entry);

void EncodePayrollEntries(const PayrollEntryType* entries, uint8_t out[kPayrollEntriesSize]);
void DecodePayrollEntries(const uint8_t in[kPayrollEntriesSize], PayrollEntryType* entries);

void EncodeEmployeeFile(const EmployeeType& employee, const PayrollEntryType* entries,
                        uint8_t out[kEmployeeFileSize]);

// Decodes `size` bytes into the two records. Fails, leaving both untouched, when fewer than
// kEmployeeFileSize bytes are given or the count lies outside 0..MAX_PAYROLL_ENTRIES. Bytes
// beyond the first kEmployeeFileSize are not looked at.
bool DecodeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeType& employee,
                        PayrollEntryType* entries);

// Whether a file that begins with `head` (at least its first kEmployeeRecordSize bytes, when
// it has them) and is `fileSize` bytes long is an employee file by its contents: as long as
// the layout or longer, and its count of payments one the program can hold. A text file never
// is (its count would hold no zero byte), nor a PDF.
bool IsEmployeeFileContents(const uint8_t* head, size_t headSize, uint64_t fileSize);

// True when a decoded record's count names a store the program can hold.
bool EmployeeCountIsValid(const EmployeeType& employee);
