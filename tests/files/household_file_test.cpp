// The household file: what is written reads back the same, and a table of files that break a
// rule, each refused with the line and the rule, nothing of it taken.
#include <gtest/gtest.h>

#include <string>

#include "files/household_file.h"

namespace {

// Puts one filled-in household through the encoder, the decoder and the lookup of a year's setup,
// then gives the decoder hand-written JSON for its escapes and its refusals. AHousehold supplies
// the values that the round trip and the setup test compare against, so a change to it has to be
// matched by the texts and numbers they expect. The other tests stand alone.
HouseholdFile AHousehold()
{
    HouseholdFile f;
    // The quotation marks here and the backslash in the address cannot stand bare in a JSON
    // string, so the round trip also covers the encoder's escaping.
    f.employer.name = "Jordan \"J.\" Casey";
    f.employer.address = {"12 Elm Street", "Apt 3\\B", "Albany", "NY", "12207"};
    f.employer.ein = "12-3456789";
    f.employer.state = "NY";
    f.employer.stateAccount = "49-12345";
    f.employer.bsoUserId = "JCASEY01";
    f.employer.phone = "5185550100";
    f.employer.email = "j.casey@example.com";
    HouseholdPayrollYear y2026;
    y2026.year = 2026;
    // A rate is a fraction in millionths: 3.4125 % is 0.034125, so 34,125, and the file spells it
    // as the percentage "3.4125".
    y2026.stateRateMillionths = 34'125; // 3.4125 %
    // Amounts are whole cents, the last separator marking them off: 1,280,000 cents, written as
    // "12800.00".
    y2026.stateWageBase = 12'800'00;
    y2026.futaLastYear = FutaLastYear::yes;
    y2026.employeeFiles = {"nanny.empy", "staff/Zoë, housekeeper.empy"};
    HouseholdPayrollYear y2025;
    // Only the year number is set, so the unset fields have to come back with their defaults too.
    y2025.year = 2025;
    f.years = {y2026, y2025};
    return f;
}

TEST(HouseholdFile, RoundTrip)
{
    const HouseholdFile f = AHousehold();
    const std::string bytes = EncodeHouseholdFile(f);
    // The spelling in the file is checked apart from the round trip, which would still pass if
    // encoder and decoder changed together and left existing files unreadable.
    EXPECT_NE(bytes.find("\"version\": 1"), std::string::npos);
    EXPECT_NE(bytes.find("\"stateUnemploymentRate\": \"3.4125\""), std::string::npos);
    EXPECT_NE(bytes.find("\"stateTaxableWageBase\": \"12800.00\""), std::string::npos);
    const HouseholdDecoding d = DecodeHouseholdFile(bytes);
    ASSERT_TRUE(d.ok) << d.problem;
    EXPECT_EQ(d.file, f);
    EXPECT_EQ(DecodeHouseholdFile(EncodeHouseholdFile(HouseholdFile{})).file, HouseholdFile{});
}

TEST(HouseholdFile, SetupOfAYear)
{
    const HouseholdFile f = AHousehold();
    // An assertion that ends the test, because the pointer is dereferenced below; a year the
    // household lacks gives null.
    ASSERT_NE(HouseholdYearOf(f, 2026), nullptr);
    EXPECT_EQ(HouseholdYearOf(f, 2024), nullptr);
    const HouseholdYearSetup s = HouseholdSetupOf(f, *HouseholdYearOf(f, 2026));
    EXPECT_EQ(s.state, "NY");
    EXPECT_EQ(s.stateRateMillionths, 34'125);
    EXPECT_EQ(s.stateWageBase, 12'800'00);
    EXPECT_EQ(s.futaLastYear, FutaLastYear::yes);
}

TEST(HouseholdFile, EmployerIdentificationNumber)
{
    // Only the form counts: all zeros pass.
    for (const char* good : {"12-3456789", "00-0000000"})
        EXPECT_TRUE(IsEmployerIdentificationNumber(good)) << good;
    // No hyphen, a digit short, a digit over, a letter, a space for the hyphen, the hyphen
    // misplaced, and nothing. Several have the right length of ten characters, so a length check
    // alone would not do.
    for (const char* bad : {"123456789", "12-345678", "12-34567890", "1A-3456789", "12 3456789", "-123456789", ""})
        EXPECT_FALSE(IsEmployerIdentificationNumber(bad)) << bad;
}

// Escapes as JSON has them, a character outside the basic plane by its two halves.
TEST(HouseholdFile, EscapesInText)
{
    // The doubled backslashes leave single ones for the decoder. The halves d83d and de00 join as
    // 0x10000 + 0x3D x 0x400 + 0x200 = 0x1F600, which in UTF-8 is the four bytes f0 9f 98 80
    // expected below.
    const std::string text = "{\"format\":\"kestova-household\",\"version\":1,"
                             "\"employer\":{\"name\":\"A\\u00e9\\ud83d\\ude00\\n\\/\\t\"}}";
    const HouseholdDecoding d = DecodeHouseholdFile(text);
    ASSERT_TRUE(d.ok) << d.problem;
    EXPECT_EQ(d.file.employer.name, "A\xc3\xa9\xf0\x9f\x98\x80\n/\t");
}

TEST(HouseholdFile, BrokenFilesAreRefused)
{
    const std::string head = "{\"format\":\"kestova-household\",\"version\":1";
    // Of the two cases that are not UTF-8, c3 promises a second byte and meets the quotation mark,
    // and ed a0 80 would spell the surrogate d800, which UTF-8 forbids. The last case is one byte
    // over the limit, and its message names no line.
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"", "line 1: the file ends where a value should be"},
        {"[]", "line 1: the file is not a JSON object"},
        {"{\"version\":1}", "line 1: not a Kestova Payroll household file (no \"format\": \"kestova-household\")"},
        {"{\"format\":\"kestova-household\"}", "line 1: the household file has no version"},
        {"{\"format\":\"kestova-household\",\"version\":2}",
         "line 1: the household file is of version 2, made by a later Kestova Payroll; this one reads version 1"},
        {head + ",\n\"employer\":{\"ein\":\"123456789\"}}",
         "line 2: the employer identification number is not two digits, a hyphen and seven digits (NN-NNNNNNN)"},
        {head + ",\"employer\":{\"state\":\"ny\"}}", "line 1: the state is not two capital letters"},
        {head + ",\"employer\":{\"nmae\":\"x\"}}", "line 1: \"nmae\" is not a member of the employer"},
        {head + ",\"employer\":{\"name\":7}}", "line 1: \"name\" is not a text"},
        {head + ",\"years\":[{\"year\":2026},{\"year\":2026}]}", "line 1: the payroll year 2026 is given twice"},
        {head + ",\"years\":[{\"year\":26}]}", "line 1: a payroll year without its \"year\" of four digits"},
        {head + ",\"years\":[{\"year\":2026,\"stateUnemploymentRate\":\"3,4\"}]}",
         "line 1: the state unemployment rate is not a percentage such as \"3.4\""},
        {head + ",\"years\":[{\"year\":2026,\"stateUnemploymentRate\":\"101\"}]}",
         "line 1: the state unemployment rate is not a percentage such as \"3.4\""},
        {head + ",\"years\":[{\"year\":2026,\"stateTaxableWageBase\":\"-7000\"}]}",
         "line 1: the state taxable wage base is not an amount such as \"12000.00\""},
        {head + ",\"years\":[{\"year\":2026,\"futaTestMetLastYear\":\"yes\"}]}",
         "line 1: \"futaTestMetLastYear\" is not true, false or null"},
        {head + ",\"years\":[{\"year\":2026,\"employeeFiles\":[\"\"]}]}", "line 1: an employee file is not a path"},
        {head + ",\"years\":[{\"year\":2026.5}]}", "line 1: a number that is not a whole number"},
        {head + ",\"version\":1}", "line 1: \"version\" given twice"},
        {head + "} x", "line 1: something follows the end of the household"},
        {head + ",\"employer\":{\"name\":\"\xc3\"}}", "line 1: text that is not UTF-8"},
        {head + ",\"employer\":{\"name\":\"\xed\xa0\x80\"}}", "line 1: text that is not UTF-8"},
        {head + ",\"employer\":{\"name\":\"\\ud800\"}}", "line 1: a \\u escape of half a character"},
        {head + ",\"employer\":{\"name\":\"a\tb\"}}", "line 1: a control character inside a text"},
        {head + ",\"years\":[[[[[[[[[[1]]]]]]]]]]}", "line 1: nested deeper than a household file is"},
        {head + ",\"years\":[{\"year\":2026}", "line 1: a list without its , or ]"},
        {std::string(kMaxHouseholdFileBytes + 1, ' '), "the file is larger than a household file may be (1 MiB)"},
    };
    for (const auto& c : cases) {
        const HouseholdDecoding d = DecodeHouseholdFile(c.bytes);
        // Cut to 80 bytes because the last case would print more than a mebibyte.
        EXPECT_FALSE(d.ok) << c.bytes.substr(0, 80);
        EXPECT_EQ(d.problem, c.problem) << c.bytes.substr(0, 80);
        // Members read before the fault must not leak out: the year 2026 given twice leaves no
        // year behind, not the first one.
        EXPECT_EQ(d.file, HouseholdFile{});
    }
}

} // namespace
