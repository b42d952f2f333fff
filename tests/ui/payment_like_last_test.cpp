// Entering a year quickly, through the real payment dialog: New Payment Like the Last opens it
// dated one pay period on with the last payment's gross pay and note, so that each weekly
// payment is the command and Return; the weekday stands beside the date.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <functional>
#include <string>
#include <vector>

#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/money.h"
#include "payroll/year_end.h"
#include "platform/translation.h"
#include "support/translation_scope.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

constexpr uint32_t kLikeTheLast = FOUR_CHAR_CODE("nwlk");

class PaymentLikeTheLastTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        EmployeeFields fields;
        fields.fed = "0";
        fields.wageBase = "184500";
        ScriptModalLoops({FillEmployee(fields)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    }
};

// Return where the dialog's focus is, as the keyboard gives it: the default button takes it.
void PressReturn(WindowRef w)
{
    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
}

// The nanny of the issue paid 800.00 every Friday of 2026: the first payment typed, then 51
// times the command and Return. All 52 are stored, each a Friday one week on, with the first
// one's note; the year-end has 41,600.00 of wages.
TEST_F(PaymentLikeTheLastTest, AWeeklyYearIsTheCommandAndReturnEachWeek)
{
    bool shortcut = false;
    for (QAction* action : GetFrameWindow()->findChildren<QAction*>())
        if (action->property("command").toString() == "nwlk")
            shortcut = action->shortcut() == QKeySequence("Ctrl+Shift+N") && action->isEnabled();
    EXPECT_TRUE(shortcut) << "Ctrl+Shift+N, on once there is an employee";

    std::vector<std::string> weekdays;
    ScriptModalLoops({[&weekdays](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "2");
        weekdays.push_back(TextOf(w, "wday"));
        Type(w, "gros", "800");
        Type(w, "Note", "Weekly pay");
        PressReturn(w);
    }});
    ChooseMenuCommand(kLikeTheLast); // with no payment yet, as New Payment
    ASSERT_EQ(PaymentCount(*gDocument), 1);

    for (int week = 2; week <= 52; week++) {
        std::string date;
        ScriptModalLoops({[&](WindowRef w) {
            date = TextOf(w, "mont") + "/" + TextOf(w, "day ");
            weekdays.push_back(TextOf(w, "wday"));
            EXPECT_EQ(TextOf(w, "gros"), "800.00");
            EXPECT_EQ(TextOf(w, "Note"), "Weekly pay");
            PressReturn(w);
        }});
        ChooseMenuCommand(kLikeTheLast);
        ASSERT_EQ(PaymentCount(*gDocument), week) << "week " << week << ", dated " << date;
    }
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(weekdays, std::vector<std::string>(52, "Friday"));

    CalendarDate expected{2026, 1, 2};
    for (int slot = 0; slot < 52; slot++, expected = AddDays(expected, 7)) {
        const PayrollEntryType& entry = StoredSlot(*gDocument, slot);
        EXPECT_EQ(entry.month, expected.month) << "payment " << slot + 1;
        EXPECT_EQ(entry.day, expected.day) << "payment " << slot + 1;
    }
    EXPECT_EQ(StoredSlot(*gDocument, 51).month, 12);
    EXPECT_EQ(StoredSlot(*gDocument, 51).day, 25);
    EXPECT_EQ(ComputeYearEndFigures(gDocument->employee, StoredSlots(*gDocument)).box1Wages, 41'600'00);
    // Past the 50 the menu ever held, the Payroll menu has a submenu a month, each with its
    // payments: January's five Fridays first, December's four last.
    ASSERT_EQ(PayrollMenuContents().size(), 52u);
    EXPECT_EQ(CountMenuItems(GetMenuHandle(100)), 12);
    // Below the menu's own commands and their separator, the months.
    const QList<QAction*> all = GetMenuHandle(100)->actions();
    const QList<QAction*> months = all.mid(GetMenuHandle(100)->property("fixedItems").toInt());
    ASSERT_EQ(months.size(), 12);
    ASSERT_NE(months[0]->menu(), nullptr);
    EXPECT_EQ(months[0]->text().toStdString(), "January");
    EXPECT_EQ(months[0]->menu()->actions().size(), 5);
    EXPECT_EQ(months[0]->menu()->actions()[4]->text().toStdString(), "January 30");
    EXPECT_EQ(months[11]->text().toStdString(), "December");
    EXPECT_EQ(months[11]->menu()->actions().size(), 4);
    // Its items open their payment, as the menu's own did.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "day "), "25");
        Click(w, "not!");
    }});
    months[11]->menu()->actions()[3]->trigger();

    // The week after 25 December is in 2027: the dialog opens undated, amounts and note kept.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "mont"), "");
        EXPECT_EQ(TextOf(w, "wday"), "");
        EXPECT_EQ(TextOf(w, "gros"), "800.00");
        Click(w, "not!");
    }});
    ChooseMenuCommand(kLikeTheLast);
    EXPECT_EQ(PaymentCount(*gDocument), 52);
}

