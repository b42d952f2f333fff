// The payment register below the summary: the live payments in date order, ties as entered,
// opened by Enter or a double-click as their Payroll menu item opens them, deleted after a
// question, refreshed with the summary, reached by Tab, read as a table.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "payroll/document.h"
#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/pascal_strings.h"
#include "payroll/totals.h"
#include "support/gui_test_support.h"
#include "ui/dialog_scripts.h"
#include "ui/pay_stub_dialog.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

namespace {

// Payments entered out of date order, with two on May 1 (entered as the second and the fourth).
struct Entered {
    int16_t month, day;
    double gross;
};
// The index here is also the slot in gDocument->stored, and the note is the index plus one:
// "entered 4" is in slot 3. In date order the slots read 2, 1, 3, 0, 4, so a row number can seldom
// pass for a slot number.
const Entered kEntered[] = {{6, 15, 1200}, {5, 1, 1000.5}, {1, 31, 800}, {5, 1, 999.99}, {12, 3, 2500.25}};

// Fills gDocument directly instead of going through the setup and payment dialogs, so no scripts
// are needed. The window is shown last, once the payments are in place, and after that Table() and
// the helpers built on it can be used.
void EnterDocument()
{
    c2pstrcpy(gDocument->employee.name, "Ana Lima");
    c2pstrcpy(gDocument->employee.year, "2026");
    gDocument->employee.fedRate = 0.1;
    gDocument->employee.ssEmployerRate = gDocument->employee.ssEmployeeRate = 0.062;
    gDocument->employee.ssWageBase = 176100;
    gDocument->employee.medicareEmployerRate = gDocument->employee.medicareEmployeeRate = 0.0145;
    // Starting from zero puts the payments in slots 0 to 4, which the tests rely on when they read
    // `stored` or compare slot numbers.
    gDocument->employee.numPayrollEntries = 0;
    for (size_t i = 0; i < std::size(kEntered); i++) {
        PayrollEntryType entry = {};
        // The day goes before the month, the reverse of the order in Entered. Each payment gets
        // the same 176100 and 0, so nothing is carried over from one payment to the next.
        CalculatePayroll(entry, kEntered[i].day, kEntered[i].month, kEntered[i].gross, gDocument->employee, 176100, 0);
        DeriveFigures(entry);
        // The note is the handle by which the tests find a payment, because two of them share the
        // date May 1.
        std::snprintf(entry.note, sizeof entry.note, "entered %zu", i + 1);
        AppendPayrollEntry(*gDocument, entry);
    }
    gDocument->changedSinceSave = false; // entered as if opened from a file
    ShowEmployeeInfoWindow();
}

QTableView* Table()
{
    return qobject_cast<QTableView*>(ControlOf(gUi.registerWindow, "regi"));
}

int Rows()
{
    return Table()->model()->rowCount();
}

int Columns()
{
    return Table()->model()->columnCount();
}

std::vector<std::vector<std::string>> Shown()
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < Rows(); r++) {
        rows.emplace_back();
        for (int c = 0; c < Columns(); c++)
            rows.back().push_back(CellText(Table(), r, c));
    }
    return rows;
}

// The row on screen that shows the payment with this note.
int RowOfNote(const std::string& note)
{
    for (int r = 0; r < Rows(); r++)
        if (CellText(Table(), r, Columns() - 1) == note)
            return r;
    ADD_FAILURE() << "no row shows " << note;
    return -1;
}

