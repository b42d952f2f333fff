// One rule for the cents of a stored amount, read back from every view that shows it: the
// payment dialog's fields, the register's cells, the summary's totals, the pay stub PDF's
// text, the register CSV, and the year-end window's W-2 boxes and its CSV. The amounts are
// ones an old file can hold, unrounded; each is taken as the shortest decimal that reads back
// as the stored double, rounded to the cent halves away from zero.
#include <QFile>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "payroll/document.h"
#include "files/employee_io.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "support/pdf_reading.h"
#include "ui/dialog_scripts.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

namespace {

struct Case {
    const char* what;
    double stored;
    const char* cents;     // one payment, as every view shows it
    const char* twoCents;  // two such payments together, the sum of their cents
};

// "%.2f" of the binary value showed 0.12, 0.14, 19.57, 0.28, 1.00 and 2.67 in the windows;
// llround(x * 100) gave 0.28, 1.00 and 1000.07 in the exports and the stubs.
const Case kCases[] = {
    {"0.125 (binary 0.125 exactly)", 0.125, "0.13", "0.26"},
    {"0.135 (binary 0.13500000000000000888)", 0.135, "0.14", "0.28"},
    {"19.575 (binary 19.574999999999999289)", 19.575, "19.58", "39.16"},
    {"1350 x 0.0145 worked in doubles", 1350 * 0.0145, "19.58", "39.16"},
    {"1000.284999", 1000.284999, "1000.28", "2000.56"},
    {"1000.0649999999999, whose x * 100 rounds up to 100006.5", 1000.0649999999999, "1000.06", "2000.12"},
    {"0.285, whose x * 100 is 28.499999999999996", 0.285, "0.29", "0.58"},
    {"1.005, whose x * 100 is 100.49999999999999", 1.005, "1.01", "2.02"},
    {"-0.125, a correction", -0.125, "-0.13", "-0.26"},
    {"2.675 (binary 2.67499999999999982236)", 2.675, "2.68", "5.36"},
};

// "1234.50" as a person reads it in the PDF and the year-end: "$1,234.50", "-$0.13".
std::string Dollars(const std::string& plain)
{
    const bool negative = plain[0] == '-';
    std::string digits = plain.substr(negative ? 1 : 0);
    std::string whole = digits.substr(0, digits.size() - 3);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<size_t>(i), ",");
    return (negative ? "-$" : "$") + whole + digits.substr(digits.size() - 3);
}

QString Slurp(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QTableView* TableOf(WindowRef w, const char* signature)
{
    return qobject_cast<QTableView*>(ControlOf(w, signature));
}

// The cell of `row` in the column headed `header`.
std::string Cell(QTableView* table, int row, const QString& header)
{
    for (int c = 0; c < table->model()->columnCount(); c++)
        if (HeaderText(table, c) == header.toStdString())
            return CellText(table, row, c);
    ADD_FAILURE() << "no column " << header.toStdString();
    return {};
}

// The value of the year-end CSV's row whose label ends with `label`.
std::string CsvValue(const QString& csv, const QString& label)
{
    const QRegularExpression row(QRegularExpression::escape(label) + QStringLiteral("\"?,\"?([^\"\\r]*)\"?\\r\\n"));
    const QRegularExpressionMatch match = row.match(csv);
    EXPECT_TRUE(match.hasMatch()) << label.toStdString();
    return match.captured(1).toStdString();
}

class CentsInEveryViewTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        gDocument->file = DocumentLocation{folder_.path().toStdString(), ""};
        ScriptModalLoops({FillEmployee(EmployeeFields{})});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    }

    // Two payments as an old file holds them: `stored` as the gross pay and as the federal tax.
    void StoreTwoPayments(double stored)
    {
        for (int i = 0; i < 2; i++) {
            PayrollEntryType& e = gDocument->stored[i];
            std::memset(&e, 0, sizeof e);
            e.month = 1;
            e.day = static_cast<int16_t>(5 + i);
            e.grossPay = stored;
            e.federalTax = stored;
        }
        gDocument->employee.numPayrollEntries = 2;
        ShowEmployeeInfoWindow();
    }

    QString SaveAs(const QString& name)
    {
        const QString path = folder_.filePath(name);
        SetNavDialogScriptForTests([path](const NavDialogRequest&) -> std::optional<std::string> {
            return path.toStdString();
        });
        return path;
    }

    QTemporaryDir folder_;
};

