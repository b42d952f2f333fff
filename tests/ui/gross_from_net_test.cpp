// Gross from Net in the payment dialog: the gross filled in is the smallest whose net pay, as
// the dialog itself then calculates and shows it, reaches the take-home pay typed; a cent less
// falls short. Refused and unreachable amounts get one alert and change nothing.
#include <QLineEdit>

#include <cstdlib>
#include <random>
#include <string>

#include "payroll/document.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/totals.h"
#include "ui/dialog_scripts.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {

// "1234.56" or "-0.05" as the dialog shows it, in cents.
Cents ShownCents(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const size_t point = text.find('.');
    EXPECT_EQ(point, text.size() - 3) << text;
    const std::string digits = text.substr(negative ? 1 : 0, point - (negative ? 1 : 0)) + text.substr(point + 1);
    const Cents cents = std::strtoll(digits.c_str(), nullptr, 10);
    return negative ? -cents : cents;
}

class GrossFromNetTest : public GuiTest {
protected:
    // An employee with these percentages; the summary refresh leaves `baseLeft` of the wage base.
    void SetUpEmployee(const std::string& fed, const std::string& ss, const std::string& medicare, Cents baseLeft)
    {
        EmployeeFields f;
        f.fed = fed;
        f.ssEmployer = f.ssEmployee = ss;
        f.mcEmployer = f.mcEmployee = medicare;
        f.wageBase = std::to_string(baseLeft / 100);
        ScriptModalLoops({FillEmployee(f)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        ASSERT_EQ(CentsFromAmount(RemainingWageBase(*gDocument)), baseLeft / 100 * 100);
    }

    // Opens a new payment, asks for `takeHome`, and returns the gross and the net the dialog
    // shows then, and the net it shows for a cent less. The dialog is cancelled at the end.
    struct Outcome {
        std::string gross;
        Cents net = 0;
        Cents netForACentLess = 0;
        bool asked = false;
    };
    Outcome Ask(const std::string& takeHome)
    {
        Outcome o;
        ScriptModalLoops({[&](WindowRef w) {
            Type(w, "mont", "6");
            Type(w, "day ", "30");
            Type(w, "gros", "1");
            ScriptModalLoops({[&](WindowRef net) {
                EXPECT_EQ(WindowNibName(net), "GrossFromNet");
                o.asked = true;
                Type(net, "netw", takeHome);
                Click(net, "ok  ");
                if (net->isVisible())
                    Click(net, "not!"); // refused: the test looks at the alert
            }});
            Click(w, "gfnt");
            o.gross = TextOf(w, "gros");
            o.net = ShownCents(TextOf(w, "netp"));
            const Cents gross = ShownCents(o.gross);
            Type(w, "gros", FormatCentsPlain(gross - 1));
            Click(w, "calc");
            o.netForACentLess = ShownCents(TextOf(w, "netp"));
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        return o;
    }
};

TEST_F(GrossFromNetTest, WorkedByHand)
{
    // 10 % federal, 6.2 % and 1.45 %: 1200.00 - 120.00 - 74.40 - 17.40 = 988.20.
    SetUpEmployee("10", "6.2", "1.45", 10'000'000);
    Outcome o = Ask("988.20");
    EXPECT_EQ(o.gross, "1200.00");
    EXPECT_EQ(o.net, 98820);
    EXPECT_EQ(o.netForACentLess, 98819);

    // $1,700.00 with 1000 of the base left, crossed inside the payment: 1989.83 - 198.98
    // - 62.00 - 28.85 = 1700.00.
    ResetProgramState();
    SetUpEmployee("10", "6.2", "1.45", 100000);
    o = Ask("$1,700");
    EXPECT_EQ(o.gross, "1989.83");
    EXPECT_EQ(o.net, 170000);
    EXPECT_EQ(o.netForACentLess, 169999);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(GrossFromNetTest, NetReachedAndACentLessFallsShortForRandomRatesBasesAndTargets)
{
    std::mt19937_64 random(20261218);
    const char* const federal[] = {"0", "10", "12", "22.5", "37", "12.345"};
    const char* const socialSecurity[] = {"0", "6.2", "7.65", "12.4"};
    const char* const medicare[] = {"0", "1.45", "2.35", "0.9"};
    int crossed = 0; // payments whose gross passes the base left, so social security stops inside them
    for (int i = 0; i < 60; i++) {
        const std::string fed = federal[random() % std::size(federal)];
        const std::string ss = socialSecurity[random() % std::size(socialSecurity)];
        const std::string mc = medicare[random() % std::size(medicare)];
        // Bases left from nothing to far above the payment, and often just inside it.
        const Cents target = 1 + static_cast<Cents>(random() % 2'000'000);
        const Cents baseLeft = (random() % 3 == 0) ? 0 : static_cast<Cents>(random() % 3'000'000) / 100 * 100;
        SCOPED_TRACE("fed " + fed + " ss " + ss + " medicare " + mc + " base left " + std::to_string(baseLeft) +
                     " target " + std::to_string(target));
        ResetProgramState();
        SetUpEmployee(fed, ss, mc, baseLeft);
        const Outcome o = Ask(FormatCentsPlain(target));
        ASSERT_TRUE(o.asked);
        EXPECT_GE(o.net, target);
        EXPECT_LT(o.netForACentLess, target);
        EXPECT_TRUE(RecordedAlerts().empty());
        crossed += baseLeft > 0 && ShownCents(o.gross) > baseLeft;
    }
    EXPECT_GE(crossed, 10) << "too few payments crossed the wage base to show that case";
}

TEST_F(GrossFromNetTest, BadAmountsAreRefusedAndTheGrossStaysAsTyped)
{
    for (const char* typed : {"", "abc", "0", "0.00", "-50", "1e3", "12.345", "1,20.00", "inf"}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        ResetProgramState();
        SetUpEmployee("10", "6.2", "1.45", 100000);
        std::string grossAfter;
        bool stayedOpen = false, selected = false;
        ScriptModalLoops({[&](WindowRef w) {
            Type(w, "gros", "1234.00");
            ScriptModalLoops({[&](WindowRef net) {
                Type(net, "netw", typed);
                Click(net, "ok  ");
                stayedOpen = net->isVisible();
                auto* edit = net->findChild<QLineEdit*>("netEdit");
                selected = edit && net->focusWidget() == edit && edit->selectedText() == edit->text();
                Click(net, "not!");
            }});
            Click(w, "gfnt");
            grossAfter = TextOf(w, "gros");
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_NE(RecordedAlerts()[0].find("Take-home pay must be"), std::string::npos) << RecordedAlerts()[0];
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(selected);
        EXPECT_EQ(grossAfter, "1234.00");
        EXPECT_EQ(gDocument->employee.numPayrollEntries, 0);
    }
}

TEST_F(GrossFromNetTest, ATargetNoGrossReachesIsSaidSo)
{
    struct Case {
        const char* fed;
        const char* ss;
        const char* medicare;
        const char* target;
        const char* alertSays;
    };
    const Case cases[] = {
        // Social security ends with the base, but federal and Medicare alone take everything.
        {"98.55", "6.2", "1.45", "100", "add up to 100 %"},
        {"100", "0", "0", "0.01", "add up to 100 %"},
        {"10", "6.2", "1.45", "9,999,999,999,999.99", "No gross pay up to $9,999,999,999,999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fed) + " " + c.target);
        ResetProgramState();
        SetUpEmployee(c.fed, c.ss, c.medicare, 500'000);
        // A federal rate over 50 % was asked about once, and kept.
        const size_t asked = RecordedAlerts().size();
        std::string grossAfter;
        ScriptModalLoops({[&](WindowRef w) {
            Type(w, "gros", "500");
            ScriptModalLoops({[&](WindowRef net) {
                Type(net, "netw", c.target);
                Click(net, "ok  ");
                Click(net, "not!");
            }});
            Click(w, "gfnt");
            grossAfter = TextOf(w, "gros");
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        ASSERT_EQ(RecordedAlerts().size(), asked + 1);
        EXPECT_NE(RecordedAlerts().back().find(c.alertSays), std::string::npos) << RecordedAlerts().back();
        EXPECT_EQ(grossAfter, "500");
    }
}

TEST_F(GrossFromNetTest, CancelChangesNothing)
{
    SetUpEmployee("10", "6.2", "1.45", 100000);
    std::string grossAfter, netAfter;
    ScriptModalLoops({[&](WindowRef w) {
        Type(w, "gros", "777");
        const std::string netBefore = TextOf(w, "netp");
        ScriptModalLoops({[](WindowRef net) {
            Type(net, "netw", "500");
            Click(net, "not!");
        }});
        Click(w, "gfnt");
        grossAfter = TextOf(w, "gros");
        EXPECT_EQ(TextOf(w, "netp"), netBefore) << "nothing was calculated";
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(grossAfter, "777");
    EXPECT_TRUE(RecordedAlerts().empty());
}

// A dialog opened over another runs with its own data and its own window: both are open while
// the inner one runs, the inner one innermost, and each is gone once it ends.
TEST_F(GrossFromNetTest, ANestedDialogRunsWithItsOwnDataAndBothAreDisposed)
{
    SetUpEmployee("10", "6.2", "1.45", 100000'00);
    ScriptModalLoops({[&](WindowRef payment) {
        EXPECT_EQ(RunningDialog("PayrollPayment"), payment);
        Type(payment, "mont", "6");
        Type(payment, "day ", "30");
        ScriptModalLoops({[&](WindowRef net) {
            EXPECT_EQ(RunningDialog("GrossFromNet"), net);
            EXPECT_EQ(RunningDialog("PayrollPayment"), payment) << "the outer dialog is still open";
            EXPECT_EQ(gUi.dialogs.back(), net) << "the inner dialog is the innermost";
            Type(net, "netw", "1000");
            Click(net, "ok  ");
        }});
        Click(payment, "gfnt");
        EXPECT_EQ(RunningDialog("GrossFromNet"), nullptr) << "the inner dialog was not disposed";
        EXPECT_GT(ShownCents(TextOf(payment, "gros")), 1000'00) << "the inner dialog's answer reached the outer one";
        Click(payment, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(RunningDialog("PayrollPayment"), nullptr);
    EXPECT_TRUE(gUi.dialogs.empty());
}

} // namespace
