// Field text conversions: reading typed text as atoi/atof do, showing figures as printf's
// "%.2f"/"%.0f"/"%d" do (whole text, however long), and cutting texts to length-prefixed
// strings and notes without splitting a UTF-8 character.
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// printf under the "C" locale. The longest text any double makes with the formats used here
// ("%.2f" of -DBL_MAX) is 313 bytes, so the buffer always holds it whole.
std::string Printf(const char* format, double value)
{
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer, static_cast<size_t>(n));
}

enum class Field { Rate, WageBase, Amount, DayOrMonth };

// Reads `typed` the way the dialogs read that field, and shows the stored value again.
struct Conversion {
    double stored;
    std::string shown;
};

Conversion Convert(Field field, const char* typed)
{
    switch (field) {
    case Field::Rate: {
        const double v = ReadRate(typed);
        return {v, FormatRate(v)};
    }
    case Field::WageBase: {
        const double v = ReadAmount(typed);
        return {v, FormatWageBase(v)};
    }
    case Field::Amount: {
        const double v = ReadAmount(typed);
        return {v, FormatAmount(v)};
    }
    case Field::DayOrMonth: {
        const int16_t v = ReadDayOrMonth(typed);
        return {double(v), FormatWholeNumber(v)};
    }
    }
    return {};
}