TEST_F(CentsInEveryViewTest, AStoredAmountHasTheSameCentsInEveryView)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StoreTwoPayments(c.stored);
        const std::string one = c.cents, two = c.twoCents;

        // The payment dialog, opened on the first payment.
        std::string dialogGross, dialogFederal;
        ScriptModalLoops({[&](WindowRef w) {
            dialogGross = TextOf(w, "gros");
            dialogFederal = TextOf(w, "fedx");
            Click(w, "not!");
        }});
        ChooseMenuCommand(0);
        EXPECT_EQ(dialogGross, one);
        EXPECT_EQ(dialogFederal, one);

        // The register and the summary.
        QTableView* register_ = TableOf(gUi.registerWindow, "regi");
        ASSERT_NE(register_, nullptr);
        EXPECT_EQ(Cell(register_, 0, QStringLiteral("Gross pay")), one);
        EXPECT_EQ(Cell(register_, 1, QStringLiteral("Federal tax")), one);
        EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), two);
        EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "tofd"), two);

        // The stubs: the second payment's year to date is the sum of the two payments' cents.
        ASSERT_TRUE(WriteTwoStubsPerPage(false)); // a page for each stub, the second payment's on the second
        const QString stubs = SaveAs(QStringLiteral("stubs.pdf"));
        ScriptModalLoops({PressButton("PayStub", "pdf ")});
        ChooseMenuCommand(FOUR_CHAR_CODE("stbs"));
        const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), stubs, QStringLiteral("-")});
        const QString second = text.split(QLatin1Char('\f')).value(1);
        const QRegularExpression grossRow(QStringLiteral("Gross pay\\s+") + QRegularExpression::escape(QString::fromStdString(Dollars(one))) +
                                          QStringLiteral("\\s+") + QRegularExpression::escape(QString::fromStdString(Dollars(two))));
        EXPECT_TRUE(second.contains(grossRow)) << second.toStdString();

        // The register CSV: Date, Month, Day, Gross pay, Federal withholding, ...
        const QString registerCsv = SaveAs(QStringLiteral("register.csv"));
        ChooseMenuCommand(FOUR_CHAR_CODE("xcsv"));
        const QStringList csvRows = Slurp(registerCsv).split(QStringLiteral("\r\n"));
        ASSERT_GE(csvRows.size(), 3);
        EXPECT_EQ(csvRows[1].split(QLatin1Char(','))[3].toStdString(), one);
        EXPECT_EQ(csvRows[2].split(QLatin1Char(','))[4].toStdString(), one);

        // The year-end window's W-2 boxes 1 and 2, and its CSV.
        const QString yearEndCsv = SaveAs(QStringLiteral("year-end.csv"));
        std::string box1, box2;
        ScriptModalLoops({[&](WindowRef w) {
            QTableView* w2 = TableOf(w, "w2bx");
            ASSERT_NE(w2, nullptr);
            box1 = CellText(w2, 0, 1);
            box2 = CellText(w2, 1, 1);
            Click(w, "ycsv");
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("yend"));
        EXPECT_EQ(box1, Dollars(two));
        EXPECT_EQ(box2, Dollars(two));
        const QString yearEnd = Slurp(yearEndCsv);
        EXPECT_EQ(CsvValue(yearEnd, QStringLiteral("1 Wages, tips, other compensation")), two);
        EXPECT_EQ(CsvValue(yearEnd, QStringLiteral("Year, Gross pay")), two);
        EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0];
    }
}

} // namespace
