// The table control: a QTableWidget filled by rows, one row per record, each row sending its
// own command when activated and the table's delete command on Delete. Read by assistive
// technology as a table, with its headers.
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "ui/toolkit_private.h"

namespace {

constexpr int kRowIndexRole = Qt::UserRole;       // on each row's first cell: its index as given
constexpr int kRowCommandRole = Qt::UserRole + 1; // on each row's first cell: its command
constexpr int kSortKeyRole = Qt::UserRole + 2;    // on a cell with a sort key

class TableCellItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(kSortKeyRole), theirs = other.data(kSortKeyRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return QTableWidgetItem::operator<(other);
    }
};

// Whether two fillings would show the same: the same texts, sort keys (a key unset in both
// alike), commands and headers.
bool SameCell(const TableCell& a, const TableCell& b)
{
    const bool bothUnset = std::isnan(a.sortKey) && std::isnan(b.sortKey);
    return a.text == b.text && (bothUnset || a.sortKey == b.sortKey);
}

bool SameRows(const std::vector<TableRow>& a, const std::vector<TableRow>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TableRow& x, const TableRow& y) {
        return x.commandID == y.commandID &&
               std::equal(x.cells.begin(), x.cells.end(), y.cells.begin(), y.cells.end(), SameCell);
    });
}

bool SameColumns(const std::vector<TableColumn>& a, const std::vector<TableColumn>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TableColumn& x, const TableColumn& y) {
        return x.header == y.header && x.alignment == y.alignment;
    });
}

class ToolkitTable : public QTableWidget {
public:
    // What the last SetTableRows filled the table with: the same again changes nothing.
    std::vector<TableColumn> filledColumns;
    std::vector<TableRow> filledRows;
    bool filled = false;

    // Sends a command to the window that holds the table, as a row or a menu item does.
    void Send(uint32_t command) { ProcessHICommand(OwningWindow(this), command); }

