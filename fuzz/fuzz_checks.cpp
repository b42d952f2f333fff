/*
 * Works out by separate means what the program should show and store for a document, and compares
 * the two. CheckShownDocument walks a decoded or calculated document and hands its figures and
 * texts to the smaller checks, which build the expected text from the stored value with the C
 * library or by hand. A mismatch is described with the value's exact bits, since two different
 * doubles can print alike. The byte helpers let a fuzz target fill a document with known values,
 * take its encoded bytes and see afterwards whether a refused input changed them. Nothing is kept
 * between calls except one cached locale.
 */
#include "fuzz_checks.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

#include "files/employee_file.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"

// Does not return. The abort is what a fuzzing engine records as a crash, so the input that led
// here is kept, and the message is flushed first because abort need not flush streams.
void FuzzFailure(const char* file, int line, const std::string& what)
{
    std::fprintf(stderr, "\n== fuzz check failed at %s:%d\n%s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

// The "C" locale for the reference formatting, switched to for this thread only around each
// call, so that whatever the process locale is cannot bend the reference.
static locale_t ReferenceLocale()
{
    // Made on the first call and kept for the life of the process, so it is never freed while a
    // thread has it selected.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// `format` must take exactly one double. The thread's own locale is put back before the length is
// checked, so a failure is not reported with the reference locale still selected.
std::string ReferenceFormat(const char* format, double value)
{
    // "%.2f" of the largest double is 309 digits, the sign, the point and the decimals.
    char buffer[512];
    const locale_t previous = uselocale(ReferenceLocale());
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    FUZZ_CHECK(length >= 0 && static_cast<size_t>(length) < sizeof buffer, "reference text does not fit");
    return std::string(buffer, static_cast<size_t>(length));
}

std::string ReferenceWholeNumber(int value)
{
    // The longest int, -2147483648, takes 11 characters, so the length needs no check here.
    char buffer[32];
    const locale_t previous = uselocale(ReferenceLocale());
    const int length = std::snprintf(buffer, sizeof buffer, "%d", value);
    uselocale(previous);
    return std::string(buffer, static_cast<size_t>(length));
}


// The hexadecimal form is exact, and the raw bits beside it tell apart what it may not, such as
// two NaNs with different payloads.
static std::string Bits(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a (0x%016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return buffer;
}

// The cents rule worked independently: the fewest significant digits that snprintf's "%.*e"
// needs for strtod to read the same double back, those digits taken to thousandths of a
// dollar, then halves away from zero; NaN is 0.00 and amounts from ten trillion dollars on
// are held there.
static std::string ReferenceStoredAmount(double value)
{
    // Only NaN differs from itself. It has to leave here: its text has no exponent, and the loop
    // below that looks for 'e' would run past the end.
    if (value != value)
        return "0.00";
    // Infinity, and products that overflow to it, end here or in the next test. What remains is
    // below 1e13 dollars, so its thousandths stay below 1e16 and fit a long long.
    if (value * 100.0 >= 1e15)
        return "10000000000000.00";
    if (value * 100.0 <= -1e15)
        return "-10000000000000.00";
    char digits[64];
    const locale_t previous = uselocale(ReferenceLocale());
    // Precision 0 to 16 means 1 to 17 significant digits, and 17 are enough for any double to read
    // back the same. 1.005 stops at precision 3 with "1.005e+00", where "%.2f" would see the
    // binary value just below it and give 1.00.
    for (int precision = 0; precision < 17; precision++) {
        std::snprintf(digits, sizeof digits, "%.*e", precision, value);
        if (std::strtod(digits, nullptr) == value)
            break;
    }
    uselocale(previous);
    const char* p = digits;
    const bool negative = *p == '-';
    if (negative)
        p++;
    std::string mantissa;
    for (; *p != 'e'; p++)
        if (*p != '.')
            mantissa += *p;
    // `p` stands on the 'e', and atoi accepts the sign after it, as in "+00" or "-03".
    const int exponent = std::atoi(p + 1);
    long long thousandths = 0;
    for (size_t i = 0; i < mantissa.size(); i++) {
        const int power = exponent - static_cast<int>(i) + 3; // the digit's weight in thousandths
        // Powers fall by one per digit, so the rest are below a thousandth too. Dropping them
        // cannot change the cents, because the thousandths digit alone decides the rounding:
        // 0.0049 leaves 4 and gives 0.00.
        if (power < 0)
            break;
        long long weight = 1;
        for (int k = 0; k < power; k++)
            weight *= 10;
        thousandths += (mantissa[i] - '0') * weight;
    }
    // Works on the magnitude, so a half goes away from zero whatever the sign. For 1.005 the
    // digits give 1005 thousandths, which is 100 cents plus 1, shown as 1.01; -1.005 gives -1.01.
    const long long cents = thousandths / 10 + (thousandths % 10 >= 5 ? 1 : 0);
    char text[64];
    // The sign is dropped when nothing is left of the amount: -0.004 and negative zero both give
    // "0.00".
    std::snprintf(text, sizeof text, "%s%lld.%02lld", negative && cents != 0 ? "-" : "", cents / 100, cents % 100);
    return text;
}

void CheckAmountText(const std::string& shown, double value, const char* what)
{
    const std::string expected = ReferenceStoredAmount(value);
    FUZZ_CHECK(shown == expected, std::string(what) + " of " + Bits(value) + " shows \"" + shown +
                                      "\", the cents of its shortest decimal are \"" + expected + "\"");
}

void CheckRateText(const std::string& shown, double rate, const char* what)
{
    // Rates follow plain "%.2f" of the multiplied double, not the shortest-decimal rule of the
    // amounts, so the two references are not interchangeable.
    const std::string expected = ReferenceFormat("%.2f", rate * 100.0);
    FUZZ_CHECK(shown == expected, std::string(what) + " of " + Bits(rate) + " shows \"" + shown +
                                      "\", \"%.2f\" of it times 100 gives \"" + expected + "\"");
}

void CheckWageBaseText(const std::string& shown, double value, const char* what)
{
    // An exact half goes to the even dollar in the default rounding mode: 2.5 gives "2" and 4321.5
    // gives "4322".
    const std::string expected = ReferenceFormat("%.0f", value);
    FUZZ_CHECK(shown == expected, std::string(what) + " of " + Bits(value) + " shows \"" + shown +
                                      "\", \"%.0f\" gives \"" + expected + "\"");
}

// Holds the stored count within 0..kMaxPayments, so a negative count means no entries and the loop
// over them does not run.
static int LiveCount(const EmployeeType& employee)
{
    if (employee.numPayrollEntries < 0)
        return 0;
    return employee.numPayrollEntries > kMaxPayments ? kMaxPayments : employee.numPayrollEntries;
}

// `entries` must hold at least as many slots as LiveCount gives for `employee`, since that many
// are read.
void CheckShownDocument(const EmployeeType& employee, const PayrollEntryType* entries)
{
    // The setup, as the summary and the setup dialog show it.
    CheckStoredTextShown(PascalStringText(employee.name), reinterpret_cast<const char*>(employee.name + 1),
                         employee.name[0], "name");
    CheckStoredTextShown(PascalStringText(employee.year), reinterpret_cast<const char*>(employee.year + 1),
                         employee.year[0], "year");
    CheckRateText(FormatRate(employee.fedRate), employee.fedRate, "fedRate");
    CheckRateText(FormatRate(employee.ssEmployerRate), employee.ssEmployerRate, "ssEmployerRate");
    CheckRateText(FormatRate(employee.ssEmployeeRate), employee.ssEmployeeRate, "ssEmployeeRate");
    CheckWageBaseText(FormatWageBase(employee.ssWageBase), employee.ssWageBase, "ssWageBase");
    CheckRateText(FormatRate(employee.medicareEmployerRate), employee.medicareEmployerRate, "medicareEmployerRate");
    CheckRateText(FormatRate(employee.medicareEmployeeRate), employee.medicareEmployeeRate, "medicareEmployeeRate");

    // The totals, as the summary shows them.
    const YearToDateTotals totals = ComputeYearToDateTotals(employee, entries);
    CheckAmountText(FormatStoredAmount(totals.payroll), totals.payroll, "total payroll");
    CheckAmountText(FormatStoredAmount(totals.federalDeduction), totals.federalDeduction, "total federal");
    CheckAmountText(FormatStoredAmount(totals.socialSecurity), totals.socialSecurity, "total social security");
    CheckAmountText(FormatStoredAmount(totals.remainingBase), totals.remainingBase, "remaining wage base");
    CheckAmountText(FormatStoredAmount(totals.medicare), totals.medicare, "total Medicare");
    CheckAmountText(FormatStoredAmount(totals.employeePay), totals.employeePay, "total net pay");
    // Written as a negation so that a NaN passes; `>= 0` would fail it.
    FUZZ_CHECK(!(totals.remainingBase < 0), "remaining wage base below 0: " + Bits(totals.remainingBase));

    // Each live entry: its menu label, and what the payroll dialog shows when it opens it.
    const int count = LiveCount(employee);
    const std::vector<PayrollMenuItem> items = PayrollMenuItems(employee, entries);
    FUZZ_CHECK(items.size() == static_cast<size_t>(count), "menu items are not one per live entry");
    for (int i = 0; i < count; i++) {
        PayrollEntryType entry = entries[i];
        FUZZ_CHECK(items[i].commandID == i, "menu item's command is not its slot");
        // A month outside 0..12 must be labelled with months[0]. Month 13 from a damaged file
        // therefore never indexes past the names.
        const int month = (entry.month >= 0 && entry.month <= 12) ? entry.month : 0;
        FUZZ_CHECK(items[i].label == std::string(months[month]) + ReferenceWholeNumber(entry.day),
                   "menu label \"" + items[i].label + "\"");
        FUZZ_CHECK(FormatWholeNumber(entry.month) == ReferenceWholeNumber(entry.month), "month text");
        FUZZ_CHECK(FormatWholeNumber(entry.day) == ReferenceWholeNumber(entry.day), "day text");
        CheckAmountText(FormatStoredAmount(entry.grossPay), entry.grossPay, "grossPay");
        CheckAmountText(FormatStoredAmount(entry.federalTax), entry.federalTax, "federalTax");
        CheckAmountText(FormatStoredAmount(entry.ssEmployer), entry.ssEmployer, "ssEmployer");
        CheckAmountText(FormatStoredAmount(entry.ssEmployee), entry.ssEmployee, "ssEmployee");
        CheckAmountText(FormatStoredAmount(entry.medicareEmployer), entry.medicareEmployer, "medicareEmployer");
        CheckAmountText(FormatStoredAmount(entry.medicareEmployee), entry.medicareEmployee, "medicareEmployee");
        const DerivedFigures figures = DeriveFigures(entry);
        CheckAmountText(FormatStoredAmount(entry.netPay), entry.netPay, "netPay");
        CheckAmountText(FormatStoredAmount(figures.withheld), figures.withheld, "withheld");
        CheckAmountText(FormatStoredAmount(figures.employerShare), figures.employerShare, "employer's share");
        CheckAmountText(FormatStoredAmount(figures.totalTax), figures.totalTax, "total tax");
        // A note without a zero byte in its slot is shown cut, never read past the slot.
        const void* zero = std::memchr(entries[i].note, 0, 511);
        // With no zero in the first 511 bytes, those 511 count as the text, the same most that
        // StoreNoteText may keep.
        const size_t stored = zero ? static_cast<size_t>(static_cast<const char*>(zero) - entries[i].note) : 511;
        const std::string note = NoteText(entries[i].note);
        CheckStoredTextShown(note, entries[i].note, stored, "note");
        FUZZ_CHECK(note.find('\0') == std::string::npos, "note text holds a zero byte");
    }
}

// Strict UTF-8: overlong forms, surrogates and codes above 0x10FFFF are refused. Empty text is
// well formed, and a zero byte counts as an ordinary ASCII character.
bool IsWellFormedUtf8(const char* text, size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length) {
        const unsigned char lead = p[i];
        size_t extra;
        uint32_t minimum;
        uint32_t code;
        if (lead < 0x80) {
            i++;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, minimum = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, minimum = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, minimum = 0x10000, code = lead & 0x07;
        } else {
            // A continuation byte where a character should start, or a lead from 0xF8 up.
            return false;
        }
        // The character needs `extra` + 1 bytes. The subtraction cannot wrap because i is below
        // `length`, and it keeps the loop below inside the text.
        if (length - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; k++) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        // The bit masks alone let some bad forms through: C0 80 decodes to 0, below its minimum of
        // 0x80, and F5 80 80 80 decodes to 0x140000.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Judges only how much was kept; callers that need it compare the kept bytes themselves.
void CheckUtf8Cut(const char* text, size_t length, size_t kept, size_t limit, const char* what)
{
    const std::string context = std::string(what) + ": " + std::to_string(length) + " bytes kept as " +
                                std::to_string(kept) + " (limit " + std::to_string(limit) + ")";
    if (length <= limit) {
        FUZZ_CHECK(kept == length, context + ", a text within the limit was cut");
        return;
    }
    FUZZ_CHECK(kept <= limit, context);
    // A character has at most 4 bytes, so a cut gives up at most 3. With limit 255, a 4-byte
    // character starting at offset 252 does not fit and 252 bytes are kept. The 3 is added to
    // `kept` because subtracting it from a small limit would wrap.
    FUZZ_CHECK(kept + 3 >= limit, context + ", cut further back than one character");
    // A prefix of well-formed text is itself well formed only when it ends between characters.
    // Malformed text has no such boundaries to hold the cut to, so it gets the length checks
    // alone.
    if (IsWellFormedUtf8(text, length))
        FUZZ_CHECK(IsWellFormedUtf8(text, kept), context + ", a character was split");
}

// A string, so that two documents compare with ==, zero bytes included.
std::string DocumentBytes(const EmployeeType& employee, const PayrollEntryType* entries)
{
    std::string bytes(kEmployeeFileSize, '\0');
    EncodeEmployeeFile(employee, entries, reinterpret_cast<uint8_t*>(bytes.data()));
    return bytes;
}

// Unlike ==, this holds a NaN equal to the same NaN and tells 0.0 from -0.0.
bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// `entries` must have MAX_PAYROLL_ENTRIES slots. Slots past the count of 3 are filled too, so a
// refused decode that touched an unused slot still shows.
void FillSentinelDocument(EmployeeType& employee, PayrollEntryType* entries)
{
    // The fill comes first so that the fields set below survive it, while bytes not set keep a
    // recognisable pattern.
    std::memset(&employee, 0xA5, sizeof employee);
    employee.name[0] = 8;
    std::memcpy(employee.name + 1, "Sentinel", 8);
    employee.fedRate = 0.125;
    employee.ssWageBase = 4321.5;
    employee.numPayrollEntries = 3;
    for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++) {
        // A different fill per slot, 0x5A up to 0x8B for slot 49, so slots that were swapped or
        // copied over one another differ even in their reserved bytes.
        std::memset(&entries[i], 0x5A + i, sizeof entries[i]);
        entries[i].month = static_cast<int16_t>(1 + i % 12);
        entries[i].day = static_cast<int16_t>(1 + i);
        entries[i].grossPay = 100.0 + i;
        std::snprintf(entries[i].note, sizeof entries[i].note, "sentinel slot %d", i);
    }
}

// An input shorter than the employee record is described by its size alone. The count is read high
// byte first and as signed, so FF FF reads as -1, not 65535.
std::string DescribeInput(const uint8_t* data, size_t size)
{
    std::string text = std::to_string(size) + " bytes";
    if (size >= kEmployeeRecordSize) {
        const int count = static_cast<int16_t>((data[560] << 8) | data[561]);
        text += ", count " + std::to_string(count);
    }
    return text;
}

// Well-formed text must be shown unchanged. Otherwise the text must have one character per stored
// byte: for 41 FF, an 'A' and then one character from 0xA0 up.
void CheckStoredTextShown(const std::string& shown, const char* bytes, size_t length, const char* what)
{
    const std::string context = std::string(what) + " text";
    if (IsWellFormedUtf8(bytes, length)) {
        FUZZ_CHECK(shown == std::string(bytes, length), context + " is not its bytes");
        return;
    }
    FUZZ_CHECK(IsWellFormedUtf8(shown.data(), shown.size()), context + " is not UTF-8");
    // Walks the characters of `shown` beside the stored bytes.
    size_t at = 0;
    for (size_t i = 0; i < length; i++) {
        FUZZ_CHECK(at < shown.size(), context + " has fewer characters than bytes");
        const auto lead = static_cast<unsigned char>(shown[at]);
        // `shown` has passed the UTF-8 check, so its lead byte can be relied on for the length and
        // the continuation bytes read below are present.
        const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        uint32_t code = size == 1 ? lead : lead & (0xFF >> (size + 1));
        for (size_t k = 1; k < size; k++)
            code = (code << 6) | (static_cast<unsigned char>(shown[at + k]) & 0x3F);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            FUZZ_CHECK(code == byte, context + " changed an ASCII byte");
        else
            FUZZ_CHECK(code >= 0xA0, context + " shows a byte as ASCII or a control character");
        at += size;
    }
    // The loop ends with the stored bytes, so only this notices characters left over in `shown`.
    FUZZ_CHECK(at == shown.size(), context + " has more characters than bytes");
}
