// The whole employee file: the 29,564 bytes, then the checked extension. Everything the
// extension holds comes back from an encode and a decode; a file without one opens as before;
// bytes after the 29,564 that are not a sound extension are ignored whole, with a warning
// naming them; a later version's fields are written back as they were read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/recovery_format.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives a payment whose reserved bytes, note and amounts are all nonzero, so a loss in any of them
// shows when records are compared. The net is simply nine tenths of the gross; no tax is worked
// out.
PayrollEntryType Payment(int month, int day, double gross, const char* note)
{
    // Value-initialized, so the tax fields not set below are zero and the unused end of the note
    // does not vary between runs.
    PayrollEntryType e{};
    e.month = static_cast<int16_t>(month);
    e.day = static_cast<int16_t>(day);
    e.grossPay = gross;
    e.netPay = gross * 0.9;
    for (int i = 0; i < 8; i++)
        e.reserved[i] = static_cast<uint8_t>(0xA0 + i);
    std::snprintf(e.note, sizeof e.note, "%s", note);
    return e;
}

// A document of `count` payments of 2026, a day apart from 1 January, with the employee's
// fields and every payment's details set; payments past 50 go after the slots.
EmployeeFile DailyCaregiver(int count)
{
    EmployeeFile file;
    file.employee.name[0] = 4;
    std::memcpy(file.employee.name + 1, "Rosa", 4);
    file.employee.year[0] = 4;
    std::memcpy(file.employee.year + 1, "2026", 4);
    file.employee.fedRate = 0.1;
    file.employee.numPayrollEntries = static_cast<int16_t>(count < MAX_PAYROLL_ENTRIES ? count : MAX_PAYROLL_ENTRIES);
    EmployeeDetails& e = file.extension.employee;
    e.socialSecurityNumber = "123456789";
    e.address = {"12 Elm Street", "Apt 3", "Springfield", "IL", "62704"};
    e.basis = PayBasis::hourly;
    e.frequency = PayFrequency::Daily;
    e.livesIn = false;
    e.workweekStart = Weekday::sunday;
    e.employerPaysEmployeeShare = true;
    e.stubLanguage = TextLanguage::Spanish;
    WithholdingSetup w4;
    w4.method = WithholdingMethod::FormW4From2020;
    w4.frequency = PayFrequency::Daily;
    w4.w4 = {FilingStatus::HeadOfHousehold, true, 2000'00, 150'00, 80'00, 5'00};
    w4.w4Before2020 = {MaritalStatus::MarriedAtSingleRate, 3, 7'00};
    e.withholding = w4;
    for (int i = 0; i < count; i++) {
        const CalendarDate day = AddDays({2026, 1, 1}, i);
        const PayrollEntryType entry = Payment(day.month, day.day, 160.0 + i, ("day " + std::to_string(i + 1)).c_str());
        if (i < MAX_PAYROLL_ENTRIES)
            file.fixedSlots[static_cast<size_t>(i)] = entry;
        else
            file.extension.laterPayments.push_back(entry);
        PaymentDetails details;
        details.period = PayPeriod{day, day};
        details.hoursWorked = 800;
        details.hourlyRate = 2000 + i;
        details.method = i % 2 ? PaymentMethod::check : PaymentMethod::cash;
        if (i % 2)
            details.checkNumber = std::to_string(1000 + i);
        if (i % 7 == 0)
            details.reimbursement = 1250;
        file.extension.payments.push_back(details);
    }
    return file;
}

// Encodes the employee record and the 50 slots alone; the extension has no part in it. The encoder
// takes no output size, so the buffer must already be kEmployeeFileSize long.
Bytes FixedPart(const EmployeeFile& file)
{
    Bytes bytes(kEmployeeFileSize);
    EncodeEmployeeFile(file.employee, file.fixedSlots.data(), bytes.data());
    return bytes;
}

// High byte first, as in the rest of the file: 0x07EA goes out as 07 EA.
void PutU16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

void PutU32(Bytes& b, uint32_t v)
{
    PutU16(b, static_cast<uint16_t>(v >> 16));
    PutU16(b, static_cast<uint16_t>(v));
}

// Appends one field: a 2-byte tag, a 4-byte length, then the value. The length leaves out these 6
// bytes, so a one-byte value takes 7 bytes in all. Values may themselves be runs of fields, which
// is how the employee, W-4 and payment blocks are nested.
void PutField(Bytes& b, uint16_t tag, const Bytes& value)
{
    PutU16(b, tag);
    PutU32(b, static_cast<uint32_t>(value.size()));
    b.insert(b.end(), value.begin(), value.end());
}

// `fixed` then an extension of version `version` around `data`, its header and checksums
// worked out here from the layout, not by the encoder.
Bytes WithExtension(const Bytes& fixed, const Bytes& data, uint16_t version = 1)
{
    // The extension is a 16-byte header (magic, version, two zero bytes, checksum of the fixed
    // part, data length), the data, and a 4-byte checksum. With no data it is 20 bytes.
    Bytes file = fixed;
    file.insert(file.end(), {'K', 'P', 'X', 'T'});
    PutU16(file, version);
    PutU16(file, 0);
    // Ties the extension to the records it was written with. If a slot is altered later, this sum
    // no longer agrees, even though the extension's own checksum still does.
    PutU32(file, Crc32(fixed.data(), fixed.size()));
    PutU32(file, static_cast<uint32_t>(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    // Covers the extension from its magic to the last data byte. The sum is taken before its own
    // four bytes are appended, so it does not include them.
    PutU32(file, Crc32(file.data() + kEmployeeFileSize, file.size() - kEmployeeFileSize));
    return file;
}

// Slots compared as stored (the records' padding is no part of them).
bool SameSlots(const std::vector<PayrollEntryType>& a, const std::vector<PayrollEntryType>& b)
{
    // Must come first: the loop indexes b by the length of a.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        // Going through the encoder also compares the amounts by their stored bits rather than
        // with floating-point equality.
        uint8_t x[kPayrollEntrySize], y[kPayrollEntrySize];
        EncodePayrollEntry(a[i], x);
        EncodePayrollEntry(b[i], y);
        if (std::memcmp(x, y, sizeof x) != 0)
            return false;
    }
    return true;
}

TEST(EmployeeExtension, Crc32CheckValues)
{
    const std::string check = "123456789";
    // The standard check value of CRC-32 for these nine digits; it pins down the polynomial, the
    // bit order and the final inversion together.
    EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    EXPECT_EQ(Crc32(nullptr, 0), 0u);
    // Continued over two pieces, the sum of the whole.
    const auto* p = reinterpret_cast<const uint8_t*>(check.data());
    // The third argument is the sum so far: "1234" is summed first, then "56789" is added to it.
    EXPECT_EQ(Crc32(p + 4, 5, Crc32(p, 4)), 0xCBF43926u);
}

// The sum one bit at a time, straight from the polynomial: what the fast sums must agree with.
uint32_t BitByBitCrc32(const uint8_t* bytes, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; i++) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; k++)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// The folded blocks, the eight bytes a step and the bytes left over agree with the sum bit by
// bit at every length around a block of 16 and a step of 64 or 256, from any alignment, over
// a whole file's length, and continued at any split.
TEST(EmployeeExtension, Crc32AgreesWithTheBitByBitSum)
{
    std::vector<uint8_t> bytes(kEmployeeFileSize + 13 + 3);
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 7));
    std::vector<size_t> sizes = {0, 1, 7, 8, 9, 1000, 4096, kEmployeeFileSize, kEmployeeFileSize + 13};
    for (size_t edge : {16, 32, 48, 64, 80, 112, 128, 192, 256, 272, 320, 512, 528})
        for (size_t size : {edge - 1, edge, edge + 1})
            sizes.push_back(size);
    for (size_t offset : {0, 1, 3})
        for (size_t size : sizes) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " from " << offset);
            const uint8_t* p = bytes.data() + offset;
            const uint32_t whole = BitByBitCrc32(p, size);
            EXPECT_EQ(Crc32(p, size), whole);
            for (size_t split : {size / 3, size / 2 + 1, size_t(64), size_t(65), size_t(256), size_t(257)}) {
                if (split <= size) {
                    EXPECT_EQ(Crc32(p + split, size - split, Crc32(p, split)), whole);
                }
            }
        }
}

