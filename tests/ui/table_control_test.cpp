// The table control: filled by rows, sorted by key with ties as given, each row sending its
// command on Enter or a double-click, Delete sending the table's, and read as a table by
// assistive technology.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <iterator>

#include "payroll/document.h"
#include "payroll/payroll.h"
#include "ui/dialog_scripts.h"
#include "ui/register_window.h"
#include "ui/windows.h"

namespace {

// A cell belongs to the column at its own position in the row, so a row may hold up to three
// cells. The number beside a text is its sort key.
const std::vector<TableColumn> kColumns = {
    {"Date", kTableAlignLeft}, {"Gross pay", kTableAlignRight}, {"Note", kTableAlignLeft}};

// Three payments in the order entered; two share a date.
const std::vector<TableRow> kRows = {
    {FOUR_CHAR_CODE("row0"), {{"March 15", 315}, {"1000.00", 1000}, {"second of the 15th"}}},
    {FOUR_CHAR_CODE("row1"), {{"January 2", 102}, {"500.50", 500.5}, {"first"}}},
    {FOUR_CHAR_CODE("row2"), {{"March 15", 315}, {"20.00", 20}}},
};

// Shared with RecordCommand, which is a plain function and cannot reach the fixture. It outlives
// each test, so SetUp empties it.
std::vector<uint32_t> gCommands;

// Notes the command and answers noErr, which marks the event as handled.
OSStatus RecordCommand(EventHandlerCallRef, EventRef event, void*)
{
    gCommands.push_back(CommandOfEvent(event));
    return noErr;
}

// Builds the register window for each test and keeps its table at hand. The base class disposes
// the window in TearDown, so both pointers are only borrowed.
class TableControlTest : public RegisterWindowTest {
protected:
    void SetUp() override
    {
        // Must come first: it puts the definition that contains "Register" in use, and Make looks
        // the window up there.
        RegisterWindowTest::SetUp();
        window = Make("Register");
        QWidget* control = ControlOf(window, "regi");
        ASSERT_NE(control, nullptr);
        table = qobject_cast<QTableWidget*>(control);
        ASSERT_NE(table, nullptr);
        gCommands.clear();
    }
    // Reads a column's texts from top to bottom as shown, not as given. Every cell needs an item,
    // even an empty one, because item() returns null where none was set.
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < table->rowCount(); row++)
            texts.push_back(table->item(row, column)->text().toStdString());
        return texts;
    }
    // sendEvent delivers the key directly and returns once it is handled, so the table needs no
    // focus and any command is already recorded when Key returns.
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(table, &press);
    }
    WindowRef window = nullptr;
    QTableWidget* table = nullptr;
};

