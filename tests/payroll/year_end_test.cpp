// The year-end figures against years worked out by hand: quarterly totals, the W-2 boxes,
// Schedule H with FUTA, the warnings with their amounts, and each year's forms against the
// figures its publications give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "payroll/calculation.h"
#include "payroll/dates.h"
#include "payroll/money.h"
#include "payroll/pay_stub.h"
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
    // (October 25), taxed on the 600.00 left: 37.20 of social security. The 25th brings the
    // wages to 200,000.00 exactly; the 26th withholds 0.9 % of its 8,000.00, 72.00, of
    // Additional Medicare Tax with its 116.00 of Medicare.
    const struct { int count; Cents gross, fed, ss, medicare, net; } quarters[] = {
        {7, D(56000), D(5600), D(3472), D(812), D(46116)},
        {6, D(48000), D(4800), D(2976), D(696), D(39528)},
        {7, D(56000), D(5600), D(3472), D(812), D(46116)},
        {6, D(48000), D(4800), D(533.20), D(768), D(41898.80)},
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
    EXPECT_EQ(f.year.netPay, D(173658.80));

    EXPECT_EQ(f.box1Wages, D(208000));
    EXPECT_EQ(f.box2FederalWithheld, D(20800));
    EXPECT_EQ(f.box3SocialSecurityWages, D(168600));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(10453.20));
    EXPECT_EQ(f.box5MedicareWages, D(208000));
    EXPECT_EQ(f.box6MedicareWithheld, D(3088)); // 3,016.00 and 72.00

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

    EXPECT_TRUE(f.warnings.empty()) << AllWarnings(f);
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
    EXPECT_TRUE(f.boxes3To6Blank);
    EXPECT_EQ(f.box4SocialSecurityWithheld, 0); // blank: the 161.20 withheld goes back
    EXPECT_EQ(f.box5MedicareWages, 0);
    EXPECT_EQ(f.box6MedicareWithheld, 0);       // and the 37.70
    EXPECT_EQ(f.year.ssEmployee, D(161.20));
    EXPECT_EQ(f.year.medicareEmployee, D(37.70));
    EXPECT_FALSE(f.scheduleH.lineA);
    EXPECT_EQ(f.scheduleH.socialSecurityTax, 0);
    EXPECT_EQ(f.scheduleH.medicareTax, 0);
    EXPECT_EQ(f.scheduleH.total, 0);
    // FUTA does not look at the household threshold: no quarter reached 1,000.00 this year,
    // but last year's may have, so its figures are still worked out.
    EXPECT_FALSE(f.scheduleH.futaQuarterReached);
    EXPECT_EQ(f.scheduleH.futaWages, D(2600));
    EXPECT_EQ(f.scheduleH.futaTax, D(15.60));

    ASSERT_EQ(f.warnings.size(), 2u) << AllWarnings(f); // the second: FUTA owed only if (below)
    EXPECT_EQ(f.warnings[0],
              "The cash wages of 2025, $2,600.00, stay under the $2,800.00 from which a household "
              "employee's social security and Medicare are owed, so none is owed: give back the "
              "$161.20 of social security and $37.70 of Medicare withheld ($198.90 in all); the "
              "employer's shares ($198.90) are not owed either. Boxes 3 to 6 of Form W-2 are left blank.");
}

// FUTA is owed when a calendar quarter of this year or the last had 1,000.00 of cash wages
// (Publication 926 (2025), Table 1, row B); the file knows this year, the employer's details
// give last year's answer. The nanny of 2025 above: no quarter of her own reached it.
TEST(YearEnd, FutaAsksLastYearWhenNoQuarterOfThisYearReachedIt)
{
    PayrollYear y = MakePayrollYear("2025", 0, 176100);
    for (int month = 1; month <= 12; month += 2)
        Pay(y, month, 10, 450); // 900.00 in each quarter, 2,700.00 in the year
    const struct {
        FutaLastYear answer;
        bool owed, onlyIf;
        Cents tax;
        bool warned;
    } cases[] = {
        {FutaLastYear::notKnown, false, true, D(16.20), true},
        {FutaLastYear::yes, true, false, D(16.20), false},
        {FutaLastYear::no, false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries, false, c.answer);
        EXPECT_FALSE(f.scheduleH.futaQuarterReached);
        EXPECT_EQ(f.scheduleH.futaOwed, c.owed);
        EXPECT_EQ(f.scheduleH.futaOnlyIf, c.onlyIf);
        EXPECT_EQ(f.scheduleH.futaTax, c.tax);
        EXPECT_EQ(HasWarning(f, "No calendar quarter of 2025 had $1,000.00 of cash wages, and whether one of 2024 "
                                "did is not known: FUTA tax of $16.20 on $2,700.00 of wages is owed only if one "
                                "did. Give the answer with File > Employer Details."),
                  c.warned)
            << AllWarnings(f);
    }
    // A quarter of this year at 1,000.00 makes it owed whatever the answer.
    Pay(y, 2, 10, 100);
    const YearEndFigures reached = ComputeYearEndFigures(y.employee, y.entries, false, FutaLastYear::no);
    EXPECT_TRUE(reached.scheduleH.futaOwed);
    EXPECT_EQ(reached.scheduleH.futaTax, D(16.80));
}