TEST(EmployeeExtension, DailyCaregiverOf300PaymentsComesBackWhole)
{
    const EmployeeFile file = DailyCaregiver(300);
    const Bytes bytes = EncodeWholeEmployeeFile(file);
    ASSERT_GT(bytes.size(), kEmployeeFileSize);

    EmployeeFile back;
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(bytes.data(), bytes.size(), back);
    ASSERT_TRUE(decoding.Opened());
    EXPECT_EQ(decoding.ignored, ExtensionProblem::none);
    EXPECT_EQ(IgnoredExtensionWarning(decoding), "");
    EXPECT_EQ(back.PaymentCount(), 300);
    EXPECT_EQ(back.extension.employee, file.extension.employee);
    EXPECT_EQ(back.extension.payments, file.extension.payments);
    EXPECT_TRUE(SameSlots(back.fixedSlots, file.fixedSlots));
    EXPECT_TRUE(SameSlots(back.extension.laterPayments, file.extension.laterPayments));
    // The last note shows that the later payments kept their order and none was dropped: 50 in the
    // slots, then 51 to 300.
    EXPECT_STREQ(back.extension.laterPayments.back().note, "day 300");
    EXPECT_EQ(back.extension.versionRead, kExtensionVersion);
    // Equal bytes on a second encode mean that decoding lost nothing the encoder writes, including
    // anything the comparisons above leave out.
    EXPECT_EQ(EncodeWholeEmployeeFile(back), bytes);

    // Read by the 29,564-byte decoder, as the Mac program reads it: the fixed 29,564 bytes as before,
    // its 50 slots the first 50 payments.
    EmployeeType employee;
    // Sized beforehand because the decoder gets a bare pointer and fills all 50 slots whatever the
    // count.
    std::vector<PayrollEntryType> slots(MAX_PAYROLL_ENTRIES);
    // Given the length of the whole file, the decoder must accept the surplus bytes and read just
    // its own part.
    ASSERT_TRUE(DecodeEmployeeFile(bytes.data(), bytes.size(), employee, slots.data()));
    EXPECT_EQ(employee.numPayrollEntries, 50);
    EXPECT_TRUE(SameSlots(slots, file.fixedSlots));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + kEmployeeFileSize), FixedPart(file));
}

