// Households of several employees worked out by hand: Schedule H lines A to C, Parts I to III
// with Section B in a credit reduction state, the W-3 totals, the estimated-tax set-asides and
// the state's quarterly figures. Rates: Schedule H 12.4 % (line 2), 2.9 % (line 4), 0.6 %
// (line 16), 6.0 % and 5.4 % (lines 21 and 22); thresholds 3,000 (2026) and 2,800 (2025), and
// 1,000 in a calendar quarter for FUTA (Publication 926, Table 1); California's credit reduction
// of 1.2 % for 2025 (Federal Register FR Doc. 2026-00342).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/household.h"
#include "tests/payroll/household_fixtures.h"

namespace {

constexpr Cents D(long double dollars)
{
    return static_cast<Cents>(dollars * 100 + (dollars < 0 ? -0.5L : 0.5L));
}

HouseholdYearSetup YearSetup(int year, const char* state, int64_t rateMillionths, Cents base,
                         FutaLastYear lastYear = FutaLastYear::no)
{
    HouseholdYearSetup s;
    s.year = year;
    s.state = state;
    s.stateRateMillionths = rateMillionths;
    s.stateWageBase = base;
    s.futaLastYear = lastYear;
    return s;
}

std::vector<HouseholdMember> Members(const std::vector<const PayrollDocument*>& documents)
{
    std::vector<HouseholdMember> members;
    for (size_t i = 0; i < documents.size(); i++)
        members.push_back({"employee" + std::to_string(i + 1) + ".empy", documents[i], ""});
    return members;
}

struct Households : ::testing::Test {
    PayrollDocument nanny = DocumentOf(Nanny2026());
    PayrollDocument housekeeper = DocumentOf(Housekeeper2026());
    PayrollDocument sitterA = DocumentOf(SitterA2026());
    PayrollDocument sitterB = DocumentOf(SitterB2026());
    PayrollDocument california = DocumentOf(CaliforniaNanny2025());
};

// The nanny and the housekeeper in New York, 2026, at a state rate of 3.4 % on 12,000.
TEST_F(Households, NannyAndHousekeeperScheduleH)
{
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&nanny, &housekeeper}));
    ASSERT_EQ(h.employees.size(), 2u);
    const HouseholdEmployeeFigures& n = h.employees[0];
    const HouseholdEmployeeFigures& k = h.employees[1];
    EXPECT_TRUE(n.passesLineA && n.needsW2);
    // Under 3,000 and nothing withheld: no W-2, boxes 3 to 6 empty, but her wages count for
    // line C and for FUTA.
    EXPECT_FALSE(k.passesLineA);
    EXPECT_FALSE(k.needsW2);
    EXPECT_TRUE(k.year.boxes3To6Blank);
    EXPECT_EQ(k.year.box4SocialSecurityWithheld, 0);

    EXPECT_TRUE(h.lineA);
    EXPECT_TRUE(h.lineB);
    EXPECT_EQ(h.quarterCashWages, (std::array<Cents, 4>{D(12070), D(10470), D(12070), D(9890)}));
    EXPECT_TRUE(h.lineC);
    const struct {
        const char* line;
        Cents actual, expected;
    } lines[] = {
        {"1", h.line1, D(41600)},     {"2", h.line2, D(5158.40)},   {"3", h.line3, D(41600)},
        {"4", h.line4, D(1206.40)},   {"5", h.line5, 0},            {"6", h.line6, 0},
        {"7", h.line7, D(4160)},      {"8", h.line8, D(10524.80)},
        // State: the nanny's 11,200 and 800 of her second quarter under the base of 12,000, the
        // housekeeper's 870, 870, 870 and 290; 3.4 % of each.
        {"14", h.line14, D(380.80) + D(27.20) + 3 * D(29.58) + D(9.86)},
        {"15", h.line15, D(7000) + D(2900)}, {"16", h.line16, D(59.40)},
        {"25", h.line25, D(10524.80)}, {"26", h.line26, D(10584.20)},
    };
    for (const auto& l : lines)
        EXPECT_EQ(l.actual, l.expected) << "line " << l.line;
    EXPECT_TRUE(h.line10);
    EXPECT_FALSE(h.sectionB.used);

    // The W-3: the nanny's W-2 alone.
    EXPECT_EQ(h.w3.formsW2, 1);
    EXPECT_EQ(h.w3.kindOfPayer, "Hshld. emp.");
    EXPECT_EQ(h.w3.box1, D(41600));
    EXPECT_EQ(h.w3.box2, D(4160));
    EXPECT_EQ(h.w3.box3, D(41600));
    EXPECT_EQ(h.w3.box4, 26 * D(99.20));
    EXPECT_EQ(h.w3.box5, D(41600));
    EXPECT_EQ(h.w3.box6, 26 * D(23.20));
}

