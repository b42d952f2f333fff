// The floor for start-up, memory and idle cost: a plain Qt Widgets program with the same frame
// as Kestova Payroll (size, title, hint, the four menus with their items and shortcuts), built
// in code with no interface definition, no handlers and no timer. Built once more with a 1 ms
// repeating timer that never sleeps, as the main loop's timer used to run.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

static QAction* AddItem(QMenu* menu, const char* text, const char* shortcut = nullptr)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    QObject::connect(action, &QAction::triggered, action, [] {});
    return action;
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
    return QApplication::exec();
}
