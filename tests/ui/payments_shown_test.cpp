// What a refresh keeps of the payments it showed: every change that the Payroll menu, the
// totals or the register can show makes it differ, and bytes that none of them shows do not.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "payroll/document.h"
#include "ui/payments_shown.h"

namespace {

// 60 payments, past the 50 slots, with details on every third.
PayrollDocument SixtyPayments()
{
    // Every value follows from the index, so a test can name a payment by its slot and know what
    // it holds: slot 10 is March 11 with gross 110, net 100 and the note "payment 11".
    PayrollDocument document;
    document.employee.ssWageBase = 176100;
    for (int i = 0; i < 60; i++) {
        // The braces zero every figure, so the ones not set below, such as medicareEmployee and
        // ssEmployer, start at 0, which the rows that alter them rely on.
        PayrollEntryType entry{};
        // Five payments to a month take i = 0 to 59 through months 1 to 12; the day stays within 1
        // to 28, so it exists in each month.
        entry.month = static_cast<int16_t>(1 + i / 5);
        entry.day = static_cast<int16_t>(1 + i % 28);
        entry.grossPay = 100 + i;
        entry.federalTax = 10;
        entry.netPay = 90 + i;
        std::snprintf(entry.note, sizeof entry.note, "payment %d", i + 1);
        PaymentDetails details;
        if (i % 3 == 0) {
            details.period = PayPeriod{{2026, entry.month, entry.day}, {2026, entry.month, entry.day}};
            details.hoursWorked = 800;
            details.method = PaymentMethod::check;
            details.checkNumber = std::to_string(1000 + i);
        }
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function
        // returning void.
        EXPECT_TRUE(AppendPayrollEntry(document, entry, &details));
    }
    return document;
}

TEST(PaymentsShown, EveryChangeThatShowsIsNoticedAndNoOtherIs)
{
    const PayrollDocument original = SixtyPayments();
    const PaymentsShown shown = PaymentsShownOf(original);
    // The baseline: without a match here, the mismatches expected below would prove nothing.
    EXPECT_TRUE(ShowsTheSame(shown, original));

    struct Change {
        const char* what;
        std::function<void(PayrollDocument&)> make;
        // Whether the change must make the comparison fail.
        bool shows;
    };
    // The slots are chosen to suit the i % 3 rule: 0, 3 and 51 have a period and a check number, 4
    // has no details. Dereferencing the period of a payment without one would be undefined.
    const Change changes[] = {
        {"a day", [](PayrollDocument& d) { d.stored[3].day++; }, true},
        {"a month", [](PayrollDocument& d) { d.stored[3].month = 13; }, true},
        {"a gross pay", [](PayrollDocument& d) { d.stored[0].grossPay += 0.01; }, true},
        {"a withheld amount", [](PayrollDocument& d) { d.stored[7].medicareEmployee = 1.45; }, true},
        {"a net pay", [](PayrollDocument& d) { d.stored[59].netPay = 0; }, true},
        {"0 become -0", [](PayrollDocument& d) { d.stored[8].ssEmployer = -0.0; }, true},
        {"a note's text", [](PayrollDocument& d) { d.stored[55].note[0] = 'P'; }, true},
        {"a note cut short", [](PayrollDocument& d) { d.stored[9].note[7] = 0; }, true},
        {"text moved from one note to the next",
         [](PayrollDocument& d) {
             // Run together, the two notes read "payment 11payment 12" before and after; only the
             // boundary between them moves, so comparing joined text would miss it.
             std::strcpy(d.stored[10].note, "payment 1");
             std::strcpy(d.stored[11].note, "1payment 12");
         },
         true},
        {"a period", [](PayrollDocument& d) { d.extension.payments[3].period->last.day++; }, true},
        {"hours where there were none", [](PayrollDocument& d) { d.extension.payments[4].hoursWorked = 0; }, true},
        {"a method", [](PayrollDocument& d) { d.extension.payments[51].method = PaymentMethod::cash; }, true},
        {"a check number", [](PayrollDocument& d) { d.extension.payments[0].checkNumber += "9"; }, true},
        {"a later version's field", [](PayrollDocument& d) { d.extension.payments[2].unknown.push_back({0x40, {1}}); },
         true},
        {"the setup", [](PayrollDocument& d) { d.employee.ssWageBase = 100000; }, true},
        {"a payment more", [](PayrollDocument& d) { AppendPayrollEntry(d, d.stored[0]); }, true},
        {"a payment less", [](PayrollDocument& d) { DeletePayrollEntry(d, 59); }, true},
        {"a note's bytes after its end", [](PayrollDocument& d) { d.stored[5].note[400] = 'x'; }, false},
        {"a slot's reserved bytes", [](PayrollDocument& d) { d.stored[5].reserved[2] = 0x5A; }, false},
        {"the working entry", [](PayrollDocument& d) { d.working.grossPay = 1; }, false},
    };
    for (const Change& change : changes) {
        // A fresh copy for each row keeps one change from hiding or causing the result of the
        // next.
        PayrollDocument changed = original;
        change.make(changed);
        EXPECT_EQ(ShowsTheSame(shown, changed), !change.shows) << change.what;
        // Taken anew from the changed document, the record must match it, even with month 13 or -0
        // in it.
        EXPECT_TRUE(ShowsTheSame(PaymentsShownOf(changed), changed)) << change.what;
    }
}

// A stale slot past the count shows nowhere; once a payment is stored there it does.
TEST(PaymentsShown, OnlyLivePaymentsAreCompared)
{
    PayrollDocument document;
    PayrollEntryType entry{};
    entry.grossPay = 50;
    ASSERT_TRUE(AppendPayrollEntry(document, entry));
    const PaymentsShown shown = PaymentsShownOf(document);
    // Written straight into slot 1 while the count is still 1.
    document.stored[1].grossPay = 75;
    EXPECT_TRUE(ShowsTheSame(shown, document));
    // Only the count is raised; the 75 already in the slot now belongs to a live payment.
    document.employee.numPayrollEntries = 2;
    EXPECT_FALSE(ShowsTheSame(shown, document));
}

} // namespace