TEST(EmployeeExtension, NothingNewIsStoredAsBefore)
{
    EmployeeFile file = DailyCaregiver(3);
    file.extension = EmployeeExtension{};
    file.extension.payments.resize(3); // details with nothing in them are nothing to store
    const Bytes bytes = EncodeWholeEmployeeFile(file);
    // Not even an empty header is added: the file ends at byte 29,564, the same as one that never
    // had an extension.
    EXPECT_EQ(bytes, FixedPart(file));

    EmployeeFile back;
    back.extension.employee.socialSecurityNumber = "999999999"; // replaced, not merged
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(bytes.data(), bytes.size(), back);
    ASSERT_TRUE(decoding.Opened());
    EXPECT_EQ(decoding.ignored, ExtensionProblem::none);
    EXPECT_TRUE(back.extension.IsEmpty());
    // The three blank details are not recreated on reading, so code that uses payments cannot
    // count on an element for each payment.
    EXPECT_TRUE(back.extension.payments.empty());
    // Zero here means that no extension was read. A header stating version 0 is refused in
    // TailsThatAreNoExtension, so the two cannot be confused.
    EXPECT_EQ(back.extension.versionRead, 0);
    EXPECT_EQ(back.PaymentCount(), 3);
}

TEST(EmployeeExtension, RefusedFilesChangeNothing)
{
    // Sixty payments are more than the slots hold, so this file has an extension and the cases
    // below are cut from or altered in a complete file.
    const Bytes good = EncodeWholeEmployeeFile(DailyCaregiver(60));
    Bytes badCount = good;
    // Bytes 560 and 561 are the stored count, high byte first: 0 and 51 make 51, one more than the
    // slots can hold.
    badCount[560] = 0;
    badCount[561] = 51;
    struct Case {
        const char* what;
        Bytes bytes;
        FileRefusal refusal;
    };
    // Each case has a single reason to be refused. The overlong file is all zeros, so its count of
    // 0 would be accepted and its size alone decides. The short one lacks just the last byte of
    // the fixed part.
    const Case cases[] = {
        {"empty", {}, FileRefusal::tooShort},
        {"one byte short", Bytes(good.begin(), good.begin() + kEmployeeFileSize - 1), FileRefusal::tooShort},
        {"count 51", badCount, FileRefusal::badCount},
        {"longer than any extension", Bytes(kMaxEmployeeFileSize + 1), FileRefusal::tooLong},
    };
    for (const Case& c : cases) {
        // The target already holds a document, so a decode that wrote some of its fields before
        // refusing would change the bytes compared below.
        EmployeeFile file = DailyCaregiver(2);
        const Bytes before = EncodeWholeEmployeeFile(file);
        EXPECT_EQ(DecodeWholeEmployeeFile(c.bytes.data(), c.bytes.size(), file).refusal, c.refusal) << c.what;
        EXPECT_EQ(EncodeWholeEmployeeFile(file), before) << c.what;
    }
}

