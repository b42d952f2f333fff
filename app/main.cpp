// Kestova Payroll: the payroll of one employee for one year.
#include <QApplication>

#include <unistd.h>

#include "app/startup.h"

int main(int argc, char** argv)
{
    // Taken before anything else, so that relative file names mean what the user meant.
    char cwd[4096];
    const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : "/";

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt has taken its own options out of argv; the rest name files, as bytes, whatever their
    // encoding.
    std::vector<std::string> files(argv + 1, argv + argc);

    RunKestovaPayroll(files, startFolder);
}
