// The arithmetic of one payment, checked to the last bit: each expected figure is built here
// from the named taxable wage with the same single IEEE operations in the same order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "payroll/calculation.h"
#include "payroll/conversions.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Rates {
    double fed, ssEmployer, ssEmployee, medicareEmployer, medicareEmployee;
};

// Rates as the setup dialog stores them: the typed percentage times 0.01.
const Rates kTypical = {ReadRate("15"), ReadRate("6.2"), ReadRate("6.2"), ReadRate("1.45"),
                        ReadRate("1.45")};
// Distinct employer and employee rates, so a share taken at the other side's rate shows.
const Rates kUneven = {0.1, 0.062, 0.0635, 0.0145, 0.0235};
const Rates kZero = {0, 0, 0, 0, 0};

struct Case {
    const char* what;
    Rates rates;
    double remaining; // R, the wage base still open at the last refresh
    double gross;
    double taxable;   // the wage that social security is taken on; 0 means none
};

const Case kCases[] = {
    {"base smaller than gross: taxed on the base", kTypical, 1000, 1500, 1000},
    {"base equal to gross: the full gross", kTypical, 1500, 1500, 1500},
    {"base a cent above gross", kTypical, 1500.01, 1500, 1500},
    {"base reached", kTypical, 0, 1500, 0},
    {"base negative", kTypical, -250, 1500, 0},
    {"base not a number", kTypical, kNaN, 1500, 0},
    {"base unlimited", kTypical, kInf, 1500, 1500},
    {"negative gross", kTypical, 1000, -200, -200},
    {"negative gross, base reached", kTypical, 0, -200, 0},
    {"uneven rates", kUneven, 100000, 2345.67, 2345.67},
    {"uneven rates, base partly used", kUneven, 123.45, 2345.67, 123.45},
    {"sum order matters for this gross", kTypical, 50000, 777.77, 777.77},
    {"all rates 0", kZero, 1000, 1500, 1500},
    {"zero gross", kTypical, 1000, 0, 0},
};

PayrollEntryType Stale()
{
    PayrollEntryType e;
    std::memset(&e, 0x5A, sizeof e);
    std::memcpy(e.note, "note kept", 10);
    for (int i = 0; i < 8; i++)
        e.reserved[i] = static_cast<uint8_t>(0xF0 + i);
    e.netPay = -1234.5;
    return e;
}

EmployeeType EmployeeWith(const Rates& r)
{
    EmployeeType employee{};
    employee.fedRate = r.fed;
    employee.ssEmployerRate = r.ssEmployer;
    employee.ssEmployeeRate = r.ssEmployee;
    employee.medicareEmployerRate = r.medicareEmployer;
    employee.medicareEmployeeRate = r.medicareEmployee;
    employee.ssWageBase = 7; // reaches the calculation only through R
    return employee;
}

TEST(CalculatePayroll, TaxesFollowTheRemainingBaseToTheLastBit)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PayrollEntryType entry = Stale();
        const PayrollEntryType stale = entry;

        CalculatePayroll(entry, 15, 3, c.gross, EmployeeWith(c.rates), c.remaining);

        EXPECT_EQ(entry.day, 15);
        EXPECT_EQ(entry.month, 3);
        EXPECT_EQ(entry.grossPay, c.gross);
        EXPECT_EQ(entry.federalTax, c.gross * c.rates.fed);
        EXPECT_EQ(entry.medicareEmployer, c.gross * c.rates.medicareEmployer); // no limit
        EXPECT_EQ(entry.medicareEmployee, c.gross * c.rates.medicareEmployee);
        EXPECT_EQ(entry.ssEmployer, c.taxable * c.rates.ssEmployer);
        EXPECT_EQ(entry.ssEmployee, c.taxable * c.rates.ssEmployee);
        // netPay, reserved and note are not the calculation's.
        EXPECT_EQ(entry.netPay, stale.netPay);
        EXPECT_EQ(std::memcmp(entry.reserved, stale.reserved, sizeof entry.reserved), 0);
        EXPECT_EQ(std::memcmp(entry.note, stale.note, sizeof entry.note), 0);
    }
}

TEST(DeriveFigures, WithheldEmployerTotalAndNetPayInTheirOrder)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PayrollEntryType entry = Stale();
        CalculatePayroll(entry, 1, 1, c.gross, EmployeeWith(c.rates), c.remaining);
        const PayrollEntryType calculated = entry;

        const DerivedFigures figures = DeriveFigures(entry);

        const double withheld = (calculated.federalTax + calculated.ssEmployee) + calculated.medicareEmployee;
        const double employer = calculated.ssEmployer + calculated.medicareEmployer;
        EXPECT_EQ(figures.withheld, withheld);
        EXPECT_EQ(figures.employerShare, employer);
        EXPECT_EQ(figures.totalTax, withheld + employer);
        EXPECT_EQ(entry.netPay, c.gross - withheld);
        // Only netPay is written.
        EXPECT_EQ(entry.grossPay, calculated.grossPay);
        EXPECT_EQ(entry.federalTax, calculated.federalTax);
        EXPECT_EQ(entry.ssEmployer, calculated.ssEmployer);
        EXPECT_EQ(entry.ssEmployee, calculated.ssEmployee);
        EXPECT_EQ(entry.medicareEmployer, calculated.medicareEmployer);
        EXPECT_EQ(entry.medicareEmployee, calculated.medicareEmployee);
        EXPECT_EQ(std::memcmp(entry.reserved, calculated.reserved, sizeof entry.reserved), 0);
        EXPECT_EQ(std::memcmp(entry.note, calculated.note, sizeof entry.note), 0);
    }
}

TEST(DeriveFigures, AllRatesZeroPayTheGross)
{
    PayrollEntryType entry = Stale();
    CalculatePayroll(entry, 1, 1, 1234.56, EmployeeWith(kZero), 5000);
    const DerivedFigures figures = DeriveFigures(entry);
    EXPECT_EQ(figures.withheld, 0);
    EXPECT_EQ(figures.employerShare, 0);
    EXPECT_EQ(figures.totalTax, 0);
    EXPECT_EQ(entry.netPay, 1234.56);
}

TEST(DeriveFigures, NegativeGrossGivesNegativeWithholdingAndNetPay)
{
    PayrollEntryType entry = Stale();
    CalculatePayroll(entry, 1, 1, -200, EmployeeWith(kUneven), 1000);
    const DerivedFigures figures = DeriveFigures(entry);
    EXPECT_LT(entry.federalTax, 0);
    EXPECT_LT(entry.ssEmployee, 0);
    EXPECT_LT(figures.withheld, 0);
    EXPECT_LT(entry.netPay, 0);
    EXPECT_GT(entry.netPay, -200); // the gross less a negative withholding
}

// The case table holds one gross where the grouping of the withheld sum and of the net pay
// changes the result, so an implementation that adds in another order fails above.
TEST(DeriveFigures, TheTableCanTellTheSumOrders)
{
    const double g = 777.77;
    const double f = g * kTypical.fed, s = g * kTypical.ssEmployee, m = g * kTypical.medicareEmployee;
    EXPECT_NE((f + s) + m, f + (s + m));
    EXPECT_NE(g - ((f + s) + m), ((g - f) - s) - m);
}

} // namespace
