// The whole employee file: the Mac program's 29,564 bytes, then an extension that holds what
// they cannot, recognised by its header, its length and a checksum, so that bytes after the
// 29,564 that are not one of ours are never taken for data. docs/FILE-FORMAT.md describes
// the fixed layout and the extension byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/employee_file.h"
#include "payroll/employee_details.h"
#include "payroll/words.h"

// CRC-32 as zlib and PNG compute it (the reflected polynomial 0xEDB88320); `crc` continues
// an earlier sum.
uint32_t Crc32(const uint8_t* bytes, size_t size, uint32_t crc = 0);

// The extension: header (magic, version, reserved, the CRC-32 of the 29,564 bytes before it,
// the data's length), the data (tagged fields), then the CRC-32 of header and data.
constexpr uint8_t kExtensionMagic[4] = {'K', 'P', 'X', 'T'};
constexpr uint16_t kExtensionVersion = 1;
constexpr size_t kExtensionHeaderSize = 16;
constexpr size_t kExtensionChecksumSize = 4;
constexpr size_t kMaxExtensionDataSize = 8 * 1024 * 1024;
// No file the program reads or writes is longer.
constexpr size_t kMaxEmployeeFileSize =
    kEmployeeFileSize + kExtensionHeaderSize + kMaxExtensionDataSize + kExtensionChecksumSize;
// The most payments one file holds: the 50 slots and the payments after them.
constexpr int kMaxPaymentsInFile = kMaxPayments;

// The fields' tags. Each field is a tag (2 bytes), a length (4 bytes) and that many bytes.
namespace ExtensionTag {
// In the file.
constexpr uint16_t employee = 0x0001;       // the employee's fields, nested
constexpr uint16_t laterPayment = 0x0002;   // one payment past the 50 slots, as a slot: 580 bytes
constexpr uint16_t paymentDetails = 0x0003; // the payment's number (4 bytes), then its fields, nested
// In the employee's fields.
constexpr uint16_t socialSecurityNumber = 0x0001; // nine digits
constexpr uint16_t street = 0x0002;
constexpr uint16_t secondLine = 0x0003;
constexpr uint16_t city = 0x0004;
constexpr uint16_t state = 0x0005;
constexpr uint16_t zip = 0x0006;
constexpr uint16_t payBasis = 0x0007;      // 1 byte
constexpr uint16_t payFrequency = 0x0008;  // 1 byte
constexpr uint16_t livesIn = 0x0009;       // 1 byte, 0 or 1
constexpr uint16_t workweekStart = 0x000A; // 1 byte, 0 Sunday to 6 Saturday
constexpr uint16_t socialSecurityLastFour = 0x000B; // four digits, only while the whole number is not known
constexpr uint16_t formW4 = 0x0020;       // the withholding method and Form W-4, nested
constexpr uint16_t stubLanguage = 0x0021;  // 1 byte: 1 English, 2 Spanish
constexpr uint16_t employerPaysEmployeeShare = 0x0022; // 1 byte, 0 or 1
// In the Form W-4 block. The enumerations are stored as their value plus one.
constexpr uint16_t withholdingMethod = 0x0001;  // 1 byte: 1 flat rate, 2 Form W-4 2020 or later,
                                                // 3 Form W-4 2019 or earlier, 4 none
constexpr uint16_t filingStatus = 0x0002;       // 1 byte: 1 single or married filing separately,
                                                // 2 married filing jointly, 3 head of household
constexpr uint16_t step2Checked = 0x0003;       // 1 byte, 0 or 1
constexpr uint16_t step3Credits = 0x0004;       // 8 bytes, cents a year
constexpr uint16_t step4aOtherIncome = 0x0005;  // 8 bytes, cents a year
constexpr uint16_t step4bDeductions = 0x0006;   // 8 bytes, cents a year
constexpr uint16_t step4cExtra = 0x0007;        // 8 bytes, cents a pay period
constexpr uint16_t maritalStatus = 0x0008;      // 1 byte: 1 single, 2 married, 3 married at the single rate
constexpr uint16_t allowances = 0x0009;         // 8 bytes
constexpr uint16_t extraWithholding = 0x000A;   // 8 bytes, cents a pay period
// In a payment's fields.
constexpr uint16_t period = 0x0001;        // first and last day, 4 bytes each
constexpr uint16_t hoursWorked = 0x0002;   // 8 bytes, hundredths of an hour
constexpr uint16_t hourlyRate = 0x0003;    // 8 bytes, cents
constexpr uint16_t overtimeHours = 0x0004; // 8 bytes, hundredths of an hour
constexpr uint16_t overtimePay = 0x0005;   // 8 bytes, cents
constexpr uint16_t reimbursement = 0x0006; // 8 bytes, cents
constexpr uint16_t paymentMethod = 0x0007; // 1 byte
constexpr uint16_t checkNumber = 0x0008;
} // namespace ExtensionTag

