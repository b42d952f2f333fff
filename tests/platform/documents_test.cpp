// Printable documents: the year-end summary as PDF and as printed through the real print
// dialog, read back with pdftotext and pdffonts, names of any script and text that looks like
// markup included.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/documents.h"
#include "support/pdf_reading.h"
#include "tests/payroll/year_fixtures.h"
#include "reports/exports.h"

namespace {

// Both names are spelled as UTF-8 bytes, so the literals do not depend on how the compiler reads
// the source file. Three bytes stand for each character here, nine in all.
const char* const kCjkName = "\xe9\x99\x88\xe5\xb0\x8f\xe9\x9d\x99"; // 陈小静
const char* const kArabicName = "\xd8\xb9\xd9\x84\xd9\x8a";              // علي

// Builds the summary the way the program's own payments would be summed. The 26 payments of 8000
// come to 208000 and so pass the wage base of 168600: 21 of them make 168000, and the 22nd has
// only 600 left under the base.
PrintableDocument HandWorkedYearEnd(const std::string& name)
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    // From January 5 in steps of 14 days, the 26th payment falls 350 days later, on December 20,
    // so with 2024 counted as a leap year no payment leaves the year.
    PayBiweekly(y, 1, 5, 26, 8000, true);
    Pay(y, 0, 9, 125.5); // a row of its own, and a warning
    return YearEndDocument(ComputeYearEndFigures(y.employee, y.entries), name, "2026-12-18", {});
}

// Every text of the document, each to be found in the PDF's text.
std::vector<std::string> EveryText(const PrintableDocument& d)
{
    // The order of this list does not matter, since its caller looks up each text by itself. What
    // matters is completeness: a kind of text not gathered here could vanish from the PDF
    // unnoticed.
    std::vector<std::string> texts = {d.title};
    for (const auto& [label, value] : d.facts) {
        texts.push_back(label);
        texts.push_back(value);
    }
    for (const DocumentSection& s : d.sections) {
        texts.push_back(s.heading);
        texts.insert(texts.end(), s.lines.begin(), s.lines.end());
        texts.insert(texts.end(), s.table.columns.begin(), s.table.columns.end());
        for (const auto& row : s.table.rows)
            texts.insert(texts.end(), row.begin(), row.end());
        texts.insert(texts.end(), s.notes.begin(), s.notes.end());
    }
    return texts;
}

// Both sides go through Words before they are compared, so that the layout's spacing does not
// decide the result. The checks are EXPECTs, so one run reports every missing text. A text that
// occurs twice in the document is satisfied by a single occurrence in the PDF.
void ExpectPdfHoldsEveryText(const QString& path, const PrintableDocument& d)
{
    // -raw keeps the order in which the cells were drawn, so a cell's wrapped lines stay together.
    // A paragraph continued on the next page reads whole once the pages' numbers at their foot
    // are taken out.
    QString raw = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    // This strips the pattern wherever it stands, so a document given to this check must not hold
    // a text such as "Page 1 of 2" itself.
    raw.remove(QRegularExpression(QStringLiteral("Page \\d+ of \\d+\\s*\\f?")));
    const QString text = Words(raw);
    for (const std::string& expected : EveryText(d)) {
        EXPECT_TRUE(text.contains(Words(QString::fromStdString(expected)))) << expected;
    }
}

