// Typed fields: each accepted form stores exactly what the conversion stores for the plain
// number, and everything else is refused with the one alert of its field.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "payroll/conversions.h"
#include "payroll/input_checks.h"

namespace {

// Same value, bit for bit (so -0.0 and 0.0 differ).
bool SameBits(double a, double b)
{
    // Comparing bytes is stricter than ==, which takes -0.0 and 0.0 as equal. The gross pay case
    // "-0.00" with plain "0" relies on this: a stored negative zero fails it.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Compared as whole strings, so a change of wording in a check has to be made here too.
const char kGrossAlert[] = "Gross pay must be an amount such as 1200 or 1,200.00.";
const char kBaseAlert[] = "Social security wage base must be whole dollars such as 176100 or 176,100.";

// The expected value comes from ReadAmount on the plain spelling, not from a literal, so the check
// and the conversion must agree to the last bit.
TEST(CheckGrossPay, AcceptedFormsStoreWhatThePlainNumberStores)
{
    // The edges here are the minus sign on either side of the dollar sign, a point with digits on
    // one side only, leading zeros, and thirteen whole digits, one fewer than the refused list
    // ends with.
    const struct { const char* typed; const char* plain; } cases[] = {
        {"1200", "1200"},          {"1,200.00", "1200.00"},   {"$1200", "1200"},
        {"$1,200.00", "1200.00"},  {"  1,200.5 ", "1200.5"},  {"\t812.35", "812.35"},
        {"-1,350.00", "-1350.00"}, {"-$50", "-50"},           {"$-50", "-50"},
        {".50", "0.50"},           {"$.5", "0.5"},            {"12.", "12"},
        {"0", "0"},                {"-0.00", "0"},            {"1,234,567.89", "1234567.89"},
        {"0012", "0012"},          {"9,999,999,999,999.99", "9999999999999.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // No case in the table equals 12345, so a check that accepts the text but forgets to store
        // the number fails the comparison below.
        double gross = 12345;
        const FieldCheck check = CheckGrossPay(c.typed, gross);
        EXPECT_TRUE(check.accepted);
        EXPECT_EQ(check.alert, "");
        EXPECT_TRUE(SameBits(gross, ReadAmount(c.plain))) << gross;
    }
}

// ReadAmount stops at the first character that cannot continue a number, so "12,34" would quietly
// become 12 and "15th" would become 15. The check has to look at the whole text, because the
// conversion reports no error.
TEST(CheckGrossPay, RefusesWhatTheConversionWouldReadAsAnotherNumber)
{
    // Commas must split the digits into groups of three, and at most two decimals may follow the
    // point, so "1,200,00" and "1.234" both fail. A leading minus is accepted for gross pay, but a
    // plus is not.
    const char* refused[] = {
        "",       "   ",      "abc",      "inf",        "nan",        "1e3",       "0x10",
        "15th",   "1,200,00", "12,34",    "1,2345",     ",100",       "1,,000",    "1.234",
        "1.2.3",  ".",        "$",        "-",          "$$5",        "--5",       "+5",
        "5-",     "1 200",    "1200 USD", "(12)",       "12%",        "€12",       "١٢",
        "10,000,000,000,000", "99999999999999", // fourteen whole digits
    };
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        double gross = 12345;
        const FieldCheck check = CheckGrossPay(typed, gross);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.alert, kGrossAlert);
        EXPECT_EQ(gross, 12345); // nothing stored
    }
}

TEST(CheckWageBase, WholeDollarsWithOrWithoutCommas)
{
    const struct { const char* typed; const char* plain; } accepted[] = {
        {"176100", "176100"}, {"176,100", "176100"}, {"$176,100", "176100"}, {" 0 ", "0"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.typed);
        // Negative input is refused for this field, so -1 can only mean that nothing was stored.
        double base = -1;
        EXPECT_TRUE(CheckWageBase(c.typed, base).accepted);
        EXPECT_TRUE(SameBits(base, ReadAmount(c.plain)));
    }
    // "176,100" used to store 176 and stop social security after the first payment.
    const char* refused[] = {"", "176.100", "176100.00", "950.4", "-5", "1e5", "17,61,00", "inf", "$"};
    // A decimal point is refused even when only zeros follow it, as in "176100.00", and a lone "$"
    // has no digits to read.
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        double base = -1;
        const FieldCheck check = CheckWageBase(typed, base);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.alert, kBaseAlert);
        EXPECT_EQ(base, -1);
    }
}

