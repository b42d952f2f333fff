// The entries of the desktop module: the desktop program itself, from the application object
// to CleanQuit, and for the command line PDF rendering on the offscreen platform and the
// user's employer details.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include "app/desktop_module.h"
#include "app/startup.h"
#include "platform/bundle.h"
#include "platform/documents.h"
#include "platform/settings.h"

// The icon from the desktop's theme, where a package puts it, or else from the hicolor folder
// beside the resources folder (the build tree, or a prefix the desktop does not search).
// Looked up by name, each size is read only when a window system asks for it: reading them all
// now would cost more than the rest of start-up outside the frame.
static void SetApplicationIcon()
{
    if (CFBundleRef bundle = CFBundleGetMainBundle())
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths()
                                   << QFile::decodeName(bundle->resourcesFolder.c_str()) + QStringLiteral("/../icons"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kestova-payroll")));
}

extern "C" __attribute__((visibility("default"))) int KestovaRunDesktop(int* argc, char** argv,
                                                                        const char* startFolder)
{
    QApplication application(*argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetApplicationIcon();

    // Qt has taken its own options out of argv; the rest name files, as bytes, whatever their
    // encoding.
    std::vector<std::string> files(argv + 1, argv + *argc);

    RunKestovaPayroll(files, startFolder);
}

extern "C" __attribute__((visibility("default"))) bool KestovaRenderPdf(const PrintableDocument* document,
                                                                        std::string* pdf)
{
    // A command line that succeeds prints nothing: Qt's notes about the environment (no runtime
    // folder, say) are no concern of the user's, and a failure is reported by the caller.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Whatever display the environment names, a PDF needs none.
    int argc = 3;
    char name[] = "kestova-payroll", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    QGuiApplication application(argc, argv);
    return RenderDocumentPdf(*document, pdf);
}

extern "C" __attribute__((visibility("default"))) void KestovaReadEmployerDetails(EmployerDetails* details)
{
    *details = ReadEmployerDetails();
}

// The signatures above are the ones the program calls.
[[maybe_unused]] static constexpr RunDesktopFunction kRunChecked = KestovaRunDesktop;
[[maybe_unused]] static constexpr RenderPdfFunction kRenderChecked = KestovaRenderPdf;
[[maybe_unused]] static constexpr ReadEmployerDetailsFunction kReadEmployerChecked = KestovaReadEmployerDetails;
