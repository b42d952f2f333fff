// The EFW2 wage file of a household (efw2-records.md): a hand-worked file read back field by
// field, and broken files that the checker refuses, each with its record, field and rule.
#include <gtest/gtest.h>

#include <string>

#include "reports/efw2.h"

namespace {

// Records sit back to back, so position 1 of record n is byte (n - 1) * 514 counted from 0: record
// 3 starts at byte 1028.
constexpr size_t kStride = 514; // 512 characters and the carriage return and line feed

// 2026: a nanny at 800 a week on a Form W-4 (single), and a housekeeper under the 3,000
// threshold whose income tax was withheld, so her W-2 has boxes 1 and 2 only.
Efw2Household Household2026()
{
    Efw2Household h;
    // Money is held in whole cents, and the last digit separator marks the decimal point: 3'000'00
    // is 3,000.00.
    h.taxYear = 2026;
    h.householdMinimum = 3'000'00;
    h.submitter = {"981234567", "AB12CD34", "Morgan Ellery", {"", "14 Alder Lane", "Springfield", "IL", "62704", ""},
                   "Morgan Ellery", "2175550123", "morgan.ellery@example.org"};
    // The ZIP extension 1234 is given here but not in the submitter's address, so the
    // "IL627041234" expected at positions 161-171 of RA shows that this address was used there.
    h.employer = {"981234567", "Morgan Ellery", {"", "14 Alder Lane", "Springfield", "IL", "62704", "1234"}};
    Efw2Employee nanny;
    nanny.ssn = "900112222";
    nanny.firstName = "Rosa";
    nanny.lastName = "Quintero";
    nanny.address = {"Apt 2", "88 Birch St", "Springfield", "IL", "62701", ""};
    // A year of 52 weeks at 800.00 is 41,600.00. Box 4 is 6.2 % of that, 2,579.20, and box 6 is
    // 1.45 %, 603.20.
    nanny.box1Wages = 41'600'00;
    nanny.box2FederalWithheld = 2'812'16;
    nanny.box3SocialSecurityWages = 41'600'00;
    nanny.box4SocialSecurityWithheld = 2'579'20;
    nanny.box5MedicareWages = 41'600'00;
    nanny.box6MedicareWithheld = 603'20;
    Efw2Employee housekeeper;
    housekeeper.ssn = "900334444";
    housekeeper.firstName = "Ines";
    housekeeper.lastName = "Albright";
    // Boxes 3 to 6 stay unset because 2,900.00 is below householdMinimum; filling them is what the
    // first refusal case further down does.
    housekeeper.box1Wages = 2'900'00;
    housekeeper.box2FederalWithheld = 100'00;
    // The order fixes the record numbers: the nanny becomes record 3 and the housekeeper record 4.
    // The refusal cases also pick them by index, 0 and 1.
    h.employees = {nanny, housekeeper};
    return h;
}

// Record `record` (from 1), positions `from` to `to` (from 1) of a file.
std::string At(const std::string& file, int record, int from, int to)
{
    // Turns positions counted from 1, both ends included, into an offset and a length: record 3,
    // positions 188 to 198, is byte 2 * 514 + 187 = 1215, 11 characters long. substr throws if the
    // start lies past the end of the file, so callers check the size first.
    return file.substr((record - 1) * kStride + from - 1, to - from + 1);
}

// The unbroken file that both file tests start from. A refusal is recorded as a failure here with
// the maker's own message, but does not stop the calling test.
std::string Good()
{
    const Efw2Result made = MakeEfw2(Household2026());
    EXPECT_TRUE(made.ok) << made.problem.message;
    return made.bytes;
}

TEST(Efw2, AHouseholdFileFieldByField)
{
    const std::string f = Good();
    // RA, RE, two RW, RT and RF make 6 records, 3,084 bytes. This has to be an ASSERT, since the
    // reads below would run past the end of a shorter file.
    ASSERT_EQ(f.size(), 6 * kStride);
    // Each expected text is as long as its range, blanks and zeros included, so padding is tested
    // too: names are filled with blanks on the right, amounts with zeros on the left. Amounts are
    // in cents without a point, 11 digits wide in RW and 15 in RT.
    const struct { int record, from, to; const char* expected; } fields[] = {
        {1, 1, 2, "RA"},
        {1, 3, 11, "981234567"},
        {1, 12, 19, "AB12CD34"},
        {1, 36, 37, "98"},
        {1, 38, 50, "MORGAN ELLERY"},
        {1, 117, 129, "14 ALDER LANE"},
        {1, 161, 171, "IL627041234"},
        {1, 446, 470, "morgan.ellery@example.org"}, // the e-mail keeps its case
        {1, 500, 500, "L"},
        {2, 1, 6, "RE2026"},
        {2, 8, 16, "981234567"},
        {2, 26, 26, "0"},
        {2, 40, 52, "MORGAN ELLERY"},
        {2, 174, 174, "N"},
        {2, 219, 221, "H 0"},
        {3, 1, 11, "RW900112222"},
        {3, 12, 26, "ROSA           "},
        {3, 42, 61, "QUINTERO            "},
        {3, 66, 76, "APT 2      "},
        {3, 88, 98, "88 BIRCH ST"},
        {3, 132, 138, "IL62701"},
        {3, 188, 198, "00004160000"}, // box 1: 41,600.00
        {3, 199, 209, "00000281216"}, // box 2: 2,812.16
        {3, 210, 220, "00004160000"}, // box 3
        {3, 221, 231, "00000257920"}, // box 4: 2,579.20
        {3, 232, 242, "00004160000"}, // box 5
        {3, 243, 253, "00000060320"}, // box 6: 603.20
        {3, 254, 264, "00000000000"}, // box 7: no tips
        {3, 265, 275, "           "},
        {3, 486, 489, "0 00"},
        {4, 188, 209, "0000029000000000010000"}, // 2,900.00 and 100.00
        {4, 210, 253, "00000000000000000000000000000000000000000000"}, // boxes 3 to 6 empty
        {5, 1, 9, "RT0000002"},
        {5, 10, 24, "000000004450000"}, // 41,600.00 + 2,900.00
        {5, 25, 39, "000000000291216"}, // 2,812.16 + 100.00
        {5, 40, 54, "000000004160000"},
        {5, 55, 69, "000000000257920"},
        {5, 70, 84, "000000004160000"},
        {5, 85, 99, "000000000060320"},
        {5, 115, 129, "               "},
        {6, 1, 16, "RF     000000002"},
    };
    for (const auto& c : fields)
        EXPECT_EQ(At(f, c.record, c.from, c.to), c.expected) << "record " << c.record << " at " << c.from;
    // record * 514 - 2 is the carriage return that ends that record; for record 1 it is byte 512,
    // right after the 512 characters.
    for (int record = 1; record <= 6; record++)
        EXPECT_EQ(f.substr(record * kStride - 2, 2), "\r\n") << record;
    EXPECT_EQ(At(f, 6, 17, 512), std::string(496, ' '));
    // The checker must accept what the maker writes, given the same minimum in cents. An empty
    // rule means that no problem was found.
    EXPECT_EQ(CheckEfw2(f, 3'000'00).rule, "");
}

// `file` with the positions `from`.. of record `record` replaced by `text`.
std::string With(std::string file, int record, int from, const std::string& text)
{
    // The file is taken by value, so the caller's copy stays whole. As many characters are
    // replaced as are put in, so later records keep their places: With(good, 5, 24, "1") turns the
    // RT total 000000004450000 into 000000004450001.
    file.replace((record - 1) * kStride + from - 1, text.size(), text);
    return file;
}

TEST(Efw2, TheCheckerRefusesBrokenFiles)
{
    const std::string good = Good();
    std::string shortRecord = good;
    // Takes out one character in the middle of record 3, at byte 1328. Records 1 and 2 are
    // untouched, so the report has to name record 3.
    shortRecord.erase(2 * kStride + 300, 1);
    std::string noLineEnds = good;
    // Runs from the last record to the first, because each removal shifts all that follows it;
    // going forward, the later offsets would miss their line ends. What is left is 6 * 512 = 3,072
    // bytes.
    for (int record = 6; record >= 1; record--)
        noLineEnds.erase(record * kStride - 2, 2);
    // The whole message is compared, so a change of wording in the checker has to be made here as
    // well. The cases on record order cut and join whole 514-byte slices, which keeps every record
    // well formed and leaves the sequence as the one thing wrong.
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"a short record", shortRecord,
         "Record 3 (RW), positions 1-512, Record: every record is 512 characters, followed by a carriage return and "
         "a line feed."},
        {"records without their line ends", noLineEnds,
         "Record 1 (RA), positions 1-512, Record: every record is 512 characters, followed by a carriage return and "
         "a line feed."},
        {"a wrong total", With(good, 5, 24, "1"),
         "Record 5 (RT), positions 10-24, Total wages, tips and other compensation: each RT total is the sum of that "
         "field over the RW records since the RE record."},
        {"letters in a money field", With(good, 3, 190, "O"),
         "Record 3 (RW), positions 188-198, Wages, tips and other compensation: a numeric field holds digits only."},
        {"RF's count off by one", With(good, 6, 16, "3"),
         "Record 6 (RF), positions 8-16, Number of RW records: RF holds the number of RW records in the whole file."},
        {"RT's count off by one", With(good, 5, 9, "1"),
         "Record 5 (RT), positions 3-9, Number of RW records: RT holds the number of RW records since the RE "
         "record."},
        {"RE before RA", good.substr(kStride, kStride) + good.substr(0, kStride) + good.substr(2 * kStride),
         "Record 1 (RE), positions 1-2, Record identifier: the records come as RA, then for each employer RE, its RW "
         "records and RT, then RF last."},
        {"no RF", good.substr(0, 5 * kStride),
         "Record 6 (RF), positions 1-2, Record identifier: the records come as RA, then for each employer RE, its RW "
         "records and RT, then RF last."},
        {"a record after RF", good + good.substr(2 * kStride, kStride),
         "Record 7 (RW), positions 1-2, Record identifier: the records come as RA, then for each employer RE, its RW "
         "records and RT, then RF last."},
        {"an employment code the format has not", With(good, 2, 219, "Z"),
         "Record 2 (RE), position 219, Employment code: the code is one of those the format defines."},
        {"a tab in a name", With(good, 3, 14, "\t"),
         "Record 3 (RW), positions 1-512, Record: a record holds printable ASCII characters only, one byte for each "
         "position."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One call returns one problem, which is why each case breaks a single thing.
        const Efw2Problem p = CheckEfw2(c.file, 3'000'00);
        EXPECT_EQ(p.message, c.message);
    }
}

