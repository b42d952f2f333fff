// The Year-End Summary window, its exports and the payment register export, driven through the
// real windows and menus; and the setup dialog's official rates button.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/navigation.h"
#include "ui/modal_dialog.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"
#include "ui/year_end_window.h"
#include "reports/exports.h"

namespace {

// Runs the year-end report, its CSV and PDF exports, the payment register export and the official
// rates button through real menu commands and dialogs. Most tests first enter one high earner
// whose 208,000.00 for 2024 passes both the social security wage base and the Additional Medicare
// threshold, so the expected amounts can be worked out by hand. Checks inside a dialog run as
// scripts queued before the command that opens it, and each script must close its dialog for the
// command to return. Save dialogs are answered with names in a temporary folder.
class YearEndWindowTest : public GuiTest {
protected:
    // The hand-worked year: 26 biweekly payments of 8,000.00 from January 5, 2024, at 10 %.
    void EnterHighEarner()
    {
        EmployeeFields f;
        f.name = "Alex Rivera";
        f.year = "2024";
        f.fed = "10";
        f.wageBase = "168600";
        std::vector<std::function<void(WindowRef)>> scripts = {FillEmployee(f)};
        // February has 29 days because 2024 is a leap year.
        const int lengths[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int month = 1, day = 5;
        for (int i = 0; i < 26; i++) {
            scripts.push_back(Payment(std::to_string(month), std::to_string(day), "8000"));
            day += 14;
            // Carries the day into the next month: January 19 plus 14 is 33, less 31 gives
            // February 2. The 26th payment falls on December 20, so the month never passes 12.
            if (day > lengths[month - 1]) {
                day -= lengths[month - 1];
                month++;
            }
        }
        // The first script fills the setup dialog and the others fill one payment each. Each is
        // queued just before the command that opens its dialog.
        ScriptModalLoops({scripts[0]});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        for (size_t i = 1; i < scripts.size(); i++) {
            ScriptModalLoops({scripts[i]});
            ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        }
        // A payment that its dialog refused would show up here, before any figure is compared.
        ASSERT_EQ(gDocument->employee.numPayrollEntries, 26);
    }

    // Each save dialog is answered with the next name in the test's folder.
    QString AnswerSaveDialogWith(const QString& name)
    {
        const QString path = folder_.filePath(name);
        // The path is captured by value because the function outlives this call. The request is
        // kept in asked_, so a test can check which name and file types were offered.
        SetNavDialogScriptForTests([this, path](const NavDialogRequest& request) -> std::optional<std::string> {
            asked_ = request;
            return path.toStdString();
        });
        return path;
    }

    // Finds a table by its signature property. When there is none, it records the failure itself
    // and returns null.
    static QTableWidget* Table(WindowRef w, const char* signature)
    {
        for (QTableWidget* table : w->findChildren<QTableWidget*>())
            if (table->property("signature").toString() == QString::fromLatin1(signature))
                return table;
        ADD_FAILURE() << "no table " << signature;
        return nullptr;
    }

    // Each test has its own fixture and so its own folder, which is deleted with its contents when
    // the fixture goes.
    QTemporaryDir folder_;
    NavDialogRequest asked_{};
};

std::string Today()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// Opened without text mode, so line ends arrive as they are in the file; the register test counts
// them as "\r\n".
QString Slurp(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST_F(YearEndWindowTest, ShowsTheHandWorkedYearFromTheSameDescriptionAsItsExports)
{
    EnterHighEarner();
    // The window and the CSV are both compared with this one description. Agreement alone would
    // not show that the sums are right, which is why the hand-worked amounts are also written out
    // below.
    const PrintableDocument expected =
        YearEndDocument(ComputeYearEndFigures(gDocument->employee, gDocument->stored.data()), "Alex Rivera", Today(), {});
    const QString csv = folder_.filePath(QStringLiteral("year-end.csv"));
    const QString pdf = folder_.filePath(QStringLiteral("year-end.pdf"));

    // This runs while the "yend" command below is waiting on the window, so the locals it captures
    // by reference are still there.
    ScriptModalLoops({[&](WindowRef w) {
        ASSERT_EQ(WindowNibName(w), "YearEnd");
        EXPECT_EQ(w->parentWidget(), GetFrameWindow()) << "over the frame";
        EXPECT_TRUE(w->isModal());
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(TextOf(w, "what"), "Employer: not given (File \u203A Employer Details)     Employee: Alex Rivera     Payroll "
                                     "year: 2024     Made on: " + Today());

        // Every table shows its section of the description, cell for cell.
        const char* tables[] = {"qtrs", "w2bx", "schh"};
        for (int s = 0; s < 3; s++) {
            SCOPED_TRACE(tables[s]);
            const DocumentTable& t = expected.sections[static_cast<size_t>(s) + 1].table; // after the warnings
            QTableWidget* table = Table(w, tables[s]);
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table->rowCount(), static_cast<int>(t.rows.size()));
            ASSERT_EQ(table->columnCount(), static_cast<int>(t.columns.size()));
            for (int c = 0; c < table->columnCount(); c++)
                EXPECT_EQ(table->horizontalHeaderItem(c)->text().toStdString(), t.columns[static_cast<size_t>(c)]);
            for (int r = 0; r < table->rowCount(); r++)
                for (int c = 0; c < table->columnCount(); c++)
                    EXPECT_EQ(table->item(r, c)->text().toStdString(), t.rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        }
        QTableWidget* w2 = Table(w, "w2bx");
        // Wages of 208,000.00, cut off at the wage base of 168,600.
        EXPECT_EQ(w2->item(2, 1)->text(), QStringLiteral("$168,600.00"));
        // 6.2 percent of 168,600.00.
        EXPECT_EQ(w2->item(3, 1)->text(), QStringLiteral("$10,453.20"));
        // 1.45 percent of 208,000.00 is 3,016.00, and 0.9 percent of the 8,000.00 above 200,000
        // adds 72.00.
        EXPECT_EQ(w2->item(5, 1)->text(), QStringLiteral("$3,088.00")); // 72.00 of it Additional Medicare
        EXPECT_EQ(TextOf(w, "warn"), "None: the year's payments and the forms agree.");
        EXPECT_NE(TextOf(w, "schn").find("Section A"), std::string::npos);

        // A screen reader hears each figure with its row and its column.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w2);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->tableInterface(), nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Form W-2 figures"));
        QAccessibleInterface* cell = accessible->tableInterface()->cellAt(2, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("3 Social security wages, Amount: $168,600.00"));
        // In the last quarter only two payments still carry social security tax: October 11 with
        // 496.00 in full and October 25 with 37.20, together 533.20.
        QAccessibleInterface* quarter = QAccessible::queryAccessibleInterface(Table(w, "qtrs"))->tableInterface()->cellAt(3, 3);
        EXPECT_EQ(quarter->text(QAccessible::Name),
                  QStringLiteral("Q4 (October to December), Social security withheld: $533.20"));

        // Enter on a row of figures opens nothing (a row's command is no Payroll item).
        Table(w, "w2bx")->setCurrentCell(0, 0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Table(w, "w2bx"), &enter);

        // Set before the click, because the save dialog opens and is answered within it.
        AnswerSaveDialogWith(QStringLiteral("year-end.csv"));
        Click(w, "ycsv");
        EXPECT_EQ(asked_.fileTypes, std::vector<OSType>{kCsvFileType});
        EXPECT_TRUE(QString::fromStdString(asked_.offeredPath).endsWith(QStringLiteral("/Alex Rivera year-end 2024.csv")))
            << asked_.offeredPath;
        AnswerSaveDialogWith(QStringLiteral("year-end.pdf"));
        Click(w, "ypdf");
        EXPECT_EQ(asked_.fileTypes, std::vector<OSType>{kPdfFileType});
        EXPECT_TRUE(w->isVisible()) << "the window stays open for another export";
        // Closes the window, which lets the menu command below return.
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("yend"));
    // The message after << is evaluated only when the check fails, so the first alert is not read
    // from an empty list.
    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0];
    EXPECT_EQ(RunningDialog("YearEnd"), nullptr);

    // Compares the whole file, line ends included, with the description made before the window
    // opened.
    EXPECT_EQ(Slurp(csv).toStdString(), DocumentCsv(expected));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // Also false when pdftotext could not be started, so this test needs that program installed.
    ASSERT_TRUE(text.waitForFinished(60000));
    // Runs of spaces and line breaks become single spaces, so the page's layout cannot split "Alex
    // Rivera".
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    // $20,906.40 is both halves of social security, twice 10,453.20. $47,810.40 adds 20,800.00 of
    // federal tax, 6,032.00 for both halves of Medicare and the 72.00.
    for (const char* figure : {"$208,000.00", "$168,600.00", "$10,453.20", "$3,088.00", "$20,906.40", "$47,810.40",
                               "$72.00", "Alex Rivera"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(figure))) << figure;
}

// A long warning, and every heading, wraps to the width the window shows, however wide the
// tables beside it are, and keeps the height its text needs there: it reads whole without
// scrolling sideways.
TEST_F(YearEndWindowTest, WarningsWrapToTheWidthShown)
{
    EnterHighEarner();
    // A wage base that is not the year's official one adds a warning.
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "wgbl", "100000");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    ScriptModalLoops({[&](WindowRef w) {
        auto* area = w->findChild<QScrollArea*>(QStringLiteral("reportArea"));
        ASSERT_NE(area, nullptr);
        QLabel* warnings = qobject_cast<QLabel*>(ControlOf(w, "warn"));
        ASSERT_NE(warnings, nullptr);
        // The text must be long enough to need wrapping, or the checks below would prove little.
        ASSERT_GT(warnings->text().size(), 200) << warnings->text().toStdString();
        // From narrow to wide on purpose: a height kept from the narrow width would be too tall at
        // the next one and fail the upper limit below.
        for (const int width : {340, 700, 1100}) {
            SCOPED_TRACE(width);
            w->resize(width, 600);
            // Lets the layout settle after the resize; measuring before this could read the old
            // sizes.
            QApplication::processEvents();
            QWidget* view = area->viewport();
            if (width == 340) {
                // Confirms the hard case: the table makes the report wider than the view, and the
                // labels must not stretch along with it.
                EXPECT_GT(Table(w, "qtrs")->width(), view->width()) << "the quarters are wider than the view";
            }
            // Every text of the report, the headings too, ends within the view.
            for (QLabel* label : area->widget()->findChildren<QLabel*>()) {
                // Hidden labels are not laid out, so their positions mean nothing.
                if (!label->isVisibleTo(w))
                    continue;
                SCOPED_TRACE(label->text().toStdString());
                // The label's right edge in the view's coordinates: one that starts at 10 and is
                // 300 wide ends at 310.
                EXPECT_LE(label->mapTo(view, QPoint(label->width(), 0)).x(), view->width());
            }
            // Ending within the view is not enough, since a needlessly narrow column would pass
            // that too. In a view 680 wide the paragraph must be wider than 510.
            EXPECT_GT(warnings->width(), view->width() * 3 / 4) << "the paragraph uses the width there is";
            // As tall as its text at that width, and no taller, however narrow it was before.
            QLabel alike(warnings->text());
            // A fresh label with the same text and font has no earlier width to remember, so its
            // answer is the height that is really needed.
            alike.setFont(warnings->font());
            alike.setWordWrap(true);
            const int needed = alike.heightForWidth(warnings->width());
            EXPECT_GE(warnings->height(), needed);
            EXPECT_LE(warnings->height(), needed + 4);
        }
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("yend"));
}

// Tab walks the window's tables and buttons in reading order, a stop each, never cell by cell.
TEST_F(YearEndWindowTest, TabGoesFromTableToTableAndOnToTheButtons)
{
    EnterHighEarner();
    std::vector<std::string> stops;
    ScriptModalLoops({[&](WindowRef w) {
        ASSERT_EQ(WindowNibName(w), "YearEnd");
        QWidget* first = ControlOf(w, "qtrs");
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::TabFocusReason);
        // One round for each expected stop; it ends early if the focus is lost, which then shows
        // as a shorter list.
        for (int i = 0; i < 7 && w->focusWidget(); i++) {
            QWidget* at = w->focusWidget();
            const QString signature = at->property("signature").toString();
            // Tables are known by their signature, while the buttons here carry only a command.
            stops.push_back(signature.isEmpty() ? at->property("command").toString().toStdString()
                                                : signature.toStdString());
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // Tab is sent to the widget that has the focus, and the next round reads where the
            // focus went. A table that used Tab for its cells would appear twice in a row.
            QApplication::sendEvent(at, &tab);
        }
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("yend"));
    const std::vector<std::string> expected = {"qtrs", "w2bx", "schh", "ypdf", "ycsv", "yprt", "not!"};
    EXPECT_EQ(stops, expected);
}

TEST_F(YearEndWindowTest, PaymentsExportIsTheRegisterOfTheDocument)
{
    EnterHighEarner();
    const QString path = AnswerSaveDialogWith(QStringLiteral("payments.csv"));
    ChooseMenuCommand(FOUR_CHAR_CODE("xcsv"));
    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0];
    EXPECT_TRUE(QString::fromStdString(asked_.offeredPath).endsWith(QStringLiteral("/Alex Rivera payments 2024.csv")))
        << asked_.offeredPath;
    const QString csv = Slurp(path);
    EXPECT_EQ(csv.toStdString(), PaymentRegisterCsv(gDocument->employee, gDocument->stored.data()));
    // A heading line and 26 payments.
    EXPECT_EQ(csv.count(QStringLiteral("\r\n")), 27);
    // The 22nd payment: 168,000.00 came before it, so only 600.00 is still under the wage base,
    // and 6.2 percent of that is 37.20. Net pay is 8000.00 less 800.00, 37.20 and 116.00, which is
    // 7046.80.
    EXPECT_TRUE(csv.contains(QStringLiteral("2024-10-25,10,25,8000.00,800.00,37.20,116.00,0.00,7046.80,37.20,116.00,,,\r\n")));
    // The 26th payment: 116.00 of Medicare and 72.00 of Additional Medicare Tax.
    EXPECT_TRUE(csv.contains(QStringLiteral("2024-12-20,12,20,8000.00,800.00,0.00,116.00,72.00,7012.00,0.00,116.00,,,\r\n")))
        << csv.toStdString();
}

TEST_F(YearEndWindowTest, ExportThatCannotBeWrittenSaysSoAndLeavesNothing)
{
    // A folder of the chosen name: it is not a file, and nothing is written beside it.
    EnterHighEarner();
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("payments.csv")));
    AnswerSaveDialogWith(QStringLiteral("payments.csv"));
    ChooseMenuCommand(FOUR_CHAR_CODE("xcsv"));
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "The payments could not be saved as \u201cpayments.csv\u201d: that is a folder, "
                                   "not a file. Any file of that name is unchanged.");
    // Hidden entries are listed too, so a temporary file left behind by the failed export would be
    // found.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("payments.csv")});
    // Nothing was written inside the folder either.
    EXPECT_TRUE(QDir(folder_.filePath(QStringLiteral("payments.csv"))).isEmpty());
}

// A file its owner made read-only is said so in the words the command line uses.
TEST_F(YearEndWindowTest, AReadOnlyExportIsSaidInTheSameWordsAsOnTheCommandLine)
{
    EnterHighEarner();
    const QString kept = folder_.filePath(QStringLiteral("payments.csv"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the accountant's old copy");
    // Closed first, so the old text is on disk before the file is made read-only and the export
    // tries it.
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    AnswerSaveDialogWith(QStringLiteral("payments.csv"));
    ChooseMenuCommand(FOUR_CHAR_CODE("xcsv"));
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0], "The payments could not be saved as \u201cpayments.csv\u201d: that file is "
                                   "read-only. Any file of that name is unchanged.");
    EXPECT_EQ(Slurp(kept), QStringLiteral("the accountant's old copy"));
}

TEST_F(YearEndWindowTest, AnExportNeverReplacesAnEmployeeFile)
{
    // One by its name, one by what it holds: a copy of an employee file under another name.
    EnterHighEarner();
    const QString alice = folder_.filePath(QStringLiteral("alice.empy"));
    WriteEmployeeFile(alice.toStdString(), "Alice Moreau", "2024");
    ASSERT_TRUE(QFile::copy(alice, folder_.filePath(QStringLiteral("alice backup.csv"))));
    // Compares raw bytes: an employee file is not text, and decoding it as UTF-8, as Slurp does,
    // could hide a difference.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = bytesOf(alice);
    // Makes sure there is real content to compare, since two empty reads would also be equal.
    ASSERT_EQ(before.size(), 29564);
    for (const char* name : {"alice.empy", "alice backup.csv"}) {
        SCOPED_TRACE(name);
        // Alerts add up over the loop, so each round looks for one more than before.
        const size_t alertsBefore = RecordedAlerts().size();
        const QString path = AnswerSaveDialogWith(QString::fromUtf8(name));
        ChooseMenuCommand(FOUR_CHAR_CODE("xcsv"));
        ASSERT_EQ(RecordedAlerts().size(), alertsBefore + 1);
        EXPECT_NE(RecordedAlerts().back().find("an export never replaces"), std::string::npos)
            << RecordedAlerts().back();
        // The second file is a copy of the first, so the same bytes serve for both.
        EXPECT_EQ(bytesOf(path), before);
    }
    // Just the two files made above, with nothing added by the refused exports.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(), 2);
}

TEST_F(YearEndWindowTest, YearEndAndPaymentsExportWaitForAnEmployee)
{
    // No employee has been entered yet, so there is nothing to report or export.
    EXPECT_FALSE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("yend")));
    EXPECT_FALSE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("xcsv")));
    ScriptModalLoops({FillEmployee({})});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_TRUE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("yend")));
    EXPECT_TRUE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("xcsv")));
}

