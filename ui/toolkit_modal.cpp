// Modal loops (a nested event loop per modal window) and alerts, with the two test seams that
// stand in for the user: a driver run when a modal loop starts, a recorder that answers alerts.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "payroll/pascal_strings.h"
#include "ui/toolkit_private.h"

OSStatus RunAppModalLoopForWindow(WindowRef window)
{
    if (!window)
        return paramErr;
    if (!window->isVisible())
        ShowWindow(window);
    QEventLoop loop;
    gModalLoops[window] = &loop;
    if (gModalLoopDriver)
        QTimer::singleShot(0, &loop, [window] { gModalLoopDriver(window); });
    loop.exec(QEventLoop::DialogExec);
    gModalLoops.erase(window);
    window->hide();
    return noErr;
}

OSStatus QuitAppModalLoopForWindow(WindowRef window)
{
    const auto found = gModalLoops.find(window);
    if (found == gModalLoops.end())
        return paramErr;
    found->second->exit(0);
    return noErr;
}

static QWidget* AlertParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return gFrameWindow;
}

OSStatus StandardAlert(int16_t alertType, const unsigned char* message, const unsigned char*, const void*,
                       int16_t* itemHit)
{
    const std::string text = message ? PascalStringText(message) : std::string();
    if (itemHit)
        *itemHit = 1;
    if (gAlertRecorder) {
        gAlertRecorder(text);
        return noErr;
    }
    QMessageBox box(alertType == kAlertNoteAlert ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("Kestova Payroll"), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, AlertParent());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return noErr;
}

void SetModalLoopDriverForTests(std::function<void(WindowRef)> driver)
{
    gModalLoopDriver = std::move(driver);
}

void SetAlertRecorderForTests(std::function<void(const std::string&)> recorder)
{
    gAlertRecorder = std::move(recorder);
}
