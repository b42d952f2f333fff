// The entry of the desktop module: the desktop program itself, from the application object to
// CleanQuit. What the command line needs of Qt is in the documents module (documents_main.cpp).
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/desktop_module.h"
#include "app/startup.h"
#include "app/window_icon.h"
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
                                                                        const char* startFolder)
{
    QApplication application(*argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestova Payroll"));
    QApplication::setDesktopFileName(QStringLiteral("kestova-payroll"));
    QApplication::setQuitOnLastWindowClosed(false);
    SetApplicationIcon();

    // The files are named as bytes, whatever their encoding; Qt was given only its options.
    RunKestovaPayroll(*files, startFolder);
}

// The signature above is the one the program calls.
[[maybe_unused]] static constexpr RunDesktopFunction kRunChecked = KestovaRunDesktop;