// Every byte of an extension changed in turn: the extension is ignored whole, the warning
// names its bytes, and the fixed 29,564 bytes open as the 29,564-byte decoder reads it.
TEST(EmployeeExtension, AnyChangedByteIgnoresTheWholeExtension)
{
    // Two payments more than the slots hold, so the bytes changed below include whole payment
    // records as well as details and employee fields.
    const EmployeeFile file = DailyCaregiver(52);
    const Bytes good = EncodeWholeEmployeeFile(file);
    const size_t tail = good.size() - kEmployeeFileSize;
    for (size_t at = kEmployeeFileSize; at < good.size(); at++) {
        Bytes changed = good;
        // Flips one bit, which CRC-32 is certain to detect. Which problem is reported depends on
        // the byte: a changed magic fails as a header, for instance, so the loop asks just for
        // some problem.
        changed[at] ^= 0x20;
        EmployeeFile back;
        const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(changed.data(), changed.size(), back);
        ASSERT_TRUE(decoding.Opened()) << "byte " << at;
        ASSERT_NE(decoding.ignored, ExtensionProblem::none) << "byte " << at;
        // The count is that of the whole tail, not of the bytes from the damaged one on.
        ASSERT_EQ(decoding.ignoredBytes, tail) << "byte " << at;
        ASSERT_TRUE(back.extension.IsEmpty()) << "byte " << at;
        // The two payments after the slots are dropped with the extension, so 52 becomes 50.
        ASSERT_EQ(back.PaymentCount(), 50) << "byte " << at;
        ASSERT_TRUE(SameSlots(back.fixedSlots, file.fixedSlots)) << "byte " << at;
    }
    // The checksum's own bytes, the data and the version are guarded by the checksum.
    Bytes changed = good;
    // A byte 100 from the end lies in the data, clear of the 16-byte header and the 4-byte
    // checksum. Header and length therefore still pass and the checksum is what fails, before any
    // field is judged.
    changed[good.size() - 100] ^= 1;
    EmployeeFile back;
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(changed.data(), changed.size(), back);
    EXPECT_EQ(decoding.ignored, ExtensionProblem::checksum);
    char expected[200];
    // The thousands separator is made by hand: adding 1000 to the remainder and dropping the
    // leading 1 keeps its zeros, so 5007 gives "5," and "007". This needs a tail of 1,000 to
    // 999,999 bytes, which two later payments of 580 bytes each already ensure at the low end.
    std::snprintf(expected, sizeof expected,
                  "The %s bytes after the first 29,564 are not a valid extension (its checksum does not match), "
                  "so they were ignored.",
                  (std::to_string(tail / 1000) + "," + std::to_string(tail % 1000 + 1000).substr(1)).c_str());
    EXPECT_EQ(IgnoredExtensionWarning(decoding), expected);
}

