// The stored form of a document: a hand-built file decoded field by field and encoded back to
// the same bytes; every byte the program does not interpret survives a decode and an encode;
// counts and sizes that the records cannot hold are refused without touching them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "files/employee_file.h"
#include "payroll/document.h"
#include "payroll/payroll.h"

namespace {

using Bytes = std::vector<uint8_t>;

void PutBE16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v & 0xFF);
}

void PutBytes(Bytes& b, size_t at, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t byte : bytes)
        b[at++] = byte;
}

void PutBEDouble(Bytes& b, size_t at, double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; i++)
        b[at + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
}

void PutText(Bytes& b, size_t at, const std::string& text)
{
    std::memcpy(b.data() + at, text.data(), text.size());
}

size_t Slot(int i)
{
    return 564 + 580 * static_cast<size_t>(i);
}

// A file as another copy of the program would have written it, byte by byte. Unused bytes
// (after the texts, after the notes' zeros, the filler, the stale slots) hold a pattern.
Bytes BuildFixture()
{
    Bytes b(29564);
    for (size_t i = 0; i < b.size(); i++)
        b[i] = static_cast<uint8_t>(i * 7 + 3);

    b[0] = 5;
    PutText(b, 1, "Alice");
    b[256] = 4;
    PutText(b, 257, "2026");
    PutBytes(b, 512, {0x3F, 0xC3, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}); // 0.15
    PutBytes(b, 520, {0x3F, 0xAF, 0xBE, 0x76, 0xC8, 0xB4, 0x39, 0x58}); // 0.062
    PutBEDouble(b, 528, 0.0635);
    PutBytes(b, 536, {0x41, 0x04, 0x94, 0xC0, 0x00, 0x00, 0x00, 0x00}); // 168600
    PutBEDouble(b, 544, 0.0145);
    PutBEDouble(b, 552, 0.0235);
    PutBE16(b, 560, 2);
    PutBytes(b, 562, {0xAB, 0xCD});

    size_t s = Slot(0);
    PutBE16(b, s + 0, 15);
    PutBE16(b, s + 2, 3);
    PutBytes(b, s + 4, {0x40, 0x97, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00}); // 1500.25
    PutBEDouble(b, s + 12, 225.0375);
    PutBEDouble(b, s + 20, 93.0155);
    PutBEDouble(b, s + 28, 95.265875);
    PutBEDouble(b, s + 36, 21.753625);
    PutBEDouble(b, s + 44, 35.255875);
    PutBEDouble(b, s + 52, 1144.69075);
    PutBytes(b, s + 60, {1, 2, 3, 4, 5, 6, 7, 8});
    PutText(b, s + 68, std::string("March pay\0", 10));

    s = Slot(1);
    PutBE16(b, s + 0, 0x9C40); // -25536, as a typed 40000 is held
    PutBE16(b, s + 2, 0xFFFF); // month -1
    PutBytes(b, s + 4, {0xC0, 0x69, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00}); // -200.5
    PutText(b, s + 68, std::string("\0", 1));

    s = Slot(49); // stale: behind the count, still part of the file
    PutBE16(b, s + 0, 31);
    PutBE16(b, s + 2, 12);
    PutBEDouble(b, s + 4, 99.5);
    return b;
}

std::string PascalText(const unsigned char* s)
{
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// Records filled with a pattern that no decode would produce, so an untouched record shows.
struct Records {
    EmployeeType employee;
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES];
    Records()
    {
        std::memset(&employee, 0xC5, sizeof employee);
        std::memset(entries, 0xC5, sizeof entries);
    }
    bool Untouched() const
    {
        Records fresh;
        return std::memcmp(&employee, &fresh.employee, sizeof employee) == 0 &&
               std::memcmp(entries, fresh.entries, sizeof entries) == 0;
    }
};

Bytes Encode(const EmployeeType& employee, const PayrollEntryType* entries)
{
    Bytes out(kEmployeeFileSize);
    EncodeEmployeeFile(employee, entries, out.data());
    return out;
}

// The index of the first differing byte, for a failure message that points at the field.
std::string FirstDifference(const Bytes& a, const Bytes& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); i++) {
        if (a[i] != b[i]) {
            if (i < 564)
                return "employee record byte " + std::to_string(i);
            return "slot " + std::to_string((i - 564) / 580) + " byte " + std::to_string((i - 564) % 580);
        }
    }
    return a.size() == b.size() ? "none" : "sizes differ";
}