// sendEvent delivers the key to the widget at once, whether or not it has the focus. A dialog
// opened by the key has therefore run and closed when this returns, so its script must be queued
// beforehand and its results can be checked right after.
void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void DoubleClickRow(int row)
{
    QTableView* table = Table();
    const QPoint at = table->visualRect(table->model()->index(row, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &press);
    QApplication::sendEvent(table->viewport(), &release);
    QApplication::sendEvent(table->viewport(), &twice);
    QApplication::sendEvent(table->viewport(), &release);
}

// The payment dialog opened on a stored payment: which one, by its note; then Cancel.
std::function<void(WindowRef)> ReadOpenedPayment(std::string& note, int& slot)
{
    // Both results are captured by reference, so the caller's variables must live until the dialog
    // has run. The slot is read before Cancel, while the editing state still belongs to this
    // dialog.
    return [&note, &slot](WindowRef window) {
        EXPECT_EQ(WindowNibName(window), "PayrollPayment");
        EXPECT_TRUE(gUi.editingPayroll) << "opened for a new payment, not the stored one";
        note = TextOf(window, "Note");
        slot = gUi.editingPayrollEntryNum;
        Click(window, "not!");
    };
}

// Enters no payments of its own: tests call EnterDocument() themselves, because one of them has to
// start with an employee who has none.
class PaymentRegisterTest : public GuiTest {};

TEST_F(PaymentRegisterTest, ListsThePaymentsByDateTiesAsEnteredWithTwoDecimalsRightAligned)
{
    EnterDocument();
    QTableView* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisibleTo(GetFrameWindow()));
    std::vector<std::string> headers;
    for (int c = 0; c < Columns(); c++)
        headers.push_back(HeaderText(table, c));
    EXPECT_EQ(headers, (std::vector<std::string>{"Date", "Gross pay", "Federal tax", "Social security", "Medicare",
                                                 "Additional Medicare", "Net pay", "Pay period", "Note"}));
    const auto rows = Shown();
    ASSERT_EQ(rows.size(), std::size(kEntered));
    std::vector<std::string> order;
    for (const auto& row : rows)
        order.push_back(row[0] + " / " + row[8]);
    EXPECT_EQ(order, (std::vector<std::string>{"January 31 / entered 3", "May 1 / entered 2", "May 1 / entered 4",
                                               "June 15 / entered 1", "December 3 / entered 5"}));
    // May 1, entered second: each figure as the payment dialog shows it.
    const PayrollEntryType& may = gDocument->stored[1];
    EXPECT_EQ(rows[1], (std::vector<std::string>{"May 1", "1000.50", FormatAmount(may.federalTax),
                                                 FormatAmount(may.ssEmployee), FormatAmount(may.medicareEmployee),
                                                 "0.00", FormatAmount(may.netPay), "", "entered 2"}));
    EXPECT_EQ(rows[1][2], "100.05");
    for (int c = 1; c <= 6; c++)
        EXPECT_TRUE(CellAlignment(table, 0, c) & Qt::AlignRight) << "column " << c;
    EXPECT_TRUE(CellAlignment(table, 0, 7) & Qt::AlignLeft);

    // The Payroll menu keeps the order the payments were entered in.
    std::vector<std::string> menu;
    for (const auto& [label, command] : PayrollMenuContents())
        menu.push_back(label);
    EXPECT_EQ(menu, (std::vector<std::string>{"June 15", "May 1", "January 31", "May 1", "December 3"}));
}

TEST_F(PaymentRegisterTest, EnterOrADoubleClickOpensThatPaymentAsItsPayrollMenuItemDoes)
{
    EnterDocument();
    std::string note;
    int slot = -1;
    for (const char* wanted : {"entered 4", "entered 5"}) {
        SCOPED_TRACE(wanted);
        ScriptModalLoops({ReadOpenedPayment(note, slot)});
        SetTableSelectedRow(Table(), RowOfNote(wanted)); // rows are given in date order
        PressKey(Table(), Qt::Key_Return);
        EXPECT_EQ(note, wanted);
    }
    EXPECT_EQ(slot, 4);

    // Sorted by another column, a row still opens its own payment.
    Table()->sortByColumn(1, Qt::DescendingOrder);
    ScriptModalLoops({ReadOpenedPayment(note, slot)});
    DoubleClickRow(RowOfNote("entered 3"));
    EXPECT_EQ(note, "entered 3");
    EXPECT_EQ(slot, 2);

    // The same path as the Payroll menu: the slot's number as the command.
    ScriptModalLoops({ReadOpenedPayment(note, slot)});
    ChooseMenuCommand(2);
    EXPECT_EQ(note, "entered 3");
}

