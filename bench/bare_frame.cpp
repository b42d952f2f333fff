// The floor for start-up, memory and idle cost: a plain Qt Widgets program with the same frame
// as Kestova Payroll (size, title, hint, the five menus with their items and shortcuts), built
// in code with no interface definition, no handlers and no timer. Given an employee file, it
// reads it once its event loop runs and shows what the program shows: the summary, two panels
// of captions and read-only figures, and the register of every payment below it (the 50 slots
// and the extension's later payments) with the same nine columns, its cells made as the table
// asks for them; the Payroll menu gets one item a payment as it is about to show, grouped by
// month when there are more than 50. It reads the bytes it shows and checks none of them.
#include <QAbstractTableModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

// The item gets an empty handler, so choosing it does nothing of its own; callers use the returned
// action to disable it or, for Quit, to connect a second handler.
static QAction* AddItem(QMenu* menu, const char* text, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    QObject::connect(action, &QAction::triggered, action, [] {});
    return action;
}

// Big-endian fields of the employee file: the record first, then 50 slots of 580 bytes, then
// the extension, if any.
static double DoubleAt(const QByteArray& bytes, qsizetype offset)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; i++)
        bits = bits << 8 | static_cast<uint8_t>(bytes[offset + i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

static qsizetype LongAt(const QByteArray& bytes, qsizetype offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; i++)
        value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return static_cast<qsizetype>(value);
}

static int ShortAt(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]));
}

// A caption and its figure as the summary shows them: a read-only field without a box, named
// by its caption, reached by a click but not by Tab.
static QGroupBox* AddPanel(QHBoxLayout* row, const char* title, const std::vector<std::pair<QString, QString>>& lines)
{
    auto* panel = new QGroupBox(QString::fromUtf8(title));
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < static_cast<int>(lines.size()); i++) {
        auto* caption = new QLabel(lines[i].first);
        auto* figure = new QLineEdit(lines[i].second);
        figure->setReadOnly(true);
        figure->setFrame(false);
        QPalette palette = figure->palette();
        // The transparent base lets the panel's background show through, so the field looks like
        // plain text although its figure can still be selected and copied.
        palette.setColor(QPalette::Base, Qt::transparent);
        figure->setPalette(palette);
        figure->setFocusPolicy(Qt::ClickFocus);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setMinimumWidth(110);
        figure->setAccessibleName(lines[i].first);
        caption->setBuddy(figure);
        grid->addWidget(caption, i, 0);
        grid->addWidget(figure, i, 1);
    }
    // The empty row after the last line takes the spare height: beside the eight lines of the
    // setup panel, the six of the year to date stay together at the top.
    grid->setRowStretch(static_cast<int>(lines.size()), 1);
    row->addWidget(panel);
    return panel;
}

static const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                      "August", "September", "October", "November", "December"};

// One payment of the file, as the register lists it.
struct Payment {
    int day, month;
    double gross, federal, socialSecurity, medicare, net;
    QString note;
    double additionalMedicare = 0; // the part of `medicare` withheld on wages over $200,000 for the year
};

// Additional Medicare is withheld at 0.9 % on the wages of the year beyond $200,000 (IRC 3102(f)):
// the register shows that part of each payment's Medicare in a column of its own, the wages
// before it taken in date order.
static void SplitMedicare(std::vector<Payment>& payments)
{
    double wagesBefore = 0;
    for (Payment& p : payments) {
        const double over = std::max(0.0, wagesBefore + p.gross - std::max(wagesBefore, 200000.0));
        p.additionalMedicare = std::min(p.medicare, std::round(over * 0.9) / 100);
        p.medicare -= p.additionalMedicare;
        wagesBefore += p.gross;
    }
}

static QString DateText(int month, int day)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(month >= 1 && month <= 12 ? kMonths[month - 1] : "?????")).arg(day);
}