TEST(EmployeeExtension, TailsThatAreNoExtension)
{
    const EmployeeFile file = DailyCaregiver(5);
    const Bytes fixed = FixedPart(file);
    const Bytes sound = WithExtension(fixed, {});
    Bytes otherFixed = fixed;
    otherFixed[600] ^= 1; // a slot changed by a program that kept the bytes after it
    Bytes otherFirstPart = sound;
    otherFirstPart[600] ^= 1;
    Bytes longer = sound;
    longer.push_back(0);
    Bytes magic = sound;
    magic[kEmployeeFileSize] = 'k';
    struct Case {
        const char* what;
        Bytes bytes;
        ExtensionProblem problem;
        const char* warning;
    };
    const Case cases[] = {
        {"one stray byte", [&] { Bytes b = fixed; b.push_back('\n'); return b; }(), ExtensionProblem::header,
         "The 1 byte after the first 29,564 is not a valid extension (they do not begin with its header), so it "
         "was ignored."},
        {"another magic", magic, ExtensionProblem::header, nullptr},
        {"version 0", WithExtension(fixed, {}, 0), ExtensionProblem::header, nullptr},
        {"a byte more than stated", longer, ExtensionProblem::length,
         "The 21 bytes after the first 29,564 are not a valid extension (its stated length does not match), so they "
         "were ignored."},
        {"written after other records", otherFirstPart, ExtensionProblem::otherFirstPart, nullptr},
    };
    for (const Case& c : cases) {
        EmployeeFile back;
        const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(c.bytes.data(), c.bytes.size(), back);
        ASSERT_TRUE(decoding.Opened()) << c.what;
        EXPECT_EQ(decoding.ignored, c.problem) << c.what;
        EXPECT_EQ(decoding.ignoredBytes, c.bytes.size() - kEmployeeFileSize) << c.what;
        if (c.warning) {
            EXPECT_EQ(IgnoredExtensionWarning(decoding), c.warning) << c.what;
        }
        EXPECT_TRUE(back.extension.IsEmpty()) << c.what;
    }
    // An extension with no fields is sound, and holds nothing.
    EmployeeFile back;
    EXPECT_EQ(DecodeWholeEmployeeFile(sound.data(), sound.size(), back).ignored, ExtensionProblem::none);
    EXPECT_TRUE(back.extension.IsEmpty());
}