TEST(CheckRate, PercentagesFrom0To100WithUpToFourDecimals)
{
    // The percent sign is optional and may have spaces on both sides. "100.0000%" sits on both
    // limits at once: the highest rate and four decimals.
    const struct { const char* typed; const char* plain; } accepted[] = {
        {"6.2", "6.2"},       {"6.2%", "6.2"},     {" 6.2 % ", "6.2"}, {"12.345", "12.345"},
        {"0.0145", "0.0145"}, {"0", "0"},          {"100", "100"},     {"100.0000%", "100.0000"},
        {".5", "0.5"},        {"7.65", "7.65"},    {"06.20", "06.20"},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.typed);
        double rate = -1;
        EXPECT_TRUE(CheckRate(c.typed, "Medicare, employee", rate).accepted);
        // Rates are stored as fractions, the typed percentage times 0.01, so "6.2" gives about
        // 0.062. Going through ReadRate repeats the same multiplication and hence the same
        // rounding.
        EXPECT_TRUE(SameBits(rate, ReadRate(c.plain)));
    }
    // "100.01" is just past the upper limit and "12.34567" has one decimal too many. Commas are
    // refused altogether, both as a decimal comma in "6,2" and as grouping in "1,000".
    const char* refused[] = {"",      "ten",    "%",     "6.2%%", "-1",      "100.01", "101",    "1e1",
                             "0x10",  "inf",    "6,2",   "$6",    "12.34567", "6 .2",  "6.2 5",  "1,000"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        double rate = -1;
        // The field name passed in becomes the start of the alert, which lets one check serve
        // several rate fields.
        const FieldCheck check = CheckRate(typed, "Federal withholding", rate);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.alert, "Federal withholding must be a percentage from 0 to 100, such as 6.2 or 6.2%.");
        EXPECT_EQ(rate, -1);
    }
}

TEST(CheckMonthAndDay, TheDaysOfEachMonthInThePayrollYear)
{
    // February 29 depends on the year: 2000 is a leap year because 400 divides it, 1900 is not.
    // When the year text is empty or not a number, February gets 29 days, so the 29th passes and
    // the 30th still fails.
    const struct { const char* month; const char* day; const char* year; bool accepted; } cases[] = {
        {"1", "31", "2025", true},   {"3", "15", "2025", true},   {" 03 ", "09", "2025", true},
        {"4", "30", "2025", true},   {"4", "31", "2025", false},  {"2", "28", "2025", true},
        {"2", "29", "2025", false},  {"2", "29", "2024", true},   {"2", "29", "2000", true},
        {"2", "29", "1900", false},  {"2", "30", "2024", false},  {"12", "31", "2025", true},
        {"2", "29", "", true},       {"2", "29", "FY25", true},   {"2", "30", "FY25", false},
        {"6", "0", "2025", false},   {"6", "45", "2025", false},  {"6", "15th", "2025", false},
        {"6", "-1", "2025", false},  {"6", "+5", "2025", false},  {"6", "40000", "2025", false},
        {"6", "", "2025", false},    {"6", "1.5", "2025", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.day + "/" + c.year);
        int16_t month = -7, day = -7;
        // The month goes first because CheckDay takes the stored number, not the typed text. With
        // a refused month the day would be checked against -7, hence ASSERT.
        ASSERT_TRUE(CheckMonth(c.month, month).accepted);
        EXPECT_EQ(month, ReadDayOrMonth(c.month));
        EXPECT_EQ(CheckDay(c.day, month, c.year, day).accepted, c.accepted);
        EXPECT_EQ(day, c.accepted ? ReadDayOrMonth(c.day) : -7);
    }
    const char* badMonths[] = {"", "0", "13", "Mar", "3rd", "-3", "1e1", "0x3", " ", "003.0"};
    for (const char* typed : badMonths) {
        SCOPED_TRACE(typed);
        int16_t month = -7;
        const FieldCheck check = CheckMonth(typed, month);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.alert, "Month must be a number from 1 to 12.");
        EXPECT_EQ(month, -7);
    }
}