// Shift+F10 asks for the context menu from the keyboard, as the Menu key does.
TEST_F(PaymentRegisterTest, ShiftF10OpensTheContextMenuFromTheKeyboard)
{
    EnterDocument();
    // Counts the context menu events whose reason is the keyboard. Other events are let through by
    // returning false, so the table still handles the key presses from which the request must
    // come.
    struct MenuAsked : QObject {
        int keyboard = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::ContextMenu)
                return false;
            keyboard += static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
            return true; // the menu itself would run a loop of its own
        }
    } asked;
    Table()->installEventFilter(&asked);
    SetTableSelectedRow(Table(), RowOfNote("entered 4"));
    QKeyEvent plainF10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(Table(), &plainF10);
    EXPECT_EQ(asked.keyboard, 0) << "F10 alone is no context menu";
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(Table(), &shiftF10);
    EXPECT_EQ(asked.keyboard, 1);
    Table()->removeEventFilter(&asked);
}

// The context menu acts on the row it was opened on: its payment opened, its pay stub offered.
TEST_F(PaymentRegisterTest, TheContextMenuOpensThePaymentAndOffersItsPayStub)
{
    EnterDocument();
    // Finds the item by its exact text, ellipsis included, and triggers it as choosing it would. A
    // missing item fails the test by name instead of passing for one that did nothing.
    auto trigger = [](const char* text) {
        for (QAction* action : Table()->actions())
            if (action->text() == QString::fromUtf8(text)) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "the register's context menu has no " << text;
    };
    // With this policy Qt builds the context menu from the widget's own actions, so triggering
    // those actions tests the menu without opening it.
    EXPECT_EQ(Table()->contextMenuPolicy(), Qt::ActionsContextMenu);

    std::string note;
    int slot = -1;
    ScriptModalLoops({ReadOpenedPayment(note, slot)});
    SetTableSelectedRow(Table(), RowOfNote("entered 4"));
    trigger("Open Payment\u2026");
    EXPECT_EQ(note, "entered 4");
    EXPECT_EQ(slot, 3);

    // "entered 4" is the third payment in date order (January 31, then May 1 twice).
    for (const auto& [wanted, number] : {std::pair{"entered 4", 3}, std::pair{"entered 5", 5}}) {
        SCOPED_TRACE(wanted);
        std::string opened;
        int shownNumber = 0;
        ScriptModalLoops({[&opened, &shownNumber](WindowRef window) {
            opened = WindowNibName(window);
            // "Pay stub for May 1, 2026, payment 3 of the year."
            const std::string what = TextOf(window, "what");
            const size_t at = what.rfind("payment ");
            // Adding 8 skips the characters of "payment ", and atoi stops after the digits:
            // "payment 3 of the year." gives 3. A text without the word gives 0, which matches no
            // expected number.
            shownNumber = at == std::string::npos ? 0 : std::atoi(what.c_str() + at + 8);
            Click(window, "not!");
        }});
        SetTableSelectedRow(Table(), RowOfNote(wanted));
        trigger("Pay Stub\u2026");
        EXPECT_EQ(opened, "PayStub");
        EXPECT_EQ(shownNumber, number);
    }

    // Nothing selected: nothing opens.
    SetTableSelectedRow(Table(), -1);
    trigger("Pay Stub\u2026");
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PaymentRegisterTest, DeleteAsksByTheDateThenDeletesAsThePaymentDialogDoes)
{
    EnterDocument();
    gDocument->changedSinceSave = false;
    std::string asked;
    auto answer = [&asked](const char* button) { return AnswerDeleteQuestion(asked, button); };

    ScriptModalLoops({answer("not!")});
    SetTableSelectedRow(Table(), RowOfNote("entered 4"));
    PressKey(Table(), Qt::Key_Delete);
    EXPECT_EQ(asked, "Delete the payment of May 1?");
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 5) << "Cancel deleted it";
    EXPECT_FALSE(gDocument->changedSinceSave);

    ScriptModalLoops({answer("clea")});
    SetTableSelectedRow(Table(), RowOfNote("entered 4"));
    PressKey(Table(), Qt::Key_Delete);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 4);
    EXPECT_TRUE(gDocument->changedSinceSave);
    for (int i = 0; i < gDocument->employee.numPayrollEntries; i++)
        EXPECT_STRNE(gDocument->stored[i].note, "entered 4");
    EXPECT_EQ(Shown().size(), 4u) << "the register is refreshed";
    EXPECT_EQ(PayrollMenuContents().size(), 4u) << "and so is the Payroll menu";
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), FormatAmount(1200 + 1000.5 + 800 + 2500.25)) << "and the totals";
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PaymentRegisterTest, EmptyItShowsItsHintAndEveryRefreshFollowsThePayments)
{
    ScriptModalLoops({FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ASSERT_NE(gUi.registerWindow, nullptr) << "the register comes with the summary";
    EXPECT_FALSE(Table()->isVisibleTo(gUi.registerWindow));
    EXPECT_EQ(TextOf(gUi.registerWindow, "hint"), "No payments yet: choose Employee \u203A New Payment\u2026");

    ScriptModalLoops({Payment("3", "15", "1000", "first")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_TRUE(Table()->isVisibleTo(gUi.registerWindow));
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0][0], "March 15");
    EXPECT_EQ(Shown()[0][1], "1000.00");
    EXPECT_NE(TextOf(gUi.registerWindow, "hint").find("No payments yet"), 0u);

    ScriptModalLoops({PressButton("PayrollPayment", "clea"), PressButton("DeletePayment", "clea")});
    ChooseMenuCommand(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Table()->isVisibleTo(gUi.registerWindow));
    EXPECT_EQ(TextOf(gUi.registerWindow, "hint"), "No payments yet: choose Employee \u203A New Payment\u2026");
}

TEST_F(PaymentRegisterTest, TabReachesTheTableFirstAndItIsReadAsANamedTableWithHeaders)
{
    EnterDocument();
    QWidget* frame = GetFrameWindow();
    frame->show();
    QWidget* first = nullptr;
    for (QWidget* w = frame->nextInFocusChain(); w != frame; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(frame) && w->isEnabled()) {
            first = w;
            break;
        }
    }
    EXPECT_EQ(first, Table()) << "Tab from the menu bar goes first to "
                              << (first ? first->objectName().toStdString() : "nothing");

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Table());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), "Payments");
    QAccessibleTableInterface* grid = face->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(grid->columnDescription(1).toStdString(), "Gross pay");
    ASSERT_NE(grid->cellAt(1, 0), nullptr);
    EXPECT_EQ(grid->cellAt(1, 0)->text(QAccessible::Name).toStdString(), "May 1");
}