TEST(YearEnd, PaymentEditedAfterTheBaseWasCrossed)
{
    // The February 2 payment lowered to 7,000.00 after all 26 were entered: calculated against
    // the base left at the last refresh, none, it now has no social security. The later
    // payments keep what they withheld: the 26th its 72.00 of Additional Medicare Tax, where
    // 63.00 is now due.
    PayrollYear y = HighEarner2024();
    Pay(y, 2, 2, 7000, "", 2);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.box1Wages, D(207000));
    EXPECT_EQ(f.box3SocialSecurityWages, D(168600));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(9957.20));
    EXPECT_EQ(f.box6MedicareWithheld, D(3073.50)); // 3,001.50 and 72.00
    EXPECT_EQ(f.quarters[0].gross, D(55000));
    EXPECT_TRUE(HasWarning(f, "Social security withheld (box 4, $9,957.20) is $496.00 less than "
                              "6.2 % of the social security wages (box 3, $168,600.00), which is "
                              "$10,453.20."))
        << AllWarnings(f);
    EXPECT_TRUE(HasWarning(f, "Medicare withheld (box 6, $3,073.50) is $9.00 more than 1.45 % of the "
                              "Medicare wages and 0.9 % of those above $200,000.00, which is $3,064.50."))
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
        // As an old file holds them: Medicare withheld at the employee's rate alone.
        for (int i = 0; i < c.payments; i++) {
            Pay(y, i + 1, 3, 25000);
            PayrollEntryType& e = y.entries[i];
            e.medicareEmployee = AmountFromCents(TaxOn(D(25000), y.employee.medicareEmployeeRate));
            DeriveFigures(e);
        }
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

// A 2025 file set up with 2024's wage base of 168,600 and paid 24 x 7,500.00: the payments
// withheld against the typed base, box 3 reports the official 176,100.00 (Publication 926
// (2025), "What's New"), and the 7,500.00 between the bases is 465.00 of each share.
TEST(YearEnd, TheFormsUseTheOfficialWageBaseWhateverWasTyped)
{
    PayrollYear y = MakePayrollYear("2025", 10, 168600);
    for (int i = 0; i < 24; i++)
        Pay(y, i / 2 + 1, i % 2 ? 28 : 14, 7500);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);

    EXPECT_EQ(f.box3SocialSecurityWages, D(176100));
    EXPECT_EQ(f.socialSecurityWagesByTypedBase, D(168600));
    EXPECT_EQ(f.box4SocialSecurityWithheld, D(10453.20)); // 6.2 % of 168,600.00
    EXPECT_EQ(f.scheduleH.socialSecurityWages, D(176100));
    EXPECT_EQ(f.scheduleH.socialSecurityTax, D(21836.40)); // 12.4 % of 176,100.00
    EXPECT_EQ(f.scheduleH.medicareWages, D(180000));
    EXPECT_TRUE(HasWarning(f, "The employee's social security wage base is $168,600.00; the official one of "
                              "2025 is $176,100.00. Social security of $10,453.20 was withheld against the "
                              "employee's base, on $168,600.00 of wages; box 3 reports the $176,100.00 of the "
                              "official base, so $465.00 of the employee's share was not withheld and $465.00 "
                              "of the employer's share not paid: the employer owes $930.00 more."))
        << AllWarnings(f);
    // Box 4 disagrees with 6.2 % of box 3 only because of the base: said once, not twice.
    EXPECT_EQ(f.warnings.size(), 1u) << AllWarnings(f);

    // A base typed too high withholds beyond the official one: 2026's on a 2025 file.
    PayrollYear high = MakePayrollYear("2025", 10, 184500);
    for (int i = 0; i < 26; i++)
        Pay(high, i / 2 + 1, i % 2 ? 28 : 14, 7500);
    const YearEndFigures g = ComputeYearEndFigures(high.employee, high.entries);
    EXPECT_EQ(g.box3SocialSecurityWages, D(176100));
    EXPECT_TRUE(HasWarning(g, "The employee's social security wage base is $184,500.00; the official one of "
                              "2025 is $176,100.00. Social security of $11,439.00 was withheld against the "
                              "employee's base, on $184,500.00 of wages; box 3 reports the $176,100.00 of the "
                              "official base, so $520.80 of the employee's share was withheld and $520.80 of "
                              "the employer's share paid beyond what is owed ($1,041.60 in all): give the "
                              "employee's back."))
        << AllWarnings(g);
}