TEST(FieldConversions, TypedTextIsStoredAndShownAgain)
{
    struct Case {
        Field field;
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {
        {Field::Rate, "7.65", 7.65 * 0.01, "7.65"},
        {Field::Rate, "6.2", 6.2 * 0.01, "6.20"},
        {Field::Rate, "0", 0, "0.00"},
        {Field::WageBase, "950.4", 950.4, "950"},     // the fraction is kept, not shown
        {Field::WageBase, "950.5", 950.5, "950"},     // an exact half goes to the even neighbour
        {Field::WageBase, "951.5", 951.5, "952"},
        {Field::WageBase, "168600", 168600, "168600"}, // no digit grouping
        {Field::DayOrMonth, "15th", 15, "15"},
        {Field::DayOrMonth, "abc", 0, "0"},
        {Field::DayOrMonth, "  -7", -7, "-7"},
        {Field::DayOrMonth, "+7", 7, "7"},
        {Field::DayOrMonth, "0x10", 0, "0"},          // decimal only
        {Field::DayOrMonth, "40000", -25536, "-25536"}, // the low 16 bits, signed
        {Field::DayOrMonth, "65551", 15, "15"},
        {Field::Amount, "", 0, "0.00"},
        {Field::Amount, "2.675", 2.675, "2.67"},      // binary 2.675 lies just below
        {Field::Amount, "812.346", 812.346, "812.35"},
        {Field::Amount, "0.125", 0.125, "0.12"},
        {Field::Amount, "0.375", 0.375, "0.38"},
        {Field::Amount, "1,5", 1, "1.00"},            // "," ends the number
        {Field::Amount, " 12.50 USD", 12.5, "12.50"},
        {Field::Amount, "1e3", 1000, "1000.00"},
        {Field::Amount, "-0.004", -0.004, "-0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        const Conversion got = Convert(c.field, c.typed);
        EXPECT_EQ(got.stored, c.stored);
        EXPECT_EQ(got.shown, c.shown);
    }
    // The factor is the double 0.01 applied by multiplication: not the same as 0.062.
    EXPECT_NE(ReadRate("6.2"), 0.062);
    // An entry recalculated from its shown gross pay holds the rounded figure.
    EXPECT_EQ(ReadAmount(FormatAmount(812.346).c_str()), 812.35);
}

// The readers give what atoi and atof give in the "C" locale, which this program runs in.
TEST(FieldConversions, ReadersAgreeWithAtoiAndAtof)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const char* const texts[] = {
        "", " ", "abc", "15th", "\t\n 42", "-0", "+-1", "007", "2147483647", "2147483648",
        "-2147483649", "99999999999999999999", "1.5e2", "0x1p4", "inf", "-infinity", "nan",
        "1e400", "-1e400", "1e-400", ".5", "5.", "1,234.5", "0.1000000000000000055511151231257827",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        EXPECT_EQ(ReadWholeNumber(text), std::atoi(text));
        const double expected = std::atof(text);
        const double got = ReadAmount(text);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " vs " << expected;
    }
}

// Every figure is shown in full, exactly as printf would write it, even where the text is
// longer than any buffer a field would have been given.
TEST(FieldConversions, ShownFiguresAreExactlyPrintfsWholeText)
{
    const double values[] = {
        0, -0.0, 0.005, 0.015, 0.025, 1.005, 2.675, 1234.5, -1234.5, 999999999999.995,
        1e12, 123456789012345.67, 4503599627370495.5, 1e22, 1e300, 1e308, -1e308, DBL_MAX,
        -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -DBL_TRUE_MIN, kInf, -kInf, kNaN, -kNaN,
    };
    for (double v : values) {
        SCOPED_TRACE(Printf("%.17g", v));
        EXPECT_EQ(FormatAmount(v), Printf("%.2f", v));
        EXPECT_EQ(FormatWageBase(v), Printf("%.0f", v));
        EXPECT_EQ(FormatRate(v), Printf("%.2f", v * 100.0));
    }
    // The longest texts, spelled out: 309 digits, the point, two decimals.
    EXPECT_EQ(FormatAmount(1e308).size(), 312u);
    EXPECT_EQ(FormatAmount(-DBL_MAX).size(), 313u);
    EXPECT_EQ(FormatAmount(-DBL_MAX).substr(0, 6), "-17976");
    EXPECT_EQ(FormatAmount(1e12), "1000000000000.00"); // longer than a 16-byte field buffer
    EXPECT_EQ(FormatAmount(-kInf), "-inf");
    EXPECT_EQ(FormatAmount(kNaN), "nan");
    for (int n : {0, -1, 32767, -32768, 2147483647, -2147483647 - 1})
        EXPECT_EQ(FormatWholeNumber(n), std::to_string(n));
}

// A name or year: at most 255 bytes, cut before a UTF-8 character that would not fit whole.
TEST(C2pstrcpy, CutsAt255BytesWithoutSplittingACharacter)
{
    const std::string e2 = "\xC3\xA9";             // é, 2 bytes
    const std::string e3 = "\xE2\x82\xAC";         // €, 3 bytes
    const std::string e4 = "\xF0\x9F\x98\x80";     // 😀, 4 bytes
    struct Case {
        const char* what;
        std::string text;
        size_t kept;
    } cases[] = {
        {"empty", "", 0},
        {"short", "Alice", 5},
        {"exactly 255", std::string(255, 'a'), 255},
        {"300 characters", std::string(300, 'n'), 255},
        {"254 ASCII then a 2-byte character", std::string(254, 'a') + e2, 254},
        {"253 ASCII then a 2-byte character", std::string(253, 'a') + e2, 255},
        {"253 ASCII then a 3-byte character", std::string(253, 'a') + e3 + "z", 253},
        {"252 ASCII then a 3-byte character", std::string(252, 'a') + e3 + "z", 255},
        {"252 ASCII then a 4-byte character", std::string(252, 'a') + e4, 252},
        {"251 ASCII then a 4-byte character", std::string(251, 'a') + e4 + "z", 255},
        {"200 two-byte characters", [&] { std::string s; for (int i = 0; i < 200; i++) s += e2; return s; }(), 254},
        {"not UTF-8: stray continuation bytes", std::string(300, '\x80'), 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        unsigned char dst[256];
        std::memset(dst, 0xEE, sizeof dst);

        c2pstrcpy(dst, c.text.c_str());

        EXPECT_EQ(dst[0], c.kept);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(dst + 1), dst[0]), c.text.substr(0, c.kept));
        for (size_t i = 1 + c.kept; i < sizeof dst; i++)
            ASSERT_EQ(dst[i], 0xEE) << "byte " << i << " after the text was changed";
    }
}

// The controls hand over text without a terminator; the text lies in an allocation of exactly
// its length here, so a look at the byte behind it is caught.
TEST(Utf8PrefixLength, CutsOnACharacterBoundaryAndReadsOnlyTheText)
{
    struct Case {
        std::string text;
        size_t limit;
        size_t kept;
    } cases[] = {
        {"", 255, 0},
        {"abc", 3, 3},
        {"abc", 2, 2},
        {"a\xC3\xA9", 2, 1},
        {"a\xC3\xA9", 3, 3},
        {"\xE2\x82\xAC\xE2\x82\xAC", 5, 3},
        {"\xE2\x82\xAC\xE2\x82\xAC", 2, 0},
        {"\xF0\x9F\x98\x80z", 4, 4},
        {"\xF0\x9F\x98\x80z", 3, 0},
        {"\x80\x80\x80\x80\x80", 4, 4}, // not UTF-8: cut at the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + ", " + std::to_string(c.text.size()) + " bytes");
        const auto text = std::make_unique<char[]>(c.text.size() + (c.text.empty() ? 1 : 0));
        std::memcpy(text.get(), c.text.data(), c.text.size());
        EXPECT_EQ(Utf8PrefixLength(text.get(), c.text.size(), c.limit), c.kept);
    }
}

