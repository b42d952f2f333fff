// The entries of the desktop module: the desktop program itself, from the application object
// to CleanQuit, and for the command line PDF rendering on the offscreen platform and the
// user's employer details.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/desktop_module.h"
#include "app/startup.h"
#include "app/window_icon.h"
#include "platform/documents.h"
#include "platform/settings.h"
#include "ui/toolkit.h"

// The program's icon, from pixels decoded when the program was built: the window manager has it
// before the frame is first shown, and the start decodes no image for it.
static void SetApplicationIcon()
{
    QIcon icon;
    for (int i = 0; i < kWindowIconImageCount; i++) {
        const WindowIconImage& image = kWindowIconImages[i];
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels), image.size,
                                                 image.size, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
}

extern "C" __attribute__((visibility("default"))) int KestovaRunDesktop(int* argc, char** argv,
                                                                        const std::vector<std::string>* files,
                                                                        const char* startFolder,
                                                                        void (*beforeFirstFrame)())
{
    if (beforeFirstFrame)
        SetBeforeFirstFrameHook(beforeFirstFrame);
    QApplication application(*argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetApplicationIcon();

    // The files are named as bytes, whatever their encoding; Qt was given only its options.
    RunKestovaPayroll(*files, startFolder);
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

extern "C" __attribute__((visibility("default"))) void KestovaReadEmployerDetails(const std::string* employeeName,
                                                                                  EmployerDetails* details)
{
    *details = ReadEmployerDetails(*employeeName);
}

// The signatures above are the ones the program calls.
[[maybe_unused]] static constexpr RunDesktopFunction kRunChecked = KestovaRunDesktop;
[[maybe_unused]] static constexpr RenderPdfFunction kRenderChecked = KestovaRenderPdf;
[[maybe_unused]] static constexpr ReadEmployerDetailsFunction kReadEmployerChecked = KestovaReadEmployerDetails;