TEST(EmployeeFile, SizesOfTheLayout)
{
    EXPECT_EQ(kEmployeeRecordSize, 564u);
    EXPECT_EQ(kPayrollEntrySize, 580u);
    EXPECT_EQ(kEmployeeFileSize, 29564u);
}

TEST(EmployeeFile, HandBuiltFileDecodesFieldByField)
{
    const Bytes file = BuildFixture();
    Records r;
    ASSERT_TRUE(DecodeEmployeeFile(file.data(), file.size(), r.employee, r.entries));

    const EmployeeType& e = r.employee;
    EXPECT_EQ(PascalText(e.name), "Alice");
    EXPECT_EQ(e.name[6], file[6]); // the bytes after the text come along
    EXPECT_EQ(PascalText(e.year), "2026");
    EXPECT_EQ(e.fedRate, 0.15);
    EXPECT_EQ(e.ssEmployerRate, 0.062);
    EXPECT_EQ(e.ssEmployeeRate, 0.0635);
    EXPECT_EQ(e.ssWageBase, 168600);
    EXPECT_EQ(e.medicareEmployerRate, 0.0145);
    EXPECT_EQ(e.medicareEmployeeRate, 0.0235);
    EXPECT_EQ(e.numPayrollEntries, 2);
    EXPECT_EQ(e.filler[0], 0xAB);
    EXPECT_EQ(e.filler[1], 0xCD);

    const PayrollEntryType& p0 = r.entries[0];
    EXPECT_EQ(p0.day, 15);
    EXPECT_EQ(p0.month, 3);
    EXPECT_EQ(p0.grossPay, 1500.25);
    EXPECT_EQ(p0.federalTax, 225.0375);
    EXPECT_EQ(p0.ssEmployer, 93.0155);
    EXPECT_EQ(p0.ssEmployee, 95.265875);
    EXPECT_EQ(p0.medicareEmployer, 21.753625);
    EXPECT_EQ(p0.medicareEmployee, 35.255875);
    EXPECT_EQ(p0.netPay, 1144.69075);
    const uint8_t reserved[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(std::memcmp(p0.reserved, reserved, 8), 0);
    EXPECT_STREQ(p0.note, "March pay");
    EXPECT_EQ(std::memcmp(p0.note, file.data() + Slot(0) + 68, 512), 0);

    const PayrollEntryType& p1 = r.entries[1];
    EXPECT_EQ(p1.day, -25536);
    EXPECT_EQ(p1.month, -1);
    EXPECT_EQ(p1.grossPay, -200.5);
    EXPECT_STREQ(p1.note, "");

    EXPECT_EQ(r.entries[49].day, 31);
    EXPECT_EQ(r.entries[49].month, 12);
    EXPECT_EQ(r.entries[49].grossPay, 99.5);

    const Bytes again = Encode(r.employee, r.entries);
    EXPECT_TRUE(again == file) << "first difference: " << FirstDifference(again, file);
}

// Every byte is written: the output starts all 0xEE and a document of zeros with no entries
// must come out as 29564 zero bytes, with nothing written behind them.
TEST(EmployeeFile, DocumentWithNoEntriesStillFillsTheWholeFile)
{
    EmployeeType employee{};
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES] = {};
    Bytes out(kEmployeeFileSize + 16, 0xEE);

    EncodeEmployeeFile(employee, entries, out.data());

    for (size_t i = 0; i < kEmployeeFileSize; i++)
        ASSERT_EQ(out[i], 0) << "byte " << i << " was not written";
    for (size_t i = kEmployeeFileSize; i < out.size(); i++)
        ASSERT_EQ(out[i], 0xEE) << "byte " << i << " lies behind the file";
}

// Text tails, note tails, filler, reserved bytes and all 50 slots, whatever the count, come
// back byte for byte. Arbitrary bytes stand in for a file written by any earlier run.
TEST(EmployeeFile, EveryByteSurvivesDecodeThenEncode)
{
    std::mt19937 random(20260518);
    for (uint16_t count : {0, 1, 2, 49, 50}) {
        SCOPED_TRACE("count " + std::to_string(count));
        Bytes file(kEmployeeFileSize);
        for (auto& byte : file)
            byte = static_cast<uint8_t>(random());
        PutBE16(file, 560, count);

        Records r;
        ASSERT_TRUE(DecodeEmployeeFile(file.data(), file.size(), r.employee, r.entries));
        EXPECT_EQ(r.employee.numPayrollEntries, count);
        const Bytes again = Encode(r.employee, r.entries);
        EXPECT_TRUE(again == file) << "first difference: " << FirstDifference(again, file);
    }
}

