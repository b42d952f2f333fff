// Any bytes typed into the fields of the two dialogs, read as the dialogs read them, then
// Calculate and show. The input is one field per line:
//
//   name, year, federal %, SS employer %, SS employee %, wage base, Medicare employer %,
//   Medicare employee %, month, day, gross pay, note, then up to 49 earlier gross pays
//
// The earlier payments are calculated and stored first, each against the remaining wage base
// of the refresh before it, as a user entering them one by one would. Checked: no undefined
// behaviour (the sanitizers), every number read as the C library reads it, every shown figure
// exactly "%.2f" ("%.0f", "%d") of the stored value, and no text cut inside a character or
// beyond its 255 (511) bytes.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"

namespace {

enum Field { kName, kYear, kFed, kSsEr, kSsEe, kWageBase, kMcEr, kMcEe, kMonth, kDay, kGross, kNote, kEarlier };

std::vector<std::string> SplitLines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= size; i++) {
        if (i == size || data[i] == '\n') {
            lines.emplace_back(reinterpret_cast<const char*>(data) + start, i - start);
            start = i + 1;
        }
    }
    return lines;
}

// A field read as the dialogs read it: at most `limit` bytes delivered, cut where no
// character is split, then a zero byte at the count.
std::string ReadField(const std::string& typed, size_t limit)
{
    const size_t count = Utf8PrefixLength(typed.data(), typed.size(), limit);
    CheckUtf8Cut(typed.data(), typed.size(), count, limit, "field read");
    std::vector<char> buffer(limit + 1, '\x7f');
    std::memcpy(buffer.data(), typed.data(), count);
    buffer[count] = 0;
    return std::string(buffer.data()); // what the readers see: up to the first zero byte
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// atof in the "C" locale.
double ReferenceAmount(const char* text)
{
    const locale_t previous = uselocale(CLocale());
    const double value = std::strtod(text, nullptr);
    uselocale(previous);
    return value;
}

// atoi, written out: white space, a sign, decimal digits, saturated to the range of long as
// strtol does, then the low 32 bits as glibc's atoi keeps them.
int ReferenceAtoi(const char* text)
{
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        p++;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    unsigned long long magnitude = 0;
    bool saturated = false;
    for (; *p >= '0' && *p <= '9'; p++) {
        // Past LONG_MAX + 1 the value only saturates; checked before the step, so the
        // magnitude never wraps.
        const unsigned digit = static_cast<unsigned>(*p - '0');
        constexpr unsigned long long kLimit = static_cast<unsigned long long>(LONG_MAX) + 1;
        if (saturated || magnitude > (kLimit - digit) / 10)
            saturated = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    long value;
    if (negative)
        value = (saturated || magnitude > static_cast<unsigned long long>(LONG_MAX) + 1)
                    ? LONG_MIN
                    : static_cast<long>(0ULL - magnitude);
    else
        value = (saturated || magnitude > static_cast<unsigned long long>(LONG_MAX)) ? LONG_MAX
                                                                                    : static_cast<long>(magnitude);
    return static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long>(value)));
}

double CheckedAmount(const std::string& text, const char* what)
{
    const double value = ReadAmount(text.c_str());
    const double expected = ReferenceAmount(text.c_str());
    FUZZ_CHECK(SameBits(value, expected), std::string(what) + " \"" + text + "\" read differently from atof");
    return value;
}

double CheckedRate(const std::string& text, const char* what)
{
    const double value = ReadRate(text.c_str());
    const double expected = ReferenceAmount(text.c_str()) * 0.01;
    FUZZ_CHECK(SameBits(value, expected), std::string(what) + " \"" + text + "\" is not atof times 0.01");
    CheckRateText(FormatRate(value), value, what);
    return value;
}

