// The year-end figures against years worked out by hand: quarterly totals, the W-2 boxes,
// Schedule H with FUTA, the warnings with their amounts, and each year's forms against the
// figures its publications give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/tax_years.h"
#include "payroll/year_end.h"
#include "tests/payroll/year_fixtures.h"

namespace {

// Cents from a dollar figure written as on the forms: D(168600.00).
constexpr Cents D(long double dollars)
{
    return static_cast<Cents>(dollars * 100 + (dollars < 0 ? -0.5L : 0.5L));
}

bool HasWarning(const YearEndFigures& f, const std::string& sentence)
{
    for (const std::string& w : f.warnings)
        if (w == sentence)
            return true;
    return false;
}

std::string AllWarnings(const YearEndFigures& f)
{
    std::string all;
    for (const std::string& w : f.warnings)
        all += "\n  " + w;
    return all;
}

// 26 biweekly payments of 8,000 from January 5, 2024, at 10 % federal withholding.
PayrollYear HighEarner2024()
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    PayBiweekly(y, 1, 5, 26, 8000, true);
    return y;
}

// What each year's paperwork comes to, worked by hand from the publications' own figures:
// social security wage base and household threshold as the year's Pub 926 and Pub 15 give them
// (2025: Pub 926 (2025) "What's New" and Table 1; 2024 and 2026: the Pub 15 (2026) wage base
// quoted verbatim, the SSA domestic employee coverage threshold), Schedule H's 12.4 % (line 2),
// 2.9 % (line 4), 0.9 % over $200,000 (line 6) and 0.6 % of the first $7,000 (line 16), and the
// FUTA test of $1,000 of cash wages in a calendar quarter (Pub 926 (2025) Table 1, row B).
struct PublishedYear {
    const char* year;
    double wageBase;       // Pub 15 / Pub 926 of the year
    Cents threshold;       // SSA coverage threshold, Schedule H line A
    Cents ssTaxOnBase;     // line 2: 12.4 % of the wage base
    Cents medicareTax;     // line 4: 2.9 % of the base + 40,000.00
    Cents additionalTax;   // line 6: 0.9 % of what the base + 40,000.00 lies over 200,000.00
};
const PublishedYear kPublishedYears[] = {
    {"2024", 168600, D(2700), D(20906.40), D(6049.40), D(77.40)},
    {"2025", 176100, D(2800), D(21836.40), D(6266.90), D(144.90)},
    {"2026", 184500, D(3000), D(22878.00), D(6510.50), D(220.50)},
};

