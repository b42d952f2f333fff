#include "files/employee_extension.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Entry n is what eight single-bit steps, low bit first, make of the byte n, so that Crc32 can
// take a whole byte at a time. For n = 128 seven shifts bring the set bit to the bottom and the
// eighth step yields 0xEDB88320, which is entry 128.
constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; n++) {
        uint32_t c = n;
        for (int k = 0; k < 8; k++)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The same sum eight bytes a step ("slicing by 8"): table k gives a byte's sum followed by k
// zero bytes. Used where the processor cannot multiply without carries, and for what is left
// after the folding below.
constexpr std::array<std::array<uint32_t, 256>, 8> MakeSlicedTables()
{
    std::array<std::array<uint32_t, 256>, 8> tables{};
    tables[0] = MakeCrcTable();
    for (size_t k = 1; k < 8; k++)
        for (uint32_t n = 0; n < 256; n++)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    return tables;
}

constexpr std::array<std::array<uint32_t, 256>, 8> kSlicedCrcTables = MakeSlicedTables();

// The sum's register over `size` bytes, as it stands before the final inversion.
uint32_t SlicedCrc(const uint8_t* bytes, size_t size, uint32_t crc)
{
    const auto& t = kSlicedCrcTables;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const uint32_t low = crc ^ (uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                                    uint32_t(bytes[i + 3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
              t[3][bytes[i + 4]] ^ t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]];
    }
    for (; i < size; i++)
        crc = kCrcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

#if defined(__x86_64__)
// Folding with carry-less multiplication (PCLMULQDQ), 64 bytes a step. The bytes are a
// polynomial over GF(2), the sum their remainder by the CRC's polynomial after a shift by 32;
// 16 bytes loaded in the bit order of the reflected sum hold the coefficients of x^127 (bit 0)
// down to x^0 (bit 127). A block A followed by n bits more is worth A * x^n, and so is
// A_high * (x^(n+64) mod P) + A_low * (x^n mod P), which fits in 128 bits again: that
// product is added into the block n bits on. What is left is summed byte by byte.

// x^n mod P (the polynomial 0x104C11DB7, most significant coefficient first).
constexpr uint64_t PowerModulo(unsigned n)
{
    uint64_t r = 1;
    for (unsigned i = 0; i < n; i++) {
        r <<= 1;
        if (r & (uint64_t(1) << 32))
            r ^= 0x104C11DB7u;
    }
    return r;
}

// The factor that moves a 64-bit half by x^n, in the reflected order: the coefficient of x^d
// at bit 63 - d. The product of two reflected values comes out one place short, hence n - 1.
constexpr uint64_t FoldFactor(unsigned n)
{
    const uint64_t p = PowerModulo(n - 1);
    uint64_t reflected = 0;
    for (unsigned d = 0; d < 32; d++)
        if (p & (uint64_t(1) << d))
            reflected |= uint64_t(1) << (63 - d);
    return reflected;
}

[[gnu::target("pclmul")]] __m128i Fold(__m128i block, __m128i factors, __m128i next)
{
    const __m128i high = _mm_clmulepi64_si128(block, factors, 0x00); // the low quadword: x^(n+64) side
    const __m128i low = _mm_clmulepi64_si128(block, factors, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

[[gnu::target("pclmul")]] __m128i LoadBlock(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Four blocks that follow one another become one, which takes in the whole blocks from `at`
// on; the bytes after them are summed one at a time. The register of the sum of `size` bytes.
[[gnu::target("pclmul")]] uint32_t FinishFolding(const __m128i (&blocks)[4], const uint8_t* bytes, size_t at,
                                                 size_t size)
{
    const __m128i by128 = _mm_set_epi64x(static_cast<long long>(FoldFactor(128)),
                                         static_cast<long long>(FoldFactor(192)));
    __m128i one = blocks[0];
    for (int i = 1; i < 4; i++)
        one = Fold(one, by128, blocks[i]);
    for (; size - at >= 16; at += 16)
        one = Fold(one, by128, LoadBlock(bytes + at));
    // The 16 bytes left stand for the whole so far: their sum from zero is the register.
    alignas(16) uint8_t rest[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rest), one);
    return SlicedCrc(bytes + at, size - at, SlicedCrc(rest, sizeof rest, 0));
}

[[gnu::target("pclmul")]] uint32_t FoldedCrc(const uint8_t* bytes, size_t size, uint32_t crc)
{
    // Four blocks at a time move 512 bits on.
    const __m128i by512 = _mm_set_epi64x(static_cast<long long>(FoldFactor(512)),
                                         static_cast<long long>(FoldFactor(576)));
    // The register so far goes into the first four bytes, as the byte-by-byte sum would take it.
    __m128i blocks[4] = {_mm_xor_si128(LoadBlock(bytes), _mm_cvtsi32_si128(static_cast<int>(crc))),
                         LoadBlock(bytes + 16), LoadBlock(bytes + 32), LoadBlock(bytes + 48)};
    size_t at = 64;
    for (; size - at >= 64; at += 64)
        for (int i = 0; i < 4; i++)
            blocks[i] = Fold(blocks[i], by512, LoadBlock(bytes + at + 16 * i));
    return FinishFolding(blocks, bytes, at, size);
}

bool CanFold()
{
    static const bool can = (__builtin_cpu_init(), __builtin_cpu_supports("pclmul"));
    return can;
}

// The same, four blocks to an instruction (VPCLMULQDQ on 512 bits), four such at a time: 256
// bytes a step move 2048 bits on; then the four become one, 512 bits apart lane by lane, and
// its four blocks one, as above.
[[gnu::target("avx512f,vpclmulqdq")]] __m512i FoldWide(__m512i blocks, __m512i factors, __m512i next)
{
    const __m512i high = _mm512_clmulepi64_epi128(blocks, factors, 0x00);
    const __m512i low = _mm512_clmulepi64_epi128(blocks, factors, 0x11);
    return _mm512_ternarylogic_epi64(high, low, next, 0x96); // the three added
}

// The factors that move each of four blocks by the same distance, `upper` in each block's
// upper quadword.
[[gnu::target("avx512f")]] __m512i WideFactors(uint64_t upper, uint64_t lower)
{
    const auto u = static_cast<long long>(upper), l = static_cast<long long>(lower);
    return _mm512_set_epi64(u, l, u, l, u, l, u, l);
}

[[gnu::target("avx512f,vpclmulqdq,pclmul")]] uint32_t FoldedCrcWide(const uint8_t* bytes, size_t size, uint32_t crc)
{
    const __m512i by2048 = WideFactors(FoldFactor(2048), FoldFactor(2112));
    const __m512i by512 = WideFactors(FoldFactor(512), FoldFactor(576));
    __m512i a = _mm512_xor_si512(_mm512_loadu_si512(bytes), _mm512_castsi128_si512(_mm_cvtsi32_si128(static_cast<int>(crc))));
    __m512i b = _mm512_loadu_si512(bytes + 64), c = _mm512_loadu_si512(bytes + 128), d = _mm512_loadu_si512(bytes + 192);
    size_t at = 256;
    for (; size - at >= 256; at += 256) {
        a = FoldWide(a, by2048, _mm512_loadu_si512(bytes + at));
        b = FoldWide(b, by2048, _mm512_loadu_si512(bytes + at + 64));
        c = FoldWide(c, by2048, _mm512_loadu_si512(bytes + at + 128));
        d = FoldWide(d, by2048, _mm512_loadu_si512(bytes + at + 192));
    }
    a = FoldWide(a, by512, b);
    a = FoldWide(a, by512, c);
    a = FoldWide(a, by512, d);
    alignas(64) __m128i blocks[4];
    _mm512_store_si512(blocks, a);
    return FinishFolding(blocks, bytes, at, size);
}

bool CanFoldWide()
{
    static const bool can = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f") &&
                                                       __builtin_cpu_supports("vpclmulqdq"));
    return can;
}
#endif

// Amounts beyond this many cents, and hours beyond this many hundredths, are no figure this
// program writes.
constexpr int64_t kMaxStoredHours = 1'000'000'000;
// Counted in bytes, not characters. A longer text makes ReadText fail, and with it the whole
// extension.
constexpr size_t kMaxTextSize = 255;
// The tag sits at offset 0 and the length at offset 2; the length does not include these six
// bytes.
constexpr size_t kFieldHeaderSize = 6;

// Big-endian writing into a growing buffer.
class Writer {
public:
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> written; // the tags of the fields written so far

    void U8(uint8_t v) { bytes.push_back(v); }
    // High byte first: 0x1234 is stored as 12 34. The wider writers are built on this one, so the
    // byte order is settled here.
    void U16(uint16_t v)
    {
        U8(static_cast<uint8_t>(v >> 8));
        U8(static_cast<uint8_t>(v));
    }
    void U32(uint32_t v)
    {
        U16(static_cast<uint16_t>(v >> 16));
        U16(static_cast<uint16_t>(v));
    }
    void U64(uint64_t v)
    {
        U32(static_cast<uint32_t>(v >> 32));
        U32(static_cast<uint32_t>(v));
    }
    void Append(const uint8_t* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

    // Tagged fields must go through here, because Unknowns relies on the tags recorded in
    // `written`. Bytes written with U8 to U64 or Append leave no such record, which suits untagged
    // parts such as a payment's index.
    void Field(uint16_t tag, const uint8_t* data, size_t size)
    {
        written.push_back(tag);
        U16(tag);
        U32(static_cast<uint32_t>(size));
        Append(data, size);
    }
    void Field(uint16_t tag, const std::vector<uint8_t>& value) { Field(tag, value.data(), value.size()); }
    void Byte(uint16_t tag, uint8_t v) { Field(tag, &v, 1); }
    // Negative amounts are stored in two's complement, so -1 becomes eight FF bytes, and GetI64
    // turns them back.
    void Number(uint16_t tag, int64_t v)
    {
        Writer w;
        w.U64(static_cast<uint64_t>(v));
        Field(tag, w.bytes);
    }
    // An empty text is stored as no field at all. ReadText refuses a field of length zero, so
    // writing one here would make the extension unreadable.
    void Text(uint16_t tag, const std::string& text)
    {
        if (!text.empty())
            Field(tag, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    // A later version's fields, but for those whose tag a field written since has taken: a
    // value set since the file was read replaces the one this version could not read.
    void Unknowns(const std::vector<UnknownField>& unknown)
    {
        // A copy, because Field adds to `written` as the loop runs. Compared with the live list,
        // the second of two unknown fields sharing a tag would be dropped.
        const std::vector<uint16_t> known = written;
        for (const UnknownField& field : unknown)
            if (std::find(known.begin(), known.end(), field.tag) == known.end())
                Field(field.tag, field.value);
    }
    // Four bare bytes without a tag, as GetDate expects them: 2026-12-18 becomes 07 EA 0C 12.
    void Date(const CalendarDate& date)
    {
        U16(static_cast<uint16_t>(date.year));
        U8(static_cast<uint8_t>(date.month));
        U8(static_cast<uint8_t>(date.day));
    }
};

void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void PutU32(uint8_t* p, uint32_t v)
{
    PutU16(p, static_cast<uint16_t>(v >> 16));
    PutU16(p + 2, static_cast<uint16_t>(v));
}

// Each byte is widened before it is shifted, as a byte of 0x80 or more shifted by 24 would not fit
// a signed int. None of these getters knows where its data ends, so callers check the length
// first.
uint32_t GetU32(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

int64_t GetI64(const uint8_t* p)
{
    return static_cast<int64_t>((uint64_t{GetU32(p)} << 32) | GetU32(p + 4));
}

// Takes the four bytes as they come, even a month of 13; ReadPayment tests the result with
// IsValidDate.
CalendarDate GetDate(const uint8_t* p)
{
    return {GetU16(p), p[2], p[3]};
}

// The value is a view into the file's bytes, not a copy, so a Field must not outlive the buffer
// being decoded. Whatever is kept longer is copied out, as Unknown does.
struct Field {
    uint16_t tag;
    std::span<const uint8_t> value;
};

// Splits a run of fields. False when a field's stated length runs past the end.
bool SplitFields(std::span<const uint8_t> data, std::vector<Field>& fields)
{
    // An empty run succeeds with no fields. Nested blocks come back as plain values, which their
    // own readers split again.
    size_t at = 0;
    while (at < data.size()) {
        if (data.size() - at < kFieldHeaderSize)
            return false;
        const uint16_t tag = GetU16(data.data() + at);
        const uint32_t length = GetU32(data.data() + at + 2);
        at += kFieldHeaderSize;
        // The length is compared with what is left, not added to `at`, so that a huge stated
        // length cannot wrap around. In a run of 10 bytes, a first field stating 5 is refused, as
        // only 4 follow its header.
        if (length > data.size() - at)
            return false;
        fields.push_back({tag, data.subspan(at, length)});
        at += length;
    }
    return true;
}

UnknownField Unknown(const Field& field)
{
    return {field.tag, std::vector<uint8_t>(field.value.begin(), field.value.end())};
}

// Each reader returns false for a field that is not as this program writes it. A known tag
// holding a value of a later version (a pay frequency added later) is kept as unknown.
bool ReadText(const Field& field, std::string& text)
{
    // Since empty values are refused, a text that is already filled means that the tag came
    // before, and the repeat is refused. The caller must therefore pass a text that starts out
    // empty.
    if (field.value.empty() || field.value.size() > kMaxTextSize || !text.empty())
        return false;
    text.assign(field.value.begin(), field.value.end());
    return true;
}

bool ReadCount(const Field& field, std::optional<int64_t>& out, int64_t low, int64_t high)
{
    // An `out` that already holds a value marks a repeated tag. The bounds `low` and `high` are
    // themselves allowed.
    if (field.value.size() != 8 || out)
        return false;
    const int64_t v = GetI64(field.value.data());
    if (v < low || v > high)
        return false;
    out = v;
    return true;
}

// An enumeration stored as its value plus `offset`, whose stored values run from `low` to `high`.
template <typename Enum>
bool ReadEnum(const Field& field, std::optional<Enum>& out, int low, int high, std::vector<UnknownField>& unknown,
              int offset = 0)
{
    // A value kept as unknown leaves `out` empty, so a repeat of its tag can only be found by
    // looking through the unknown list.
    const auto sameTag = [&](const UnknownField& u) { return u.tag == field.tag; };
    if (field.value.size() != 1 || out || std::any_of(unknown.begin(), unknown.end(), sameTag))
        return false;
    const int v = field.value[0];
    // With the pay frequency's range of 1 to 5 and offset of 1, a stored 5 becomes enumeration
    // value 4, while a stored 6, or 0, is kept as an unknown field and `out` stays empty.
    if (v < low || v > high)
        unknown.push_back(Unknown(field));
    else
        out = static_cast<Enum>(v - offset);
    return true;
}

// Stricter than ReadEnum: a byte other than 0 or 1 is refused, not kept for a later version.
bool ReadFlag(const Field& field, std::optional<bool>& out)
{
    if (field.value.size() != 1 || field.value[0] > 1 || out)
        return false;
    out = field.value[0] == 1;
    return true;
}

// The W-4 block. Fields left out keep the form's defaults; a method, filing status or marital
// status of a later version is kept as an unknown field of the block, and written back in
// place of this version's default.
bool ReadWithholding(std::span<const uint8_t> data, WithholdingSetup& setup, std::vector<UnknownField>& unknown)
{
    std::vector<Field> fields;
    if (!SplitFields(data, fields))
        return false;
    // The values are gathered here first, so that repeated tags show up and `setup` is not touched
    // until the whole block has proved readable.
    std::optional<WithholdingMethod> method;
    std::optional<FilingStatus> filing;
    std::optional<MaritalStatus> marital;
    std::optional<bool> step2;
    std::optional<int64_t> step3, step4a, step4b, step4c, allowances, extra;
    for (const Field& field : fields) {
        bool ok = true;
        switch (field.tag) {
        case ExtensionTag::withholdingMethod:
            ok = ReadEnum(field, method, 1, 4, unknown, 1);
            break;
        case ExtensionTag::filingStatus:
            ok = ReadEnum(field, filing, 1, 3, unknown, 1);
            break;
        case ExtensionTag::step2Checked:
            ok = ReadFlag(field, step2);
            break;
        case ExtensionTag::step3Credits:
            ok = ReadCount(field, step3, 0, kMaxCents);
            break;
        case ExtensionTag::step4aOtherIncome:
            ok = ReadCount(field, step4a, 0, kMaxCents);
            break;
        case ExtensionTag::step4bDeductions:
            ok = ReadCount(field, step4b, 0, kMaxCents);
            break;
        case ExtensionTag::step4cExtra:
            ok = ReadCount(field, step4c, 0, kMaxCents);
            break;
        case ExtensionTag::maritalStatus:
            ok = ReadEnum(field, marital, 1, 3, unknown, 1);
            break;
        case ExtensionTag::allowances:
            ok = ReadCount(field, allowances, 0, 1000);
            break;
        case ExtensionTag::extraWithholding:
            ok = ReadCount(field, extra, 0, kMaxCents);
            break;
        default:
            unknown.push_back(Unknown(field));
            break;
        }
        if (!ok)
            return false;
    }
    // Choices that are absent, or kept as unknown, leave what `setup` already holds; absent
    // amounts become 0.
    setup.method = method.value_or(setup.method);
    setup.w4.filingStatus = filing.value_or(setup.w4.filingStatus);
    setup.w4.step2Checked = step2.value_or(false);
    setup.w4.step3Credits = step3.value_or(0);
    setup.w4.step4aOtherIncome = step4a.value_or(0);
    setup.w4.step4bDeductions = step4b.value_or(0);
    setup.w4.step4cExtra = step4c.value_or(0);
    setup.w4Before2020.maritalStatus = marital.value_or(setup.w4Before2020.maritalStatus);
    // ReadCount has capped the value at 1000, so narrowing it to int loses nothing.
    setup.w4Before2020.allowances = static_cast<int>(allowances.value_or(0));
    setup.w4Before2020.extraWithholding = extra.value_or(0);
    return true;
}

bool ReadEmployee(std::span<const uint8_t> data, EmployeeDetails& employee)
{
    std::vector<Field> fields;
    if (!SplitFields(data, fields))
        return false;
    for (const Field& field : fields) {
        bool ok = true;
        switch (field.tag) {
        case ExtensionTag::socialSecurityNumber:
            ok = field.value.size() == 9 && ReadText(field, employee.socialSecurityNumber);
            for (uint8_t c : field.value)
                ok = ok && c >= '0' && c <= '9';
            break;
        case ExtensionTag::socialSecurityLastFour:
            ok = field.value.size() == 4 && ReadText(field, employee.socialSecurityLastFour);
            for (uint8_t c : field.value)
                ok = ok && c >= '0' && c <= '9';
            break;
        case ExtensionTag::employerPaysEmployeeShare:
            ok = ReadFlag(field, employee.employerPaysEmployeeShare);
            break;
        case ExtensionTag::street:
            ok = ReadText(field, employee.address.street);
            break;
        case ExtensionTag::secondLine:
            ok = ReadText(field, employee.address.secondLine);
            break;
        case ExtensionTag::city:
            ok = ReadText(field, employee.address.city);
            break;
        case ExtensionTag::state:
            ok = ReadText(field, employee.address.state);
            break;
        case ExtensionTag::zip:
            ok = ReadText(field, employee.address.zip);
            break;
        case ExtensionTag::payBasis:
            ok = ReadEnum(field, employee.basis, 1, 2, employee.unknown);
            break;
        case ExtensionTag::payFrequency:
            ok = ReadEnum(field, employee.frequency, 1, 5, employee.unknown, 1);
            break;
        case ExtensionTag::livesIn:
            ok = ReadFlag(field, employee.livesIn);
            break;
        case ExtensionTag::formW4:
            ok = !employee.withholding;
            if (ok) {
                employee.withholding.emplace();
                ok = ReadWithholding(field.value, *employee.withholding, employee.withholdingUnknown);
            }
            break;
        case ExtensionTag::stubLanguage:
            ok = ReadEnum(field, employee.stubLanguage, 1, 2, employee.unknown, 1);
            break;
        case ExtensionTag::workweekStart:
            ok = field.value.size() == 1 && field.value[0] <= 6 && !employee.workweekStart;
            if (ok)
                employee.workweekStart = static_cast<Weekday>(field.value[0]);
            break;
        default:
            employee.unknown.push_back(Unknown(field));
            break;
        }
        if (!ok)
            return false;
    }
    if (employee.withholding)
        employee.withholding->frequency = employee.frequency.value_or(PayFrequency::Weekly);
    return true;
}

bool ReadPayment(std::span<const uint8_t> data, PaymentDetails& payment)
{
    std::vector<Field> fields;
    if (!SplitFields(data, fields))
        return false;
    for (const Field& field : fields) {
        bool ok = true;
        switch (field.tag) {
        case ExtensionTag::period: {
            // The length must be settled before GetDate reads the eight bytes. The early break
            // only leaves the switch; the test of `ok` after it then refuses the payment.
            ok = field.value.size() == 8 && !payment.period;
            if (!ok)
                break;
            const PayPeriod period{GetDate(field.value.data()), GetDate(field.value.data() + 4)};
            // A period of a single day, with first equal to last, is accepted.
            ok = IsValidDate(period.first) && IsValidDate(period.last) && period.first <= period.last;
            if (ok)
                payment.period = period;
            break;
        }
        case ExtensionTag::hoursWorked:
            ok = ReadCount(field, payment.hoursWorked, 0, kMaxStoredHours);
            break;
        case ExtensionTag::hourlyRate:
            ok = ReadCount(field, payment.hourlyRate, 0, kMaxCents);
            break;
        case ExtensionTag::overtimeHours:
            ok = ReadCount(field, payment.overtimeHours, 0, kMaxStoredHours);
            break;
        case ExtensionTag::overtimePay:
            // Overtime pay and reimbursement may be negative, unlike the hours and the rate.
            ok = ReadCount(field, payment.overtimePay, -kMaxCents, kMaxCents);
            break;
        case ExtensionTag::reimbursement:
            ok = ReadCount(field, payment.reimbursement, -kMaxCents, kMaxCents);
            break;
        case ExtensionTag::paymentMethod:
            ok = ReadEnum(field, payment.method, 1, 4, payment.unknown);
            break;
        case ExtensionTag::checkNumber:
            ok = ReadText(field, payment.checkNumber);
            break;
        default:
            payment.unknown.push_back(Unknown(field));
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// The extension's data into `extension`, for a fixed layout whose count is `slotCount`. False
// when a field is not as this program writes it or the payments do not fit the list.
// The payments after the slots are appended to `later`, which then holds `before` entries more
// than them (the slots, when the payments go into one list with them; zeroed until decoded).
bool ReadExtensionData(std::span<const uint8_t> data, int slotCount, EmployeeExtension& extension,
                       std::vector<PayrollEntryType>& later, size_t before)
{
    std::vector<Field> fields;
    if (!SplitFields(data, fields))
        return false;
    // Room for the payments after the slots at once, rather than as they come.
    later.reserve(before + static_cast<size_t>(std::count_if(fields.begin(), fields.end(), [](const Field& f) {
                      return f.tag == ExtensionTag::laterPayment;
                  })));
    later.resize(before);
    bool haveEmployee = false;
    std::vector<std::pair<uint32_t, PaymentDetails>> details;
    for (const Field& field : fields) {
        switch (field.tag) {
        case ExtensionTag::employee:
            if (haveEmployee || !ReadEmployee(field.value, extension.employee))
                return false;
            haveEmployee = true;
            break;
        case ExtensionTag::laterPayment:
            if (field.value.size() != kPayrollEntrySize)
                return false;
            DecodePayrollEntry(field.value.data(), later.emplace_back());
            break;
        case ExtensionTag::paymentDetails: {
            if (field.value.size() < 4)
                return false;
            PaymentDetails payment;
            if (!ReadPayment(field.value.subspan(4), payment))
                return false;
            details.emplace_back(GetU32(field.value.data()), std::move(payment));
            break;
        }
        default:
            extension.unknown.push_back(Unknown(field));
            break;
        }
    }
    // Payments past the slots only follow a full set of slots, and details belong to a payment.
    const size_t laterCount = later.size() - before;
    if (laterCount != 0 && slotCount != MAX_PAYROLL_ENTRIES)
        return false;
    const size_t total = static_cast<size_t>(slotCount) + laterCount;
    if (total > static_cast<size_t>(kMaxPaymentsInFile))
        return false;
    for (auto& [index, payment] : details) {
        if (index >= total)
            return false;
        if (extension.payments.size() <= index)
            extension.payments.resize(index + 1);
        else if (!extension.payments[index].IsEmpty())
            return false;
        extension.payments[index] = std::move(payment);
    }
    return true;
}

void WriteWithholding(Writer& out, const WithholdingSetup& setup, const std::vector<UnknownField>& unknown)
{
    Writer w;
    // Writes a choice as its value plus one, unless the unknown list holds that tag. Writing the
    // default in that case would record the tag, and Unknowns would then drop the later version's
    // value. A newly set choice is therefore stored only once the unknown field with its tag is
    // gone from the list.
    const auto choice = [&](uint16_t tag, int value) {
        for (const UnknownField& field : unknown)
            if (field.tag == tag)
                return;
        w.Byte(tag, static_cast<uint8_t>(value + 1));
    };
    choice(ExtensionTag::withholdingMethod, static_cast<int>(setup.method));
    choice(ExtensionTag::filingStatus, static_cast<int>(setup.w4.filingStatus));
    w.Byte(ExtensionTag::step2Checked, setup.w4.step2Checked ? 1 : 0);
    w.Number(ExtensionTag::step3Credits, setup.w4.step3Credits);
    w.Number(ExtensionTag::step4aOtherIncome, setup.w4.step4aOtherIncome);
    w.Number(ExtensionTag::step4bDeductions, setup.w4.step4bDeductions);
    w.Number(ExtensionTag::step4cExtra, setup.w4.step4cExtra);
    choice(ExtensionTag::maritalStatus, static_cast<int>(setup.w4Before2020.maritalStatus));
    w.Number(ExtensionTag::allowances, setup.w4Before2020.allowances);
    w.Number(ExtensionTag::extraWithholding, setup.w4Before2020.extraWithholding);
    // Comes after this block's own fields, since Unknowns leaves out only tags written before it.
    w.Unknowns(unknown);
    out.Field(ExtensionTag::formW4, w.bytes);
}

void WriteEmployee(Writer& out, const EmployeeDetails& employee)
{
    Writer w;
    w.Text(ExtensionTag::socialSecurityNumber, employee.socialSecurityNumber);
    w.Text(ExtensionTag::socialSecurityLastFour, employee.socialSecurityLastFour);
    w.Text(ExtensionTag::street, employee.address.street);
    w.Text(ExtensionTag::secondLine, employee.address.secondLine);
    w.Text(ExtensionTag::city, employee.address.city);
    w.Text(ExtensionTag::state, employee.address.state);
    w.Text(ExtensionTag::zip, employee.address.zip);
    if (employee.basis)
        w.Byte(ExtensionTag::payBasis, static_cast<uint8_t>(*employee.basis));
    if (employee.frequency)
        w.Byte(ExtensionTag::payFrequency, static_cast<uint8_t>(static_cast<int>(*employee.frequency) + 1));
    if (employee.livesIn)
        w.Byte(ExtensionTag::livesIn, *employee.livesIn ? 1 : 0);
    if (employee.workweekStart)
        w.Byte(ExtensionTag::workweekStart, static_cast<uint8_t>(*employee.workweekStart));
    if (employee.withholding)
        WriteWithholding(w, *employee.withholding, employee.withholdingUnknown);
    if (employee.employerPaysEmployeeShare)
        w.Byte(ExtensionTag::employerPaysEmployeeShare, *employee.employerPaysEmployeeShare ? 1 : 0);
    if (employee.stubLanguage)
        w.Byte(ExtensionTag::stubLanguage, static_cast<uint8_t>(static_cast<int>(*employee.stubLanguage) + 1));
    w.Unknowns(employee.unknown);
    out.Field(ExtensionTag::employee, w.bytes);
}

void WritePayment(Writer& out, uint32_t index, const PaymentDetails& payment)
{
    Writer w;
    // The bare index goes in front of the tagged fields, where ReadExtensionData takes it off
    // before ReadPayment splits the rest.
    w.U32(index);
    if (payment.period) {
        Writer dates;
        dates.Date(payment.period->first);
        dates.Date(payment.period->last);
        w.Field(ExtensionTag::period, dates.bytes);
    }
    // Pointers to the optionals, so that one loop can test them all. A value of 0 is written,
    // while an absent one leaves no field, and the reader keeps that difference.
    const std::pair<uint16_t, const std::optional<int64_t>*> numbers[] = {
        {ExtensionTag::hoursWorked, &payment.hoursWorked},     {ExtensionTag::hourlyRate, &payment.hourlyRate},
        {ExtensionTag::overtimeHours, &payment.overtimeHours}, {ExtensionTag::overtimePay, &payment.overtimePay},
        {ExtensionTag::reimbursement, &payment.reimbursement},
    };
    for (const auto& [tag, value] : numbers)
        if (*value)
            w.Number(tag, **value);
    if (payment.method)
        w.Byte(ExtensionTag::paymentMethod, static_cast<uint8_t>(*payment.method));
    w.Text(ExtensionTag::checkNumber, payment.checkNumber);
    w.Unknowns(payment.unknown);
    out.Field(ExtensionTag::paymentDetails, w.bytes);
}

// Works from the right, so that the commas already inserted do not shift the places still to come:
// 1234567 becomes 1234,567 and then 1,234,567. Up to three digits stay as they are.
std::string WithGrouping(size_t value)
{
    std::string digits = std::to_string(value);
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

} // namespace

uint32_t Crc32(const uint8_t* bytes, size_t size, uint32_t crc)
{
#if defined(__x86_64__)
    if (size >= 256 && CanFoldWide())
        return ~FoldedCrcWide(bytes, size, ~crc);
    if (size >= 64 && CanFold())
        return ~FoldedCrc(bytes, size, ~crc);
#endif
    return ~SlicedCrc(bytes, size, ~crc);
}

int EmployeeFile::PaymentCount() const
{
    // An EmployeeFile can also be filled by other means than decoding, so the count is checked
    // again; an invalid one counts as no slots.
    const int slots = EmployeeCountIsValid(employee) ? employee.numPayrollEntries : 0;
    return slots + static_cast<int>(extension.laterPayments.size());
}

namespace {

// Both forms of the decoding: the payments after the slots go into `extension.laterPayments`
// with `laterInList` false, and after the 50 slots in `payments` with it true.
EmployeeFileDecoding DecodeWhole(const uint8_t* bytes, size_t size, EmployeeType& employeeOut,
                                 std::vector<PayrollEntryType>& payments, EmployeeExtension& extensionOut,
                                 bool laterInList)
{
    EmployeeFileDecoding result;
    if (size < kEmployeeFileSize) {
        result.refusal = FileRefusal::tooShort;
        return result;
    }
    if (size > kMaxEmployeeFileSize) {
        result.refusal = FileRefusal::tooLong;
        return result;
    }
    EmployeeType employee;
    DecodeEmployeeRecord(bytes, employee);
    if (!EmployeeCountIsValid(employee)) {
        result.refusal = FileRefusal::badCount;
        return result;
    }

    EmployeeExtension extension;
    // The list the payments are decoded into, so that they are never copied from elsewhere.
    std::vector<PayrollEntryType> list;
    std::vector<PayrollEntryType>& later = laterInList ? list : extension.laterPayments;
    const size_t before = laterInList ? MAX_PAYROLL_ENTRIES : 0;
    const uint8_t* tail = bytes + kEmployeeFileSize;
    const size_t tailSize = size - kEmployeeFileSize;
    ExtensionProblem problem = ExtensionProblem::none;
    if (tailSize > 0) {
        if (tailSize < kExtensionHeaderSize + kExtensionChecksumSize ||
            std::memcmp(tail, kExtensionMagic, sizeof kExtensionMagic) != 0 || GetU16(tail + 4) == 0)
            problem = ExtensionProblem::header;
        else if (GetU32(tail + 12) != tailSize - kExtensionHeaderSize - kExtensionChecksumSize)
            problem = ExtensionProblem::length;
        else if (Crc32(tail, tailSize - kExtensionChecksumSize) != GetU32(tail + tailSize - kExtensionChecksumSize))
            problem = ExtensionProblem::checksum;
        else if (Crc32(bytes, kEmployeeFileSize) != GetU32(tail + 8))
            problem = ExtensionProblem::otherFirstPart;
        else if (!ReadExtensionData(std::span(tail + kExtensionHeaderSize, GetU32(tail + 12)),
                                    employee.numPayrollEntries, extension, later, before))
            problem = ExtensionProblem::contents;
        if (problem == ExtensionProblem::none) {
            extension.versionRead = GetU16(tail + 4);
        } else {
            extension = EmployeeExtension{};
            list = std::vector<PayrollEntryType>{};
        }
    }
    // Trailing payments with no details are no details.
    while (!extension.payments.empty() && extension.payments.back().IsEmpty())
        extension.payments.pop_back();

    employeeOut = employee;
    if (laterInList) {
        if (list.empty())
            list.resize(MAX_PAYROLL_ENTRIES);
        DecodePayrollEntries(bytes + kEmployeeRecordSize, list.data());
        payments = std::move(list);
    } else {
        payments.resize(MAX_PAYROLL_ENTRIES);
        DecodePayrollEntries(bytes + kEmployeeRecordSize, payments.data());
    }
    extensionOut = std::move(extension);
    result.ignored = problem;
    result.ignoredBytes = problem == ExtensionProblem::none ? 0 : tailSize;
    return result;
}

} // namespace

EmployeeFileDecoding DecodeWholeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeFile& file)
{
    return DecodeWhole(bytes, size, file.employee, file.fixedSlots, file.extension, false);
}

EmployeeFileDecoding DecodeWholeEmployeeFile(const uint8_t* bytes, size_t size, EmployeeType& employee,
                                             std::vector<PayrollEntryType>& payments, EmployeeExtension& extension)
{
    return DecodeWhole(bytes, size, employee, payments, extension, true);
}

std::vector<uint8_t> EncodeWholeEmployeeFile(const EmployeeType& employee, const PayrollEntryType* slots,
                                             std::span<const PayrollEntryType> laterPayments,
                                             const EmployeeExtension& extension)
{
    const bool empty = laterPayments.empty() && extension.IsEmpty();
    Writer out;
    // The payments after the slots are most of an extension: room for them, and a little more.
    out.bytes.reserve(kEmployeeFileSize +
                      (empty ? 0
                             : kExtensionHeaderSize + laterPayments.size() * (kFieldHeaderSize + kPayrollEntrySize) +
                                   4096 + kExtensionChecksumSize));
    out.bytes.resize(kEmployeeFileSize);
    EncodeEmployeeFile(employee, slots, out.bytes.data());
    if (empty)
        return std::move(out.bytes);

    // The header, its length filled in once the data is written after it.
    const uint32_t firstPart = Crc32(out.bytes.data(), kEmployeeFileSize);
    const uint16_t version = extension.versionRead > kExtensionVersion ? extension.versionRead : kExtensionVersion;
    out.Append(kExtensionMagic, sizeof kExtensionMagic);
    out.U16(version); // a later version's fields are written back under that version's number
    out.U16(0);
    out.U32(firstPart);
    out.U32(0);
    const size_t dataStart = out.bytes.size();

    Writer& data = out;
    if (!extension.employee.IsEmpty())
        WriteEmployee(data, extension.employee);
    if (!laterPayments.empty()) {
        data.written.push_back(ExtensionTag::laterPayment);
        size_t at = data.bytes.size();
        data.bytes.resize(at + laterPayments.size() * (kFieldHeaderSize + kPayrollEntrySize));
        for (const PayrollEntryType& entry : laterPayments) {
            uint8_t* field = data.bytes.data() + at;
            PutU16(field, ExtensionTag::laterPayment);
            PutU32(field + 2, static_cast<uint32_t>(kPayrollEntrySize));
            EncodePayrollEntry(entry, field + kFieldHeaderSize);
            at += kFieldHeaderSize + kPayrollEntrySize;
        }
    }
    for (size_t i = 0; i < extension.payments.size(); i++)
        if (!extension.payments[i].IsEmpty())
            WritePayment(data, static_cast<uint32_t>(i), extension.payments[i]);
    data.Unknowns(extension.unknown);

    PutU32(out.bytes.data() + dataStart - 4, static_cast<uint32_t>(out.bytes.size() - dataStart));
    out.U32(Crc32(out.bytes.data() + kEmployeeFileSize, out.bytes.size() - kEmployeeFileSize));
    return std::move(out.bytes);
}

std::vector<uint8_t> EncodeWholeEmployeeFile(const EmployeeFile& file)
{
    if (file.fixedSlots.size() >= static_cast<size_t>(MAX_PAYROLL_ENTRIES))
        return EncodeWholeEmployeeFile(file.employee, file.fixedSlots.data(), file.extension.laterPayments,
                                       file.extension);
    std::vector<PayrollEntryType> slots = file.fixedSlots;
    slots.resize(MAX_PAYROLL_ENTRIES);
    return EncodeWholeEmployeeFile(file.employee, slots.data(), file.extension.laterPayments, file.extension);
}

std::string IgnoredExtensionWarning(const EmployeeFileDecoding& decoding, const Wording& words)
{
    return IgnoredExtensionWarning(decoding.ignored, decoding.ignoredBytes, words);
}

std::string IgnoredExtensionWarning(ExtensionProblem problem, size_t ignoredBytes, const Wording& words)
{
    constexpr const char* kContext = "FileAlerts";
    const char* why = nullptr;
    switch (problem) {
    case ExtensionProblem::none:
        return "";
    case ExtensionProblem::header:
        why = KESTOVA_TRANSLATE_NOOP("FileAlerts", "they do not begin with its header");
        break;
    case ExtensionProblem::length:
        why = KESTOVA_TRANSLATE_NOOP("FileAlerts", "its stated length does not match");
        break;
    case ExtensionProblem::checksum:
        why = KESTOVA_TRANSLATE_NOOP("FileAlerts", "its checksum does not match");
        break;
    case ExtensionProblem::otherFirstPart:
        why = KESTOVA_TRANSLATE_NOOP("FileAlerts", "it was written for other payroll records than the ones before it");
        break;
    case ExtensionProblem::contents:
        why = KESTOVA_TRANSLATE_NOOP("FileAlerts", "it holds fields this program cannot use");
        break;
    }
    const char* pattern =
        ignoredBytes == 1
            ? KESTOVA_TRANSLATE_NOOP("FileAlerts",
                                     "The 1 byte after the first %2 is not a valid extension (%3), so it was ignored.")
            : KESTOVA_TRANSLATE_NOOP("FileAlerts",
                                     "The %1 bytes after the first %2 are not a valid extension (%3), so they were "
                                     "ignored.");
    return WithArguments(words(kContext, pattern),
                         {WithGrouping(ignoredBytes), WithGrouping(kEmployeeFileSize), words(kContext, why)});
}
