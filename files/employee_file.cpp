#include "files/employee_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

// Big-endian on the disk whatever the machine: one load or store and a byte swap each.
template <typename T>
T ToBigEndian(T value)
{
    // Swapping twice restores the value, so the same function serves both writing and reading. The
    // number 300, 0x012C, lands on the disk as the bytes 01 2C.
    if constexpr (std::endian::native == std::endian::little) {
        // T must be 2 or 8 bytes wide. A 4-byte value would take the 64-bit swap and come back as
        // zero once cut to its low half.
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
    // Copied rather than stored through a cast pointer, because p need not be aligned: the doubles
    // of a slot begin at offset 4.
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
    // The swap is done on the integer bits, so the reversed bytes are never held as a double and
    // the exact bit pattern survives.
    const uint64_t bits = ToBigEndian(std::bit_cast<uint64_t>(value));
    std::memcpy(p, &bits, sizeof bits);
}

double GetDouble(const uint8_t* p)
{
    uint64_t bits;
    std::memcpy(&bits, p, sizeof bits);
    return std::bit_cast<double>(ToBigEndian(bits));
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


// A slot in memory is the slot on the disk with four bytes of padding after the month: the
// seven doubles start at 8 there and at 4 on the disk, and the reserved bytes and the note
// follow them in both. The day and the month go as one 4-byte value with its two halves
// swapped, each double with its bytes turned round, and the note in 32-byte pieces. The
// padding is never written, so that a decoded slot compares as it did.
constexpr size_t kMemoryDoubles = offsetof(PayrollEntryType, grossPay);
constexpr size_t kMemoryReserved = offsetof(PayrollEntryType, reserved);
constexpr size_t kMemoryNote = offsetof(PayrollEntryType, note);
static_assert(offsetof(PayrollEntryType, month) == kMonth && kMonth == kDay + 2);
static_assert(offsetof(PayrollEntryType, netPay) == kMemoryDoubles + 6 * sizeof(double) &&
              kMemoryReserved == kMemoryDoubles + 7 * sizeof(double) &&
              kMemoryNote == kMemoryReserved + sizeof(PayrollEntryType::reserved));
static_assert(kFederalTax == kGrossPay + 8 && kSsEmployer == kGrossPay + 16 && kSsEmployee == kGrossPay + 24 &&
              kMedicareEmployer == kGrossPay + 32 && kMedicareEmployee == kGrossPay + 40 &&
              kNetPay == kGrossPay + 48 && kReserved == kGrossPay + 56 && kNote == kReserved + 8);
static_assert(sizeof(PayrollEntryType::note) % 32 == 0 && kNameAndYear % 32 == 0);

// 32 bytes as they are. Given the size of a whole note, the compiler would copy in line with
// `rep movsq`, whose start-up alone costs more than the copy: in pieces, these are vector moves.
using Piece = uint8_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline void CopyPiece(uint8_t* to, const uint8_t* from)
{
    Piece v;
    std::memcpy(&v, from, sizeof v);
    std::memcpy(to, &v, sizeof v);
}

// `count` doubles, one after another, each with its bytes turned round.
[[gnu::always_inline]] inline void CopySwappingDoubles(uint8_t* to, const uint8_t* from, size_t count)
{
#pragma GCC unroll 8
    for (size_t k = 0; k < count; k++) {
        uint64_t v;
        std::memcpy(&v, from + 8 * k, sizeof v);
        v = ToBigEndian(v);
        std::memcpy(to + 8 * k, &v, sizeof v);
    }
}

// Two 16-bit values, each byte-swapped, as one 32-bit value.
[[gnu::always_inline]] inline uint32_t SwapHalves(uint32_t v)
{
    return ((v >> 8) & 0x00FF00FFu) | ((v << 8) & 0xFF00FF00u);
}

[[gnu::always_inline]] inline void EncodeSlot(const uint8_t* from, uint8_t* to)
{
    uint32_t dayAndMonth;
    std::memcpy(&dayAndMonth, from, sizeof dayAndMonth);
    dayAndMonth = SwapHalves(dayAndMonth);
    std::memcpy(to + kDay, &dayAndMonth, sizeof dayAndMonth);
    CopySwappingDoubles(to + kGrossPay, from + kMemoryDoubles, 7);
    std::memcpy(to + kReserved, from + kMemoryReserved, sizeof(PayrollEntryType::reserved));
#pragma GCC unroll 16
    for (size_t at = 0; at < sizeof(PayrollEntryType::note); at += 32)
        CopyPiece(to + kNote + at, from + kMemoryNote + at);
}

[[gnu::always_inline]] inline void DecodeSlot(const uint8_t* from, uint8_t* to)
{
    uint32_t dayAndMonth;
    std::memcpy(&dayAndMonth, from + kDay, sizeof dayAndMonth);
    dayAndMonth = SwapHalves(dayAndMonth);
    std::memcpy(to, &dayAndMonth, sizeof dayAndMonth);
    CopySwappingDoubles(to + kMemoryDoubles, from + kGrossPay, 7);
    std::memcpy(to + kMemoryReserved, from + kReserved, sizeof(PayrollEntryType::reserved));
#pragma GCC unroll 16
    for (size_t at = 0; at < sizeof(PayrollEntryType::note); at += 32)
        CopyPiece(to + kMemoryNote + at, from + kNote + at);
}

[[gnu::always_inline]] inline void EncodeSlots(const PayrollEntryType* entries, size_t count, uint8_t* out)
{
    for (size_t i = 0; i < count; i++)
        EncodeSlot(reinterpret_cast<const uint8_t*>(entries + i), out + kPayrollEntrySize * i);
}

[[gnu::always_inline]] inline void DecodeSlots(const uint8_t* in, size_t count, PayrollEntryType* entries)
{
    for (size_t i = 0; i < count; i++)
        DecodeSlot(in + kPayrollEntrySize * i, reinterpret_cast<uint8_t*>(entries + i));
}

// The record is the same in memory as on the disk but for the byte order of its numbers.
[[gnu::always_inline]] inline void EncodeRecord(const EmployeeType& employee, uint8_t* out)
{
    const uint8_t* names = reinterpret_cast<const uint8_t*>(&employee) + offsetof(EmployeeType, name);
#pragma GCC unroll 16
    for (size_t at = 0; at < kNameAndYear; at += 32)
        CopyPiece(out + kName + at, names + at);
    PutDouble(out + kFedRate, employee.fedRate);
    PutDouble(out + kSsEmployerRate, employee.ssEmployerRate);
    PutDouble(out + kSsEmployeeRate, employee.ssEmployeeRate);
    PutDouble(out + kSsWageBase, employee.ssWageBase);
    PutDouble(out + kMedicareEmployerRate, employee.medicareEmployerRate);
    PutDouble(out + kMedicareEmployeeRate, employee.medicareEmployeeRate);
    PutU16(out + kCount, static_cast<uint16_t>(employee.numPayrollEntries));
    std::memcpy(out + kFiller, employee.filler, sizeof employee.filler);
}

[[gnu::always_inline]] inline void DecodeRecord(const uint8_t* in, EmployeeType& employee)
{
    uint8_t* names = reinterpret_cast<uint8_t*>(&employee) + offsetof(EmployeeType, name);
#pragma GCC unroll 16
    for (size_t at = 0; at < kNameAndYear; at += 32)
        CopyPiece(names + at, in + kName + at);
    employee.fedRate = GetDouble(in + kFedRate);
    employee.ssEmployerRate = GetDouble(in + kSsEmployerRate);
    employee.ssEmployeeRate = GetDouble(in + kSsEmployeeRate);
    employee.ssWageBase = GetDouble(in + kSsWageBase);
    employee.medicareEmployerRate = GetDouble(in + kMedicareEmployerRate);
    employee.medicareEmployeeRate = GetDouble(in + kMedicareEmployeeRate);
    employee.numPayrollEntries = static_cast<int16_t>(GetU16(in + kCount));
    std::memcpy(employee.filler, in + kFiller, sizeof employee.filler);
}

// The same code twice: with the 32-byte moves of the processors that have them (asked once),
// and with the 16-byte moves of every x86-64 processor.
#if defined(__x86_64__)
[[gnu::target("avx2")]] void EncodeSlotsWide(const PayrollEntryType* entries, size_t count, uint8_t* out)
{
    EncodeSlots(entries, count, out);
}

[[gnu::target("avx2")]] void DecodeSlotsWide(const uint8_t* in, size_t count, PayrollEntryType* entries)
{
    DecodeSlots(in, count, entries);
}

[[gnu::target("avx2")]] void EncodeRecordWide(const EmployeeType& employee, uint8_t* out)
{
    EncodeRecord(employee, out);
}

[[gnu::target("avx2")]] void DecodeRecordWide(const uint8_t* in, EmployeeType& employee)
{
    DecodeRecord(in, employee);
}

bool CanMoveWide()
{
    static const bool can = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return can;
}
#define KESTOVA_WIDE_OR_PLAIN(wide, plain) \
    do {                                    \
        if (CanMoveWide())                  \
            wide;                           \
        else                                \
            plain;                          \
    } while (false)
#else
#define KESTOVA_WIDE_OR_PLAIN(wide, plain) plain
#endif

void EncodeSlotsHere(const PayrollEntryType* entries, size_t count, uint8_t* out)
{
    KESTOVA_WIDE_OR_PLAIN(EncodeSlotsWide(entries, count, out), EncodeSlots(entries, count, out));
}

void DecodeSlotsHere(const uint8_t* in, size_t count, PayrollEntryType* entries)
{
    KESTOVA_WIDE_OR_PLAIN(DecodeSlotsWide(in, count, entries), DecodeSlots(in, count, entries));
}

void EncodeRecordHere(const EmployeeType& employee, uint8_t* out)
{
    KESTOVA_WIDE_OR_PLAIN(EncodeRecordWide(employee, out), EncodeRecord(employee, out));
}

void DecodeRecordHere(const uint8_t* in, EmployeeType& employee)
{
    KESTOVA_WIDE_OR_PLAIN(DecodeRecordWide(in, employee), DecodeRecord(in, employee));
}

static_assert(kNote + sizeof(PayrollEntryType::note) == kPayrollEntrySize);
static_assert(kYear == kName + sizeof(EmployeeType::name) &&
              offsetof(EmployeeType, year) == offsetof(EmployeeType, name) + sizeof(EmployeeType::name));
static_assert(kFiller + sizeof(EmployeeType::filler) == kEmployeeRecordSize);

} // namespace

void EncodeEmployeeRecord(const EmployeeType& employee, uint8_t out[kEmployeeRecordSize])
{
    EncodeRecordHere(employee, out);
}

void DecodeEmployeeRecord(const uint8_t in[kEmployeeRecordSize], EmployeeType& employee)
{
    DecodeRecordHere(in, employee);
}

void EncodePayrollEntry(const PayrollEntryType& entry, uint8_t out[kPayrollEntrySize])
{
    EncodeSlotsHere(&entry, 1, out);
}

void DecodePayrollEntry(const uint8_t in[kPayrollEntrySize], PayrollEntryType& entry)
{
    DecodeSlotsHere(in, 1, &entry);
}

void EncodePayrollEntries(const PayrollEntryType* entries, uint8_t out[kPayrollEntriesSize])
{
    EncodeSlotsHere(entries, MAX_PAYROLL_ENTRIES, out);
}

void DecodePayrollEntries(const uint8_t in[kPayrollEntriesSize], PayrollEntryType* entries)
{
    DecodeSlotsHere(in, MAX_PAYROLL_ENTRIES, entries);
}

void EncodeEmployeeFile(const EmployeeType& employee, const PayrollEntryType* entries,
                        uint8_t out[kEmployeeFileSize])
{
    EncodeEmployeeRecord(employee, out);
    EncodePayrollEntries(entries, out + kEmployeeRecordSize);
}

namespace {

bool CountIsValid(int16_t count)
{
    return count >= 0 && count <= MAX_PAYROLL_ENTRIES;
}

// The count a record holds, read alone.
int16_t StoredCount(const uint8_t* record)
{
    return static_cast<int16_t>(GetU16(record + kCount));
}

} // namespace

bool EmployeeCountIsValid(const EmployeeType& employee)
{
    return CountIsValid(employee.numPayrollEntries);
}

bool IsEmployeeFileContents(const uint8_t* head, size_t headSize, uint64_t fileSize)
{
    if (fileSize < kEmployeeFileSize || headSize < kEmployeeRecordSize)
        return false;
    static const char kPdfStart[] = "%PDF-";
    if (std::equal(kPdfStart, kPdfStart + 5, head))
        return false;
    return CountIsValid(StoredCount(head));
}

bool DecodeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeType& employee,
                        PayrollEntryType* entries)
{
    if (size < kEmployeeFileSize)
        return false;
    if (!CountIsValid(StoredCount(bytes)))
        return false;
    DecodeEmployeeRecord(bytes, employee);
    DecodePayrollEntries(bytes + kEmployeeRecordSize, entries);
    return true;
}
