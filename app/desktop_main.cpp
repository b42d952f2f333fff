// The entries of the desktop module: the desktop program itself, from the application object
// to CleanQuit, and for the command line PDF rendering on the offscreen platform and the
// user's employer details.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include "app/desktop_module.h"
#include "app/startup.h"
#include "platform/bundle.h"
#include "platform/documents.h"
#include "platform/settings.h"
#include "ui/toolkit.h"

// The program's icon, from the hicolor folder beside the resources folder: where the package
// puts it for the desktop's theme, and where the build tree and any prefix have it too.
static void SetApplicationIcon()
{
    QIcon icon;
    if (CFBundleRef bundle = CFBundleGetMainBundle()) {
        const QString hicolor = QFile::decodeName(bundle->resourcesFolder.c_str()) + QStringLiteral("/../icons/hicolor/");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(hicolor + QStringLiteral("%1x%1/apps/kestova-payroll.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

// Gives the windows their icon once the frame has been painted and the event loop goes idle.
// Decoding its sizes (and on X11 handing them to the window manager) costs more than the whole
// first summary; the frame and an opened file's summary show that much sooner without it.
class IconWhenShown : public QObject {
public:
    IconWhenShown() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!framePainted_)
                return;
            QTimer::singleShot(0, qApp, SetApplicationIcon);
            deleteLater();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
            framePainted_ = true;
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    bool framePainted_ = false;
};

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
    new IconWhenShown;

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
