// The pay stub with the employee setup's choices: the federal withholding summed up under the
// pay date, and the employee's social security and Medicare shown as paid by the employer and
// left out of the total withheld.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payroll/payment_choices.h"
#include "reports/pay_stub_document.h"
#include "tests/payroll/year_fixtures.h"

namespace {

const DocumentSection* SectionNamed(const PrintableDocument& d, const std::string& heading)
{
    for (const DocumentSection& s : d.sections)
        if (s.heading == heading)
            return &s;
    return nullptr;
}

// Two weekly payments of 800 in 2026 by the Form W-4 (single): each 54.08 of federal tax,
// 49.60 of social security, 11.60 of Medicare; the employer pays the employee's share, so
// each net pay is 800 - 54.08 = 745.92.
TEST(PayStubChoices, TheEmployeeShareShownAsPaidByTheEmployer)
{
    PayrollYear y = MakePayrollYear("2026", 10, 184500);
    PaymentChoices choices;
    choices.withholding.method = WithholdingMethod::FormW4From2020;
    choices.employerPaysEmployeeShare = true;
    for (int day : {2, 9}) {
        PayrollEntryType& e = y.entries[y.employee.numPayrollEntries++];
        e = {};
        ASSERT_TRUE(CalculatePayrollWith(e, static_cast<int16_t>(day), 1, 800.00, y.employee, 184500, 0, choices, 2026,
                                         nullptr));
    }
    PayStubChoices stubChoices;
    stubChoices.withholdingSummary = WithholdingSummary(choices.withholding, y.employee.fedRate);
    stubChoices.employerPaysEmployeeShare = true;
    PrintableDocument d;
    ASSERT_TRUE(PayStubDocumentOf(y.employee, y.entries, 2, {"Rivera Household", {}, "", ""}, &d, stubChoices));

    const DocumentSection* parties = SectionNamed(d, "Payment 2 of the year 2026");
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->lines.back(), "Federal withholding: Form W-4, single, Step 2 not checked");
    const DocumentSection* pay = SectionNamed(d, "Pay");
    ASSERT_NE(pay, nullptr);
    const std::vector<std::vector<std::string>> expected = {
        {"Gross pay", "$800.00", "$1,600.00"},
        {"Federal income tax withheld", "$54.08", "$108.16"},
        {"Social security, paid by the employer", "$49.60", "$99.20"},
        {"Medicare, paid by the employer", "$11.60", "$23.20"},
        {"Total withheld", "$54.08", "$108.16"},
        {"Net pay", "$745.92", "$1,491.84"},
    };
    EXPECT_EQ(pay->table.rows, expected);

    // Without the choices the stub is as it always was: the shares withheld, no summary line.
    PrintableDocument plain;
    ASSERT_TRUE(PayStubDocumentOf(y.employee, y.entries, 2, {"Rivera Household", {}, "", ""}, &plain));
    const DocumentSection* plainPay = SectionNamed(plain, "Pay");
    ASSERT_NE(plainPay, nullptr);
    EXPECT_EQ(plainPay->table.rows[2][0], "Social security withheld");
    EXPECT_EQ(plainPay->table.rows[4], (std::vector<std::string>{"Total withheld", "$115.28", "$230.56"}));
    EXPECT_EQ(SectionNamed(plain, "Payment 2 of the year 2026")->lines.back().rfind("Pay date: ", 0), 0u);
}

} // namespace
