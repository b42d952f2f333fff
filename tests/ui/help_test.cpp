// The Help menu: the user guide in a window of its own, About with the version and the
// licence, and a web command that says so when no browser can be started.
#include <QAction>
#include <QLabel>
#include <QTextBrowser>

#include "support/gui_test_support.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "ui/help_windows.h"

namespace {

// Drives the Help commands and reads back what the user would see. The guide stays open in
// gUi.helpWindow after its command returns, so the test inspects it directly, hides it and asks
// for it again. About runs as a modal dialog, so the script that reads it and presses OK must be
// queued before the dialog is opened. The web command is judged by the alert it leaves behind.
class HelpTest : public GuiTest {};

// Compares the "command" property of the frame's actions with the text and returns the first
// match. Without a match the result is nullptr, so a caller has to check it before use.
QAction* MenuItemSending(const char* command)
{
    for (QAction* action : GetFrameWindow()->findChildren<QAction*>())
        if (action->property("command").toString() == QLatin1String(command))
            return action;
    return nullptr;
}

TEST_F(HelpTest, F1ShowsTheGuideShippedWithTheProgramInAWindowOfItsOwn)
{
    QAction* help = MenuItemSending("help");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text().toStdString(), "Kestova Payroll &Help");
    EXPECT_EQ(help->shortcut().toString().toStdString(), "F1");

    help->trigger();
    ASSERT_NE(gUi.helpWindow, nullptr);
    EXPECT_TRUE(gUi.helpWindow->isVisible());
    EXPECT_TRUE(gUi.helpWindow->isWindow()) << "the guide pushed the summary out of the frame";
    EXPECT_EQ(gUi.helpWindow->windowTitle().toStdString(), "Kestova Payroll Help");
    auto* browser = gUi.helpWindow->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const std::string guide = browser->toPlainText().toStdString();
    for (const char* heading : {"Setting up an employee", "The rates and the wage base", "Entering a payment",
                                "Changing or deleting a payment", "Files"})
        EXPECT_NE(guide.find(heading), std::string::npos) << "the guide has no part \"" << heading << "\"";

    // The guide's own links stay in its window.
    browser->setSource(QUrl(QStringLiteral("#rates")));
    // toPlainText() gives the whole document, not just the part scrolled to, so finding this
    // phrase shows that following "#rates" kept the guide loaded.
    EXPECT_NE(browser->toPlainText().toStdString().find("Social security wage base"), std::string::npos);

    gUi.helpWindow->hide(); // as its close button does
    // Hiding leaves the window object alive, so its address can be compared after the second
    // trigger.
    WindowRef first = gUi.helpWindow;
    help->trigger();
    EXPECT_EQ(gUi.helpWindow, first) << "a second F1 shows the same window again";
    EXPECT_TRUE(gUi.helpWindow->isVisible());
    gUi.helpWindow->hide();
}

TEST_F(HelpTest, AboutShowsTheVersionTheLicenceAndTheWebAddressOnlyWhenOneIsConfigured)
{
    struct Shown {
        std::string version, licence;
        bool webShown = false;
        std::string web;
    };
    // Makes a dialog script that copies what About shows into `shown` before OK closes it. The
    // struct is captured by reference and must live until the dialog has run.
    auto read = [](Shown& shown) {
        return [&shown](WindowRef window) {
            EXPECT_EQ(WindowNibName(window), "About");
            shown.version = TextOf(window, "vers");
            QWidget* control = ControlOf(window, "webs");
            shown.webShown = control && !control->isHidden();
            shown.web = TextOf(window, "webs");
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("License")))
                    shown.licence = label->text().toStdString();
            Click(window, "ok  ");
        };
    };
    Shown unconfigured, configured;
    ScriptModalLoops({read(unconfigured)});
    ChooseMenuCommand(FOUR_CHAR_CODE("abou"));
    EXPECT_EQ(unconfigured.version, "Version " KESTOVA_TEST_VERSION) << "the version CMake gives the project";
    EXPECT_NE(unconfigured.licence.find("MIT License"), std::string::npos);
    EXPECT_FALSE(unconfigured.webShown) << "this build names no web address";

    ScriptModalLoops({read(configured)});
    // Called directly, past the menu, so that the version and the address can be given. The same
    // dialog then has to show the web control that stayed hidden above.
    DoAboutDialog("2.3", "https://payroll.example");
    EXPECT_EQ(configured.version, "Version 2.3");
    EXPECT_TRUE(configured.webShown);
    EXPECT_EQ(configured.web, "https://payroll.example");
    EXPECT_EQ(RunningDialog("About"), nullptr) << "disposed when it closes";
}

// The test platform hands no address to any browser, as a desktop without one does.
TEST_F(HelpTest, TheWebCommandSaysSoWhenNoBrowserCanBeStarted)
{
    ChooseMenuCommand(FOUR_CHAR_CODE("Kweb"));
    ASSERT_EQ(RecordedAlerts(), std::vector<std::string>{"No web browser could be started."});
    // at(0) throws if an alert was recorded without an explanation, where an index would read past
    // the end.
    const std::string explanation = RecordedAlertExplanations().at(0);
    EXPECT_NE(explanation.find("/about.html"), std::string::npos) << explanation;
    EXPECT_NE(explanation.find("Kestova Payroll Help"), std::string::npos) << "no word of the guide";
}

} // namespace