// The nanny paid weekly, 52 payments past the file's 50 slots: every payment counts, and the
// year's lines are those of the same wages paid every two weeks.
TEST_F(Households, PaymentsPastTheFiftySlots)
{
    const PayrollDocument weekly = WeeklyNannyDocument2026();
    ASSERT_EQ(PaymentCount(weekly), 52);
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&weekly, &housekeeper}));
    EXPECT_EQ(h.quarterCashWages, (std::array<Cents, 4>{D(11270), D(11270), D(11270), D(10690)}));
    EXPECT_EQ(h.line1, D(41600));
    EXPECT_EQ(h.line7, D(4160));
    EXPECT_EQ(h.line14, D(353.60) + D(54.40) + 3 * D(29.58) + D(9.86));
    EXPECT_EQ(h.line26, D(10584.20));
    EXPECT_EQ(h.w3.box4, 52 * D(49.60));
    EXPECT_EQ(h.setAside[3].withheld, 17 * (D(80) + D(49.60) + D(11.60))); // September 4 to December 25
}

// W-2 box 12 code TT counts the live payments' overtime only: details the file still holds
// past the count (of a payment deleted since) belong to no payment of the year.
TEST_F(Households, OvertimeCodeTTCountsOnlyLivePayments)
{
    PaymentDetails fiveHoursOver; // 5 hours at 1.5 times 20.00: 150.00, of which 50.00 premium
    fiveHoursOver.hoursWorked = 45'00;
    fiveHoursOver.hourlyRate = D(20);
    fiveHoursOver.overtimeHours = 5'00;
    fiveHoursOver.overtimePay = D(150);
    PayrollDocument withOvertime = nanny;
    const int live = PaymentCount(withOvertime);
    withOvertime.extension.payments.assign(static_cast<size_t>(live) + 3, fiveHoursOver);
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&withOvertime}));
    ASSERT_EQ(h.employees.size(), 1u);
    EXPECT_EQ(h.employees[0].box12TT, live * D(50));
}

TEST_F(Households, StateQuartersCapEachEmployeeAtTheBase)
{
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&nanny, &housekeeper}));
    const struct {
        int employee, quarter;
        Cents total, taxable, contributions;
    } rows[] = {
        {0, 0, D(11200), D(11200), D(380.80)}, {0, 1, D(9600), D(800), D(27.20)},
        {0, 2, D(11200), 0, 0},                {0, 3, D(9600), 0, 0},
        {1, 0, D(870), D(870), D(29.58)},      {1, 3, D(290), D(290), D(9.86)},
    };
    for (const auto& r : rows) {
        const StateQuarterLine& line = h.employees[r.employee].stateQuarters[r.quarter];
        EXPECT_EQ(line.totalWages, r.total) << r.employee << " Q" << r.quarter + 1;
        EXPECT_EQ(line.taxableWages, r.taxable) << r.employee << " Q" << r.quarter + 1;
        EXPECT_EQ(line.contributions, r.contributions) << r.employee << " Q" << r.quarter + 1;
    }
}