TEST_F(YearEndWindowTest, OfficialRatesAreFilledOnlyByTheButtonOfAKnownYear)
{
    ScriptModalLoops({[](WindowRef w) {
        ASSERT_EQ(WindowNibName(w), "NewEmployee");
        QWidget* button = ControlOf(w, "offr");
        ASSERT_NE(button, nullptr);
        // Neither 7 nor 1000 is an official figure, so any filling without the click would be
        // noticed.
        Type(w, "sser", "7");
        Type(w, "wgbl", "1000");

        // The hints name the newest year known and its base, so that following them works.
        EXPECT_EQ(ControlOf(w, "year")->property("placeholderText").toString().toStdString(), "e.g. 2026");
        EXPECT_EQ(ControlOf(w, "wgbl")->property("placeholderText").toString().toStdString(),
                  "yearly limit, e.g. 184500");

        // Covers a year that is not known, no year at all, a known one, and a known one typed with
        // a space before it, which still counts.
        const struct { const char* year; bool known; const char* text; const char* tip; } years[] = {
            {"2031", false, "Use the Year's Official Rates",
             "The official rates of 2031 are not known to this version; it knows those of 2024, 2025 and 2026."},
            {"", false, "Use the Year's Official Rates",
             "Type the payroll year first; this version knows the official rates of 2024, 2025 and 2026."},
            {"2025", true, "Use 2025's Official Rates",
             "Fills in the social security and Medicare rates and the wage base of 2025"},
            {" 2026", true, "Use 2026's Official Rates",
             "Fills in the social security and Medicare rates and the wage base of 2026"},
        };
        for (const auto& y : years) {
            SCOPED_TRACE(y.year);
            Type(w, "year", y.year);
            // The button's state, label and tip follow each change of the year field, without
            // leaving the field.
            EXPECT_EQ(IsControlEnabled(button), y.known);
            EXPECT_EQ(button->property("text").toString().toStdString(), y.text);
            EXPECT_EQ(button->property("toolTip").toString().toStdString(), y.tip) << "a disabled button says why";
            EXPECT_EQ(TextOf(w, "sser"), "7") << "nothing is filled without the click";
        }
        Type(w, "year", "2025");
        Click(w, "offr");
        EXPECT_EQ(TextOf(w, "sser"), "6.20");
        EXPECT_EQ(TextOf(w, "ssee"), "6.20");
        EXPECT_EQ(TextOf(w, "wgbl"), "176100");
        EXPECT_EQ(TextOf(w, "mcer"), "1.45");
        EXPECT_EQ(TextOf(w, "mcee"), "1.45");
        EXPECT_TRUE(w->isVisible()) << "the user can still change them before OK";
        Type(w, "name", "Sam Ortiz");
        Type(w, "fed ", "10");
        // Typed over the filled 6.20, so the employer's rate now differs from the employee's and
        // the checks below can tell which value was kept.
        Type(w, "sser", "6.3");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->employee.ssWageBase, 176100);
    // EXPECT_EQ compares doubles exactly, so the rate is written as the same product: 6.2 * 0.01
    // need not equal 0.062 to the last bit.
    EXPECT_EQ(gDocument->employee.ssEmployeeRate, 6.2 * 0.01);
    EXPECT_EQ(gDocument->employee.ssEmployerRate, 6.3 * 0.01);
    EXPECT_EQ(gDocument->employee.medicareEmployerRate, 1.45 * 0.01);
}

} // namespace