TEST(CheckMonthAndDay, TheDayAlertSaysWhatTheMonthHas)
{
    // Only the alert texts matter here; the stored day is not looked at.
    int16_t day = 0;
    EXPECT_EQ(CheckDay("29", 2, "2025", day).alert, "Day must be a number from 1 to 28 for February 2025.");
    EXPECT_EQ(CheckDay("45", 4, "2025", day).alert, "Day must be a number from 1 to 30 for April 2025.");
    EXPECT_EQ(CheckDay("x", 2, "FY25", day).alert, "Day must be a number from 1 to 29 for February.");
    // Month 0 names no month, so the alert falls back to 31 days and leaves out the month and
    // year.
    EXPECT_EQ(CheckDay("x", 0, "2025", day).alert, "Day must be a number from 1 to 31.");
}

TEST(CheckYearAndName, FourDigitsAndANameThatIsNotEmpty)
{
    // The year is kept as text with the surrounding blanks removed, so " 2026\t" is stored as
    // "2026".
    const struct { const char* typed; const char* stored; } years[] = {
        {"2025", "2025"}, {" 2026\t", "2026"}, {"1999", "1999"},
    };
    for (const auto& c : years) {
        std::string year = "kept";
        EXPECT_TRUE(CheckYear(c.typed, year).accepted) << c.typed;
        EXPECT_EQ(year, c.stored);
    }
    // "2O25" has a capital letter O in place of the zero.
    for (const char* typed : {"", "25", "20251", "two thousand", "2O25", "-2025", "2,025", "2025."}) {
        std::string year = "kept";
        const FieldCheck check = CheckYear(typed, year);
        EXPECT_FALSE(check.accepted) << typed;
        EXPECT_EQ(check.alert, "Payroll year must be four digits, such as 2025.");
        EXPECT_EQ(year, "kept");
    }
    // Blanks around a name do not matter as long as something else is there, and letters outside
    // ASCII pass.
    EXPECT_TRUE(CheckName("Ana María Pérez").accepted);
    EXPECT_TRUE(CheckName(" x ").accepted);
    for (const char* typed : {"", "   ", "\t"}) {
        const FieldCheck check = CheckName(typed);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.alert, "Name must not be empty.");
    }
}

// What the dialogs show in an input field when they open a stored figure must pass its check,
// or a payment opened again could not be confirmed as it stands.
TEST(InputChecks, FiguresTheProgramShowsAreAcceptedBack)
{
    // The fixed seed repeats the same figures on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(12);
    std::uniform_int_distribution<Cents> amount(-kMaxTypedCents, kMaxTypedCents);
    // Percent counts hundredths of a percent, so 620 stands for 6.20 and 10000 for 100.00. The
    // base is in whole dollars.
    std::uniform_int_distribution<int> percent(0, 10000), base(0, 100000000);
    for (int i = 0; i < 20000; i++) {
        // One round in three divides the cents by 1,000,000, since a uniform draw over the full
        // range hardly ever gives a small amount. For example, 123,456,789 cents become 123, shown
        // as 1.23.
        const double gross = AmountFromCents(amount(random) / ((i % 3) ? 1 : 1000000));
        double read = 0;
        ASSERT_TRUE(CheckGrossPay(FormatAmount(gross).c_str(), read).accepted) << FormatAmount(gross);
        EXPECT_EQ(FormatAmount(read), FormatAmount(gross));
        // FormatAmount serves here only to write the percentage with two decimals, as a user might
        // type it: 620 becomes "6.20", which ReadRate turns into a fraction.
        const double rate = ReadRate(FormatAmount(percent(random) / 100.0).c_str());
        ASSERT_TRUE(CheckRate(FormatRate(rate).c_str(), "Rate", read).accepted) << FormatRate(rate);
        EXPECT_EQ(FormatRate(read), FormatRate(rate));
        // An int of this size fits a double exactly, so the value read back can be compared
        // directly instead of through its text.
        const double wageBase = base(random);
        ASSERT_TRUE(CheckWageBase(FormatWageBase(wageBase).c_str(), read).accepted);
        EXPECT_EQ(read, wageBase);
    }
}

} // namespace
