// Reading and showing figures must not follow the process locale: under a German locale, where
// the C library itself writes "1234,50" and reads "1,5" as 1.5, the fields still use "." and
// no digit grouping. The build makes the locale; the test's LOCPATH points at it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "payroll/conversions.h"

namespace {

struct Figures {
    double rate, amount, commaAmount, groupedAmount;
    int wholeNumber;
    std::string shownAmount, shownRate, shownWageBase, shownWholeNumber;
};

Figures ConvertAll()
{
    return {ReadRate("6.20"),
            ReadAmount("1234.5"),
            ReadAmount("1,5"),
            ReadAmount("1.234,5"),
            ReadWholeNumber("1.234"),
            FormatAmount(1234.5),
            FormatRate(0.062),
            FormatWageBase(1234567.0),
            FormatWholeNumber(1234567)};
}

class GermanLocale : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(GermanLocale, FiguresReadAndShowAsInTheCLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const Figures c = ConvertAll();

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the build makes de_DE.UTF-8 in its test-locales folder; LOCPATH must name it";
    // The switch really took: the C library now uses the German conventions.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_STREQ(std::localeconv()->thousands_sep, ".");
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", 1234.5);
    ASSERT_STREQ(shown, "1234,50");
    ASSERT_EQ(std::atof("1,5"), 1.5);

    const Figures de = ConvertAll();

    EXPECT_EQ(de.rate, 6.20 * 0.01);
    EXPECT_EQ(de.amount, 1234.5);
    EXPECT_EQ(de.commaAmount, 1);
    EXPECT_EQ(de.groupedAmount, 1.234);
    EXPECT_EQ(de.wholeNumber, 1);
    EXPECT_EQ(de.shownAmount, "1234.50");
    EXPECT_EQ(de.shownRate, "6.20");
    EXPECT_EQ(de.shownWageBase, "1234567");
    EXPECT_EQ(de.shownWholeNumber, "1234567");

    // The same, bit for bit and byte for byte, as under "C".
    EXPECT_EQ(std::memcmp(&de.rate, &c.rate, sizeof de.rate), 0);
    EXPECT_EQ(de.commaAmount, c.commaAmount);
    EXPECT_EQ(de.groupedAmount, c.groupedAmount);
    EXPECT_EQ(de.shownAmount, c.shownAmount);
    EXPECT_EQ(de.shownRate, c.shownRate);
    EXPECT_EQ(de.shownWageBase, c.shownWageBase);
}

// LC_NUMERIC alone, as a program that sets only that category would.
TEST_F(GermanLocale, NumericCategoryAlone)
{
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ReadAmount("2.675"), 2.675);
    EXPECT_EQ(FormatAmount(2.675), "2.67");
    EXPECT_EQ(FormatRate(ReadRate("7.65")), "7.65");
}

// Without a "C" locale of its own (newlocale can fail), reading and showing still follow the
// "C" rules.
TEST_F(GermanLocale, ReadsAndShowsAsInTheCLocaleWhenNoneCanBeMade)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const Figures c = ConvertAll();
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    RefuseCLocaleForTests(true);
    const Figures de = ConvertAll();
    const double exponent = ReadAmount(" 1.5e3x");
    RefuseCLocaleForTests(false);

    EXPECT_EQ(std::memcmp(&de.rate, &c.rate, sizeof de.rate), 0);
    EXPECT_EQ(de.amount, 1234.5);
    EXPECT_EQ(de.commaAmount, 1) << "the German decimal comma must end the number";
    EXPECT_EQ(de.groupedAmount, 1.234);
    EXPECT_EQ(de.wholeNumber, 1);
    EXPECT_EQ(exponent, 1500);
    EXPECT_EQ(de.shownAmount, "1234.50");
    EXPECT_EQ(de.shownRate, c.shownRate);
    EXPECT_EQ(de.shownWageBase, c.shownWageBase);
}

} // namespace