// Sound header and checksums around fields that this program does not write that way.
TEST(EmployeeExtension, FieldsNotAsWrittenIgnoreTheExtension)
{
    EmployeeFile five = DailyCaregiver(5);
    const Bytes fixed5 = FixedPart(five);
    const Bytes fixed50 = FixedPart(DailyCaregiver(50));
    const Bytes slot(kPayrollEntrySize, 0);
    auto employee = [](uint16_t tag, const Bytes& value) {
        Bytes inner;
        PutField(inner, tag, value);
        Bytes data;
        PutField(data, ExtensionTag::employee, inner);
        return data;
    };
    auto payment = [](uint32_t index, uint16_t tag, const Bytes& value) {
        Bytes inner;
        PutU32(inner, index);
        PutField(inner, tag, value);
        Bytes data;
        PutField(data, ExtensionTag::paymentDetails, inner);
        return data;
    };
    auto twice = [](Bytes data) {
        const Bytes once = data;
        data.insert(data.end(), once.begin(), once.end());
        return data;
    };
    struct Case {
        const char* what;
        Bytes fixed;
        Bytes data;
    };
    const Case cases[] = {
        {"a payment after 5 slots", fixed5, [&] { Bytes d; PutField(d, ExtensionTag::laterPayment, slot); return d; }()},
        {"a later payment of 579 bytes", fixed50,
         [&] { Bytes d; PutField(d, ExtensionTag::laterPayment, Bytes(579)); return d; }()},
        {"details of payment 6 of 5", fixed5, payment(5, ExtensionTag::hoursWorked, Bytes(8))},
        {"details of one payment twice", fixed5, twice(payment(1, ExtensionTag::hoursWorked, Bytes(8)))},
        {"details without a number", fixed5, [] { Bytes d; PutField(d, ExtensionTag::paymentDetails, {0, 0}); return d; }()},
        {"a field running past the data", fixed5, Bytes{0, 1, 0, 0, 0, 9, 1}},
        {"a part of a field header", fixed5, Bytes{0, 1, 0}},
        {"employee twice", fixed5, twice(employee(ExtensionTag::zip, {'1'}))},
        {"SSN with a letter", fixed5, employee(ExtensionTag::socialSecurityNumber, {'1', '2', '3', '4', '5', '6', '7', '8', 'x'})},
        {"SSN of 8 digits", fixed5, employee(ExtensionTag::socialSecurityNumber, {'1', '2', '3', '4', '5', '6', '7', '8'})},
        {"empty city", fixed5, employee(ExtensionTag::city, {})},
        {"lives in 2", fixed5, employee(ExtensionTag::livesIn, {2})},
        {"workweek from day 7", fixed5, employee(ExtensionTag::workweekStart, {7})},
        {"employer pays 2", fixed5, employee(ExtensionTag::employerPaysEmployeeShare, {2})},
        {"last four of three digits", fixed5, employee(ExtensionTag::socialSecurityLastFour, {'1', '2', '3'})},
        {"last four with a letter", fixed5, employee(ExtensionTag::socialSecurityLastFour, {'1', '2', '3', 'x'})},
        {"stub language of 2 bytes", fixed5, employee(ExtensionTag::stubLanguage, {2, 2})},
        {"30 February", fixed5, payment(0, ExtensionTag::period, {0x07, 0xEA, 2, 1, 0x07, 0xEA, 2, 30})},
        {"a period ending before it starts", fixed5, payment(0, ExtensionTag::period, {0x07, 0xEA, 2, 2, 0x07, 0xEA, 2, 1})},
        {"negative hours", fixed5, payment(0, ExtensionTag::hoursWorked, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"a rate of 4 bytes", fixed5, payment(0, ExtensionTag::hourlyRate, {0, 0, 7, 0xD0})},
    };
    for (const Case& c : cases) {
        const Bytes bytes = WithExtension(c.fixed, c.data);
        EmployeeFile back;
        const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(bytes.data(), bytes.size(), back);
        ASSERT_TRUE(decoding.Opened()) << c.what;
        EXPECT_EQ(decoding.ignored, ExtensionProblem::contents) << c.what;
        EXPECT_TRUE(back.extension.IsEmpty()) << c.what;
    }
}

// A file of a later version: fields this program does not know, at every level, and a known
// field with a value it does not know, all come back in the same bytes (the file is built with
// its known fields in the order this version writes them).
TEST(EmployeeExtension, LaterVersionsFieldsAreWrittenBackUnchanged)
{
    const Bytes fixed = FixedPart(DailyCaregiver(3));
    Bytes employee;
    PutField(employee, ExtensionTag::socialSecurityNumber, {'0', '1', '2', '3', '4', '5', '6', '7', '8'});
    PutField(employee, ExtensionTag::payBasis, {2});
    // The W-4 block as this version writes its known fields, then a method of a later version
    // and a field of it.
    Bytes w4;
    PutField(w4, ExtensionTag::filingStatus, {2});
    PutField(w4, ExtensionTag::step2Checked, {1});
    for (uint16_t tag : {ExtensionTag::step3Credits, ExtensionTag::step4aOtherIncome, ExtensionTag::step4bDeductions,
                         ExtensionTag::step4cExtra})
        PutField(w4, tag, Bytes(8));
    PutField(w4, ExtensionTag::maritalStatus, {1});
    PutField(w4, ExtensionTag::allowances, Bytes(8));
    PutField(w4, ExtensionTag::extraWithholding, Bytes(8));
    PutField(w4, ExtensionTag::withholdingMethod, {7});
    PutField(w4, 0x0050, {5});
    PutField(employee, ExtensionTag::formW4, w4);
    PutField(employee, ExtensionTag::payFrequency, {9}); // a frequency of a later version
    PutField(employee, ExtensionTag::stubLanguage, {3}); // a language of a later version
    PutField(employee, 0x7777, {});
    Bytes payment;
    PutU32(payment, 2);
    PutField(payment, ExtensionTag::hourlyRate, {0, 0, 0, 0, 0, 0, 0x07, 0xD0});
    PutField(payment, ExtensionTag::paymentMethod, {3});
    PutField(payment, 0x0100, {'t', 'i', 'p'});
    Bytes data;
    PutField(data, ExtensionTag::employee, employee);
    PutField(data, ExtensionTag::paymentDetails, payment);
    PutField(data, 0x4000, {0xDE, 0xAD});
    const Bytes bytes = WithExtension(fixed, data, 3);

    EmployeeFile back;
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(bytes.data(), bytes.size(), back);
    ASSERT_EQ(decoding.ignored, ExtensionProblem::none);
    const EmployeeExtension& x = back.extension;
    EXPECT_EQ(x.versionRead, 3);
    EXPECT_EQ(x.employee.socialSecurityNumber, "012345678");
    EXPECT_EQ(x.employee.basis, PayBasis::salaried);
    EXPECT_EQ(x.employee.frequency, std::nullopt);
    EXPECT_EQ(x.employee.stubLanguage, std::nullopt);
    ASSERT_EQ(x.employee.unknown.size(), 3u);
    EXPECT_EQ(x.employee.unknown[0], (UnknownField{ExtensionTag::payFrequency, {9}}));
    EXPECT_EQ(x.employee.unknown[1], (UnknownField{ExtensionTag::stubLanguage, {3}}));
    EXPECT_EQ(x.employee.unknown[2], (UnknownField{0x7777, {}}));
    ASSERT_TRUE(x.employee.withholding);
    EXPECT_EQ(x.employee.withholding->method, WithholdingMethod::FlatRate); // the default, for now
    EXPECT_EQ(x.employee.withholding->w4.filingStatus, FilingStatus::MarriedJointly);
    EXPECT_TRUE(x.employee.withholding->w4.step2Checked);
    EXPECT_EQ(x.employee.withholdingUnknown,
              (std::vector<UnknownField>{{ExtensionTag::withholdingMethod, {7}}, {0x0050, {5}}}));
    ASSERT_EQ(x.payments.size(), 3u);
    EXPECT_TRUE(x.payments[0].IsEmpty());
    EXPECT_EQ(x.payments[2].hourlyRate, 2000);
    EXPECT_EQ(x.payments[2].method, PaymentMethod::directDeposit);
    EXPECT_EQ(x.payments[2].unknown, (std::vector<UnknownField>{{0x0100, {'t', 'i', 'p'}}}));
    EXPECT_EQ(x.unknown, (std::vector<UnknownField>{{0x4000, {0xDE, 0xAD}}}));
    EXPECT_EQ(EncodeWholeEmployeeFile(back), bytes);

    // A frequency and a language chosen since replace the ones this version could not read.
    back.extension.employee.frequency = PayFrequency::Monthly;
    back.extension.employee.stubLanguage = TextLanguage::English;
    const Bytes resaved = EncodeWholeEmployeeFile(back);
    EmployeeFile again;
    ASSERT_EQ(DecodeWholeEmployeeFile(resaved.data(), resaved.size(), again).ignored, ExtensionProblem::none);
    EXPECT_EQ(again.extension.employee.frequency, PayFrequency::Monthly);
    EXPECT_EQ(again.extension.employee.stubLanguage, TextLanguage::English);
    EXPECT_EQ(again.extension.employee.unknown, (std::vector<UnknownField>{{0x7777, {}}}));
}

// The worked example of docs/FILE-FORMAT.md, byte for byte: a fixed layout of zeros but for a
// count of 1, a weekly employee whose workweek starts on Saturday, and one payment of 45 hours
// at 20.00 for 3 to 9 January 2026, paid by check 1001.
TEST(EmployeeExtension, TheDocumentedExample)
{
    EmployeeFile file;
    file.employee.numPayrollEntries = 1;
    file.extension.employee.frequency = PayFrequency::Weekly;
    file.extension.employee.workweekStart = Weekday::saturday;
    PaymentDetails payment;
    payment.period = PayPeriod{{2026, 1, 3}, {2026, 1, 9}};
    // In hundredths: 4500 is 45.00 hours, of which 500 is the 5.00 above 40. Overtime at one and a
    // half times 20.00 is 30.00 an hour, so its pay is 5 x 30.00 = 150.00, stored as 15000.
    payment.hoursWorked = 4500;
    payment.hourlyRate = 2000;
    payment.overtimeHours = 500;
    payment.overtimePay = 15000;
    payment.method = PaymentMethod::check;
    payment.checkNumber = "1001";
    file.extension.payments.push_back(payment);

    // The lengths add up from the inside. Two 7-byte fields make the employee's 0x0e. The payment
    // has 4 bytes of index, five 14-byte fields, 7 for the method and 10 for the check number: 91,
    // or 0x5b. With a 6-byte header on each block the data is 20 + 97 = 117, or 0x75. The
    // reimbursement is not set, so no field is written for it. The header's bytes 0x97 to 0x1b are
    // the checksum of the fixed part and change with any byte of it.
    const Bytes expected = {
        0x4b, 0x50, 0x58, 0x54, 0x00, 0x01, 0x00, 0x00, 0x97, 0x00, 0x98, 0x1b, 0x00, 0x00, 0x00, 0x75, // header
        0x00, 0x01, 0x00, 0x00, 0x00, 0x0e,                                                             // employee
        0x00, 0x08, 0x00, 0x00, 0x00, 0x01, 0x01,                                                       //   weekly
        0x00, 0x0a, 0x00, 0x00, 0x00, 0x01, 0x06,                                                       //   Saturday
        0x00, 0x03, 0x00, 0x00, 0x00, 0x5b, 0x00, 0x00, 0x00, 0x00,                                     // payment 0
        0x00, 0x01, 0x00, 0x00, 0x00, 0x08, 0x07, 0xea, 0x01, 0x03, 0x07, 0xea, 0x01, 0x09,             //   period
        0x00, 0x02, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x94,             //   hours
        0x00, 0x03, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0xd0,             //   rate
        0x00, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xf4,             //   overtime
        0x00, 0x05, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3a, 0x98,             //   its pay
        0x00, 0x07, 0x00, 0x00, 0x00, 0x01, 0x02,                                                       //   check
        0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x31, 0x30, 0x30, 0x31,                                     //   "1001"
        0x33, 0xb4, 0x70, 0x29,                                                                         // checksum
    };
    const Bytes bytes = EncodeWholeEmployeeFile(file);
    // Asserted first, so that the range taken below starts inside the file.
    ASSERT_EQ(bytes.size(), kEmployeeFileSize + expected.size());
    EXPECT_EQ(Bytes(bytes.begin() + kEmployeeFileSize, bytes.end()), expected);
}

// Decoded into one list as a document keeps it, a file gives the same as decoded into its
// parts: the 50 slots then the later payments, and no later payment left over from an
// extension that was ignored after they were read.
TEST(EmployeeExtension, OneListHoldsTheSlotsThenTheLaterPayments)
{
    const Bytes sound = EncodeWholeEmployeeFile(DailyCaregiver(300));
    const Bytes data(sound.begin() + kEmployeeFileSize + kExtensionHeaderSize, sound.end() - kExtensionChecksumSize);
    Bytes brokenAtTheEnd = data;
    brokenAtTheEnd.insert(brokenAtTheEnd.end(), {0, 1, 0}); // a part of a field header
    Bytes badChecksum = sound;
    badChecksum.back() ^= 1;
    struct Case {
        const char* what;
        Bytes bytes;
        size_t listed;
    };
    const Case cases[] = {
        {"300 payments", sound, 300},
        {"later payments, then a field cut short", WithExtension(FixedPart(DailyCaregiver(300)), brokenAtTheEnd), 50},
        {"a checksum that does not match", badChecksum, 50},
        {"no extension", FixedPart(DailyCaregiver(7)), 50},
    };
    for (const Case& c : cases) {
        EmployeeFile parts;
        const EmployeeFileDecoding expected = DecodeWholeEmployeeFile(c.bytes.data(), c.bytes.size(), parts);
        EmployeeType employee;
        std::vector<PayrollEntryType> list(3);
        EmployeeExtension extension;
        extension.unknown.push_back({0x77, {1}}); // replaced, not merged
        const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(c.bytes.data(), c.bytes.size(), employee, list, extension);
        ASSERT_TRUE(decoding.Opened()) << c.what;
        EXPECT_EQ(decoding.ignored, expected.ignored) << c.what;
        EXPECT_EQ(decoding.ignoredBytes, expected.ignoredBytes) << c.what;
        EXPECT_EQ(std::memcmp(&employee, &parts.employee, sizeof employee), 0) << c.what;
        ASSERT_EQ(list.size(), c.listed) << c.what;
        std::vector<PayrollEntryType> joined = parts.fixedSlots;
        joined.insert(joined.end(), parts.extension.laterPayments.begin(), parts.extension.laterPayments.end());
        EXPECT_TRUE(SameSlots(list, joined)) << c.what;
        EXPECT_TRUE(extension.laterPayments.empty()) << c.what;
        EXPECT_EQ(extension.employee, parts.extension.employee) << c.what;
        EXPECT_EQ(extension.payments, parts.extension.payments) << c.what;
        EXPECT_EQ(extension.unknown, parts.extension.unknown) << c.what;
        EXPECT_EQ(extension.versionRead, parts.extension.versionRead) << c.what;
    }
    // A refused file leaves the list as it was.
    std::vector<PayrollEntryType> list(3);
    list[1].grossPay = 12.5;
    EmployeeType employee{};
    EmployeeExtension extension;
    const Bytes tooShort(sound.begin(), sound.begin() + kEmployeeFileSize - 1);
    EXPECT_EQ(DecodeWholeEmployeeFile(tooShort.data(), tooShort.size(), employee, list, extension).refusal,
              FileRefusal::tooShort);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].grossPay, 12.5);
}

} // namespace