TEST(TaxYears, EachYearsFormsComeToThePublishedFigures)
{
    for (const PublishedYear& p : kPublishedYears) {
        SCOPED_TRACE(p.year);
        const Cents base = D(p.wageBase);

        // One cent under the threshold: no social security or Medicare wages; at it, all of them.
        for (const Cents paid : {p.threshold - 1, p.threshold}) {
            PayrollYear y = MakePayrollYear(p.year, 0, p.wageBase);
            Pay(y, 3, 15, static_cast<double>(paid) / 100);
            const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
            ASSERT_TRUE(f.official.known);
            const bool reached = paid == p.threshold;
            EXPECT_EQ(f.scheduleH.lineA, reached) << paid;
            EXPECT_EQ(f.box3SocialSecurityWages, reached ? paid : 0) << paid;
            EXPECT_EQ(f.box5MedicareWages, reached ? paid : 0) << paid;
            EXPECT_TRUE(f.scheduleH.futaQuarterReached) << "the threshold is over 1,000.00 in one quarter";
        }

        // 40,000.00 over the wage base in one payment: social security stops at the base,
        // Medicare does not, Additional Medicare starts at 200,000.00, FUTA stops at 7,000.00.
        PayrollYear high = MakePayrollYear(p.year, 0, p.wageBase);
        Pay(high, 6, 30, p.wageBase + 40000);
        const YearEndFigures f = ComputeYearEndFigures(high.employee, high.entries);
        EXPECT_EQ(f.box3SocialSecurityWages, base);
        EXPECT_EQ(f.box5MedicareWages, base + D(40000));
        EXPECT_EQ(f.scheduleH.socialSecurityTax, p.ssTaxOnBase);
        EXPECT_EQ(f.scheduleH.medicareTax, p.medicareTax);
        EXPECT_EQ(f.scheduleH.additionalMedicareWages, base + D(40000) - D(200000));
        EXPECT_EQ(f.scheduleH.additionalMedicareTax, p.additionalTax);
        EXPECT_EQ(f.scheduleH.futaWages, D(7000));
        EXPECT_EQ(f.scheduleH.futaTax, D(42));
        for (const std::string& w : f.warnings)
            EXPECT_EQ(w.find("official"), std::string::npos) << "set up as published, yet: " << w;

        // Set up with last year's base (or the year after's), the report names this year's.
        PayrollYear stale = MakePayrollYear(p.year, 0, p.wageBase - 1000);
        Pay(stale, 6, 30, 5000);
        EXPECT_TRUE(HasWarning(ComputeYearEndFigures(stale.employee, stale.entries),
                               "The employee's social security wage base is " + FormatDollars(base - D(1000)) +
                                   "; the official one of " + p.year + " is " + FormatDollars(base) + "."));

        // 999.99 in each quarter is never 1,000.00 in any one: FUTA is not owed by this year.
        PayrollYear quarters = MakePayrollYear(p.year, 0, p.wageBase);
        for (int month : {2, 5, 8, 11})
            Pay(quarters, month, 1, 999.99);
        EXPECT_FALSE(ComputeYearEndFigures(quarters.employee, quarters.entries).scheduleH.futaQuarterReached);
    }

    // A year no publication here covers is never worked from a neighbour's figures.
    for (const char* year : {"2023", "2027", "1999"}) {
        PayrollYear y = MakePayrollYear(year, 0, 176100);
        Pay(y, 6, 30, 50000);
        const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
        EXPECT_FALSE(f.official.known) << year;
        EXPECT_EQ(f.box3SocialSecurityWages, 0) << year;
        EXPECT_EQ(f.scheduleH.socialSecurityTax, 0) << year;
        EXPECT_TRUE(HasWarning(f, std::string("The official figures of ") + year +
                                      " are not known to this version of Kestova Payroll, so the form "
                                      "figures that depend on them are left out."))
            << year << AllWarnings(f);
    }
}

TEST(TaxYears, TheTypedYearIsFourDigitsWithSpacesAround)
{
    const struct { const char* text; int year; } cases[] = {
        {"2025", 2025}, {" 2025  ", 2025}, {"0999", 999}, {"", 0}, {"25", 0}, {"20250", 0},
        {"FY2025", 0}, {"2025.0", 0}, {"2O25", 0}, {"２０２５", 0}, {"-202", 0}, {"\t2025", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PayrollYearFromText(c.text), c.year) << '"' << c.text << '"';
}

TEST(YearEnd, HighEarnerCrossesTheWageBaseInOctober)
{
    const PayrollYear y = HighEarner2024();
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    // By hand: 7, 6, 7 and 6 payments a quarter; the base is crossed by the 22nd payment
    // (October 25), taxed on the 600.00 left: 37.20 of social security.
    const struct { int count; Cents gross, fed, ss, medicare, net; } quarters[] = {
        {7, D(56000), D(5600), D(3472), D(812), D(46116)},
        {6, D(48000), D(4800), D(2976), D(696), D(39528)},
        {7, D(56000), D(5600), D(3472), D(812), D(46116)},
        {6, D(48000), D(4800), D(533.20), D(696), D(41970.80)},
    };
    for (int q = 0; q < 4; q++) {
        SCOPED_TRACE(QuarterName(q));
        EXPECT_EQ(f.quarters[q].count, quarters[q].count);
        EXPECT_EQ(f.quarters[q].gross, quarters[q].gross);
        EXPECT_EQ(f.quarters[q].federalTax, quarters[q].fed);
        EXPECT_EQ(f.quarters[q].ssEmployee, quarters[q].ss);
        EXPECT_EQ(f.quarters[q].ssEmployer, quarters[q].ss);
        EXPECT_EQ(f.quarters[q].medicareEmployee, quarters[q].medicare);
        EXPECT_EQ(f.quarters[q].netPay, quarters[q].net);
    }
    EXPECT_EQ(f.noValidMonth.count, 0);
    EXPECT_EQ(f.year.count, 26);
    EXPECT_EQ(f.year.netPay, D(173730.80));

    EXPECT_EQ(f.box1Wages, D(208000));
    EXPECT_EQ(f.box2FederalWithheld, D(20800));
    EXPECT_EQ(f.box3SocialSecurityWages, D(168600));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(10453.20));
    EXPECT_EQ(f.box5MedicareWages, D(208000));
    EXPECT_EQ(f.box6MedicareWithheld, D(3016));

    const ScheduleHFigures& h = f.scheduleH;
    EXPECT_TRUE(h.lineA);
    EXPECT_EQ(h.socialSecurityWages, D(168600));
    EXPECT_EQ(h.socialSecurityTax, D(20906.40));
    EXPECT_EQ(h.medicareWages, D(208000));
    EXPECT_EQ(h.medicareTax, D(6032));
    EXPECT_EQ(h.additionalMedicareWages, D(8000));
    EXPECT_EQ(h.additionalMedicareTax, D(72));
    EXPECT_EQ(h.federalIncomeTaxWithheld, D(20800));
    EXPECT_EQ(h.total, D(47810.40));
    EXPECT_TRUE(h.futaQuarterReached);
    EXPECT_EQ(h.futaWages, D(7000));
    EXPECT_EQ(h.futaTax, D(42));

    ASSERT_EQ(f.warnings.size(), 1u) << AllWarnings(f);
    EXPECT_EQ(f.warnings[0], "Wages of $208,000.00 are $8,000.00 above $200,000.00, but no "
                             "Additional Medicare Tax was withheld: 0.9 % of that, $72.00, is "
                             "Additional Medicare Tax to withhold.");
    ASSERT_EQ(f.notes.size(), 2u);
    EXPECT_NE(f.notes[0].find("last year"), std::string::npos);
    EXPECT_NE(f.notes[1].find("Section A"), std::string::npos);
}

