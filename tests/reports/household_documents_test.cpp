// The household's forms from the hand-worked households: the year-end document line by line
// with the form's numbers, the W-2 copies of those who need one, the state's quarter, and the
// EFW2 file of the nanny and the housekeeper read back field by field and passed by the checker.
#include <gtest/gtest.h>

#include <string>

#include "payroll/household.h"
#include "reports/exports.h"
#include "reports/household_documents.h"
#include "tests/payroll/household_fixtures.h"

namespace {

// The 512 positions of an EFW2 record and two bytes more for its end, so record n starts at (n -
// 1) * 514.
constexpr size_t kStride = 514;

// EIN, phone and ZIP code carry their punctuation and the names are in mixed case, because the
// forms print them so while the EFW2 file must hold bare digits and capitals. The empty second
// address line must leave no gap on the forms.
HouseholdEmployer Employer()
{
    HouseholdEmployer e;
    e.name = "Jordan Casey";
    e.address = {"12 Elm Street", "", "Albany", "NY", "12207-1234"};
    e.ein = "12-3456789";
    e.state = "NY";
    e.stateAccount = "49-12345";
    e.bsoUserId = "JCASEY01";
    e.phone = "(518) 555-0100";
    e.email = "j.casey@example.com";
    return e;
}

HouseholdYearSetup NewYork2026()
{
    HouseholdYearSetup s;
    s.year = 2026;
    s.state = "NY";
    // Millionths: 34,000 is 3.4 %, so 870.00 of wages costs 29.58.
    s.stateRateMillionths = 34'000;
    // In cents, the last two digits set apart: 12,000.00 for each employee.
    s.stateWageBase = 12'000'00;
    s.futaLastYear = FutaLastYear::no;
    return s;
}

// Two employees on either side of the 2026 threshold of 3,000.00: the nanny with 41,600.00 and the
// housekeeper with 2,900.00. A new fixture is built for every test, so a test can't disturb the
// documents of another.
struct HouseholdForms : ::testing::Test {
    PayrollDocument nanny = DocumentOf(Nanny2026(), "900112222", {"88 Birch St", "Apt 2", "Albany", "NY", "12208"});
    PayrollDocument housekeeper = DocumentOf(Housekeeper2026(), "900334444");
    HouseholdFigures Figures(bool withMissing = false)
    {
        // The members point at the fixture's own documents, so these must stay alive while the
        // figures are computed.
        std::vector<HouseholdMember> members = {{"nanny.empy", &nanny, ""}, {"housekeeper.empy", &housekeeper, ""}};
        // A file that could not be read is a null document and the reason, which the warning later
        // repeats in brackets.
        if (withMissing)
            members.push_back({"cook.empy", nullptr, "there is no file of that name"});
        return ComputeHouseholdFigures(NewYork2026(), members);
    }
};

// The heading must match exactly. The pointer leads into d, so callers keep the document in a
// variable; called on a temporary it would dangle.
const DocumentSection* SectionOf(const PrintableDocument& d, const std::string& heading)
{
    for (const DocumentSection& s : d.sections)
        if (s.heading == heading)
            return &s;
    return nullptr;
}

// The amount of the row whose label begins with `start`.
std::string Row(const DocumentSection& s, const std::string& start, size_t column = 1)
{
    for (const std::vector<std::string>& row : s.table.rows)
        if (row[0].rfind(start, 0) == 0)
            return row.size() > column ? row[column] : "";
    // A text no form contains, so that a missing row can't pass for a blank cell. Tests also
    // compare with it to prove that a line was left out.
    return "(no row " + start + ")";
}

TEST_F(HouseholdForms, YearEndLineByLine)
{
    const PrintableDocument d = HouseholdYearEndDocument(Figures(), Employer(), "2027-01-10");
    const DocumentSection* h = SectionOf(d, "Schedule H (Form 1040), Household Employment Taxes");
    ASSERT_NE(h, nullptr);
    const struct {
        const char* line;
        const char* amount;
    } rows[] = {
        {"A Did you pay any one household employee cash wages of $3,000.00 or more in 2026?", "Yes"},
        {"1 Total cash wages subject to social security tax", "$41,600.00"},
        {"2 Social security tax. Multiply line 1 by 12.4 %", "$5,158.40"},
        {"4 Medicare tax. Multiply line 3 by 2.9 %", "$1,206.40"},
        {"7 Federal income tax withheld, if any", "$4,160.00"},
        {"8 Total social security", "$10,524.80"},
        {"9 Did you pay total cash wages of $1,000.00 or more in any calendar quarter of 2025 or 2026", "Yes (2026)"},
        {"13 Name of the state", "NY"},
        {"14 Contributions paid to your state unemployment fund", "$506.60"},
        {"15 Total cash wages subject to FUTA tax", "$9,900.00"},
        {"16 FUTA tax. Multiply line 15 by 0.6 %", "$59.40"},
        {"25 Enter the amount from line 8", "$10,524.80"},
        {"26 Add line 16 (or line 24) and line 25", "$10,584.20"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Row(*h, r.line), r.amount) << r.line;
    // Line A is Yes: lines B and C are skipped, as the form says.
    EXPECT_EQ(Row(*h, "B "), "(no row B )");
    const DocumentSection* w3 = SectionOf(d, "Form W-3 totals");
    ASSERT_NE(w3, nullptr);
    EXPECT_EQ(Row(*w3, "b Kind of Payer"), "Hshld. emp.");
    EXPECT_EQ(Row(*w3, "c Total number of Forms W-2"), "1");
    EXPECT_EQ(Row(*w3, "4 Social security tax withheld"), "$2,579.20");
    const DocumentSection* employees = SectionOf(d, "Employees");
    ASSERT_NE(employees, nullptr);
    EXPECT_EQ(Row(*employees, "Ann Smith", 4), "Under the threshold: no Form W-2");
    EXPECT_EQ(Row(*employees, "Maria Lopez", 4), "Over the threshold: Form W-2 needed");
    const DocumentSection* setAside = SectionOf(d, "What to set aside for estimated tax (Form 1040-ES)");
    ASSERT_NE(setAside, nullptr);
    EXPECT_EQ(Row(*setAside, "January to March", 1), "April 15, 2026");
    // For the quarter: 15.3 % of the nanny's 11,200.00 is 1,713.60, her income tax 1,120.00, and
    // FUTA 42.00 on her first 7,000.00 and 5.22 on the housekeeper's 870.00.
    EXPECT_EQ(Row(*setAside, "January to March", 5), "$2,880.82");
    // The CSV has the same figures, as plain numbers.
    const std::string csv = DocumentCsv(d);
    // The label is quoted because the heading has a comma in it; the amount loses its dollar sign
    // and thousands comma and needs no quotes.
    EXPECT_NE(csv.find("\"Schedule H (Form 1040), Household Employment Taxes: 26 Add line 16 (or line 24) and "
                       "line 25\",10584.20"),
              std::string::npos)
        << csv;
}

// The sitters' household: lines A and B No, so line C is the way to Part II and line 25 is 0.
TEST_F(HouseholdForms, LineCWayIn)
{
    PayrollDocument a = DocumentOf(SitterA2026()), b = DocumentOf(SitterB2026());
    const HouseholdFigures h = ComputeHouseholdFigures(NewYork2026(), {{"a.empy", &a, ""}, {"b.empy", &b, ""}});
    const PrintableDocument d = HouseholdYearEndDocument(h, Employer(), "2027-01-10");
    const DocumentSection* s = SectionOf(d, "Schedule H (Form 1040), Household Employment Taxes");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Row(*s, "B Did you withhold"), "No");
    EXPECT_EQ(Row(*s, "C Did you pay total cash wages"), "Yes (2026)");
    EXPECT_EQ(Row(*s, "1 Total"), "(no row 1 Total)");
    EXPECT_EQ(Row(*s, "16 FUTA tax"), "$6.60");
    EXPECT_EQ(Row(*s, "25 Enter"), "$0.00");
    EXPECT_EQ(Row(*s, "26 Add"), "$6.60");
    PrintableDocument w2;
    // False means that nobody in the household needs a W-2, so there is no document to print.
    EXPECT_FALSE(W2CopiesDocument(h, Employer(), &w2));
}

TEST_F(HouseholdForms, W2CopiesOfThoseWhoNeedOne)
{
    PrintableDocument d;
    // ASSERT, because the sections are indexed below.
    ASSERT_TRUE(W2CopiesDocument(Figures(), Employer(), &d));
    // The warnings, then copies B, C and 2 of the nanny alone: the housekeeper needs none.
    ASSERT_EQ(d.sections.size(), 4u);
    const char* copies[] = {"B", "C", "2"};
    for (int i = 0; i < 3; i++) {
        // Section 0 holds the warnings, so copy i is section i + 1.
        const DocumentSection& s = d.sections[i + 1];
        EXPECT_EQ(s.heading, std::string("Form W-2 Wage and Tax Statement 2026: Copy ") + copies[i]);
        EXPECT_TRUE(s.newPage);
        ASSERT_EQ(s.table.rows.size(), 6u);
        // A cell is the box's caption, a line feed and its value, without a dollar sign. The same
        // cells are checked on all three copies, so the copies can't drift apart.
        EXPECT_EQ(s.table.rows[0][0], "a Employee's social security number\n900-11-2222");
        EXPECT_EQ(s.table.rows[0][1], "1 Wages, tips, other compensation\n41600.00");
        EXPECT_EQ(s.table.rows[0][2], "2 Federal income tax withheld\n4160.00");
        EXPECT_EQ(s.table.rows[1][0], "b Employer identification number (EIN)\n12-3456789");
        EXPECT_EQ(s.table.rows[1][2], "4 Social security tax withheld\n2579.20");
        EXPECT_EQ(s.table.rows[2][0], "c Employer's name, address, and ZIP code\nJordan Casey\n12 Elm Street\n"
                                      "Albany, NY 12207-1234");
        EXPECT_EQ(s.table.rows[2][2], "6 Medicare tax withheld\n603.20");
        EXPECT_EQ(s.table.rows[4][0], "e Employee's first name and initial / Last name\nMaria / Lopez");
        EXPECT_EQ(s.table.rows[5][0], "f Employee's address and ZIP code\n88 Birch St\nApt 2\nAlbany, NY 12208");
    }
    // Copy A is the one meant for the Social Security Administration, so no heading may offer it
    // for printing.
    for (const DocumentSection& s : d.sections)
        EXPECT_EQ(s.heading.find("Copy A"), std::string::npos);
}

// Under the threshold with income tax withheld: a W-2 of boxes 1 and 2, boxes 3 to 6 empty.
TEST_F(HouseholdForms, W2UnderTheThresholdWithWithholding)
{
    PayrollYear y = MakePayrollYear("2026", 10, 184500, 6.2, 1.45, "Ines Albright");
    // The same 2,900.00 as the housekeeper, who gets no W-2. The 290.00 of income tax withheld is
    // what makes one necessary here.
    Pay(y, 5, 1, 2900);
    PayrollDocument withheld = DocumentOf(y, "900334444");
    const HouseholdFigures h = ComputeHouseholdFigures(NewYork2026(), {{"ines.empy", &withheld, ""}});
    PrintableDocument d;
    ASSERT_TRUE(W2CopiesDocument(h, Employer(), &d));
    const DocumentSection& copyB = d.sections[1];
    EXPECT_EQ(copyB.table.rows[0][1], "1 Wages, tips, other compensation\n2900.00");
    EXPECT_EQ(copyB.table.rows[0][2], "2 Federal income tax withheld\n290.00");
    // A blank box keeps its caption and line feed with nothing after them. A 0.00 would report an
    // amount.
    EXPECT_EQ(copyB.table.rows[1][1], "3 Social security wages\n");
    EXPECT_EQ(copyB.table.rows[1][2], "4 Social security tax withheld\n");
    EXPECT_EQ(copyB.table.rows[2][1], "5 Medicare wages and tips\n");
    EXPECT_EQ(copyB.table.rows[2][2], "6 Medicare tax withheld\n");
    // The file has to accept the same W-2, with boxes 3 to 6 left out.
    const Efw2Result file = MakeEfw2(HouseholdEfw2Figures(h, Employer()));
    EXPECT_TRUE(file.ok) << file.problem.message;
}

TEST_F(HouseholdForms, StateQuarter)
{
    const PrintableDocument d = StateQuarterDocument(Figures(), Employer(), 2, "2026-07-10");
    const DocumentSection* s = SectionOf(d, "Wages of Q2 (April to June)");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->table.rows.size(), 3u);
    // Name, wages paid, wages under the state's base, contribution. The first quarter used
    // 11,200.00 of the nanny's 12,000.00, so 800.00 of the 9,600.00 still counts, at 3.4 % 27.20.
    EXPECT_EQ(s->table.rows[0], (std::vector<std::string>{"Maria Lopez", "$9,600.00", "$800.00", "$27.20"}));
    EXPECT_EQ(s->table.rows[1], (std::vector<std::string>{"Ann Smith", "$870.00", "$870.00", "$29.58"}));
    // Sums of the rows above: 27.20 + 29.58 = 56.78.
    EXPECT_EQ(s->table.rows[2], (std::vector<std::string>{"Total", "$10,470.00", "$1,670.00", "$56.78"}));
}