int16_t CheckedDayOrMonth(const std::string& text, const char* what)
{
    const int16_t value = ReadDayOrMonth(text.c_str());
    const int whole = ReferenceAtoi(text.c_str());
    FUZZ_CHECK(ReadWholeNumber(text.c_str()) == whole, std::string(what) + " \"" + text + "\" is not atoi's number");
    FUZZ_CHECK(value == static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(whole))),
               std::string(what) + " \"" + text + "\" does not keep the low 16 bits");
    FUZZ_CHECK(FormatWholeNumber(value) == ReferenceWholeNumber(value), std::string(what) + " shown");
    return value;
}

// The name and the year as the setup dialog stores them, from the field as read and, to
// reach the cut, from the whole typed line.
void CheckPascalCopy(const std::string& text, unsigned char* stored)
{
    Str255 copy;
    std::memset(copy, 0xEE, sizeof copy);
    c2pstrcpy(copy, text.c_str());
    const size_t length = std::strlen(text.c_str());
    CheckUtf8Cut(text.c_str(), length, copy[0], 255, "c2pstrcpy");
    FUZZ_CHECK(std::memcmp(copy + 1, text.data(), copy[0]) == 0, "c2pstrcpy did not copy the text's first bytes");
    for (size_t i = 1u + copy[0]; i < sizeof copy; i++)
        FUZZ_CHECK(copy[i] == 0xEE, "c2pstrcpy wrote past its text");
    if (stored)
        std::memcpy(stored, copy, sizeof copy);
}

// The note as the payroll dialog stores it: the field (at most 511 bytes) and then, to reach
// the cut, the whole typed line with its length.
void CheckNoteStore(const std::string& text, size_t length, char* stored)
{
    char note[512];
    std::memset(note, 0x7f, sizeof note);
    StoreNoteText(note, text.data(), length);
    const size_t kept = std::strlen(note);
    FUZZ_CHECK(kept <= 511, "a stored note without its zero byte");
    if (std::memchr(text.data(), 0, length) == nullptr) {
        CheckUtf8Cut(text.data(), length, kept, 511, "StoreNoteText");
        FUZZ_CHECK(std::memcmp(note, text.data(), kept) == 0, "StoreNoteText did not keep the text's first bytes");
        for (size_t i = kept + 1; i < sizeof note; i++)
            FUZZ_CHECK(note[i] == 0x7f, "StoreNoteText wrote past its zero byte");
    }
    CheckStoredTextShown(NoteText(note), note, kept, "a stored note's");
    if (stored)
        std::memcpy(stored, note, sizeof note);
}