// The payments in date order as a table whose cells are made when the view asks for them.
class PaymentsModel : public QAbstractTableModel {
public:
    PaymentsModel(std::vector<Payment> payments, QStringList headers, QObject* parent)
        : QAbstractTableModel(parent), payments_(std::move(payments)), headers_(std::move(headers))
    {
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(payments_.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(headers_.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
            return headers_[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int c = index.column();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(c == 0 || c >= 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const Payment& p = payments_[static_cast<size_t>(index.row())];
        const auto money = [](double x) { return QString::number(x, 'f', 2); };
        switch (c) {
        case 0: return DateText(p.month, p.day);
        case 1: return money(p.gross);
        case 2: return money(p.federal);
        case 3: return money(p.socialSecurity);
        case 4: return money(p.medicare);
        case 5: return money(p.additionalMedicare);
        case 6: return money(p.net);
        case 7: return QString();
        default: return p.note;
        }
    }

private:
    std::vector<Payment> payments_;
    QStringList headers_;
};

// The register below the summary: every payment in date order, ties as entered, in a table
// with a column each for the date, the pay, what was withheld, the pay period (none in a file
// of the bare layout) and the note, sorted by its first column.
static QWidget* Register(std::vector<Payment> payments)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(9, 0, 9, 9);
    auto* caption = new QLabel(QStringLiteral("Payments, with the taxes withheld from the employee"));
    column->addWidget(caption);
    auto* table = new QTableView;
    table->setAccessibleName(QStringLiteral("Payments"));
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    caption->setBuddy(table);
    const QStringList headers = {QStringLiteral("Date"), QStringLiteral("Gross pay"), QStringLiteral("Federal tax"),
                                 QStringLiteral("Social security"), QStringLiteral("Medicare"),
                                 QStringLiteral("Additional Medicare"), QStringLiteral("Net pay"),
                                 QStringLiteral("Pay period"), QStringLiteral("Note")};
    table->setModel(new PaymentsModel(std::move(payments), headers, table));
    column->addWidget(table, 1);
    column->addWidget(new QLabel(QStringLiteral("Enter or a double-click opens a payment; Delete removes it.")));
    return area;
}

// The Payroll menu's items, one a payment in the order entered, made as the menu is about to
// show (at once while a screen reader listens, as the program does); past 50 payments in a
// submenu a month, as the program groups them.
static void FillPayrollMenuWhenShown(QMenu* payroll, std::vector<std::pair<int, int>> dates)
{
    const qsizetype fixed = payroll->actions().size();
    const auto fill = [payroll, fixed, dates = std::move(dates)] {
        if (payroll->actions().size() > fixed)
            return;
        if (dates.size() <= 50) {
            for (const auto& [month, day] : dates)
                QObject::connect(payroll->addAction(DateText(month, day)), &QAction::triggered, payroll, [] {});
            return;
        }
        for (int month = 1; month <= 13; month++) {
            QMenu* submenu = nullptr;
            for (const auto& [m, day] : dates) {
                if (month == 13 ? m >= 1 && m <= 12 : m != month)
                    continue;
                if (!submenu)
                    submenu = payroll->addMenu(month == 13 ? QStringLiteral("Other dates") : QString::fromLatin1(kMonths[month - 1]));
                QObject::connect(submenu->addAction(DateText(m, day)), &QAction::triggered, payroll, [] {});
            }
        }
    };
    if (QAccessible::isActive())
        fill();
    else
        QObject::connect(payroll, &QMenu::aboutToShow, payroll, fill);
}

// The summary and the register of the file, as the program shows them: what it costs to read
// and show the file with no interface definition.
static void ShowSummary(QMainWindow* frame, QWidget* hint, QMenu* payroll, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 29564)
        return;
    const auto money = [](double x) { return QString::number(x, 'f', 2); };
    const auto rate = [](double x) { return QString::number(x * 100, 'f', 2); };
    const int count = ShortAt(bytes, 560);
    double totals[6] = {};
    std::vector<Payment> payments;
    std::vector<std::pair<int, int>> dates;
    const auto take = [&](int slot) {
        Payment p{ShortAt(bytes, slot), ShortAt(bytes, slot + 2), DoubleAt(bytes, slot + 4), DoubleAt(bytes, slot + 12),
                  DoubleAt(bytes, slot + 28), DoubleAt(bytes, slot + 44), DoubleAt(bytes, slot + 52),
                  QString::fromUtf8(bytes.constData() + slot + 68, static_cast<int>(qstrnlen(bytes.constData() + slot + 68, 512)))};
        totals[0] += p.gross;
        totals[1] += p.federal;
        totals[2] += DoubleAt(bytes, slot + 20) + p.socialSecurity;
        totals[4] += DoubleAt(bytes, slot + 36) + p.medicare;
        totals[5] += p.net;
        dates.emplace_back(p.month, p.day);
        payments.push_back(p);
    };
    for (int i = 0; i < count && i < 50; i++)
        take(564 + 580 * i);
    // The extension after the 29,564 bytes: its header ("KPXT", version, the fixed bytes' sum,
    // the data's length), then tagged fields; each later payment (tag 2) is a slot's 580 bytes.
    const qsizetype end = bytes.size() - 4;
    if (count == 50 && bytes.size() >= 29564 + 20 && std::memcmp(bytes.constData() + 29564, "KPXT", 4) == 0 &&
        29564 + 16 + LongAt(bytes, 29564 + 12) == end) {
        for (qsizetype at = 29564 + 16; at + 6 <= end;) {
            const int tag = ShortAt(bytes, at) & 0xffff;
            const qsizetype length = LongAt(bytes, at + 2);
            if (at + 6 + length > end)
                break;
            if (tag == 2 && length == 580)
                take(static_cast<int>(at + 6));
            at += 6 + length;
        }
    }
    std::stable_sort(payments.begin(), payments.end(),
                     [](const Payment& a, const Payment& b) { return a.month != b.month ? a.month < b.month : a.day < b.day; });
    SplitMedicare(payments);
    totals[3] = std::max(0.0, DoubleAt(bytes, 536) - totals[0]);

    auto* summary = new QWidget;
    auto* row = new QHBoxLayout(summary);
    const QString name = QString::fromUtf8(bytes.constData() + 1, static_cast<uint8_t>(bytes[0]));
    const QString year = QString::fromUtf8(bytes.constData() + 257, static_cast<uint8_t>(bytes[256]));
    AddPanel(row, "Employee setup", {{QStringLiteral("Name:"), name}, {QStringLiteral("Payroll year:"), year},
                                     {QStringLiteral("Federal withholding (%):"), rate(DoubleAt(bytes, 512))},
                                     {QStringLiteral("Social security, employer (%):"), rate(DoubleAt(bytes, 520))},
                                     {QStringLiteral("Social security, employee (%):"), rate(DoubleAt(bytes, 528))},
                                     {QStringLiteral("Social security wage base:"), QString::number(DoubleAt(bytes, 536), 'f', 0)},
                                     {QStringLiteral("Medicare, employer (%):"), rate(DoubleAt(bytes, 544))},
                                     {QStringLiteral("Medicare, employee (%):"), rate(DoubleAt(bytes, 552))}});
    AddPanel(row, "Year to date", {{QStringLiteral("Total gross pay:"), money(totals[0])},
                                   {QStringLiteral("Federal tax withheld:"), money(totals[1])},
                                   {QStringLiteral("Social security (both shares):"), money(totals[2])},
                                   {QStringLiteral("Wage base remaining:"), money(totals[3])},
                                   {QStringLiteral("Medicare (both shares):"), money(totals[4])},
                                   {QStringLiteral("Net pay to employee:"), money(totals[5])}});
    auto* layout = static_cast<QVBoxLayout*>(frame->centralWidget()->layout());
    hint->hide();
    layout->addWidget(summary);
    layout->addWidget(Register(std::move(payments)), 1);
    FillPayrollMenuWhenShown(payroll, std::move(dates));
    frame->setWindowTitle(QFileInfo(path).completeBaseName() + QString::fromUtf8("[*] \u2014 Kestova Payroll"));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);

    QMainWindow frame;
    frame.resize(780, 620);
    frame.setWindowTitle(QString::fromUtf8("Untitled[*] \u2014 Kestova Payroll"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* hint = new QLabel(QString::fromUtf8(
        "To begin, choose File \u203a New Employee\u2026 (Ctrl+N) to set up an employee, or "
        "File \u203a Open\u2026 (Ctrl+O) to open a saved one."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMargin(24);
    layout->addWidget(hint, 1);
    frame.setCentralWidget(central);

    QMenuBar* bar = frame.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, "&New Employee\u2026", "Ctrl+N");
    AddItem(file, "&Open\u2026", "Ctrl+O");
    AddItem(file->addMenu(QStringLiteral("Open &Recent")), "Clear Recent")->setEnabled(false);
    file->addSeparator();
    AddItem(file, "&Save", "Ctrl+S");
    AddItem(file, "Save &As\u2026", "Ctrl+Shift+S");
    file->addSeparator();
    AddItem(file, "Start Ne&xt Year\u2026")->setEnabled(false);
    file->addSeparator();
    AddItem(file, "New &Household\u2026");
    AddItem(file, "Open Ho&usehold\u2026");
    file->addSeparator();
    AddItem(file, "Employer &Details\u2026");
    AddItem(file, "Export All Pay S&tubs\u2026");
    AddItem(file, "Export Payments as &CSV\u2026")->setEnabled(false);
    file->addSeparator();
    QAction* quit = AddItem(file, "&Quit", "Ctrl+Q");
    QObject::connect(quit, &QAction::triggered, &application, [] { QCoreApplication::exit(0); });
    QMenu* edit = bar->addMenu(QStringLiteral("E&dit"));
    AddItem(edit, "&Undo", "Ctrl+Z")->setEnabled(false);
    AddItem(edit, "&Redo", "Ctrl+Shift+Z")->setEnabled(false);
    QMenu* employee = bar->addMenu(QStringLiteral("&Employee"));
    AddItem(employee, "&Edit Employee\u2026", "Ctrl+E")->setEnabled(false);
    AddItem(employee, "New &Payment\u2026", "Ctrl+Shift+P")->setEnabled(false);
    employee->addSeparator();
    AddItem(employee, "&Year-End Summary\u2026", "Ctrl+Y")->setEnabled(false);
    QMenu* payroll = bar->addMenu(QStringLiteral("Pa&yroll"));
    payroll->setProperty("menuId", 100);
    AddItem(payroll, "New Payment &Like the Last\u2026", "Ctrl+Shift+N")->setEnabled(false);
    AddItem(payroll, "&Recalculate the Year\u2026")->setEnabled(false);
    payroll->addSeparator();
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, "Kestova Payroll &Help", "F1");
    AddItem(help, "Kestova Payroll on the &Web");
    help->addSeparator();
    AddItem(help, "&About Kestova Payroll");


    frame.show();
    if (argc > 1) {
        // A file handed over is opened once the event loop runs, as the program opens it.
        const QString path = QFile::decodeName(argv[argc - 1]);
        QTimer::singleShot(0, &frame, [&frame, hint, payroll, path] { ShowSummary(&frame, hint, payroll, path); });
    }
    return QApplication::exec();
}