    explicit ToolkitTable(QWidget* parent) : QTableWidget(parent)
    {
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the table, as it leaves any other control; arrows move within it.
        setTabKeyNavigation(false);
        setFocusPolicy(Qt::StrongFocus);
        horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        connect(this, &QTableWidget::cellDoubleClicked, this, [this](int viewRow, int) { Activate(viewRow); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (currentRow() >= 0) {
                Activate(currentRow());
                return;
            }
            break;
        case Qt::Key_F10:
            // Shift+F10 opens the context menu as the Menu key does, on the current row.
            if (event->modifiers() == Qt::ShiftModifier) {
                const QRect row = visualRect(currentIndex());
                const QPoint at = row.isValid() ? viewport()->mapTo(this, row.center()) : rect().center();
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
                QCoreApplication::sendEvent(this, &menu);
                return;
            }
            break;
        case Qt::Key_Delete:
            if (const QVariant command = DynamicProperty(this, "deleteCommand");
                command.isValid() && !selectedItems().isEmpty()) {
                Send(FourCharCodeFromText(command.toString().toStdString()));
                return;
            }
            break;
        default:
            break;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    void Activate(int viewRow)
    {
        if (QTableWidgetItem* first = item(viewRow, 0))
            Send(first->data(kRowCommandRole).toUInt());
    }
};

Qt::Alignment AlignmentOf(TableAlignment alignment)
{
    switch (alignment) {
    case kTableAlignRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kTableAlignCenter:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

ToolkitTable* TableOf(ControlRef control)
{
    return dynamic_cast<ToolkitTable*>(control);
}

} // namespace

QWidget* CreateToolkitTable(QWidget* parent)
{
    return new ToolkitTable(parent);
}

OSStatus SetTableRows(ControlRef control, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows)
{
    ToolkitTable* table = TableOf(control);
    if (!table)
        return paramErr;
    for (const TableRow& row : rows)
        if (row.cells.size() > columns.size())
            return paramErr;
    // A refresh that would show what the table shows keeps it, its sorting and selection as
    // they are: rebuilding every cell of a long year at each refresh cost more than the rest
    // of the summary's refresh.
    if (table->filled && table->rowCount() == static_cast<int>(rows.size()) && SameColumns(table->filledColumns, columns) &&
        SameRows(table->filledRows, rows))
        return noErr;

    // Filling a sorted table would sort it again after every cell.
    const bool sorted = table->isSortingEnabled();
    table->setSortingEnabled(false);
    QHeaderView* header = table->horizontalHeader();
    int sortColumn = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    const int32_t selected = GetTableSelectedRow(table);
    table->clearContents();
    table->setColumnCount(static_cast<int>(columns.size()));
    // New columns move the indicator along; it stays on the column the user chose, or the first.
    if (sortColumn < 0 || sortColumn >= static_cast<int>(columns.size()))
        sortColumn = 0;
    header->setSortIndicator(sortColumn, sortOrder);
    table->setRowCount(static_cast<int>(rows.size()));
    for (size_t c = 0; c < columns.size(); c++) {
        auto* title = new QTableWidgetItem(QString::fromStdString(columns[c].header));
        title->setTextAlignment(AlignmentOf(columns[c].alignment));
        table->setHorizontalHeaderItem(static_cast<int>(c), title);
    }
    for (size_t r = 0; r < rows.size(); r++) {
        for (size_t c = 0; c < columns.size(); c++) {
            auto* item = new TableCellItem;
            if (c < rows[r].cells.size()) {
                const TableCell& cell = rows[r].cells[c];
                item->setText(QString::fromStdString(cell.text));
                if (!std::isnan(cell.sortKey))
                    item->setData(kSortKeyRole, cell.sortKey);
            }
            item->setTextAlignment(AlignmentOf(columns[c].alignment));
            if (c == 0) {
                item->setData(kRowIndexRole, static_cast<int>(r));
                item->setData(kRowCommandRole, rows[r].commandID);
            }
            table->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    table->setSortingEnabled(sorted); // sorts once, by the column the user last chose
    SetTableSelectedRow(table, selected < static_cast<int32_t>(rows.size()) ? selected : -1);
    // Laid out now, not on the view's next timer: that comes after the window's first paint and
    // would paint the whole window again.
    table->doItemsLayout();
    table->filledColumns = columns;
    table->filledRows = rows;
    table->filled = true;
    return noErr;
}

int32_t GetTableSelectedRow(ControlRef control)
{
    ToolkitTable* table = TableOf(control);
    if (!table)
        return -1;
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    for (QTableWidgetItem* item : selected)
        if (QTableWidgetItem* first = table->item(item->row(), 0))
            return first->data(kRowIndexRole).toInt();
    return -1;
}

OSStatus SetTableContextMenu(ControlRef control, const std::vector<ContextMenuItem>& items)
{
    ToolkitTable* table = TableOf(control);
    if (!table)
        return paramErr;
    for (QAction* old : table->actions()) {
        table->removeAction(old);
        delete old;
    }
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const ContextMenuItem& item : items) {
        auto* action = new QAction(QString::fromStdString(item.text), table);
        const uint32_t command = item.commandID;
        QObject::connect(action, &QAction::triggered, table, [table, command] { table->Send(command); });
        table->addAction(action);
    }
    return noErr;
}

OSStatus SetTableSelectedRow(ControlRef control, int32_t row)
{
    ToolkitTable* table = TableOf(control);
    if (!table || row < -1 || row >= table->rowCount())
        return paramErr;
    if (row == -1) {
        table->clearSelection();
        return noErr;
    }
    for (int viewRow = 0; viewRow < table->rowCount(); viewRow++) {
        if (table->item(viewRow, 0)->data(kRowIndexRole).toInt() == row) {
            table->setCurrentCell(viewRow, 0);
            table->selectRow(viewRow);
            return noErr;
        }
    }
    return paramErr;
}