TEST(YearEnd, NannyUnderTheThresholdIsOwedTheWithholdingBack)
{
    // 13 payments of 200.00 every four weeks in 2025: 2,600.00, under the 2,800.00 threshold.
    PayrollYear y = MakePayrollYear("2025", 0, 176100);
    const int dates[13][2] = {{1, 10}, {2, 7}, {3, 7},  {4, 4},  {5, 2},   {5, 30}, {6, 27},
                              {7, 25}, {8, 22}, {9, 19}, {10, 17}, {11, 14}, {12, 12}};
    for (const auto& d : dates)
        Pay(y, d[0], d[1], 200);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.quarters[1].gross, D(800));
    EXPECT_EQ(f.box1Wages, D(2600));
    EXPECT_EQ(f.box3SocialSecurityWages, 0);
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(161.20));
    EXPECT_EQ(f.box5MedicareWages, 0);
    EXPECT_EQ(f.box6MedicareWithheld, D(37.70));
    EXPECT_FALSE(f.scheduleH.lineA);
    EXPECT_EQ(f.scheduleH.socialSecurityTax, 0);
    EXPECT_EQ(f.scheduleH.medicareTax, 0);
    EXPECT_EQ(f.scheduleH.total, 0);
    // FUTA does not look at the household threshold: no quarter reached 1,000.00 this year,
    // but last year's may have, so its figures are still worked out.
    EXPECT_FALSE(f.scheduleH.futaQuarterReached);
    EXPECT_EQ(f.scheduleH.futaWages, D(2600));
    EXPECT_EQ(f.scheduleH.futaTax, D(15.60));

    ASSERT_EQ(f.warnings.size(), 1u) << AllWarnings(f);
    EXPECT_EQ(f.warnings[0],
              "The cash wages of 2025, $2,600.00, stay under the $2,800.00 from which a household "
              "employee's social security and Medicare are owed, so none is owed: give back the "
              "$161.20 of social security and $37.70 of Medicare withheld ($198.90 in all); the "
              "employer's shares ($198.90) are not owed either.");
}