// The four estimated-tax payments: January to March, April and May, June to August, September
// to December. The nanny's payments fall 7, 4, 7 and 8 in them; the housekeeper's social
// security is not owed under the threshold; FUTA follows the 7,000 of each employee.
TEST_F(Households, SetAsideByEstimatedTaxPeriod)
{
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&nanny, &housekeeper}));
    const struct {
        const char* due;
        Cents withheld, employer, futa, total;
    } periods[] = {
        {"April 15, 2026", 7 * D(282.40), 7 * D(122.40), D(47.22), D(2880.82)},
        {"June 15, 2026", 4 * D(282.40), 4 * D(122.40), D(3.48), D(1622.68)},
        {"September 15, 2026", 7 * D(282.40), 7 * D(122.40), D(5.22), D(2838.82)},
        {"January 15, 2027", 8 * D(282.40), 8 * D(122.40), D(3.48), D(3241.88)},
    };
    Cents all = 0;
    for (int p = 0; p < 4; p++) {
        const SetAsidePeriod& s = h.setAside[p];
        EXPECT_EQ(s.due, periods[p].due);
        EXPECT_EQ(s.withheld, periods[p].withheld) << s.due;
        EXPECT_EQ(s.employerShare, periods[p].employer) << s.due;
        EXPECT_EQ(s.futa, periods[p].futa) << s.due;
        EXPECT_EQ(s.total, periods[p].total) << s.due;
        all += s.total;
    }
    EXPECT_EQ(all, h.line26);
    // A due date on a weekend moves to the Monday: June 15, 2025 is a Sunday.
    const HouseholdFigures y2025 = ComputeHouseholdFigures(YearSetup(2025, "CA", 34'000, D(7000)), Members({&california}));
    EXPECT_EQ(y2025.setAside[1].due, "June 16, 2025");
}

// Line C on the cash wages of all household employees: two sitters under 1,000 each in every
// quarter, together 1,100 in the first. Alone, either one is under it, and last year's answer
// decides.
TEST_F(Households, LineCOnAllEmployeesQuarters)
{
    const struct {
        const char* what;
        std::vector<const PayrollDocument*> documents;
        FutaLastYear lastYear;
        bool lineC, file;
        Cents line15, line16, line25, line26;
    } cases[] = {
        {"both sitters", {&sitterA, &sitterB}, FutaLastYear::no, true, true, D(1100), D(6.60), 0, D(6.60)},
        {"one sitter", {&sitterA}, FutaLastYear::no, false, false, 0, 0, 0, 0},
        {"one sitter, last year yes", {&sitterA}, FutaLastYear::yes, true, true, D(600), D(3.60), 0, D(3.60)},
        {"one sitter, last year not known", {&sitterA}, FutaLastYear::notKnown, false, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const HouseholdFigures h = ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000), c.lastYear),
                                                           Members(c.documents));
        EXPECT_FALSE(h.lineA) << c.what;
        EXPECT_FALSE(h.lineB) << c.what;
        EXPECT_EQ(h.lineC, c.lineC) << c.what;
        EXPECT_EQ(h.fileScheduleH, c.file) << c.what;
        EXPECT_EQ(h.line8, 0) << c.what;
        EXPECT_EQ(h.line15, c.line15) << c.what;
        EXPECT_EQ(h.line16, c.line16) << c.what;
        EXPECT_EQ(h.line25, c.line25) << c.what;
        EXPECT_EQ(h.line26, c.line26) << c.what;
        EXPECT_EQ(h.w3.formsW2, 0) << c.what;
    }
    const HouseholdFigures unknown = ComputeHouseholdFigures(
        YearSetup(2026, "NY", 34'000, D(12000), FutaLastYear::notKnown), Members({&sitterA}));
    bool said = false;
    for (const std::string& w : unknown.warnings)
        said = said || w.find("whether one of 2025 did is not known") != std::string::npos;
    EXPECT_TRUE(said);
}

// California, 2025: a credit reduction of 1.2 %, so Section B with the worksheet's reduction.
// State rate 3.4 % on a base of 7,000: 204.00 in the first quarter, 34.00 in the second.
TEST_F(Households, CaliforniaCreditReductionSectionB)
{
    const HouseholdFigures h = ComputeHouseholdFigures(YearSetup(2025, "CA", 34'000, D(7000)), Members({&california}));
    EXPECT_FALSE(h.line10);
    const ScheduleHSectionB& b = h.sectionB;
    ASSERT_TRUE(b.used);
    EXPECT_EQ(b.creditReductionMillionths, 12'000);
    const struct {
        const char* line;
        Cents actual, expected;
    } lines[] = {
        {"1", h.line1, D(20000)},      {"2", h.line2, D(2480)},      {"4", h.line4, D(580)},
        {"8", h.line8, D(3060)},       {"14", h.line14, D(238)},     {"15", h.line15, D(7000)},
        {"16", h.line16, 0},           {"17b", b.line17b, D(7000)},  {"17e", b.line17e, D(378)},
        {"17f", b.line17f, D(238)},    {"17g", b.line17g, D(140)},   {"17h", b.line17h, D(238)},
        {"19", b.line19, D(378)},      {"20", b.line20, D(7000)},    {"21", b.line21, D(420)},
        {"22", b.line22, D(378)},      {"reduction", b.creditReduction, D(84)},
        {"23", b.line23, D(294)},      {"24", b.line24, D(126)},     {"26", h.line26, D(3186)},
    };
    for (const auto& l : lines)
        EXPECT_EQ(l.actual, l.expected) << "line " << l.line;
    // 1.8 % in all, the effective rate of California for 2025; the set-asides use it too.
    Cents futa = 0;
    for (const SetAsidePeriod& s : h.setAside)
        futa += s.futa;
    EXPECT_EQ(futa, D(126));
    // The same household in New York uses Section A.
    const HouseholdFigures ny = ComputeHouseholdFigures(YearSetup(2025, "NY", 34'000, D(7000)), Members({&california}));
    EXPECT_FALSE(ny.sectionB.used);
    EXPECT_EQ(ny.line16, D(42));
}

TEST(CreditReductions, ByStateAndYear)
{
    const struct {
        const char* state;
        int year;
        int64_t millionths;
    } rows[] = {
        {"CA", 2025, 12'000}, {"VI", 2025, 45'000}, {"NY", 2025, 0}, {"CT", 2025, 0},
        {"CA", 2024, 9'000},  {"NY", 2024, 9'000},  {"VI", 2024, 42'000}, {"CA", 2023, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(FutaCreditReductionMillionths(r.state, r.year), r.millionths) << r.state << " " << r.year;
}

// A missing employee file is left out of every figure and named.
TEST_F(Households, MissingFileLeftOutAndNamed)
{
    std::vector<HouseholdMember> members = Members({&nanny});
    members.push_back({"gone/housekeeper.empy", nullptr, "no such file"});
    const HouseholdFigures h = ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), members);
    const HouseholdFigures alone = ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&nanny}));
    ASSERT_EQ(h.missing.size(), 1u);
    EXPECT_EQ(h.employees.size(), 1u);
    EXPECT_EQ(h.line26, alone.line26);
    EXPECT_EQ(h.line15, D(7000));
    EXPECT_EQ(h.quarterCashWages, alone.quarterCashWages);
    ASSERT_FALSE(h.warnings.empty());
    EXPECT_EQ(h.warnings[0], "The employee file gone/housekeeper.empy is missing (no such file): it is left out of "
                             "every figure of this household.");
}

TEST_F(Households, AFileOfAnotherYearIsSaid)
{
    const HouseholdFigures h =
        ComputeHouseholdFigures(YearSetup(2026, "NY", 34'000, D(12000)), Members({&nanny, &california}));
    bool said = false;
    for (const std::string& w : h.warnings)
        said = said || w.find("payroll year is \"2025\", not 2026") != std::string::npos;
    EXPECT_TRUE(said);
}

} // namespace