TEST_F(TableControlTest, RowsReplaceTheLastOnesSortedByKeyWithTiesInTheOrderGiven)
{
    ASSERT_EQ(SetTableRows(table, kColumns, kRows), noErr);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Gross pay");
    // The keys 315, 102, 315 sort to 102, 315, 315; as text, too, "January 2" comes first.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"January 2", "March 15", "March 15"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"500.50", "1000.00", "20.00"})) << "ties as given";
    EXPECT_EQ(Column(2), (std::vector<std::string>{"first", "second of the 15th", ""})) << "a missing cell is empty";
    EXPECT_TRUE(table->item(0, 1)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(table->item(0, 2)->textAlignment() & Qt::AlignLeft);

    // The user sorts by amount: by the key, not the text ("1000.00" < "20.00" as text).
    table->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"20.00", "500.50", "1000.00"}));
    ASSERT_EQ(SetTableRows(table, kColumns, {kRows[0], kRows[1]}), noErr);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"500.50", "1000.00"})) << "refilled, in the user's order";

    // Four cells for three columns. The row given before it fits, so a fill that stopped halfway
    // would leave one row instead of two.
    const TableRow tooWide = {0, {{"a"}, {"b"}, {"c"}, {"d"}}};
    EXPECT_EQ(SetTableRows(table, kColumns, {kRows[0], tooWide}), paramErr);
    EXPECT_EQ(table->rowCount(), 2) << "a refused fill changes nothing";
    EXPECT_EQ(SetTableRows(window, kColumns, kRows), paramErr) << "not a table";
    EXPECT_EQ(SetTableSource(table, {}), paramErr) << "a table filled by rows is given no source";
    // The answer for a control that is no table is the same -1 as for a table with nothing
    // selected.
    EXPECT_EQ(GetTableSelectedRow(window), -1);
    EXPECT_EQ(SetTableRows(table, kColumns, {}), noErr);
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(TableControlTest, RowsAreToldByTheirIndexAsGivenAndSendTheirCommands)
{
    ShowWindow(window);
    ASSERT_EQ(SetTableRows(table, kColumns, kRows), noErr);
    // The handler sits on the window, so the test also covers the way from the table to its
    // window.
    InstallEventHandler(GetWindowEventTarget(window), RecordCommand, std::size(kDialogEventTypes), kDialogEventTypes, nullptr, nullptr);

    EXPECT_EQ(GetTableSelectedRow(table), -1);
    ASSERT_EQ(SetTableSelectedRow(table, 1), noErr);
    // Two numberings meet here: index 1 as given is row 0 as shown.
    EXPECT_EQ(table->currentRow(), 0) << "January 2 is shown first";
    EXPECT_EQ(GetTableSelectedRow(table), 1);
    // Valid indexes are 0 to 2; a refused one leaves the selection alone.
    EXPECT_NE(SetTableSelectedRow(table, 3), noErr);
    EXPECT_EQ(GetTableSelectedRow(table), 1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Down);
    // Down moves from shown row 0 to shown row 1, the first March 15, which was given as index 0.
    EXPECT_EQ(GetTableSelectedRow(table), 0) << "arrows move the selection";
    Key(Qt::Key_Enter);
    Key(Qt::Key_Delete);

    // A double-click, as the window system delivers it, on the second March 15: row 2.
    const QPoint at = table->visualItemRect(table->item(2, 0)).center();
    // The double-click event takes the place of the second press. The position comes from
    // visualItemRect in viewport coordinates, so the events go to the viewport rather than the
    // table.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // The buttons still held after the event: none once the left one is released.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent mouse(type, at, table->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &mouse);
    }
    // Return on index 1, Enter on index 0, Delete with the definition's deleteCommand, then the
    // double-click on index 2. The single entry for the mouse shows that the first click alone
    // sends nothing.
    EXPECT_EQ(gCommands, (std::vector<uint32_t>{FOUR_CHAR_CODE("row1"), FOUR_CHAR_CODE("row0"), FOUR_CHAR_CODE("delp"),
                                                FOUR_CHAR_CODE("row2")}));

    ASSERT_EQ(SetTableRows(table, kColumns, kRows), noErr);
    EXPECT_EQ(GetTableSelectedRow(table), 2) << "a refill keeps the selected index";
    gCommands.clear();
    SetTableSelectedRow(table, -1);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(gCommands.empty()) << "Delete with no row selected sends nothing";
}

TEST_F(TableControlTest, ARowsCommandTakesTheSamePathAsThePayrollMenuItem)
{
    gDocument->stored[0].grossPay = 1234;
    gDocument->employee.numPayrollEntries = 1;
    ShowWindow(window);
    // The row's command is 0, the payment's index, as the Payroll menu's items carry it.
    ASSERT_EQ(SetTableRows(table, kColumns, {{0, {{"January 1", 101}, {"1234.00", 1234}}}}), noErr);
    SetTableSelectedRow(table, 0);
    std::string shown;
    // Queued before the key is sent, because the dialog's modal loop runs inside that Key call. If
    // no dialog opened, the text would stay empty and the comparison below would fail.
    ScriptModalLoops({[&shown](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "PayrollPayment");
        shown = TextOf(w, "gros");
        Click(w, "not!");
    }});
    Key(Qt::Key_Return);
    EXPECT_EQ(shown, "1234.00");
    EXPECT_TRUE(gUi.editingPayroll);
    EXPECT_EQ(gUi.editingPayrollEntryNum, 0);
}

TEST_F(TableControlTest, KeyboardReachableAndReadAsATableWithHeaders)
{
    ASSERT_EQ(SetTableRows(table, kColumns, kRows), noErr);
    EXPECT_TRUE(table->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(table->tabKeyNavigation()) << "Tab leaves the table";

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Table);
    // The name comes from accessibleName in the window definition.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Payments");
    QAccessibleTableInterface* grid = accessible->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->columnDescription(1), "Gross pay");
    // Cells are addressed as shown: row 0 is January 2, so its gross pay is 500.50 and not the
    // 1000.00 given first.
    QAccessibleInterface* cell = grid->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), "500.50");
}

} // namespace