TEST(YearEnd, PaymentEditedAfterTheBaseWasCrossed)
{
    // The February 2 payment lowered to 7,000.00 after all 26 were entered: calculated against
    // the base left at the last refresh, none, it now has no social security.
    PayrollYear y = HighEarner2024();
    Pay(y, 2, 2, 7000, "", 2);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.box1Wages, D(207000));
    EXPECT_EQ(f.box3SocialSecurityWages, D(168600));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(9957.20));
    EXPECT_EQ(f.box6MedicareWithheld, D(3001.50));
    EXPECT_EQ(f.quarters[0].gross, D(55000));
    EXPECT_TRUE(HasWarning(f, "Social security withheld (box 4, $9,957.20) is $496.00 less than "
                              "6.2 % of the social security wages (box 3, $168,600.00), which is "
                              "$10,453.20."))
        << AllWarnings(f);
    EXPECT_TRUE(HasWarning(f, "Wages of $207,000.00 are $7,000.00 above $200,000.00, but no "
                              "Additional Medicare Tax was withheld: 0.9 % of that, $63.00, is "
                              "Additional Medicare Tax to withhold."))
        << AllWarnings(f);
    EXPECT_EQ(f.warnings.size(), 2u) << AllWarnings(f);
}

TEST(YearEnd, MonthZeroPaymentCountsInTheYearButInNoQuarter)
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    Pay(y, 0, 5, 1000);
    Pay(y, 1, 15, 1000);
    Pay(y, 4, 1, 1000.55);
    Pay(y, 13, 2, 10);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.noValidMonth.count, 2);
    EXPECT_EQ(f.noValidMonth.gross, D(1010));
    EXPECT_EQ(f.quarters[0].gross, D(1000));
    EXPECT_EQ(f.quarters[1].gross, D(1000.55));
    EXPECT_EQ(f.year.count, 4);
    EXPECT_EQ(f.box1Wages, D(3010.55));
    EXPECT_TRUE(f.scheduleH.lineA);
    EXPECT_EQ(f.box3SocialSecurityWages, D(3010.55));
    EXPECT_TRUE(f.scheduleH.futaQuarterReached); // Q2: 1,000.55
    ASSERT_EQ(f.warnings.size(), 1u) << AllWarnings(f);
    EXPECT_EQ(f.warnings[0], "2 payments ($1,010.00 of gross pay) have no valid month: counted in "
                             "the year's totals and the forms, but in no quarter.");
}

TEST(YearEnd, Year2026MonthlyPayCrossesItsOwnBase)
{
    // 12 monthly payments of 16,000.00 at 12 %: 11 fill 176,000.00 of the 184,500.00 base, the
    // 12th is taxed on the 8,500.00 left.
    PayrollYear y = MakePayrollYear("2026", 12, 184500);
    for (int month = 1; month <= 12; month++)
        Pay(y, month, 28, 16000);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.official.householdThreshold, D(3000));
    EXPECT_EQ(f.quarters[3].ssEmployee, D(992 + 992 + 527));
    EXPECT_EQ(f.box3SocialSecurityWages, D(184500));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(11439));
    EXPECT_EQ(f.box5MedicareWages, D(192000));
    EXPECT_EQ(f.box6MedicareWithheld, D(2784));
    EXPECT_EQ(f.scheduleH.socialSecurityTax, D(22878));
    EXPECT_EQ(f.scheduleH.medicareTax, D(5568));
    EXPECT_EQ(f.scheduleH.additionalMedicareWages, 0);
    EXPECT_EQ(f.scheduleH.total, D(22878 + 5568 + 23040));
    EXPECT_TRUE(f.warnings.empty()) << AllWarnings(f);
}

TEST(YearEnd, SetupThatDiffersFromTheOfficialFigures)
{
    // Last year's wage base and a mistyped employee's rate: both named, and box 4 flagged by
    // what the wrong rate withheld too much.
    PayrollYear y = MakePayrollYear("2025", 10, 168600);
    y.employee.ssEmployeeRate = 6.25 * 0.01;
    y.employee.medicareEmployerRate = 1.5 * 0.01;
    for (int month = 1; month <= 10; month++)
        Pay(y, month, 1, 1000);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.box4SocialSecurityWithheld, D(625));
    EXPECT_TRUE(HasWarning(f, "The employee's social security rate (employee's share) is 6.25 %; "
                              "the official rate of 2025 is 6.2 %."))
        << AllWarnings(f);
    EXPECT_TRUE(HasWarning(f, "The employee's Medicare rate (employer's share) is 1.5 %; the "
                              "official rate of 2025 is 1.45 %."))
        << AllWarnings(f);
    EXPECT_TRUE(HasWarning(f, "The employee's social security wage base is $168,600.00; the "
                              "official one of 2025 is $176,100.00."))
        << AllWarnings(f);
    EXPECT_TRUE(HasWarning(f, "Social security withheld (box 4, $625.00) is $5.00 more than 6.2 % "
                              "of the social security wages (box 3, $10,000.00), which is $620.00."))
        << AllWarnings(f);
    EXPECT_EQ(f.warnings.size(), 4u) << AllWarnings(f);
}

