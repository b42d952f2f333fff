// The table controls: a QTableWidget filled by rows, and a QTableView whose cells are asked of
// the program only as they are shown (a model over the program's rows). Each row sends its own
// command when activated and the table's delete command on Delete; both are read by assistive
// technology as a table, with its headers.
#include <QAbstractTableModel>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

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

// What both kinds of table do with the keyboard and the mouse: Return, Enter and a double-click
// activate the row, Shift+F10 opens the context menu, Delete sends the table's delete command.
template <class View>
class TableBehaviour : public View {
public:
    // Sends a command to the window that holds the table, as a row or a menu item does.
    void Send(uint32_t command) { ProcessHICommand(OwningWindow(this), command); }

    explicit TableBehaviour(QWidget* parent) : View(parent)
    {
        this->setSelectionBehavior(QAbstractItemView::SelectRows);
        this->setSelectionMode(QAbstractItemView::SingleSelection);
        this->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the table, as it leaves any other control; arrows move within it.
        this->setTabKeyNavigation(false);
        this->setFocusPolicy(Qt::StrongFocus);
        this->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QObject::connect(this, &QAbstractItemView::doubleClicked, this,
                         [this](const QModelIndex& index) { Activate(index.row()); });
    }

protected:
    // The row on screen, `viewRow`, sends its command.
    virtual void Activate(int viewRow) = 0;

    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (this->currentIndex().isValid()) {
                Activate(this->currentIndex().row());
                return;
            }
            break;
        case Qt::Key_F10:
            // Shift+F10 opens the context menu as the Menu key does, on the current row.
            if (event->modifiers() == Qt::ShiftModifier) {
                const QRect row = this->visualRect(this->currentIndex());
                const QPoint at = row.isValid() ? this->viewport()->mapTo(this, row.center()) : this->rect().center();
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, this->mapToGlobal(at));
                QCoreApplication::sendEvent(this, &menu);
                return;
            }
            break;
        case Qt::Key_Delete:
            if (const QVariant command = DynamicProperty(this, "deleteCommand");
                command.isValid() && this->selectionModel() && this->selectionModel()->hasSelection()) {
                Send(FourCharCodeFromText(command.toString().toStdString()));
                return;
            }
            break;
        default:
            break;
        }
        View::keyPressEvent(event);
    }
};

class ToolkitTable : public TableBehaviour<QTableWidget> {
public:
    using TableBehaviour::TableBehaviour;
    // What the last SetTableRows filled the table with: the same again changes nothing.
    std::vector<TableColumn> filledColumns;
    std::vector<TableRow> filledRows;
    bool filled = false;

private:
    void Activate(int viewRow) override
    {
        if (QTableWidgetItem* first = item(viewRow, 0))
            Send(first->data(kRowCommandRole).toUInt());
    }
};