// One payment as the payroll dialog makes it: Calculate against the remaining wage base of
// the last refresh, then show.
PayrollEntryType CalculateAndShow(const EmployeeType& employee, const PayrollEntryType* entries, int16_t day,
                                  int16_t month, double gross)
{
    const YearToDateTotals before = ComputeYearToDateTotals(employee, entries);
    const double remaining = before.remainingBase;
    PayrollEntryType entry;
    std::memset(&entry, 0x33, sizeof entry);
    const PayrollEntryType untouched = entry;
    CalculatePayroll(entry, day, month, gross, employee, remaining, CentsFromAmount(before.payroll));
    FUZZ_CHECK(std::memcmp(entry.reserved, untouched.reserved, sizeof entry.reserved) == 0 &&
                   std::memcmp(entry.note, untouched.note, sizeof entry.note) == 0,
               "Calculate touched the note or the reserved bytes");
    FUZZ_CHECK(entry.day == day && entry.month == month && SameBits(entry.grossPay, gross),
               "Calculate did not store the date and gross pay");

    CheckAmountText(FormatStoredAmount(entry.federalTax), entry.federalTax, "federal tax");
    CheckAmountText(FormatStoredAmount(entry.ssEmployer), entry.ssEmployer, "SS employer");
    CheckAmountText(FormatStoredAmount(entry.ssEmployee), entry.ssEmployee, "SS employee");
    CheckAmountText(FormatStoredAmount(entry.medicareEmployer), entry.medicareEmployer, "Medicare employer");
    CheckAmountText(FormatStoredAmount(entry.medicareEmployee), entry.medicareEmployee, "Medicare employee");
    const DerivedFigures figures = DeriveFigures(entry);
    CheckAmountText(FormatStoredAmount(entry.netPay), entry.netPay, "net pay");
    CheckAmountText(FormatStoredAmount(figures.withheld), figures.withheld, "withheld");
    CheckAmountText(FormatStoredAmount(figures.employerShare), figures.employerShare, "employer's share");
    CheckAmountText(FormatStoredAmount(figures.totalTax), figures.totalTax, "total tax");

    // Opened again for editing, the gross pay shows to the cent; a recalculation reads that
    // text back (at most 255 bytes of it) as the gross pay.
    const std::string shownGross = FormatStoredAmount(gross);
    CheckAmountText(shownGross, gross, "gross pay");
    CheckedAmount(ReadField(shownGross, 255), "gross pay read back");
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> typed = SplitLines(data, size);
    if (typed.size() < kEarlier)
        typed.resize(kEarlier);
    std::vector<std::string> field(typed.size());
    for (size_t i = 0; i < typed.size(); i++)
        field[i] = ReadField(typed[i], i == kNote ? 511 : 255);

    // The setup dialog's OK.
    EmployeeType employee;
    std::memset(&employee, 0, sizeof employee);
    CheckPascalCopy(typed[kName], nullptr);
    CheckPascalCopy(typed[kYear], nullptr);
    CheckPascalCopy(field[kName], employee.name);
    CheckPascalCopy(field[kYear], employee.year);
    employee.fedRate = CheckedRate(field[kFed], "federal rate");
    employee.ssEmployerRate = CheckedRate(field[kSsEr], "SS employer rate");
    employee.ssEmployeeRate = CheckedRate(field[kSsEe], "SS employee rate");
    employee.ssWageBase = CheckedAmount(field[kWageBase], "wage base");
    CheckWageBaseText(FormatWageBase(employee.ssWageBase), employee.ssWageBase, "wage base");
    employee.medicareEmployerRate = CheckedRate(field[kMcEr], "Medicare employer rate");
    employee.medicareEmployeeRate = CheckedRate(field[kMcEe], "Medicare employee rate");

    const int16_t month = CheckedDayOrMonth(field[kMonth], "month");
    const int16_t day = CheckedDayOrMonth(field[kDay], "day");
    const double gross = CheckedAmount(field[kGross], "gross pay");

    auto entries = std::make_unique<PayrollEntryType[]>(MAX_PAYROLL_ENTRIES);
    std::memset(entries.get(), 0, sizeof(PayrollEntryType) * MAX_PAYROLL_ENTRIES);

    // The earlier payments, each stored and followed by a refresh (whose totals the next
    // Calculate uses; the summary's texts are checked once, for the last refresh).
    for (size_t i = kEarlier; i < typed.size() && employee.numPayrollEntries < MAX_PAYROLL_ENTRIES - 1; i++) {
        const double earlier = CheckedAmount(field[i], "earlier gross pay");
        PayrollEntryType entry = CalculateAndShow(employee, entries.get(), day, month, earlier);
        StoreNoteText(entry.note, "", 0);
        entries[employee.numPayrollEntries] = entry;
        employee.numPayrollEntries++;
    }

    // This payment: Calculate, show, then OK with the note.
    PayrollEntryType entry = CalculateAndShow(employee, entries.get(), day, month, gross);
    CheckNoteStore(typed[kNote], typed[kNote].size(), nullptr);
    CheckNoteStore(field[kNote], std::strlen(field[kNote].c_str()), entry.note);
    entries[employee.numPayrollEntries] = entry;
    employee.numPayrollEntries++;
    CheckShownDocument(employee, entries.get());
    return 0;
}