TEST(YearEnd, MedicareWithheldAgainstBox5AndAdditionalMedicare)
{
    struct Case {
        const char* what;
        double medicareEmployeePercent;
        int payments;    // of 25,000.00, one a month from January
        const char* warning; // the one expected, or "" for none
    } cases[] = {
        {"exactly 1.45 %", 1.45, 7, ""},
        {"too little", 1.4, 4, "Medicare withheld (box 6, $1,400.00) is $50.00 less than 1.45 % of "
                               "the Medicare wages (box 5, $100,000.00), which is $1,450.00."},
        {"too much below 200,000", 1.5, 4, "Medicare withheld (box 6, $1,500.00) is $50.00 more than "
                                           "1.45 % of the Medicare wages (box 5, $100,000.00), which "
                                           "is $1,450.00."},
        // 225,000.00: 1.45 % is 3,262.50 and 0.9 % of 25,000.00 is 225.00; 2.35 % withholds 5,287.50.
        {"far more than both", 2.35, 9, "Medicare withheld (box 6, $5,287.50) is $1,800.00 more than "
                                        "1.45 % of the Medicare wages and 0.9 % of those above "
                                        "$200,000.00, which is $3,487.50."},
        // 1.55 % of 225,000.00 is 3,487.50: exactly both.
        {"Additional Medicare withheld through the rate", 1.55, 9, ""},
        // 1.5 % is 3,375.00: 112.50 of the 225.00.
        {"part of it withheld", 1.5, 9, "Wages of $225,000.00 are $25,000.00 above $200,000.00, but "
                                        "only $112.50 of Additional Medicare Tax was withheld: 0.9 % "
                                        "of that, $225.00, is Additional Medicare Tax to withhold."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollYear y = MakePayrollYear("2024", 0, 168600);
        y.employee.medicareEmployeeRate = c.medicareEmployeePercent * 0.01;
        for (int i = 0; i < c.payments; i++)
            Pay(y, i + 1, 3, 25000);
        const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
        std::vector<std::string> withholding;
        for (const std::string& w : f.warnings)
            if (w.rfind("The employee's", 0) != 0)
                withholding.push_back(w);
        if (c.warning[0] == '\0') {
            EXPECT_TRUE(withholding.empty()) << AllWarnings(f);
        } else {
            ASSERT_EQ(withholding.size(), 1u) << AllWarnings(f);
            EXPECT_EQ(withholding[0], c.warning);
        }
    }
}

TEST(YearEnd, RoundingOfEachPaymentIsNoDisagreement)
{
    // 1,350.00 at 1.45 % is 19.575 a payment and 978.75 for the 50 together; whichever way
    // each payment's half cent went, the sum lies 25 cents off: rounding, not a fault.
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    for (int i = 0; i < 50; i++)
        Pay(y, i % 12 + 1, i / 12 + 1, 1350);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    EXPECT_EQ(f.box5MedicareWages, D(67500));
    EXPECT_NE(f.box6MedicareWithheld, TaxOn(D(67500), 0.0145));
    EXPECT_TRUE(f.warnings.empty()) << AllWarnings(f);
}

TEST(YearEnd, YearOutsideTheTableLeavesTheFormFiguresOut)
{
    const struct { const char* year; const char* warning; } cases[] = {
        {"2023", "The official figures of 2023 are not known to this version of Kestova Payroll, "
                 "so the form figures that depend on them are left out."},
        {"FY24", "The payroll year \"FY24\" is not a four-digit year, so the official figures are "
                 "not known and the form figures that depend on them are left out."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        PayrollYear y = MakePayrollYear(c.year, 10, 160200);
        PayBiweekly(y, 1, 6, 5, 3000, false);
        const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
        EXPECT_FALSE(f.official.known);
        EXPECT_EQ(f.quarters[0].gross, D(15000));
        EXPECT_EQ(f.box1Wages, D(15000));
        EXPECT_EQ(f.box2FederalWithheld, D(1500));
        EXPECT_EQ(f.box4SocialSecurityWithheld, D(930));
        EXPECT_EQ(f.box3SocialSecurityWages, 0);
        EXPECT_EQ(f.box5MedicareWages, 0);
        EXPECT_EQ(f.scheduleH.total, 0);
        EXPECT_TRUE(f.notes.empty());
        ASSERT_EQ(f.warnings.size(), 1u) << AllWarnings(f);
        EXPECT_EQ(f.warnings[0], c.warning);
    }
}

TEST(YearEnd, NoPaymentsNoWarnings)
{
    const PayrollYear y = MakePayrollYear("2025", 10, 176100);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    EXPECT_EQ(f.year.count, 0);
    EXPECT_EQ(f.year.gross, 0); // the stale slots behind the count are not read
    EXPECT_FALSE(f.scheduleH.lineA);
    EXPECT_TRUE(f.warnings.empty()) << AllWarnings(f);
}

TEST(YearEnd, PercentagesReadAsTyped)
{
    const struct { double rate; const char* text; } cases[] = {
        {0.062, "6.2 %"}, {6.2 * 0.01, "6.2 %"}, {0.0145, "1.45 %"}, {0.124, "12.4 %"},
        {0.009, "0.9 %"}, {0, "0 %"},          {1, "100 %"},      {0.12345, "12.345 %"},
        {-0.01, "-1 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPercent(c.rate), c.text) << c.rate;
}

// The employer who pays the employee's share: box 1 takes it, boxes 3 and 5 and Schedule H do
// not change. 2026, 26 payments of 1,600 every two weeks = 41,600; each payment's social
// security 99.20 and Medicare 23.20, 2,579.20 and 603.20 in the year; box 1 41,600 + 2,579.20
// + 603.20 = 44,782.40.
TEST(YearEnd, TheEmployerPaysTheEmployeeShare)
{
    PayrollYear y = MakePayrollYear("2026", 0, 184500);
    PayBiweekly(y, 1, 2, 26, 1600, false);
    const YearEndFigures withheld = ComputeYearEndFigures(y.employee, y.entries);
    const YearEndFigures paid = ComputeYearEndFigures(y.employee, y.entries, true);
    EXPECT_EQ(withheld.box1Wages, D(41600));
    EXPECT_EQ(paid.box1Wages, D(44782.40));
    for (const YearEndFigures* f : {&withheld, &paid}) {
        EXPECT_EQ(f->box3SocialSecurityWages, D(41600));
        EXPECT_EQ(f->box4SocialSecurityWithheld, D(2579.20));
        EXPECT_EQ(f->box5MedicareWages, D(41600));
        EXPECT_EQ(f->box6MedicareWithheld, D(603.20));
        EXPECT_EQ(f->scheduleH.socialSecurityTax, D(5158.40));
        EXPECT_EQ(f->scheduleH.medicareTax, D(1206.40));
        EXPECT_EQ(f->scheduleH.futaWages, D(7000));
        EXPECT_EQ(f->warnings, withheld.warnings);
    }
    bool noted = false;
    for (const std::string& note : paid.notes)
        noted = noted || note.find("$3,182.40") != std::string::npos;
    EXPECT_TRUE(noted);
}

} // namespace

// A stored NaN or infinity (a damaged or hand-made file) counts by the one cents rule of every
// view, and each is named by its payment so that the user can find it.
TEST(YearEnd, AmountsThatAreNoFiguresAreCountedByTheCentsRuleAndNamed)
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    Pay(y, 3, 15, 1000);
    Pay(y, 1, 5, 500);
    Pay(y, 6, 1, 200);
    y.entries[0].federalTax = std::nan("");
    y.entries[2].grossPay = -std::numeric_limits<double>::infinity();
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.year.federalTax, CentsFromAmount(y.entries[1].federalTax) + CentsFromAmount(y.entries[2].federalTax))
        << "NaN is 0 cents";
    EXPECT_EQ(f.year.gross, D(1500) - kMaxCents);
    const std::string all = AllWarnings(f);
    EXPECT_NE(all.find("Payment 2 (March 15, 2024) stores federal tax that is not a number; it is counted as $0.00 "
                       "everywhere."),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Payment 3 (June 1, 2024) stores gross pay of infinity; it is counted as "
                       "-$10,000,000,000,000.00 everywhere."),
              std::string::npos)
        << all;
    EXPECT_EQ(all.find("Payment 1 "), std::string::npos) << "a payment of figures is not named";
}