// A document whose every field differs from every other, in each of the 50 slots, is written
// byte for byte as the layout's table says (built here one field at a time) and read back
// field for field; the padding after each payment's month, which no file holds, is left as
// the caller had it, so that a payment read back compares as it did.
TEST(EmployeeFile, EveryFieldOfEverySlotIsWrittenAtItsOffsetAndReadBack)
{
    EmployeeType employee{};
    employee.name[0] = 9;
    std::memcpy(employee.name + 1, "Rosa Lima", 9);
    for (size_t i = 10; i < sizeof employee.name; i++)
        employee.name[i] = static_cast<unsigned char>(i * 3);
    employee.year[0] = 4;
    std::memcpy(employee.year + 1, "2026", 4);
    for (size_t i = 5; i < sizeof employee.year; i++)
        employee.year[i] = static_cast<unsigned char>(i * 5 + 1);
    employee.fedRate = 0.12;
    employee.ssEmployerRate = 0.062;
    employee.ssEmployeeRate = 0.0635;
    employee.ssWageBase = 184500;
    employee.medicareEmployerRate = 0.0145;
    employee.medicareEmployeeRate = -0.0235;
    employee.numPayrollEntries = 37;
    employee.filler[0] = 0x5A;
    employee.filler[1] = 0xA5;

    std::vector<PayrollEntryType> entries(MAX_PAYROLL_ENTRIES);
    const auto amount = [](int slot, int field) { return (slot - 20) * 1000.0 + field * 17.125 + 0.01 * slot; };
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        PayrollEntryType& e = entries[static_cast<size_t>(i)];
        std::memset(&e, 0, sizeof e);
        e.day = static_cast<int16_t>(i % 2 ? i + 1 : -300 * i - 1);
        e.month = static_cast<int16_t>(i % 14 - 1);
        double* fields[] = {&e.grossPay, &e.ssEmployer, &e.federalTax, &e.ssEmployee,
                            &e.medicareEmployer, &e.medicareEmployee, &e.netPay};
        for (int k = 0; k < 7; k++)
            *fields[k] = amount(i, k);
        for (int k = 0; k < 8; k++)
            e.reserved[k] = static_cast<uint8_t>(i * 8 + k + 1);
        for (int k = 0; k < 512; k++)
            e.note[k] = static_cast<char>(i * 31 + k * 7 + 1);
    }

    Bytes expected(kEmployeeFileSize);
    std::memcpy(expected.data(), employee.name, 256);
    std::memcpy(expected.data() + 256, employee.year, 256);
    PutBEDouble(expected, 512, 0.12);
    PutBEDouble(expected, 520, 0.062);
    PutBEDouble(expected, 528, 0.0635);
    PutBEDouble(expected, 536, 184500);
    PutBEDouble(expected, 544, 0.0145);
    PutBEDouble(expected, 552, -0.0235);
    PutBE16(expected, 560, 37);
    PutBytes(expected, 562, {0x5A, 0xA5});
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        const PayrollEntryType& e = entries[static_cast<size_t>(i)];
        const size_t s = Slot(i);
        PutBE16(expected, s + 0, static_cast<uint16_t>(e.day));
        PutBE16(expected, s + 2, static_cast<uint16_t>(e.month));
        PutBEDouble(expected, s + 4, amount(i, 0));  // gross pay
        PutBEDouble(expected, s + 12, amount(i, 2)); // federal tax
        PutBEDouble(expected, s + 20, amount(i, 1)); // social security, employer
        PutBEDouble(expected, s + 28, amount(i, 3)); // social security, employee
        PutBEDouble(expected, s + 36, amount(i, 4)); // Medicare, employer
        PutBEDouble(expected, s + 44, amount(i, 5)); // Medicare, employee
        PutBEDouble(expected, s + 52, amount(i, 6)); // net pay
        std::memcpy(expected.data() + s + 60, e.reserved, 8);
        std::memcpy(expected.data() + s + 68, e.note, 512);
    }

    const Bytes written = Encode(employee, entries.data());
    EXPECT_TRUE(written == expected) << "first difference: " << FirstDifference(written, expected);
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        Bytes one(kPayrollEntrySize);
        EncodePayrollEntry(entries[static_cast<size_t>(i)], one.data());
        EXPECT_TRUE(std::equal(one.begin(), one.end(), expected.begin() + static_cast<long>(Slot(i)))) << "slot " << i;
    }

    Records r;
    ASSERT_TRUE(DecodeEmployeeFile(expected.data(), expected.size(), r.employee, r.entries));
    EXPECT_EQ(std::memcmp(&r.employee, &employee, offsetof(EmployeeType, filler) + 2), 0);
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const PayrollEntryType& read = r.entries[i];
        const PayrollEntryType& e = entries[static_cast<size_t>(i)];
        EXPECT_EQ(read.day, e.day);
        EXPECT_EQ(read.month, e.month);
        EXPECT_EQ(read.grossPay, amount(i, 0));
        EXPECT_EQ(read.ssEmployer, amount(i, 1));
        EXPECT_EQ(read.federalTax, amount(i, 2));
        EXPECT_EQ(read.ssEmployee, amount(i, 3));
        EXPECT_EQ(read.medicareEmployer, amount(i, 4));
        EXPECT_EQ(read.medicareEmployee, amount(i, 5));
        EXPECT_EQ(read.netPay, amount(i, 6));
        EXPECT_EQ(std::memcmp(read.reserved, e.reserved, 8), 0);
        EXPECT_EQ(std::memcmp(read.note, e.note, 512), 0);
        const uint8_t* padding = reinterpret_cast<const uint8_t*>(&read) + offsetof(PayrollEntryType, month) + 2;
        EXPECT_EQ(std::vector<uint8_t>(padding, padding + 4), std::vector<uint8_t>(4, 0xC5));
    }
}

