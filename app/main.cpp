// Kestova Payroll: the payroll of one employee for one year.
#include <QApplication>

#include <unistd.h>

#include "app/dispatch.h"

int main(int argc, char** argv)
{
    // Taken before anything else, so that relative file names mean what the user meant.
    char cwd[4096];
    const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : "/";

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);

    std::vector<std::string> files;
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); i++)
        files.push_back(arguments[i].toStdString());

    RunKestovaPayroll(files, startFolder);
}
