// The user guide's window: the guide that ships with the program, read in a text browser of
// its own, so that help works with no web browser installed. Closing it only hides it.
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "app/alerts.h"
#include "ui/help_windows.h"
#include "ui/toolkit_private.h"
#include "ui/windows.h"

void ShowHelpWindow(const std::string& guidePath)
{
    if (!gUi.helpWindow) {
        if (CreateWindowFromNib(gNibs, "Help", &gUi.helpWindow) != noErr)
            DoFatalAlert("ShowHelpWindow: CreateWindowFromNib failed!");
        auto* browser = qobject_cast<QTextBrowser*>(ControlOf(gUi.helpWindow, FOUR_CHAR_CODE("guid")));
        if (!browser)
            DoFatalAlert("ShowHelpWindow: GetControlByID failed!");
        // Links out of the guide go to the web browser; its own links stay in the window.
        browser->setOpenExternalLinks(true);
        browser->setSource(QUrl::fromLocalFile(QString::fromStdString(guidePath)));
        // Escape and Ctrl+W close it, as they close a window of this kind anywhere else.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
            auto* shortcut = new QShortcut(keys, gUi.helpWindow);
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(shortcut, &QShortcut::activated, gUi.helpWindow, &QWidget::close);
        }
        FitWithinScreen(gUi.helpWindow);
    }
    ShowWindow(gUi.helpWindow);
    gUi.helpWindow->raise();
    gUi.helpWindow->activateWindow();
}
