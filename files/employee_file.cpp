#include "files/employee_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Big-endian on the disk whatever the machine: one load or store and a byte swap each.
template <typename T>
T ToBigEndian(T value)
{
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (sizeof(T) == 2)
            return static_cast<T>(__builtin_bswap16(value));
        else
            return static_cast<T>(__builtin_bswap64(value));
    }
    return value;
}

void PutU16(uint8_t* p, uint16_t v)
{
    v = ToBigEndian(v);
    std::memcpy(p, &v, sizeof v);
}

uint16_t GetU16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return ToBigEndian(v);
}

void PutDouble(uint8_t* p, double value)
{
    const uint64_t bits = ToBigEndian(std::bit_cast<uint64_t>(value));
    std::memcpy(p, &bits, sizeof bits);
}

double GetDouble(const uint8_t* p)
{
    uint64_t bits;
    std::memcpy(&bits, p, sizeof bits);
    return std::bit_cast<double>(ToBigEndian(bits));
}

// The slots' blocks of hundreds of bytes (the note, the name) copied with vector moves. Given
// the size as a constant, the compiler would copy in line with `rep movsq`, whose start-up
// alone costs more than the whole copy, and more again at a slot's unaligned places.
#if defined(__x86_64__)
[[gnu::target("avx2")]] void CopyBlockWide(uint8_t* to, const uint8_t* from, size_t size)
{
    size_t at = 0;
    for (; at + 32 <= size; at += 32)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + at),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at)));
    // The last part of a block, as one copy that may overlap what was copied already.
    if (at < size)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + size - 32),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + size - 32)));
}

bool CanMoveWide()
{
    static const bool can = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return can;
}
#endif

void CopyBlock(uint8_t* to, const uint8_t* from, size_t size)
{
#if defined(__x86_64__)
    if (size >= 32 && CanMoveWide()) {
        CopyBlockWide(to, from, size);
        return;
    }
#endif
#if defined(__GNUC__)
    asm("" : "+r"(size)); // the C library's copy, not `rep movsq`
#endif
    std::memcpy(to, from, size);
}

// Offsets within the employee record.
constexpr size_t kName = 0, kYear = 256, kFedRate = 512, kSsEmployerRate = 520,
                 kSsEmployeeRate = 528, kSsWageBase = 536, kMedicareEmployerRate = 544,
                 kMedicareEmployeeRate = 552, kCount = 560, kFiller = 562;
constexpr size_t kNameAndYear = sizeof(EmployeeType::name) + sizeof(EmployeeType::year);

// Offsets within an entry slot.
constexpr size_t kDay = 0, kMonth = 2, kGrossPay = 4, kFederalTax = 12, kSsEmployer = 20,
                 kSsEmployee = 28, kMedicareEmployer = 36, kMedicareEmployee = 44, kNetPay = 52,
                 kReserved = 60, kNote = 68;

// The reserved bytes and the note follow one another in the slot as in memory.
constexpr size_t kReservedAndNote = sizeof(PayrollEntryType::reserved) + sizeof(PayrollEntryType::note);
static_assert(offsetof(PayrollEntryType, note) == offsetof(PayrollEntryType, reserved) + sizeof(PayrollEntryType::reserved));

void EncodeEntry(const PayrollEntryType& e, uint8_t* p)
{
    PutU16(p + kDay, static_cast<uint16_t>(e.day));
    PutU16(p + kMonth, static_cast<uint16_t>(e.month));
    PutDouble(p + kGrossPay, e.grossPay);
    PutDouble(p + kFederalTax, e.federalTax);
    PutDouble(p + kSsEmployer, e.ssEmployer);
    PutDouble(p + kSsEmployee, e.ssEmployee);
    PutDouble(p + kMedicareEmployer, e.medicareEmployer);
    PutDouble(p + kMedicareEmployee, e.medicareEmployee);
    PutDouble(p + kNetPay, e.netPay);
    CopyBlock(p + kReserved, e.reserved, kReservedAndNote);
}

void DecodeEntry(const uint8_t* p, PayrollEntryType& e)
{
    e.day = static_cast<int16_t>(GetU16(p + kDay));
    e.month = static_cast<int16_t>(GetU16(p + kMonth));
    e.grossPay = GetDouble(p + kGrossPay);
    e.federalTax = GetDouble(p + kFederalTax);
    e.ssEmployer = GetDouble(p + kSsEmployer);
    e.ssEmployee = GetDouble(p + kSsEmployee);
    e.medicareEmployer = GetDouble(p + kMedicareEmployer);
    e.medicareEmployee = GetDouble(p + kMedicareEmployee);
    e.netPay = GetDouble(p + kNetPay);
    CopyBlock(e.reserved, p + kReserved, kReservedAndNote);
}