// 2025: payments of 100,000, 100,000 and 60,000. The third brings the wages 60,000.00 above
// 200,000.00: 870.00 of Medicare at 1.45 % and 540.00 of Additional Medicare Tax at 0.9 %
// (Publication 926 (2025), Publication 15 (2025)). The stored Medicare holds the sum.
TEST(YearEnd, AdditionalMedicareIsWithheldFromThePaymentThatPassesTheThreshold)
{
    PayrollYear y = MakePayrollYear("2025", 10, 176100);
    Pay(y, 3, 1, 100000);
    Pay(y, 6, 1, 100000);
    Pay(y, 9, 1, 60000);
    EXPECT_EQ(CentsFromAmount(y.entries[1].medicareEmployee), D(1450));
    EXPECT_EQ(CentsFromAmount(y.entries[2].medicareEmployee), D(1410));
    EXPECT_EQ(CentsFromAmount(y.entries[2].medicareEmployer), D(870)); // no employer's share of it
    const MedicareSplit third = MedicareSplitOf(y.employee, y.entries, 2);
    EXPECT_EQ(third.regular, D(870));
    EXPECT_EQ(third.additional, D(540));
    EXPECT_EQ(MedicareSplitOf(y.employee, y.entries, 1).additional, 0); // exactly 200,000.00

    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    EXPECT_EQ(f.box6MedicareWithheld, D(4310));
    EXPECT_EQ(f.scheduleH.additionalMedicareWages, D(60000));
    EXPECT_EQ(f.scheduleH.additionalMedicareTax, D(540));
    EXPECT_TRUE(f.warnings.empty()) << AllWarnings(f);

    // Entered out of date order: the split follows the dates, not the slots.
    PayrollYear late = MakePayrollYear("2025", 10, 176100);
    Pay(late, 9, 1, 60000);
    late.entries[1] = y.entries[0];
    late.entries[2] = y.entries[1];
    late.employee.numPayrollEntries = 3;
    EXPECT_EQ(MedicareSplitOf(late.employee, late.entries, 0).additional, 0) << "stored when it was the first";
    EXPECT_EQ(AdditionalMedicareOn(D(60000), D(200000), late.employee), D(540));
    // A year the table does not hold withholds none.
    PayrollYear unknown = MakePayrollYear("2031", 10, 176100);
    EXPECT_EQ(AdditionalMedicareOn(D(60000), D(200000), unknown.employee), 0);
    // A correction below the threshold after it was passed takes some back.
    EXPECT_EQ(AdditionalMedicareOn(-D(10000), D(205000), y.employee), -D(45));
}