// A missing employee file: the first warning of every form names it.
TEST_F(HouseholdForms, MissingFileWarnedOnEveryForm)
{
    const HouseholdFigures h = Figures(true);
    PrintableDocument w2;
    // The W-2 copies come through an out parameter, so they are made before the loop that goes
    // over all three forms.
    ASSERT_TRUE(W2CopiesDocument(h, Employer(), &w2));
    const std::string warning =
        "The employee file cook.empy is missing (there is no file of that name): it is left out of every figure of "
        "this household.";
    for (const PrintableDocument& d :
         {HouseholdYearEndDocument(h, Employer(), "2027-01-10"), w2, StateQuarterDocument(h, Employer(), 1, "x")}) {
        // Both ASSERTs guard the indexing after them: an empty list would otherwise be read at
        // element 0.
        ASSERT_FALSE(d.sections.empty()) << d.title;
        EXPECT_EQ(d.sections[0].heading, "Warnings") << d.title;
        ASSERT_FALSE(d.sections[0].lines.empty()) << d.title;
        EXPECT_EQ(d.sections[0].lines[0], warning) << d.title;
    }
}

// The EFW2 file of the nanny and the housekeeper: the nanny's RW alone (the housekeeper needs
// no W-2), the employer as submitter, and the totals; worked by hand from the payments.
TEST_F(HouseholdForms, Efw2FieldByField)
{
    // Kept in a variable because the checker at the end needs its householdMinimum as well as the
    // bytes.
    const Efw2Household figures = HouseholdEfw2Figures(Figures(), Employer());
    const Efw2Result made = MakeEfw2(figures);
    ASSERT_TRUE(made.ok) << made.problem.message;
    const std::string& f = made.bytes;
    // RA, RE, RW, RT and RF, one each: 5 x 514 = 2,570 bytes. A second RW would show here first.
    ASSERT_EQ(f.size(), 5 * kStride);
    // Positions count from 1 and include both ends. Record 3, positions 3 to 11, starts at 2 x 514
    // + 2 = 1,030 and is 9 long.
    const auto at = [&](int record, int from, int to) { return f.substr((record - 1) * kStride + from - 1, to - from + 1); };
    // Amounts are cents without a point, padded with zeros on the left: 41,600.00 is 00004160000
    // in the 11 places of RW and has 15 places in RT. Names are capitals padded with spaces on the
    // right. With a single RW, the RT totals equal its amounts.
    const struct {
        int record, from, to;
        std::string expected;
    } fields[] = {
        {1, 1, 2, "RA"},
        {1, 3, 11, "123456789"},
        {1, 12, 19, "JCASEY01"},
        {1, 38, 49, "JORDAN CASEY"},
        {1, 423, 432, "5185550100"},
        {2, 1, 2, "RE"},
        {2, 3, 6, "2026"},
        {2, 8, 16, "123456789"},
        {2, 40, 51, "JORDAN CASEY"},
        {2, 119, 131, "12 ELM STREET"},
        {2, 141, 146, "ALBANY"},
        {2, 163, 164, "NY"},
        {2, 165, 169, "12207"},
        {2, 170, 173, "1234"},
        {2, 174, 174, "N"},
        {2, 219, 219, "H"},
        {3, 1, 2, "RW"},
        {3, 3, 11, "900112222"},
        {3, 12, 26, "MARIA          "},
        {3, 42, 61, "LOPEZ               "},
        {3, 66, 87, "APT 2                 "},
        {3, 88, 109, "88 BIRCH ST           "},
        {3, 188, 198, "00004160000"},
        {3, 199, 209, "00000416000"},
        {3, 210, 220, "00004160000"},
        {3, 221, 231, "00000257920"},
        {3, 232, 242, "00004160000"},
        {3, 243, 253, "00000060320"},
        {4, 1, 2, "RT"},
        {4, 3, 9, "0000001"},
        {4, 10, 24, "000000004160000"},
        {4, 25, 39, "000000000416000"},
        {4, 55, 69, "000000000257920"},
        {4, 85, 99, "000000000060320"},
        {5, 1, 2, "RF"},
        {5, 8, 16, "000000001"},
    };
    for (const auto& field : fields)
        EXPECT_EQ(at(field.record, field.from, field.to), field.expected)
            << "record " << field.record << " positions " << field.from << "-" << field.to;
    // An empty rule means that the checker, reading the finished bytes, found nothing to object
    // to.
    EXPECT_EQ(CheckEfw2(f, figures.householdMinimum).rule, "");
}

} // namespace
