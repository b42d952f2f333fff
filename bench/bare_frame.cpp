// The floor for start-up, memory and idle cost: a plain Qt Widgets program with the same frame
// as Kestova Payroll (size, title, hint, the four menus with their items and shortcuts), built
// in code with no interface definition, no handlers and no timer. Given an employee file, it
// reads it and shows the same summary, two panels of captions and figures, with one Payroll
// item a payment, once its event loop runs, as the program does. Built once more with a 1 ms
// repeating timer that never sleeps, as the main loop's timer used to run.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

static QAction* AddItem(QMenu* menu, const char* text, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    QObject::connect(action, &QAction::triggered, action, [] {});
    return action;
}

// Big-endian fields of the employee file: the record first, then 50 slots of 580 bytes.
static double DoubleAt(const QByteArray& bytes, int offset)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; i++)
        bits = bits << 8 | static_cast<uint8_t>(bytes[offset + i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

static int ShortAt(const QByteArray& bytes, int offset)
{
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]));
}

static QGroupBox* AddPanel(QHBoxLayout* row, const char* title, const std::vector<std::pair<QString, QString>>& lines)
{
    auto* panel = new QGroupBox(QString::fromUtf8(title));
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < static_cast<int>(lines.size()); i++) {
        grid->addWidget(new QLabel(lines[i].first), i, 0);
        auto* figure = new QLabel(lines[i].second);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure->setAccessibleName(lines[i].first);
        grid->addWidget(figure, i, 1);
    }
    row->addWidget(panel);
    return panel;
}

// The summary of the file, as the program shows it; what it costs to read and show the file
// with no interface definition.
static void ShowSummary(QMainWindow* frame, QMenu* payroll, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != 29564)
        return;
    const auto money = [](double x) { return QString::number(x, 'f', 2); };
    const auto rate = [](double x) { return QString::number(x * 100, 'f', 2); };
    const int count = ShortAt(bytes, 560);
    double totals[6] = {};
    static const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                          "August", "September", "October", "November", "December"};
    for (int i = 0; i < count && i < 50; i++) {
        const int slot = 564 + 580 * i;
        const double gross = DoubleAt(bytes, slot + 4);
        totals[0] += gross;
        totals[1] += DoubleAt(bytes, slot + 12);
        totals[2] += DoubleAt(bytes, slot + 20) + DoubleAt(bytes, slot + 28);
        totals[4] += DoubleAt(bytes, slot + 36) + DoubleAt(bytes, slot + 44);
        totals[5] += DoubleAt(bytes, slot + 52);
        const int month = ShortAt(bytes, slot + 2);
        const QString label = QStringLiteral("%1 %2").arg(QString::fromLatin1(month >= 1 && month <= 12 ? kMonths[month - 1] : "?????")).arg(ShortAt(bytes, slot));
        QObject::connect(payroll->addAction(label), &QAction::triggered, payroll, [] {});
    }
    totals[3] = std::max(0.0, DoubleAt(bytes, 536) - totals[0]);

    auto* summary = new QWidget;
    auto* column = new QVBoxLayout(summary);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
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
    column->addWidget(new QLabel(QStringLiteral("Payments are listed in the Payroll menu; choose one to change or delete it.")));
    column->addStretch();
    frame->setCentralWidget(summary);
    summary->show();
    frame->setWindowTitle(QFileInfo(path).completeBaseName() + QString::fromUtf8("[*] \u2014 Kestova Payroll"));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);

    QMainWindow frame;
    frame.resize(680, 380);
    frame.setWindowTitle(QString::fromUtf8("Untitled[*] \u2014 Kestova Payroll"));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* hint = new QLabel(QString::fromUtf8(
        "To begin, choose File \u203a New Employee\u2026 (Ctrl+N) to set up an employee, or "
        "File \u203a Open\u2026 (Ctrl+O) to open a saved one."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setMargin(24);
    layout->addWidget(hint);
    frame.setCentralWidget(central);

    QMenuBar* bar = frame.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    AddItem(file, "&New Employee\u2026", "Ctrl+N");
    AddItem(file, "&Open\u2026", "Ctrl+O");
    file->addSeparator();
    AddItem(file, "&Save", "Ctrl+S");
    AddItem(file, "Save &As\u2026", "Ctrl+Shift+S");
    file->addSeparator();
    QAction* quit = AddItem(file, "&Quit", "Ctrl+Q");
    QObject::connect(quit, &QAction::triggered, &application, [] { QCoreApplication::exit(0); });
    QMenu* employee = bar->addMenu(QStringLiteral("&Employee"));
    AddItem(employee, "&Edit Employee\u2026", "Ctrl+E");
    AddItem(employee, "New &Payment\u2026", "Ctrl+Shift+P");
    QMenu* payroll = bar->addMenu(QStringLiteral("Pa&yroll"));
    payroll->setProperty("menuId", 100);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    AddItem(help, "Kestova Payroll on the &Web");

#ifdef KESTOVA_BARE_1MS_TIMER
    // The variant that shows what a 1 ms timer left running costs an idle program.
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &tick, [] {});
    tick.start();
#endif

    frame.show();
    if (argc > 1) {
        // A file handed over is opened once the event loop runs, as the program opens it.
        const QString path = QFile::decodeName(argv[argc - 1]);
        QTimer::singleShot(0, &frame, [&frame, payroll, path] { ShowSummary(&frame, payroll, path); });
    }
    return QApplication::exec();
}