// A deletion leaves the moved-down copy in the former last slot; the file keeps it.
TEST(EmployeeFile, SlotLeftBehindByADeletionIsStoredAndRestored)
{
    PayrollDocument document;
    for (int i = 0; i < 3; i++) {
        std::memset(&document.stored[i], 0, sizeof document.stored[i]);
        document.stored[i].day = static_cast<int16_t>(10 + i);
        document.stored[i].grossPay = 100.0 * (i + 1);
        std::memset(document.stored[i].reserved, 0x11 * (i + 1), 8);
        std::snprintf(document.stored[i].note, 512, "entry %d", i);
    }
    document.employee.numPayrollEntries = 3;
    DeletePayrollEntry(document, 0);
    const Bytes file = Encode(document.employee, document.stored.data());

    Records r;
    ASSERT_TRUE(DecodeEmployeeFile(file.data(), file.size(), r.employee, r.entries));
    EXPECT_EQ(r.employee.numPayrollEntries, 2);
    EXPECT_EQ(r.entries[1].day, 12);
    EXPECT_EQ(r.entries[2].day, 12); // the former last slot, as it was
    EXPECT_EQ(r.entries[2].grossPay, 300);
    EXPECT_EQ(std::memcmp(r.entries[2].reserved, document.stored[2].reserved, 8), 0);
    EXPECT_EQ(std::memcmp(r.entries[2].note, document.stored[2].note, 512), 0);
    EXPECT_TRUE(Encode(r.employee, r.entries) == file);
}

// A count the store cannot hold would send later code outside the 50 slots: refused, and the
// records the caller handed in stay exactly as they were.
TEST(EmployeeFile, CountOutsideTheStoreIsRefused)
{
    for (uint16_t count : {uint16_t(0xFFFF), uint16_t(51), uint16_t(32767), uint16_t(0x8000)}) {
        SCOPED_TRACE("count " + std::to_string(int16_t(count)));
        Bytes file = BuildFixture();
        PutBE16(file, 560, count);
        Records r;
        EXPECT_FALSE(DecodeEmployeeFile(file.data(), file.size(), r.employee, r.entries));
        EXPECT_TRUE(r.Untouched());
    }
}

// The input lies in an allocation of exactly its size, so a read past it is caught.
TEST(EmployeeFile, ShortInputIsRefusedAndLongInputReadsOnlyTheFile)
{
    const Bytes file = BuildFixture();
    for (size_t size : {size_t(0), size_t(563), size_t(564), size_t(600), size_t(29563)}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const auto input = std::make_unique<uint8_t[]>(size ? size : 1);
        std::memcpy(input.get(), file.data(), size);
        Records r;
        EXPECT_FALSE(DecodeEmployeeFile(input.get(), size, r.employee, r.entries));
        EXPECT_TRUE(r.Untouched());
    }
    for (size_t extra : {size_t(0), size_t(1), size_t(4096)}) {
        SCOPED_TRACE("extra " + std::to_string(extra));
        const size_t size = file.size() + extra;
        const auto input = std::make_unique<uint8_t[]>(size);
        std::memcpy(input.get(), file.data(), file.size());
        std::memset(input.get() + file.size(), 0x99, extra);
        Records r;
        ASSERT_TRUE(DecodeEmployeeFile(input.get(), size, r.employee, r.entries));
        EXPECT_TRUE(Encode(r.employee, r.entries) == file);
    }
}

} // namespace
