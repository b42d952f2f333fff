// The file layout's encoder and decoder written with one 64-bit byte swap per double in place
// of a loop over eight bytes: what files/employee_file.cpp would need to come near the copy
// floor. The benchmark checks that it writes the very same bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "files/employee_file.h"

namespace sketch {

// High byte first: 258 is written as 01 02.
inline void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

inline uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// Swapping twice gives the value back, so the same function serves writing and reading; on a
// big-endian host it changes nothing.
inline uint64_t BigEndian(uint64_t v)
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap64(v);
    return v;
}

inline void PutDouble(uint8_t* p, double value)
{
    const uint64_t bits = BigEndian(std::bit_cast<uint64_t>(value));
    // memcpy because p need not be aligned for a double: the second slot's gross pay lies at 564 +
    // 580 + 4 = 1148, no multiple of 8.
    std::memcpy(p, &bits, 8);
}

inline double GetDouble(const uint8_t* p)
{
    uint64_t bits;
    std::memcpy(&bits, p, 8);
    return std::bit_cast<double>(BigEndian(bits));
}

// Writes all the slots whatever the payment count says, so out must have room for
// kEmployeeFileSize bytes. The texts, filler and reserved bytes are copied as they stand,
// leftovers included, since the output must match the program's encoder byte for byte.
inline void EncodeFile(const EmployeeType& e, const PayrollEntryType* entries, uint8_t* out)
{
    std::memcpy(out, e.name, 256);
    std::memcpy(out + 256, e.year, 256);
    const double rates[6] = {e.fedRate, e.ssEmployerRate, e.ssEmployeeRate,
                             e.ssWageBase, e.medicareEmployerRate, e.medicareEmployeeRate};
    for (int i = 0; i < 6; i++)
        PutDouble(out + 512 + 8 * i, rates[i]);
    PutU16(out + 560, static_cast<uint16_t>(e.numPayrollEntries));
    std::memcpy(out + 562, e.filler, 2);
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        const PayrollEntryType& x = entries[i];
        uint8_t* p = out + kEmployeeRecordSize + kPayrollEntrySize * i;
        PutU16(p, static_cast<uint16_t>(x.day));
        PutU16(p + 2, static_cast<uint16_t>(x.month));
        // The order is the layout: k = 6 puts the net pay at p + 52, just before the reserved
        // bytes at 60.
        const double amounts[7] = {x.grossPay, x.federalTax, x.ssEmployer, x.ssEmployee,
                                   x.medicareEmployer, x.medicareEmployee, x.netPay};
        for (int k = 0; k < 7; k++)
            PutDouble(p + 4 + 8 * k, amounts[k]);
        std::memcpy(p + 60, x.reserved, 8);
        std::memcpy(p + 68, x.note, 512);
    }
}

// Size and count are checked before anything is written, so a false return leaves e and entries
// untouched. Input longer than the file is accepted and its tail ignored.
inline bool DecodeFile(const uint8_t* in, size_t size, EmployeeType& e, PayrollEntryType* entries)
{
    if (size < kEmployeeFileSize)
        return false;
    // Read as signed, FF FF is -1 and is refused, as is 51.
    const int16_t count = static_cast<int16_t>(GetU16(in + 560));
    if (count < 0 || count > MAX_PAYROLL_ENTRIES)
        return false;
    std::memcpy(e.name, in, 256);
    std::memcpy(e.year, in + 256, 256);
    e.fedRate = GetDouble(in + 512);
    e.ssEmployerRate = GetDouble(in + 520);
    e.ssEmployeeRate = GetDouble(in + 528);
    e.ssWageBase = GetDouble(in + 536);
    e.medicareEmployerRate = GetDouble(in + 544);
    e.medicareEmployeeRate = GetDouble(in + 552);
    e.numPayrollEntries = count;
    std::memcpy(e.filler, in + 562, 2);
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        PayrollEntryType& x = entries[i];
        const uint8_t* p = in + kEmployeeRecordSize + kPayrollEntrySize * i;
        x.day = static_cast<int16_t>(GetU16(p));
        x.month = static_cast<int16_t>(GetU16(p + 2));
        x.grossPay = GetDouble(p + 4);
        x.federalTax = GetDouble(p + 12);
        x.ssEmployer = GetDouble(p + 20);
        x.ssEmployee = GetDouble(p + 28);
        x.medicareEmployer = GetDouble(p + 36);
        x.medicareEmployee = GetDouble(p + 44);
        x.netPay = GetDouble(p + 52);
        std::memcpy(x.reserved, p + 60, 8);
        std::memcpy(x.note, p + 68, 512);
    }
    return true;
}

} // namespace sketch