// The columns are sized for what they hold, in the font the desktop gives: with a large one,
// Qt's default width of 100 pixels would cut the headers and the amounts short.
TEST_F(PaymentRegisterTest, EachColumnHoldsItsHeaderAndItsWidestFigureInALargeFont)
{
    const QFont normal = QApplication::font();
    QFont large = normal;
    large.setPointSizeF(normal.pointSizeF() * 2);
    QApplication::setFont(large);
    EnterDocument();
    QTableView* table = Table();
    const QFontMetrics cells = table->fontMetrics();
    const QFontMetrics headers = table->horizontalHeader()->fontMetrics();
    const int sortMark = table->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, table);
    for (int c = 0; c + 1 < Columns(); c++) {
        const QString header = QString::fromStdString(HeaderText(table, c));
        const QString widest = c == 0 ? QStringLiteral("September 30") : QStringLiteral("999999.99");
        EXPECT_GE(table->columnWidth(c), headers.horizontalAdvance(header) + sortMark) << header.toStdString();
        EXPECT_GE(table->columnWidth(c), cells.horizontalAdvance(widest)) << header.toStdString();
    }
    QApplication::setFont(normal);
}

} // namespace

// A refresh with nothing changed keeps the rows as they are (the user's sorting, selection and
// place scrolled to stay); any change to what the menu, the totals or the register show is
// shown by the next refresh, however it was made.
TEST_F(PaymentRegisterTest, ARefreshKeepsWhatIsUnchangedAndShowsEveryChange)
{
    EnterDocument();
    Table()->sortByColumn(1, Qt::DescendingOrder);
    SetTableSelectedRow(Table(), 2); // the third in date order: "entered 4"
    const auto sortedBefore = Shown();
    ShowEmployeeInfoWindow();
    EXPECT_EQ(Shown(), sortedBefore);
    EXPECT_EQ(GetTableSelectedRow(Table()), 2);
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorSection(), 1);
    Table()->sortByColumn(0, Qt::AscendingOrder);

    const auto rowsBefore = Shown();
    const auto menuBefore = PayrollMenuContents();
    const std::string remainingBefore = TextOf(gUi.employeeInfoWindow, "ssbl");
    ShowEmployeeInfoWindow();
    EXPECT_EQ(Shown(), rowsBefore);
    EXPECT_EQ(PayrollMenuContents(), menuBefore);

    const int periodColumn = [] {
        for (int c = 0; c < Columns(); c++)
            if (HeaderText(Table(), c) == "Pay period")
                return c;
        return -1;
    }();
    ASSERT_GE(periodColumn, 0);
    struct Change {
        const char* what;
        std::function<void()> make;                 // on the document, without a notification
        std::function<void()> check;                // what the next refresh shows
    };
    const Change changes[] = {
        {"a note typed over in place",
         [] { std::strcpy(gDocument->stored[2].note, "changed in place"); },
         [] { EXPECT_GE(RowOfNote("changed in place"), 0); }},
        {"a payment's day, so its menu item and row",
         [] { gDocument->stored[0].day = 16; },
         [] {
             bool listed = false;
             for (const auto& [label, command] : PayrollMenuContents())
                 listed = listed || label == "June 16";
             EXPECT_TRUE(listed) << "the Payroll menu kept the old date";
             EXPECT_EQ(Shown()[3][0], "June 16");
         }},
        {"a payment's pay period alone",
         [] {
             PaymentDetails details;
             details.period = PayPeriod{{2026, 1, 25}, {2026, 1, 31}};
             gDocument->extension.payments.resize(std::size(kEntered));
             gDocument->extension.payments[2] = details;
         },
         [periodColumn] { EXPECT_EQ(Shown()[0][static_cast<size_t>(periodColumn)], "2026-01-25 to 2026-01-31"); }},
        {"the setup's wage base, so the remaining base",
         [] { gDocument->employee.ssWageBase = 100000; },
         [&remainingBefore] { EXPECT_NE(TextOf(gUi.employeeInfoWindow, "ssbl"), remainingBefore); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        ShowEmployeeInfoWindow();
        change.check();
    }
}

// Sorted by another column than the date, an edit that changes a sorted figure puts its row
// where it now sorts, and the selection stays on the payment it was on; a new payment keeps
// the sorting too.
TEST_F(PaymentRegisterTest, SortedByAFigureAnEditSortsAgainAndTheSelectionFollowsItsPayment)
{
    EnterDocument();
    Table()->sortByColumn(1, Qt::DescendingOrder);
    auto notes = [] {
        std::vector<std::string> shown;
        for (const auto& row : Shown())
            shown.push_back(row[8]);
        return shown;
    };
    EXPECT_EQ(notes(), (std::vector<std::string>{"entered 5", "entered 1", "entered 2", "entered 4", "entered 3"}));
    SetTableSelectedRow(Table(), 2); // "entered 4", the third in date order
    ASSERT_EQ(Table()->currentIndex().row(), 3);

    ReplacePayrollEntry(*gDocument, 2, [] {
        PayrollEntryType entry = gDocument->stored[2]; // "entered 3", January 31, 800.00
        entry.grossPay = 5000;
        return entry;
    }());
    EXPECT_EQ(notes(), (std::vector<std::string>{"entered 3", "entered 5", "entered 1", "entered 2", "entered 4"}));
    EXPECT_EQ(Shown()[0][1], "5000.00");
    EXPECT_EQ(GetTableSelectedRow(Table()), 2) << "the selection left its payment";
    EXPECT_EQ(CellText(Table(), Table()->currentIndex().row(), 8), "entered 4");

    PayrollEntryType added = gDocument->stored[0];
    added.grossPay = 10;
    std::strcpy(added.note, "entered 6");
    AppendPayrollEntry(*gDocument, added);
    EXPECT_EQ(notes().back(), "entered 6") << "the new row is sorted in with the rest";
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}
