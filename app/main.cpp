// Kestova Payroll: the payroll of one employee for one year.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include <unistd.h>

#include "app/startup.h"
#include "platform/bundle.h"

// The icon of the desktop's theme, where a package puts it; otherwise our own copies in the
// hicolor folder beside the resources folder, as in the build tree or an unusual prefix.
static void SetApplicationIcon()
{
    QIcon ownCopies;
    if (CFBundleRef bundle = CFBundleGetMainBundle()) {
        const QString hicolor = QFile::decodeName(bundle->resourcesFolder.c_str()) + QStringLiteral("/../icons/hicolor/");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            ownCopies.addFile(hicolor + QStringLiteral("%1x%1/apps/kestova-payroll.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kestova-payroll"), ownCopies));
}

int main(int argc, char** argv)
{
    // Taken before anything else, so that relative file names mean what the user meant.
    char cwd[4096];
    const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : "/";

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetApplicationIcon();

    // Qt has taken its own options out of argv; the rest name files, as bytes, whatever their
    // encoding.
    std::vector<std::string> files(argv + 1, argv + argc);

    RunKestovaPayroll(files, startFolder);
}
