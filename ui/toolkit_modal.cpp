// Modal loops (a nested event loop per modal window) and alerts, with the two test seams that
// stand in for the user: a driver run when a modal loop starts, a recorder that answers alerts.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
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
    gToolkit.modalLoops[window] = &loop;
    if (gToolkit.modalLoopDriver)
        QTimer::singleShot(0, &loop, [window] { gToolkit.modalLoopDriver(window); });
    loop.exec(QEventLoop::DialogExec);
    gToolkit.modalLoops.erase(window);
    window->hide();
    return noErr;
}

OSStatus QuitAppModalLoopForWindow(WindowRef window)
{
    const auto found = gToolkit.modalLoops.find(window);
    if (found == gToolkit.modalLoops.end())
        return paramErr;
    found->second->exit(0);
    return noErr;
}

static QWidget* AlertParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return gToolkit.frameWindow;
}

OSStatus StandardAlert(int16_t alertType, const unsigned char* message, const unsigned char* explanation,
                       const void* params, int16_t* itemHit)
{
    const std::string text = message ? PascalStringText(message) : std::string();
    const std::string more = explanation ? PascalStringText(explanation) : std::string();
    if (itemHit)
        *itemHit = 1;
    if (gToolkit.alertRecorder) {
        gToolkit.alertRecorder(text, more);
        return noErr;
    }
    QMessageBox box(alertType == kAlertNoteAlert ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("Kestova Payroll"), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, AlertParent());
    box.setTextFormat(Qt::PlainText);
    // The explanation may hold a file's name, any text at all: escaped, and marked as rich
    // text so that Qt shows the escapes as the characters they stand for.
    if (!more.empty())
        box.setInformativeText(QStringLiteral("<p>") +
                               QString::fromUtf8(more.data(), static_cast<qsizetype>(more.size()))
                                   .toHtmlEscaped()
                                   .replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                               QStringLiteral("</p>"));
    QPushButton* chosen = nullptr;
    if (const auto* buttons = static_cast<const AlertButtons*>(params)) {
        box.setStandardButtons(QMessageBox::Cancel);
        chosen = box.addButton(QString::fromUtf8(buttons->defaultText), QMessageBox::AcceptRole);
        box.setDefaultButton(chosen);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.setWindowModality(Qt::ApplicationModal);
    // An alert is answered, not minimized or maximized.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.exec();
    if (chosen && itemHit)
        *itemHit = box.clickedButton() == chosen ? 1 : 2;
    return noErr;
}

void SetModalLoopDriverForTests(std::function<void(WindowRef)> driver)
{
    gToolkit.modalLoopDriver = std::move(driver);
}

void SetAlertRecorderForTests(std::function<void(const std::string&)> recorder)
{
    if (!recorder) {
        gToolkit.alertRecorder = nullptr;
        return;
    }
    gToolkit.alertRecorder = [recorder](const std::string& message, const std::string&) { recorder(message); };
}

void SetAlertRecorderForTests(std::function<void(const std::string&, const std::string&)> recorder)
{
    gToolkit.alertRecorder = std::move(recorder);
}