// The rows of a TableSource in the order the view shows them: the source's own order (that of
// its first column) or its reverse, or sorted by another column's keys, ties in the source's
// order. Cells are asked of the source only as the view shows, reads or sorts by them.
class SourceModel : public QAbstractTableModel {
public:
    TableSource source;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    // The source's row shown as row `row`, and back.
    size_t SourceRow(int row) const { return order.empty() ? static_cast<size_t>(row) : order[static_cast<size_t>(row)]; }
    int ShownRow(size_t sourceRow) const
    {
        if (order.empty())
            return static_cast<int>(sourceRow);
        return static_cast<int>(std::find(order.begin(), order.end(), sourceRow) - order.begin());
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(source.rowCount);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(source.columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        const size_t column = static_cast<size_t>(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentOf(source.columns[column].alignment));
        if (role != Qt::DisplayRole || !source.cell)
            return {};
        return QString::fromStdString(source.cell(SourceRow(index.row()), column).text);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole)
            return QString::fromStdString(source.columns[static_cast<size_t>(section)].header);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentOf(source.columns[static_cast<size_t>(section)].alignment));
        return {};
    }
    void sort(int column, Qt::SortOrder sortingOrder) override
    {
        sortColumn = column;
        sortOrder = sortingOrder;
        std::vector<size_t> sorted = OrderFor(column, sortingOrder);
        if (sorted == order)
            return;
        // The selection and the current row follow their rows to where they are sorted to.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<size_t> sourceRows;
        for (const QModelIndex& index : before)
            sourceRows.push_back(SourceRow(index.row()));
        order = std::move(sorted);
        QModelIndexList after;
        for (qsizetype i = 0; i < before.size(); i++)
            after.append(index(ShownRow(sourceRows[static_cast<size_t>(i)]), before[i].column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // Takes `next` in place of the source: the same shape keeps the rows where they are (and
    // says only that their cells may have changed), any other starts the model over.
    void Replace(TableSource next, const std::function<void()>& afterReset)
    {
        const bool sameShape = next.rowCount == source.rowCount && SameColumns(next.columns, source.columns);
        if (!sameShape) {
            beginResetModel();
            source = std::move(next);
            if (sortColumn >= columnCount())
                sortColumn = 0;
            order = OrderFor(sortColumn, sortOrder);
            endResetModel();
            afterReset();
            return;
        }
        source = std::move(next);
        // The first column's order is the source's own, so only another column can sort anew.
        if (sortColumn != 0)
            sort(sortColumn, sortOrder);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    std::vector<size_t> order; // the source's row of each row shown; empty: the source's order

    std::vector<size_t> OrderFor(int column, Qt::SortOrder sortingOrder) const
    {
        std::vector<size_t> rows(source.rowCount);
        std::iota(rows.begin(), rows.end(), size_t{0});
        if (column <= 0 || column >= columnCount() || !source.cell) {
            if (sortingOrder == Qt::AscendingOrder)
                return {};
            std::reverse(rows.begin(), rows.end());
            return rows;
        }
        std::vector<TableCell> cells;
        cells.reserve(source.rowCount);
        for (size_t row = 0; row < source.rowCount; row++)
            cells.push_back(source.cell(row, static_cast<size_t>(column)));
        auto less = [&cells](size_t a, size_t b) {
            const TableCell &x = cells[a], &y = cells[b];
            if (!std::isnan(x.sortKey) && !std::isnan(y.sortKey))
                return x.sortKey < y.sortKey;
            return QString::fromStdString(x.text) < QString::fromStdString(y.text);
        };
        if (sortingOrder == Qt::AscendingOrder)
            std::stable_sort(rows.begin(), rows.end(), less);
        else
            std::stable_sort(rows.begin(), rows.end(), [&less](size_t a, size_t b) { return less(b, a); });
        return rows;
    }
};

class ToolkitModelTable : public TableBehaviour<QTableView> {
public:
    explicit ToolkitModelTable(QWidget* parent) : TableBehaviour(parent), model(new SourceModel)
    {
        model->setParent(this);
        setModel(model);
    }
    SourceModel* const model;

private:
    void Activate(int viewRow) override
    {
        if (viewRow >= 0 && viewRow < model->rowCount() && model->source.command)
            Send(model->source.command(model->SourceRow(viewRow)));
    }
};

ToolkitTable* TableOf(ControlRef control)
{
    return dynamic_cast<ToolkitTable*>(control);
}

ToolkitModelTable* ModelTableOf(ControlRef control)
{
    return dynamic_cast<ToolkitModelTable*>(control);
}

// The selected row as the program's index of it, or -1.
int32_t SelectedRowOf(ToolkitModelTable* table)
{
    const QModelIndexList selected = table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    return static_cast<int32_t>(table->model->SourceRow(selected.first().row()));
}

OSStatus SelectRowOf(ToolkitModelTable* table, int32_t row)
{
    if (row < -1 || row >= table->model->rowCount())
        return paramErr;
    if (row == -1) {
        table->clearSelection();
        return noErr;
    }
    const int shown = table->model->ShownRow(static_cast<size_t>(row));
    table->setCurrentIndex(table->model->index(shown, 0));
    table->selectRow(shown);
    return noErr;
}

} // namespace

QWidget* CreateToolkitTable(QWidget* parent)
{
    return new ToolkitTable(parent);
}

QWidget* CreateToolkitModelTable(QWidget* parent)
{
    return new ToolkitModelTable(parent);
}

OSStatus SetTableSource(ControlRef control, TableSource source)
{
    ToolkitModelTable* table = ModelTableOf(control);
    if (!table)
        return paramErr;
    const int32_t selected = SelectedRowOf(table);
    const size_t rows = source.rowCount;
    table->model->Replace(std::move(source), [table, selected, rows] {
        // A refill keeps the selected index, as SetTableRows does.
        SelectRowOf(table, selected >= 0 && static_cast<size_t>(selected) < rows ? selected : -1);
        // Laid out now, not on the view's next timer: that comes after the window's first
        // paint and would paint the whole window again.
        table->doItemsLayout();
    });
    return noErr;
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
    if (ToolkitModelTable* modelTable = ModelTableOf(control))
        return SelectedRowOf(modelTable);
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
    QTableView* table = TableOf(control);
    if (!table)
        table = ModelTableOf(control);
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
        QObject::connect(action, &QAction::triggered, table, [table, command] { ProcessHICommand(OwningWindow(table), command); });
        table->addAction(action);
    }
    return noErr;
}

OSStatus SetTableSelectedRow(ControlRef control, int32_t row)
{
    if (ToolkitModelTable* modelTable = ModelTableOf(control))
        return SelectRowOf(modelTable, row);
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