static_assert(kNote + sizeof(PayrollEntryType::note) == kPayrollEntrySize);
static_assert(kYear == kName + sizeof(EmployeeType::name) &&
              offsetof(EmployeeType, year) == offsetof(EmployeeType, name) + sizeof(EmployeeType::name));
static_assert(kFiller + sizeof(EmployeeType::filler) == kEmployeeRecordSize);

} // namespace

void EncodeEmployeeRecord(const EmployeeType& employee, uint8_t out[kEmployeeRecordSize])
{
    CopyBlock(out + kName, employee.name, kNameAndYear);
    PutDouble(out + kFedRate, employee.fedRate);
    PutDouble(out + kSsEmployerRate, employee.ssEmployerRate);
    PutDouble(out + kSsEmployeeRate, employee.ssEmployeeRate);
    PutDouble(out + kSsWageBase, employee.ssWageBase);
    PutDouble(out + kMedicareEmployerRate, employee.medicareEmployerRate);
    PutDouble(out + kMedicareEmployeeRate, employee.medicareEmployeeRate);
    PutU16(out + kCount, static_cast<uint16_t>(employee.numPayrollEntries));
    std::memcpy(out + kFiller, employee.filler, sizeof employee.filler);
}

void DecodeEmployeeRecord(const uint8_t in[kEmployeeRecordSize], EmployeeType& employee)
{
    CopyBlock(employee.name, in + kName, kNameAndYear);
    employee.fedRate = GetDouble(in + kFedRate);
    employee.ssEmployerRate = GetDouble(in + kSsEmployerRate);
    employee.ssEmployeeRate = GetDouble(in + kSsEmployeeRate);
    employee.ssWageBase = GetDouble(in + kSsWageBase);
    employee.medicareEmployerRate = GetDouble(in + kMedicareEmployerRate);
    employee.medicareEmployeeRate = GetDouble(in + kMedicareEmployeeRate);
    employee.numPayrollEntries = static_cast<int16_t>(GetU16(in + kCount));
    std::memcpy(employee.filler, in + kFiller, sizeof employee.filler);
}

void EncodePayrollEntry(const PayrollEntryType& entry, uint8_t out[kPayrollEntrySize])
{
    EncodeEntry(entry, out);
}

void DecodePayrollEntry(const uint8_t in[kPayrollEntrySize], PayrollEntryType& entry)
{
    DecodeEntry(in, entry);
}

void EncodePayrollEntries(const PayrollEntryType* entries, uint8_t out[kPayrollEntriesSize])
{
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        EncodeEntry(entries[i], out + kPayrollEntrySize * i);
}

void DecodePayrollEntries(const uint8_t in[kPayrollEntriesSize], PayrollEntryType* entries)
{
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
        DecodeEntry(in + kPayrollEntrySize * i, entries[i]);
}

void EncodeEmployeeFile(const EmployeeType& employee, const PayrollEntryType* entries,
                        uint8_t out[kEmployeeFileSize])
{
    EncodeEmployeeRecord(employee, out);
    EncodePayrollEntries(entries, out + kEmployeeRecordSize);
}

bool EmployeeCountIsValid(const EmployeeType& employee)
{
    return employee.numPayrollEntries >= 0 && employee.numPayrollEntries <= MAX_PAYROLL_ENTRIES;
}

bool IsEmployeeFileContents(const uint8_t* head, size_t headSize, uint64_t fileSize)
{
    if (fileSize < kEmployeeFileSize || headSize < kEmployeeRecordSize)
        return false;
    static const char kPdfStart[] = "%PDF-";
    if (std::equal(kPdfStart, kPdfStart + 5, head))
        return false;
    EmployeeType decoded;
    DecodeEmployeeRecord(head, decoded);
    return EmployeeCountIsValid(decoded);
}

bool DecodeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeType& employee,
                        PayrollEntryType* entries)
{
    if (size < kEmployeeFileSize)
        return false;
    EmployeeType decoded;
    DecodeEmployeeRecord(bytes, decoded);
    if (!EmployeeCountIsValid(decoded))
        return false;
    employee = decoded;
    DecodePayrollEntries(bytes + kEmployeeRecordSize, entries);
    return true;
}