QComboBox* MethodOf(WindowRef w)
{
    return qobject_cast<QComboBox*>(ControlOf(w, "meth"));
}

// What was paid beside the pay carries over too: the reimbursement (until the user clears it),
// the method, and the next check number while it is paid by check. The next payment is stored
// with what the dialog showed.
TEST_F(PaymentLikeTheLastTest, TheReimbursementMethodAndNextCheckCarryOver)
{
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "1");
        Type(w, "day ", "2");
        Type(w, "gros", "800");
        Type(w, "reim", "35.50");
        MethodOf(w)->setCurrentText("Check");
        Type(w, "chk#", "0999");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(PaymentCount(*gDocument), 1);

    struct Shown {
        std::string reimbursement, method, check, paid;
    };
    const auto shownBy = [](Shown& shown, std::function<void(WindowRef)> change) {
        return [&shown, change](WindowRef w) {
            shown = {TextOf(w, "reim"), MethodOf(w)->currentText().toStdString(), TextOf(w, "chk#"), ""};
            change(w);
            Click(w, "calc");
            shown.paid = TextOf(w, "paid");
            Click(w, "ok  ");
        };
    };
    Shown second, third, fourth, fifth;
    // As it was, but the next check.
    ScriptModalLoops({shownBy(second, [](WindowRef) {})});
    ChooseMenuCommand(kLikeTheLast);
    // The reimbursement cleared, and a check number that is no number.
    ScriptModalLoops({shownBy(third, [](WindowRef w) {
        Type(w, "reim", "");
        Type(w, "chk#", "A-17");
    })});
    ChooseMenuCommand(kLikeTheLast);
    // Paid in cash from now on: no check number follows one.
    ScriptModalLoops({shownBy(fourth, [](WindowRef w) {
        Type(w, "chk#", "1200");
        MethodOf(w)->setCurrentText("Cash");
    })});
    ChooseMenuCommand(kLikeTheLast);
    ScriptModalLoops({shownBy(fifth, [](WindowRef) {})});
    ChooseMenuCommand(kLikeTheLast);
    ASSERT_EQ(PaymentCount(*gDocument), 5);
    EXPECT_TRUE(RecordedAlerts().empty());

    const std::string net = FormatStoredAmount(StoredSlot(*gDocument, 1).netPay);
    EXPECT_EQ(second.reimbursement, "35.50");
    EXPECT_EQ(second.method, "Check");
    EXPECT_EQ(second.check, "1000");
    EXPECT_EQ(second.paid, FormatCentsPlain(CentsFromAmount(StoredSlot(*gDocument, 1).netPay) + 35'50))
        << "the carried reimbursement is paid beside the net pay " << net;
    EXPECT_EQ(third.reimbursement, "35.50");
    EXPECT_EQ(third.check, "1001");
    EXPECT_EQ(fourth.reimbursement, "") << "cleared on the third payment, it stays cleared";
    EXPECT_EQ(fourth.check, "") << "the last check number A-17 is no number";
    EXPECT_EQ(fourth.method, "Check");
    EXPECT_EQ(fifth.method, "Cash");
    EXPECT_EQ(fifth.check, "") << "a payment in cash has no check to follow";

    const PaymentDetails& stored = PaymentDetailsOf(*gDocument, 1);
    EXPECT_EQ(stored.reimbursement, 35'50);
    EXPECT_EQ(stored.method, PaymentMethod::check);
    EXPECT_EQ(stored.checkNumber, "1000");
    EXPECT_FALSE(PaymentDetailsOf(*gDocument, 2).reimbursement);
    EXPECT_EQ(PaymentDetailsOf(*gDocument, 4).method, PaymentMethod::cash);
    // The reimbursement stays out of the wages: two of 35.50 paid, 4,000.00 of wages.
    EXPECT_EQ(ComputeYearEndFigures(gDocument->employee, StoredSlots(*gDocument)).box1Wages, 4'000'00);
}

// The weekday follows what is typed, and says nothing for what is no date of the year.
TEST_F(PaymentLikeTheLastTest, TheWeekdayFollowsTheTypedDate)
{
    struct Case {
        const char* month;
        const char* day;
        const char* weekday;
    };
    const Case cases[] = {
        {"3", "6", "Friday"}, {"2", "28", "Saturday"}, {"2", "29", ""}, // 2026 is no leap year
        {"12", "31", "Thursday"}, {"13", "1", ""}, {"x", "1", ""}, {"1", "", ""},
    };
    std::vector<std::string> shown;
    ScriptModalLoops({[&](WindowRef w) {
        for (const Case& c : cases) {
            Type(w, "mont", c.month);
            Type(w, "day ", c.day);
            shown.push_back(TextOf(w, "wday"));
            EXPECT_EQ(ControlOf(w, "day ")->accessibleDescription().toStdString(), c.weekday)
                << "a screen reader hears it with the day";
        }
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(shown.size(), std::size(cases));
    for (size_t i = 0; i < shown.size(); i++)
        EXPECT_EQ(shown[i], cases[i].weekday) << cases[i].month << "/" << cases[i].day;
}

// In a Spanish program the weekday beside the day and the same-day question are in Spanish.
TEST_F(PaymentLikeTheLastTest, TheWeekdayAndTheSameDateQuestionAreInTheProgramsLanguage)
{
    TranslationScope spanish;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    ScriptModalLoops({Payment("3", "6", "800")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    std::string weekday, question;
    ScriptModalLoops({[&weekday](WindowRef w) {
                          Type(w, "mont", "3");
                          Type(w, "day ", "6");
                          Type(w, "gros", "150");
                          weekday = TextOf(w, "wday");
                          Click(w, "ok  ");
                          Click(w, "not!");
                      },
                      [&question](WindowRef w) {
                          question = TextOf(w, "ques");
                          Click(w, "not!");
                      }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(weekday, "viernes");
    EXPECT_EQ(question, "Ya hay otro pago con fecha del viernes, 6 de marzo de 2026.");
}

// In a Spanish program the payment's refusals name the month in Spanish, in a Spanish sentence.
TEST_F(PaymentLikeTheLastTest, ThePaymentsRefusalsAreInTheProgramsLanguage)
{
    TranslationScope spanish;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "mont", "2");
        Type(w, "day ", "30");
        Type(w, "gros", "150");
        Click(w, "ok  ");
        Type(w, "mont", "13");
        Click(w, "ok  ");
        Type(w, "mont", "3");
        Type(w, "day ", "6");
        Type(w, "gros", "ciento");
        Click(w, "ok  ");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(RecordedAlerts(), (std::vector<std::string>{
                                    "El d\u00eda debe ser un n\u00famero del 1 al 28 para febrero de 2026.",
                                    "El mes debe ser un n\u00famero del 1 al 12.",
                                    "El salario bruto debe ser una cantidad como 1200 o 1,200.00.",
                                }));
}

// A second payment on a day that has one asks first, naming the day: Cancel goes back to the
// dialog with what was typed and stores nothing, Store Both stores it. Changing a payment
// without moving it to another payment's day asks nothing.
TEST_F(PaymentLikeTheLastTest, TheSameDateTwiceAsksBeforeItStores)
{
    ScriptModalLoops({Payment("3", "6", "800")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    AsIfSaved();
    const DocumentState before = CurrentDocumentState();

    std::string question, grossAfterCancel;
    ScriptModalLoops({[&grossAfterCancel](WindowRef w) {
                          Type(w, "mont", "3");
                          Type(w, "day ", "6");
                          Type(w, "gros", "150");
                          Click(w, "ok  ");
                          grossAfterCancel = TextOf(w, "gros");
                          Click(w, "not!");
                      },
                      [&question](WindowRef w) {
                          EXPECT_EQ(WindowNibName(w), "SamePayDate");
                          question = TextOf(w, "ques");
                          Click(w, "not!");
                      }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(question, "Another payment is dated Friday, March 6, 2026.");
    EXPECT_EQ(grossAfterCancel, "150") << "Cancel goes back to the dialog as it was";
    EXPECT_TRUE(CurrentDocumentState() == before) << "nothing stored, nothing marked";

    ScriptModalLoops({Payment("3", "6", "150"), StoreOnTheSameDate()});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ASSERT_EQ(PaymentCount(*gDocument), 2);
    EXPECT_EQ(StoredSlot(*gDocument, 1).grossPay, 150);

    // Changed without moving its date, the second payment of March 6 was asked about already.
    bool askedAgain = false;
    ScriptModalLoops({[](WindowRef w) {
                          Type(w, "gros", "175");
                          Click(w, "ok  ");
                      },
                      [&askedAgain](WindowRef w) {
                          askedAgain = true;
                          Click(w, "not!");
                      }});
    ChooseMenuCommand(1);
    EXPECT_FALSE(askedAgain);
    EXPECT_EQ(UnusedModalScripts(), 1u);
    EXPECT_EQ(StoredSlot(*gDocument, 1).grossPay, 175);

    // The first payment changed in place: no other payment is on a new day of its own.
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "day ", "13");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(StoredSlot(*gDocument, 0).day, 13);
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "gros", "900");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(0);
    EXPECT_EQ(StoredSlot(*gDocument, 0).grossPay, 900);
}

} // namespace
