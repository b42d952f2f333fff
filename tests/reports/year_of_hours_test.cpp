// A year of payments worked out from hours, kept as the document keeps them, against figures
// worked by hand: the gross of each payment, W-2 box 1 and box 12 code TT in the year-end
// summary and its CSV, and the reimbursements outside all of them.
#include <gtest/gtest.h>

#include <string>

#include "payroll/calculation.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/payment_details_input.h"
#include "payroll/totals.h"
#include "payroll/year_end.h"
#include "reports/exports.h"

namespace {

struct Schedule {
    const char* what;
    PayBasis basis;
    bool livesIn;
    PayFrequency frequency;
    CalendarDate firstPayDate;
    HundredthHours weeklyHours; // hourly: the hours of each workweek; salaried: none
    double salary;              // salaried: the gross of each payment
    int payments;
    Cents grossEach;            // worked by hand
    std::string boxTT;          // "" when the summary has no code TT line
};

// Pays the year as the payment dialog does: each period after the last, the hours of each
// workweek ending in it, a reimbursement of 12.34 beside every payment.
PayrollDocument PayTheYear(const Schedule& s)
{
    PayrollDocument document;
    c2pstrcpy(document.employee.name, "Rosa Mendez");
    c2pstrcpy(document.employee.year, "2026");
    document.employee.fedRate = 0.10;
    document.employee.ssEmployerRate = document.employee.ssEmployeeRate = 0.062;
    document.employee.medicareEmployerRate = document.employee.medicareEmployeeRate = 0.0145;
    document.employee.ssWageBase = 184500;
    EmployeeDetails& employee = document.extension.employee;
    employee.basis = s.basis;
    employee.frequency = s.frequency;
    employee.livesIn = s.livesIn;
    employee.workweekStart = Weekday::saturday;
    employee.address = {"4 Oak Avenue", "", "Springfield", "IL", "62704"};

    NextPayment next{s.firstPayDate, PeriodEndingOn(s.frequency, s.firstPayDate)};
    for (int i = 0; i < s.payments; i++) {
        PaymentDetails details;
        details.period = next.period;
        details.reimbursement = 1234;
        double gross = s.salary;
        if (s.basis == PayBasis::hourly) {
            const size_t weeks = std::max<size_t>(1, WorkweeksEndingIn(next.period, Weekday::saturday).size());
            HoursPay pay;
            size_t asked = 0;
            EXPECT_TRUE(PayForPaymentHours(employee, next.period, 2000,
                                           std::vector<HundredthHours>(weeks, s.weeklyHours), &pay, &asked));
            details.hoursWorked = pay.regularHours + pay.overtimeHours;
            details.hourlyRate = 2000;
            details.overtimeHours = pay.overtimeHours;
            details.overtimePay = pay.overtimePay;
            gross = AmountFromCents(pay.gross);
        }
        PayrollEntryType entry{};
        CalculatePayroll(entry, static_cast<int16_t>(next.payDate.day), static_cast<int16_t>(next.payDate.month), gross,
                         document.employee, RemainingWageBase(document),
                         SumPayments(StoredSlots(document), LiveSlots(document.employee)).gross);
        DeriveFigures(entry);
        EXPECT_TRUE(AppendPayrollEntry(document, entry, &details));
        next = NextPayDateAndPeriod(s.frequency, next.payDate, next.period);
    }
    return document;
}

TEST(YearOfHours, HandWorkedYearsOf2026)
{
    const Schedule schedules[] = {
        // 40 x 20.00 + 5 x 30.00 = 950.00 each Friday; TT = 52 x 5 x 10.00.
        {"weekly, 45 hours at 20.00", PayBasis::hourly, false, PayFrequency::Weekly, {2026, 1, 2}, 4500, 0, 52, 95000,
         "$2,600.00"},
        // Living in: exempt from overtime, every hour at the regular rate.
        {"live-in, 50 hours", PayBasis::hourly, true, PayFrequency::Weekly, {2026, 1, 2}, 5000, 0, 52, 100000, ""},
        {"salaried, twice a month", PayBasis::salaried, false, PayFrequency::TwiceAMonth, {2026, 1, 15}, 0, 2000, 24,
         200000, ""},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.what);
        const PayrollDocument document = PayTheYear(s);
        ASSERT_EQ(PaymentCount(document), s.payments);
        for (int i = 0; i < s.payments; i++)
            ASSERT_EQ(CentsFromAmount(StoredSlot(document, i).grossPay), s.grossEach) << "payment " << i + 1;
        // Each payment's period is the one after the last, all in 2026.
        EXPECT_EQ(PaymentDetailsOf(document, s.payments - 1).period->last.year, 2026);

        const YearEndFigures figures = ComputeYearEndFigures(document.employee, StoredSlots(document));
        EXPECT_EQ(figures.box1Wages, s.grossEach * s.payments) << "no reimbursement is wages";
        const PrintableDocument summary =
            YearEndDocument(figures, "Rosa Mendez", "2027-01-04", {"Rivera Household", {"12 Elm Street"}, "", ""}, {},
                            YearEndEmployeeOf(document));
        const std::string csv = DocumentCsv(summary);
        EXPECT_NE(csv.find("Employee's address,\"4 Oak Avenue, Springfield, IL 62704\""), std::string::npos) << csv;
        const size_t tt = csv.find("12 Code TT, qualified overtime compensation");
        if (s.boxTT.empty()) {
            EXPECT_EQ(tt, std::string::npos) << csv;
        } else {
            std::string plain = s.boxTT.substr(1);
            plain.erase(plain.find(','), 1);
            EXPECT_NE(csv.find("12 Code TT, qualified overtime compensation\"," + plain), std::string::npos) << csv;
        }
        // 12.34 on each payment is in no figure of the summary.
        EXPECT_EQ(csv.find(FormatCentsPlain(1234 * s.payments)), std::string::npos);
        const PaymentTotals totals = SumPayments(StoredSlots(document), LiveSlots(document.employee));
        EXPECT_EQ(totals.gross, s.grossEach * s.payments);
    }
}

} // namespace