// The figures are checked before a file is made: a broken rule makes no file at all.
TEST(Efw2, NoFileFromFiguresTheRulesRefuse)
{
    // The changes are lambdas without captures, so they fit a plain function pointer. The large
    // amount, 1,000,000,000.00, is 12 digits in cents, one more than the field holds.
    const struct {
        const char* what;
        void (*change)(Efw2Household&);
        const char* field;
        const char* rule;
    } cases[] = {
        {"a household employee under the minimum with boxes 3 to 6",
         [](Efw2Household& h) {
             // The taxes are right for the wages, 6.2 % and 1.45 % of 2,900.00, so what remains to
             // be refused is wages under the 3,000.00 minimum.
             Efw2Employee& e = h.employees[1];
             e.box3SocialSecurityWages = e.box5MedicareWages = 2'900'00;
             e.box4SocialSecurityWithheld = 179'80;
             e.box6MedicareWithheld = 42'05;
         },
         "positions 210-220, Social security wages",
         "a household employee's social security or Medicare wages reach the minimum yearly earnings, or boxes 3 to 6 "
         "are empty"},
        {"Medicare wages below social security wages",
         [](Efw2Household& h) { h.employees[0].box5MedicareWages = 41'000'00; },
         "positions 232-242, Medicare wages and tips",
         "Medicare wages and tips are not less than social security wages and tips"},
        {"social security tax without its wages",
         [](Efw2Household& h) { h.employees[1].box4SocialSecurityWithheld = 1'00; },
         "positions 221-231, Social security tax withheld",
         "social security tax is withheld only on social security wages or tips"},
        {"a negative amount", [](Efw2Household& h) { h.employees[0].box2FederalWithheld = -1; },
         "positions 199-209, Federal income tax withheld", "a figure fits its field, and a money figure is not negative"},
        {"an amount too large for eleven digits",
         [](Efw2Household& h) { h.employees[0].box1Wages = 1'000'000'000'00; },
         "positions 188-198, Wages, tips and other compensation",
         "a figure fits its field, and a money figure is not negative"},
        {"a hyphen in the social security number", [](Efw2Household& h) { h.employees[0].ssn = "900-11-2222"; },
         "positions 3-11, Social security number", "a numeric field holds digits only"},
        {"a name with a letter outside ASCII", [](Efw2Household& h) { h.employees[0].lastName = "Qui\xC3\xB1ones"; },
         "positions 1-512, Record", "a record holds printable ASCII characters only, one byte for each position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh household, so no earlier change carries over. Both social
        // security numbers in it begin with 900, the text that the last check looks for in the
        // message.
        Efw2Household h = Household2026();
        c.change(h);
        const Efw2Result made = MakeEfw2(h);
        EXPECT_FALSE(made.ok);
        EXPECT_TRUE(made.bytes.empty());
        EXPECT_EQ(made.problem.field, c.field);
        EXPECT_EQ(made.problem.rule, c.rule);
        // A refusal names where and why, never what the field holds.
        EXPECT_EQ(made.problem.message.find("900"), std::string::npos) << made.problem.message;
    }
    // The same employee reaching the minimum passes: 3,000.00 of social security wages.
    Efw2Household h = Household2026();
    // Exactly 3,000.00 counts as reaching the minimum. The taxes follow from it: 6.2 % is 186.00
    // and 1.45 % is 43.50.
    Efw2Employee& e = h.employees[1];
    e.box1Wages = e.box3SocialSecurityWages = e.box5MedicareWages = 3'000'00;
    e.box4SocialSecurityWithheld = 186'00;
    e.box6MedicareWithheld = 43'50;
    EXPECT_TRUE(MakeEfw2(h).ok) << MakeEfw2(h).problem.message;
}

} // namespace