// A whole document as a file holds it.
struct EmployeeFile {
    EmployeeType employee{};
    std::vector<PayrollEntryType> fixedSlots = std::vector<PayrollEntryType>(MAX_PAYROLL_ENTRIES); // all 50
    EmployeeExtension extension;
    // The payments in the list: the live slots, then the later ones.
    int PaymentCount() const;
};

enum class FileRefusal : uint8_t {
    none,
    tooShort, // fewer than the 29,564 bytes
    tooLong,  // more than any extension makes
    badCount, // the fixed layout's count lies outside 0..50
};

// Why bytes after the 29,564 were not taken as an extension.
enum class ExtensionProblem : uint8_t {
    none,
    header,         // too short for a header, or not our magic number, or version 0
    length,         // the length stated is not the length there
    checksum,       // the checksum does not match
    otherFirstPart, // a sound extension, but written after other 29,564 bytes than these
    contents,       // a sound extension whose fields are not ones this program writes
};

struct EmployeeFileDecoding {
    FileRefusal refusal = FileRefusal::none;
    ExtensionProblem ignored = ExtensionProblem::none; // set when bytes were ignored
    size_t ignoredBytes = 0;                           // how many bytes after the 29,564
    bool Opened() const { return refusal == FileRefusal::none; }
};

// Decodes a whole file into `file`. A refused file leaves `file` untouched. A file of exactly
// 29,564 bytes opens with an empty extension; a file whose bytes after them are not a valid
// extension opens its 29,564 bytes, with an empty extension and `ignored` saying why.
EmployeeFileDecoding DecodeWholeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeFile& file);
// The same, with the payments in one list as a document keeps them: the 50 slots, then the
// payments after them, decoded in place (the extension's own `laterPayments` stay empty). A
// refused file leaves all three untouched.
EmployeeFileDecoding DecodeWholeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeType& employee,
                                             std::vector<PayrollEntryType>& payments, EmployeeExtension& extension);

// The file's bytes: the 29,564, then the extension when it holds anything, so that a document
// with nothing new is stored exactly as before. The slots' count is 50 when there are later
// payments, and the list holds at most kMaxPaymentsInFile.
std::vector<uint8_t> EncodeWholeEmployeeFile(const EmployeeFile& file);
// The same from the parts a document keeps, without gathering them into an EmployeeFile: the
// record (its count as the file stores it), the 50 slots, the payments after them and the
// rest of the extension, whose own `laterPayments` are not looked at.
std::vector<uint8_t> EncodeWholeEmployeeFile(const EmployeeType& employee, const PayrollEntryType* slots,
                                             std::span<const PayrollEntryType> laterPayments,
                                             const EmployeeExtension& extension);

// "The 120 bytes after the first 29,564 are not a valid extension (the checksum does not
// match), so they were ignored." Empty when nothing was ignored.
// In `words`, the language the warning is read in.
std::string IgnoredExtensionWarning(const EmployeeFileDecoding& decoding, const Wording& words = {});
std::string IgnoredExtensionWarning(ExtensionProblem problem, size_t ignoredBytes, const Wording& words = {});