TEST(C2pstrcpy, ConvertsInPlace)
{
    char buffer[256] = "Kestova";
    c2pstrcpy(reinterpret_cast<unsigned char*>(buffer), buffer);
    EXPECT_EQ(PascalStringText(reinterpret_cast<unsigned char*>(buffer)), "Kestova");
}

TEST(NoteText, StoreCutsAt511WithoutSplittingACharacter)
{
    const std::string e2 = "\xC3\xA9";
    struct Case {
        const char* what;
        std::string text;
        size_t given;
        size_t kept;
    } cases[] = {
        {"empty", "", 0, 0},
        {"short", "March pay", 9, 9},
        {"only the given length", "hello world", 5, 5},
        {"exactly 511", std::string(511, 'x'), 511, 511},
        {"600 bytes", std::string(600, 'x'), 600, 511},
        {"510 ASCII then a 2-byte character", std::string(510, 'x') + e2, 512, 510},
        {"509 ASCII then a 2-byte character", std::string(509, 'x') + e2 + "y", 512, 511},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char note[512];
        std::memset(note, 0x7E, sizeof note);

        StoreNoteText(note, c.text.data(), c.given);

        EXPECT_EQ(note[c.kept], 0);
        EXPECT_EQ(NoteText(note), c.text.substr(0, c.kept));
        for (size_t i = c.kept + 1; i < sizeof note; i++)
            ASSERT_EQ(note[i], 0x7E) << "byte " << i << " after the zero was changed";
    }
}

// A note read from a file need not hold a zero. The note lies in an allocation of exactly
// 512 bytes here, so reading past it is caught.
TEST(NoteText, ReadsNothingPastTheNote)
{
    const auto note = std::make_unique<char[]>(512);
    std::memset(note.get(), 'q', 512);
    EXPECT_EQ(NoteText(note.get()), std::string(511, 'q'));

    note[511] = 0;
    EXPECT_EQ(NoteText(note.get()), std::string(511, 'q'));
    note[3] = 0;
    EXPECT_EQ(NoteText(note.get()), "qqq");
    note[0] = 0;
    EXPECT_EQ(NoteText(note.get()), "");
}

} // namespace

// The Mac program stored names and notes in Mac Roman: text that is not UTF-8 is read as that,
// and UTF-8 stays as it is, however close to Mac Roman its bytes look.
TEST(StoredText, TextThatIsNotUtf8IsReadAsMacRoman)
{
    const struct {
        std::string stored, shown;
    } cases[] = {
        {"Jos\x8E Ni\x96o", "Jos\xC3\xA9 Ni\xC3\xB1o"},                       // José Niño
        {"\xDB 5 \xA5 \xD2quoted\xD3 \xC9", "\xE2\x82\xAC 5 \xE2\x80\xA2 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\xA6"},
        {"\x80\xFF", "\xC3\x84\xCB\x87"},                                     // the first and last: Ä ˇ
        {"\xF0", "\xEF\xA3\xBF"},                                             // the maker's logo, U+F8FF
        {"Jos\xC3\xA9", "Jos\xC3\xA9"},                                        // UTF-8 already
        {"plain ASCII", "plain ASCII"},
        {"\xC0\xAF", "\xC2\xBF\xC3\x98"},                                      // an overlong "/" is not UTF-8
        {"\xED\xA0\x80", "\xC3\x8C\xE2\x80\xA0\xC3\x84"},                      // nor a surrogate
        {"\xE2\x82", "\xE2\x80\x9A\xC3\x87"},                                  // nor a character cut short
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredText(c.stored.data(), c.stored.size()), c.shown);
        EXPECT_TRUE(IsValidUtf8(c.shown.data(), c.shown.size()));
    }
    // Through the two readers of the records, which keep the bytes as they were.
    Str255 name;
    c2pstrcpy(name, "Jos\x8E");
    EXPECT_EQ(PascalStringText(name), "Jos\xC3\xA9");
    EXPECT_EQ(name[0], 4);
    char note[512] = "Ni\x96o";
    EXPECT_EQ(NoteText(note), "Ni\xC3\xB1o");
}