// The file lives in the caller's temporary folder, so the returned path is good only as long as
// `dir` is. The name is fixed: a second call with the same folder writes over the first PDF.
// EXPECT is used because ASSERT cannot leave a function that returns a value.
QString WritePdf(const QTemporaryDir& dir, const PrintableDocument& d)
{
    std::string pdf;
    EXPECT_TRUE(RenderDocumentPdf(d, &pdf));
    const QString path = dir.filePath(QStringLiteral("year-end.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile closes when the function returns, which flushes its buffer before any tool opens
    // the path.
    file.write(pdf.data(), static_cast<qint64>(pdf.size()));
    return path;
}

TEST(Documents, YearEndPdfHoldsEveryFigureAndLineOnLetterPaper)
{
    QTemporaryDir dir;
    // An accented Latin letter and Chinese characters in one name make a single line of text draw
    // on more than one script.
    const PrintableDocument d = HandWorkedYearEnd(std::string("Zo\xc3\xab ") + kCjkName);
    const QString path = WritePdf(dir, d);
    ExpectPdfHoldsEveryText(path, d);
    ExpectFontsEmbedded(path);
    // Letter paper is 8.5 by 11 inches at 72 points to the inch: 612 by 792.
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts \\(letter\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Year-End Summary"))) << "the title as the PDF's own";
}

TEST(Documents, RightToLeftNameComesOutWhole)
{
    QTemporaryDir dir;
    const QString path = WritePdf(dir, HandWorkedYearEnd(kArabicName));
    QString text = Words(RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    text.remove(QLatin1Char(' ')); // the shaped letters come back with spaces between some
    // Reversing a QString swaps UTF-16 units. That is right for this name, whose three letters
    // take one unit each, but would break one with surrogate pairs.
    QString reversed = QString::fromUtf8(kArabicName);
    std::reverse(reversed.begin(), reversed.end());
    // pdftotext gives right-to-left text in reading order or in drawing order by version.
    EXPECT_TRUE(text.contains(QString::fromUtf8(kArabicName)) || text.contains(reversed)) << text.toStdString();
    ExpectFontsEmbedded(path);
}

// Puts markup into the title, a fact, a section line, a column heading and a cell. Read as markup,
// a tag would disappear from the page and "&amp;" would shrink to "&"; both must come back letter
// for letter.
TEST(Documents, TextThatLooksLikeMarkupIsShownAsTyped)
{
    PrintableDocument d;
    d.title = "Pay <b>stub</b> & \"more\"";
    d.facts = {{"Employee", "<img src=x>"}};
    DocumentSection s;
    s.heading = "Note";
    s.lines = {"two\nlines &amp; <i>no italics</i>"};
    s.table.columns = {"<th>", "Amount"};
    s.table.rows = {{"</table>", "$1.00"}};
    d.sections = {s};

    QTemporaryDir dir;
    const QString path = WritePdf(dir, d);
    const QString text =
        Words(RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
    // The third text starts at "lines" because the typed line break parts it from "two", which is
    // looked for separately below.
    for (const char* typed : {"Pay <b>stub</b> & \"more\"", "<img src=x>", "lines &amp; <i>no italics</i>",
                              "<th>", "</table>", "$1.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(typed))) << typed << " in\n" << text.toStdString();
    bool broken = false;
    const QString laidOut =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // With -layout the tool keeps the page's lines, so a kept break gives a line holding just
    // "two". Had it been turned into a space, that line would go on with "lines &amp;" and
    // `broken` would stay false.
    for (const QString& line : laidOut.split(QLatin1Char('\n')))
        broken = broken || Words(line) == QStringLiteral("two");
    EXPECT_TRUE(broken) << "a line break in the text stays one:\n" << text.toStdString();
}

TEST(Documents, ALongTableGoesOnToTheNextPageWithItsHeadingsAndALongLineWraps)
{
    PrintableDocument d;
    d.title = "Register";
    DocumentSection s;
    s.heading = "Payments";
    // The 300 x's have no space among them, so wrapping between words is not enough: the line has
    // to be broken inside the word.
    s.lines = {std::string(40, 'w') + " " + std::string(300, 'x') + " end of the long line"};
    s.table.columns = {"Payment", "Amount"};
    for (int i = 1; i <= 120; i++)
        s.table.rows.push_back({"Row " + std::to_string(i), "$" + std::to_string(i) + ".00"});
    d.sections = {s};
    QTemporaryDir dir;
    const QString path = WritePdf(dir, d);
    QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // one. It must go, or pages.size() would be one too high for the "Page 1 of 2" check.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_GE(pages.size(), 2);
    int rows = 0;
    for (int p = 0; p < pages.size(); p++) {
        EXPECT_TRUE(pages[p].contains(QRegularExpression(QStringLiteral("Payment\\s+Amount")))) << "page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())));
        // A row lost at a page break makes the sum less than 120, and one drawn on both pages
        // makes it more.
        rows += static_cast<int>(pages[p].count(QRegularExpression(QStringLiteral("Row \\d+\\s+\\$\\d+\\.00"))));
    }
    EXPECT_EQ(rows, 120) << "every row once";
    const QString first = Words(pages[0]);
    EXPECT_TRUE(first.contains(QStringLiteral("end of the long line"))) << "the line wraps within the page";
    // No other text on the page has an x, so the count shows that none of the long word was cut
    // off.
    EXPECT_EQ(pages[0].count(QLatin1Char('x')), 300);
}

// A note that goes on to the next page: the text layer reads each of its lines once, in the
// order of the page, as the pages show them.
TEST(Documents, ANoteOverAPageBreakReadsAsThePagesShowIt)
{
    for (const bool withLineBreaks : {false, true}) {
        SCOPED_TRACE(withLineBreaks ? "typed on several lines" : "one paragraph");
        PrintableDocument d;
        d.title = "Pay Stub";
        DocumentSection s;
        s.heading = "Payments";
        s.table.columns = {"Payment", "Amount"};
        // The 44 rows push the note down the first page so that it crosses the break. The number
        // depends on the page layout; if a change of layout makes everything fit on one page, the
        // ASSERT on form feeds below stops the test.
        for (int i = 1; i <= 44; i++)
            s.table.rows.push_back({"Row " + std::to_string(i), "$" + std::to_string(i) + ".00"});
        std::string note;
        // Numbers from 10 to 69 all have two digits, so no marker is the beginning of another and
        // each can be counted by itself. With line breaks on, multiples of 7 end a line: 14, 21
        // and so on up to 63.
        for (int i = 10; i < 70; i++)
            note += "Sentence" + std::to_string(i) + " of the note goes on." + (withLineBreaks && i % 7 == 0 ? "\n" : " ");
        s.notes = {note};
        d.sections = {s};
        QTemporaryDir dir;
        const QString path = WritePdf(dir, d);
        const QString laidOut = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        ASSERT_GE(laidOut.count(QLatin1Char('\f')), 2) << "the note goes on to a second page";
        const QString raw = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
        // Starting at -1 lets the first marker stand at position 0. A marker that is missing has
        // index -1 too, so it fails the order check as well.
        int last = -1;
        for (int i = 10; i < 70; i++) {
            const QString word = QStringLiteral("Sentence%1 ").arg(i);
            EXPECT_EQ(raw.count(word), 1) << word.toStdString() << " in\n" << raw.toStdString();
            const int at = static_cast<int>(raw.indexOf(word));
            EXPECT_GT(at, last) << word.toStdString() << " out of order";
            last = at;
        }
    }
}

// A negative amount keeps its sign on its line, in a table squeezed to the page and in one
// with room to spare.
TEST(Documents, ANegativeAmountStaysOnOneLineInATable)
{
    // The first column is the label, so 3 columns hold two amounts and 9 hold eight, from
    // -$12,345.67 to -$82,345.67.
    for (const size_t columns : {3u, 9u}) {
        SCOPED_TRACE(std::to_string(columns) + " columns");
        PrintableDocument d;
        d.title = "Totals";
        DocumentSection s;
        s.heading = "Quarterly totals";
        s.table.columns = {"Quarter"};
        for (size_t c = 1; c < columns; c++)
            s.table.columns.push_back("Net pay of the quarter " + std::to_string(c));
        std::vector<std::string> row = {"Q1 (January to March)"};
        for (size_t c = 1; c < columns; c++)
            row.push_back("-$" + std::to_string(c) + "2,345.67");
        s.table.rows = {row};
        d.sections = {s};
        QTemporaryDir dir;
        const QString path = WritePdf(dir, d);
        const QString laidOut = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        for (size_t c = 1; c < columns; c++) {
            const QString amount = QStringLiteral("-$") + QString::number(c) + QStringLiteral("2,345.67");
            EXPECT_TRUE(laidOut.contains(amount)) << amount.toStdString() << " in\n" << laidOut.toStdString();
        }
        // Text layout may break a line after a hyphen, which would leave the sign behind. This
        // catches it in the last cell of a line; for cells further left, the search for the whole
        // amount above does.
        for (const QString& line : laidOut.split(QLatin1Char('\n')))
            EXPECT_FALSE(line.trimmed().endsWith(QLatin1Char('-'))) << "a sign alone: " << line.toStdString();
    }
}

// The dialog's answer is arranged before each PrintDocument call, because the call comes back only
// with the outcome. Cancelling goes first, while no printed file exists, so the file found later
// can only come from the second call.
TEST(Documents, PrintGoesThroughThePrintDialogAndPrintsTheSamePages)
{
    QTemporaryDir dir;
    const PrintableDocument d = HandWorkedYearEnd("Alex Rivera");
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));

    bool seen = false;
    AnswerPrintDialog(QString(), &seen);
    EXPECT_EQ(PrintDocument(d, nullptr), PrintResult::cancelled);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(QFile::exists(printed));

    // Reset, or the check after the second call would pass on the first dialog.
    seen = false;
    AnswerPrintDialog(printed, &seen);
    EXPECT_EQ(PrintDocument(d, nullptr), PrintResult::printed);
    EXPECT_TRUE(seen);
    ASSERT_TRUE(QFile::exists(printed));
    ExpectPdfHoldsEveryText(printed, d);
}

} // namespace
