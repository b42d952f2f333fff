// Writes the seed corpora of the fuzz targets into <folder>/employee_file,
// <folder>/field_conversions and <folder>/employee_extension:
//   - employee files with every count from 0 to 50, ordinary payrolls mixed with extreme
//     values (NaN with and without payload, infinities, the largest and the smallest doubles,
//     -0, halves that round to even, dates of 0, 13, -32768 and 32767, notes without a zero
//     byte, multi-byte names cut at 255 bytes, stale slots and reserved bytes);
//   - files that must be refused: counts 51 and -1, and files too short at every step;
//   - a file longer than the layout, whose tail is never read;
//   - typed field texts, one field per line, for the conversions target;
//   - whole files with an extension for the extension target: details of every kind, payments
//     past the 50 slots, a later version's fields, and extensions broken in each way one can be;
//   - recovery copies in <folder>/recovery_copy: untitled, with a file, with the file its work
//     started from, with an extension.
// Usage: make_seed_corpora <folder>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/recovery_format.h"

namespace {

void WriteFile(const std::string& path, const void* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

void SetPascal(unsigned char* str, const std::string& text, unsigned char stale)
{
    std::memset(str, stale, 256);
    const size_t length = text.size() > 255 ? 255 : text.size();
    str[0] = static_cast<unsigned char>(length);
    std::memcpy(str + 1, text.data(), length);
}

double NanWithPayload(uint64_t payload, bool negative)
{
    const uint64_t bits = (negative ? 0xFFF8000000000000ULL : 0x7FF8000000000000ULL) | (payload & 0x7FFFFFFFFFFFFULL);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The extreme amounts the seeds cycle through.
const double kExtremes[] = {
    std::numeric_limits<double>::quiet_NaN(),
    NanWithPayload(0x1234567, true),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    std::numeric_limits<double>::denorm_min(),
    -0.0,
    2.675,
    0.125,
    0.375,
    1e15 + 0.005,
    -812.346,
    9.999999999999999e22,
};
constexpr int kExtremeCount = sizeof kExtremes / sizeof kExtremes[0];

// A document with `count` live entries. Every fifth document has extreme rates and wage base;
// the slots hold ordinary payments, with an extreme value in one field of every third slot.
void MakeDocument(int count, EmployeeType& employee, PayrollEntryType* entries)
{
    std::memset(&employee, 0, sizeof employee);
    std::string name = "Employee " + std::to_string(count);
    if (count % 7 == 3) {
        name.clear();
        while (name.size() < 300)
            name += "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // é € and an emoji, cut at 255 bytes
    }
    SetPascal(employee.name, name, count % 2 ? 0x00 : 0x5F);
    SetPascal(employee.year, count % 9 == 4 ? "" : std::to_string(2000 + count), 0x20);
    employee.fedRate = 0.15;
    employee.ssEmployerRate = 0.062;
    employee.ssEmployeeRate = 6.2 * 0.01;
    employee.ssWageBase = 90000 + 0.5 * count;
    employee.medicareEmployerRate = 0.0145;
    employee.medicareEmployeeRate = 0.0145;
    if (count % 5 == 2) {
        employee.fedRate = kExtremes[count % kExtremeCount];
        employee.ssEmployerRate = kExtremes[(count + 1) % kExtremeCount];
        employee.ssEmployeeRate = kExtremes[(count + 2) % kExtremeCount];
        employee.ssWageBase = kExtremes[(count + 3) % kExtremeCount];
        employee.medicareEmployerRate = kExtremes[(count + 4) % kExtremeCount];
        employee.medicareEmployeeRate = kExtremes[(count + 5) % kExtremeCount];
    }
    employee.numPayrollEntries = static_cast<int16_t>(count);
    employee.filler[0] = static_cast<uint8_t>(count);
    employee.filler[1] = 0xFF;

    static const int16_t kDates[] = {0, 13, -1, -32768, 32767, 31};
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        PayrollEntryType& e = entries[i];
        std::memset(&e, 0, sizeof e);
        const bool live = i < count;
        e.month = static_cast<int16_t>(1 + (i + count) % 12);
        e.day = static_cast<int16_t>(1 + (i * 7 + count) % 28);
        e.grossPay = 1000 + 12.5 * i + 0.001 * count;
        e.federalTax = e.grossPay * employee.fedRate;
        e.ssEmployer = e.grossPay * 0.062;
        e.ssEmployee = e.grossPay * 0.062;
        e.medicareEmployer = e.grossPay * 0.0145;
        e.medicareEmployee = e.grossPay * 0.0145;
        e.netPay = e.grossPay - ((e.federalTax + e.ssEmployee) + e.medicareEmployee);
        if (i % 3 == count % 3) {
            double* amounts[] = {&e.grossPay, &e.federalTax, &e.ssEmployer, &e.ssEmployee,
                                 &e.medicareEmployer, &e.medicareEmployee, &e.netPay};
            *amounts[(i + count) % 7] = kExtremes[(i + count) % kExtremeCount];
            if (i % 2)
                e.month = kDates[(i + count) % 6];
            else
                e.day = kDates[(i + count) % 6];
        }
        for (int b = 0; b < 8; b++)
            e.reserved[b] = static_cast<uint8_t>(live ? (i * 8 + b) : 0xDE);
        switch ((i + count) % 5) {
        case 0: // a note filling all 512 bytes, no zero byte
            std::memset(e.note, 'x', sizeof e.note);
            break;
        case 1: { // multi-byte text with no zero byte, a character straddling byte 511
            for (size_t b = 0; b < sizeof e.note; b++)
                e.note[b] = "a\xE2\x82\xAC"[b % 4];
            break;
        }
        case 2: // a short note with stale bytes after its zero
            std::memset(e.note, 'S', sizeof e.note);
            std::snprintf(e.note, 40, "payment %d", i);
            break;
        case 3: // an empty note
            break;
        default: // 511 bytes of text, then the zero
            std::memset(e.note, 'n', 511);
            break;
        }
        if (!live && i % 2)
            e.grossPay = 77.77; // stale slot contents, kept as they are
    }
}

void WriteEmployeeFile(const std::string& path, const EmployeeType& employee, const PayrollEntryType* entries,
                       size_t size)
{
    std::vector<uint8_t> bytes(size > kEmployeeFileSize ? size : kEmployeeFileSize, 0xAB);
    EncodeEmployeeFile(employee, entries, bytes.data());
    WriteFile(path, bytes.data(), size);
}

void WriteEmployeeSeeds(const std::string& folder)
{
    EmployeeType employee;
    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    char name[64];
    for (int count = 0; count <= MAX_PAYROLL_ENTRIES; count++) {
        MakeDocument(count, employee, entries.get());
        std::snprintf(name, sizeof name, "/count-%02d.empy", count);
        WriteEmployeeFile(folder + name, employee, entries.get(), kEmployeeFileSize);
    }
    // Refused: counts just outside the store, and files that end before the layout does.
    MakeDocument(50, employee, entries.get());
    employee.numPayrollEntries = 51;
    WriteEmployeeFile(folder + "/refused-count-51.empy", employee, entries.get(), kEmployeeFileSize);
    MakeDocument(12, employee, entries.get());
    employee.numPayrollEntries = -1;
    WriteEmployeeFile(folder + "/refused-count-minus-1.empy", employee, entries.get(), kEmployeeFileSize);
    MakeDocument(5, employee, entries.get());
    for (size_t size : {size_t{0}, size_t{1}, size_t{563}, kEmployeeRecordSize, size_t{600}, kEmployeeFileSize - 1}) {
        std::snprintf(name, sizeof name, "/refused-short-%zu.empy", size);
        WriteEmployeeFile(folder + name, employee, entries.get(), size);
    }
    // Bytes past the layout are never read.
    MakeDocument(7, employee, entries.get());
    WriteEmployeeFile(folder + "/longer-than-layout.empy", employee, entries.get(), kEmployeeFileSize + 40);
}

void WriteFieldSeeds(const std::string& folder)
{
    // name, year, fed, sser, ssee, wage base, mcer, mcee, month, day, gross, note, earlier gross...
    std::string longName;
    while (longName.size() < 300)
        longName += "\xC3\xA9\xE2\x82\xAC";
    std::string longNote;
    while (longNote.size() < 600)
        longNote += "\xF0\x9F\x98\x80 ";
    const std::vector<std::string> seeds = {
        "Pat Example\n2024\n15\n6.2\n6.2\n90000\n1.45\n1.45\n3\n15\n1500\nMarch pay\n",
        "Pat Example\n2024\n15\n6.2\n6.2\n1000\n1.45\n1.45\n3\n15\n1500\nover the base\n800\n",
        "A\n1999\n7.65\n7.65\n7.65\n950.5\n0\n0\n12\n31\n812.346\n\n2.675\n0.125\n0.375\n951.5\n",
        "\n\n\n\n\n\n\n\n\n\n\n\n",
        "x\ny\nnan\ninf\n-inf\n1e308\n-nan\n1e-320\n40000\n-40000\n1e308\nbig\n1e308\n-1e308\n",
        "x\ny\n1e400\n-1e400\n0x1p-1074\n0x1.fffffffffffffp+1023\n  +5\n\t-3\n99999999999999999999\n"
        "-99999999999999999999\n  -0\n\n",
        longName + "\n" + longName + "\n15th\nabc\n6,2\n1.2.3\n.5\n-.5\n15th\nabc\n1e15\n" + longNote + "\n",
        "Tax Max\n2025\n100\n100\n100\n1e300\n100\n100\n2\n29\n9.999999999999999e22\nmax\n1e22\n1e22\n1e22\n",
    };
    char name[64];
    for (size_t i = 0; i < seeds.size(); i++) {
        std::snprintf(name, sizeof name, "/fields-%02zu.txt", i);
        WriteFile(folder + name, seeds[i].data(), seeds[i].size());
    }
    // Fifty payments in one: the store full, the wage base used up on the way.
    std::string full = "Full Year\n2024\n22\n6.2\n6.2\n60000\n1.45\n1.45\n12\n20\n3000\nlast\n";
    for (int i = 0; i < 49; i++)
        full += std::to_string(1200 + 37 * i) + ".5" + std::to_string(i % 10) + "\n";
    WriteFile(folder + "/fields-full-year.txt", full.data(), full.size());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    WriteFile(path, bytes.data(), bytes.size());
}

// A document of `count` payments with every field of the extension set somewhere.
EmployeeFile MakeExtendedDocument(int count)
{
    EmployeeFile file;
    MakeDocument(count < MAX_PAYROLL_ENTRIES ? count : MAX_PAYROLL_ENTRIES, file.employee, file.fixedSlots.data());
    EmployeeDetails& e = file.extension.employee;
    e.socialSecurityNumber = "123456789";
    e.address = {"12 Elm Street", "Apt 3", "Springfield", "IL", "62704"};
    e.basis = count % 2 ? PayBasis::salaried : PayBasis::hourly;
    e.frequency = static_cast<PayFrequency>(count % 5);
    e.livesIn = count % 3 == 0;
    e.workweekStart = static_cast<Weekday>(count % 7);
    e.employerPaysEmployeeShare = count % 2 == 0;
    if (count % 3 == 1) { // the last four alone, as the settings of earlier versions gave them
        e.socialSecurityNumber.clear();
        e.socialSecurityLastFour = "6789";
    }
    if (count % 2) {
        WithholdingSetup w4;
        w4.method = static_cast<WithholdingMethod>(count % 4);
        w4.frequency = *e.frequency;
        w4.w4 = {FilingStatus::MarriedJointly, true, 4000'00, 0, 12000'00, 25'00};
        w4.w4Before2020 = {MaritalStatus::Married, 2, 0};
        e.withholding = w4;
    }
    for (int i = 0; i < count; i++) {
        if (i >= MAX_PAYROLL_ENTRIES) {
            PayrollEntryType entry = file.fixedSlots[static_cast<size_t>(i % MAX_PAYROLL_ENTRIES)];
            entry.day = static_cast<int16_t>(1 + i % 28);
            file.extension.laterPayments.push_back(entry);
        }
        PaymentDetails d;
        if (i % 4 != 3) {
            const CalendarDate last = AddDays({2026, 1, 2}, 7 * i);
            d.period = PayPeriod{AddDays(last, -6), last};
        }
        if (i % 3 != 2) {
            d.hoursWorked = 4500;
            d.hourlyRate = 2000;
            d.overtimeHours = 500;
            d.overtimePay = 15000;
        }
        if (i % 5 == 1)
            d.reimbursement = 1250;
        d.method = static_cast<PaymentMethod>(1 + i % 4);
        if (d.method == PaymentMethod::check)
            d.checkNumber = std::to_string(1001 + i);
        if (i % 6 != 5)
            file.extension.payments.push_back(d);
        else
            file.extension.payments.emplace_back();
    }
    return file;
}

void WriteExtensionSeeds(const std::string& folder)
{
    // Sound extensions, from the employee's fields alone to payments past the slots.
    for (int count : {0, 1, 7, 50, 53, 60}) {
        char name[64];
        std::snprintf(name, sizeof name, "/extended-%02d.empy", count);
        WriteBytes(folder + name, EncodeWholeEmployeeFile(MakeExtendedDocument(count)));
    }
    // A later version's fields, at every level, kept as they are.
    EmployeeFile later = MakeExtendedDocument(3);
    later.extension.versionRead = 4;
    later.extension.employee.unknown.push_back({ExtensionTag::formW4, {1, 2, 3, 4, 5}});
    later.extension.employee.unknown.push_back({ExtensionTag::payFrequency, {9}});
    later.extension.payments[1].unknown.push_back({0x0100, {'t', 'i', 'p'}});
    later.extension.unknown.push_back({0x4000, {}});
    WriteBytes(folder + "/later-version.empy", EncodeWholeEmployeeFile(later));

    // Broken in each way: the header, the length, the checksum, the fixed 29,564 bytes.
    const std::vector<uint8_t> good = EncodeWholeEmployeeFile(MakeExtendedDocument(7));
    std::vector<uint8_t> bytes = good;
    bytes[kEmployeeFileSize] = 'k';
    WriteBytes(folder + "/broken-magic.empy", bytes);
    bytes = good;
    bytes[kEmployeeFileSize + 15] ^= 1;
    WriteBytes(folder + "/broken-length.empy", bytes);
    bytes = good;
    bytes[good.size() - 40] ^= 1;
    WriteBytes(folder + "/broken-checksum.empy", bytes);
    bytes = good;
    bytes[700] ^= 1;
    WriteBytes(folder + "/broken-first-part.empy", bytes);
    bytes = good;
    bytes.pop_back();
    WriteBytes(folder + "/broken-cut-short.empy", bytes);
    bytes.assign(good.begin(), good.begin() + kEmployeeFileSize);
    bytes.push_back('\n');
    WriteBytes(folder + "/stray-byte.empy", bytes);
    bytes.assign(good.begin(), good.begin() + kEmployeeFileSize);
    WriteBytes(folder + "/no-extension.empy", bytes);
}

} // namespace

// Recovery copies of each layout: untitled, with a file, with the file the work started from,
// with an extension.
void WriteRecoverySeeds(const std::string& folder)
{
    RecoveryCopy copy;
    copy.document = EncodeWholeEmployeeFile(MakeExtendedDocument(0));
    copy.writtenAt = 1798761600;
    WriteBytes(folder + "/untitled.recovery", EncodeRecoveryCopy(copy));
    copy.hasFile = true;
    copy.filePath = "/home/ana/Documents/rosa.empy";
    WriteBytes(folder + "/with-a-file.recovery", EncodeRecoveryCopy(copy));
    copy.origin.known = true;
    copy.origin.size = kEmployeeFileSize;
    copy.origin.modifiedNanoseconds = 1798761500123456789;
    copy.origin.digest.fill(0xA5);
    WriteBytes(folder + "/with-its-origin.recovery", EncodeRecoveryCopy(copy));
    copy.document = EncodeWholeEmployeeFile(MakeExtendedDocument(3));
    copy.fileHadIgnoredBytes = true;
    WriteBytes(folder + "/with-an-extension.recovery", EncodeRecoveryCopy(copy));
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder + "/employee_file");
    std::filesystem::create_directories(folder + "/field_conversions");
    std::filesystem::create_directories(folder + "/employee_extension");
    std::filesystem::create_directories(folder + "/recovery_copy");
    WriteEmployeeSeeds(folder + "/employee_file");
    WriteFieldSeeds(folder + "/field_conversions");
    WriteExtensionSeeds(folder + "/employee_extension");
    WriteRecoverySeeds(folder + "/recovery_copy");
    return 0;
}