// The edge of each rule, one row a case, each figure by hand from Publication 926 (2025)
// and the SSA's thresholds (2,700 for 2024, 2,800 for 2025; 3,000 for 2026 from secondary
// sources): the household threshold of each year, a FUTA quarter of exactly 1,000.00, the
// FUTA wage base of 7,000, the Additional Medicare threshold of 200,000 and the social
// security wage base exactly reached. Each payment is one of the year's, paid in order.
TEST(Boundaries, EachRuleAtItsEdge)
{
    const struct Case {
        const char* what;
        const char* year;
        std::vector<std::pair<int, double>> payments; // month, gross
        bool lineA, futaQuarter;
        Cents futaWages, additionalMedicareWages, box3, ssOfTheLast;
    } cases[] = {
        {"2024 wages exactly 2,700.00", "2024", {{1, 2700}}, true, true, D(2700), 0, D(2700), D(167.40)},
        {"2024 wages of 2,699.99", "2024", {{1, 2699.99}}, false, true, D(2699.99), 0, 0, D(167.40)},
        {"2025 wages exactly 2,800.00", "2025", {{1, 2800}}, true, true, D(2800), 0, D(2800), D(173.60)},
        {"2025 wages of 2,799.99", "2025", {{1, 2799.99}}, false, true, D(2799.99), 0, 0, D(173.60)},
        {"2026 wages exactly 3,000.00", "2026", {{1, 3000}}, true, true, D(3000), 0, D(3000), D(186)},
        {"2026 wages of 2,999.99", "2026", {{1, 2999.99}}, false, true, D(2999.99), 0, 0, D(186)},
        {"a quarter of exactly 1,000.00", "2025", {{1, 500}, {4, 1000}, {7, 500}, {10, 999.99}}, true, true,
         D(2999.99), 0, D(2999.99), D(62)},
        {"no quarter of 1,000.00: 999.99 each", "2025", {{1, 999.99}, {4, 999.99}, {7, 999.99}}, true, false,
         D(2999.97), 0, D(2999.97), D(62)},
        {"FUTA wages exactly 7,000.00", "2025", {{1, 7000}}, true, true, D(7000), 0, D(7000), D(434)},
        {"FUTA wages held at 7,000.00", "2025", {{1, 7000.01}}, true, true, D(7000), 0, D(7000.01), D(434)},
        {"wages exactly 200,000.00", "2025", {{1, 100000}, {2, 100000}}, true, true, D(7000), 0, D(176100), D(4718.20)},
        {"wages of 200,000.01", "2025", {{1, 100000}, {2, 100000.01}}, true, true, D(7000), 1, D(176100),
         D(4718.20)},
        {"the wage base exactly reached", "2025", {{1, 176100}, {2, 100}}, true, true, D(7000), 0, D(176100), 0},
        {"the wage base passed by a cent", "2025", {{1, 176100.01}}, true, true, D(7000), 0, D(176100), D(10918.20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PayrollYear y = MakePayrollYear(c.year, 10, static_cast<double>(TaxYearFiguresFor(std::atoi(c.year)).socialSecurityWageBase) / 100);
        for (const auto& [month, gross] : c.payments)
            Pay(y, month, 1, gross);
        const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
        EXPECT_EQ(f.scheduleH.lineA, c.lineA);
        EXPECT_EQ(f.boxes3To6Blank, !c.lineA);
        EXPECT_EQ(f.scheduleH.futaQuarterReached, c.futaQuarter);
        EXPECT_EQ(f.scheduleH.futaWages, c.futaWages);
        EXPECT_EQ(f.scheduleH.additionalMedicareWages, c.additionalMedicareWages);
        EXPECT_EQ(f.box3SocialSecurityWages, c.box3);
        const PayrollEntryType& last = y.entries[y.employee.numPayrollEntries - 1];
        EXPECT_EQ(CentsFromAmount(last.ssEmployee), c.ssOfTheLast);
    }
}

// Twenty payments of one date, entered between payments of other dates: every view lists them
// in the order entered (the register, the stubs' numbers and their year to date).
TEST(Boundaries, TwentyPaymentsOfOneDateKeepTheOrderEntered)
{
    PayrollYear y = MakePayrollYear("2025", 10, 176100);
    std::vector<int> expected;
    for (int i = 0; i < 30; i++) {
        const bool tie = i % 3 != 2;
        Pay(y, tie ? 6 : 12 - i % 12, tie ? 15 : 1, 100 + i);
    }
    // The ties are slots 0, 1, 3, 4, ...: 20 of them; the others sort by their own dates.
    const std::vector<int> order = SlotsInDateOrder(y.employee, y.entries);
    std::vector<int> ties;
    for (int slot : order)
        if (y.entries[slot].month == 6 && y.entries[slot].day == 15)
            ties.push_back(slot);
    ASSERT_EQ(ties.size(), 20u);
    EXPECT_TRUE(std::is_sorted(ties.begin(), ties.end())) << "ties in the order entered";
    const std::vector<PayStubFigures> stubs = PayStubsInDateOrder(y.employee, y.entries);
    for (size_t i = 0; i < stubs.size(); i++)
        EXPECT_EQ(stubs[i].slot, order[i]);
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
