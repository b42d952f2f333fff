// Pay stubs as the user makes them: every stub in one PDF from the File menu, one stub from the
// payment dialog, saved or printed. The PDFs are read back with pdftotext, pdfinfo and pdffonts
// and checked against payments worked out here, apart from the program's own arithmetic.
#include <QCheckBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "files/employee_io.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/payroll.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "reports/pay_stub_document.h"
#include "support/pdf_reading.h"
#include "ui/dialog_scripts.h"
#include "ui/pay_stub_dialog.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

namespace {

// --- The payments, worked out by hand ---

// A percentage as typed ("6.2") in basis points of a percent: 6.2 % is 620 per 10000.
int64_t BasisPoints(const std::string& percent)
{
    const size_t point = percent.find('.');
    std::string whole = percent.substr(0, point), decimals = point == std::string::npos ? "" : percent.substr(point + 1);
    decimals.resize(2, '0');
    return std::stoll(whole) * 100 + std::stoll(decimals);
}

// cents x rate, to the cent, halves away from zero (all amounts here are positive).
int64_t Tax(int64_t cents, const std::string& percent)
{
    return (cents * BasisPoints(percent) + 5000) / 10000;
}

// "$1,234.50", written out here rather than taken from the program.
std::string Dollars(int64_t cents)
{
    std::string whole = std::to_string(cents / 100);
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<size_t>(i), ",");
    const int64_t rest = cents % 100;
    return "$" + whole + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

const char* const kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                               "August", "September", "October", "November", "December"};

struct Rates {
    std::string fed = "12", ss = "6.2", medicare = "1.45";
    int64_t wageBaseCents = 10000'00;
};

struct Paid {
    int month, day;
    int64_t gross, fed, ssEmployee, ssEmployer, mcEmployee, mcEmployer, net;
};

// The payments in the order entered, each taxed with the base left after those entered before.
std::vector<Paid> WorkOut(const std::vector<std::pair<std::pair<int, int>, int64_t>>& entered, const Rates& r)
{
    std::vector<Paid> paid;
    int64_t used = 0;
    for (const auto& [date, gross] : entered) {
        const int64_t left = std::max<int64_t>(0, r.wageBaseCents - used);
        const int64_t taxable = std::min(left, gross);
        Paid p{date.first, date.second, gross, Tax(gross, r.fed), Tax(taxable, r.ss), Tax(taxable, r.ss),
               Tax(gross, r.medicare), Tax(gross, r.medicare), 0};
        p.net = p.gross - p.fed - p.ssEmployee - p.mcEmployee;
        paid.push_back(p);
        used += gross;
    }
    return paid;
}

// The same payments in date order, ties in the order entered.
std::vector<Paid> InDateOrder(std::vector<Paid> paid)
{
    std::stable_sort(paid.begin(), paid.end(),
                     [](const Paid& a, const Paid& b) { return a.month != b.month ? a.month < b.month : a.day < b.day; });
    return paid;
}

// --- Reading the PDFs ---

// The text of each page, laid out as on paper so that a table row stays on one line.
QStringList PagesOf(const QString& pdf)
{
    QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

bool HasRow(const QString& page, const std::string& label, int64_t thisPayment, int64_t yearToDate)
{
    const QString pattern = QRegularExpression::escape(QString::fromStdString(label)) + QStringLiteral("\\s+") +
                            QRegularExpression::escape(QString::fromStdString(Dollars(thisPayment))) +
                            QStringLiteral("\\s+") +
                            QRegularExpression::escape(QString::fromStdString(Dollars(yearToDate)));
    return page.contains(QRegularExpression(pattern));
}

// Every figure of payment `number` (from 1) of `inDateOrder` and of its year to date.
void ExpectStubPage(const QString& page, const std::vector<Paid>& inDateOrder, int number)
{
    SCOPED_TRACE("page of payment " + std::to_string(number) + ":\n" + page.toStdString());
    const Paid& p = inDateOrder[static_cast<size_t>(number - 1)];
    Paid ytd{};
    for (int i = 0; i < number; i++) {
        const Paid& q = inDateOrder[static_cast<size_t>(i)];
        ytd.gross += q.gross, ytd.fed += q.fed, ytd.ssEmployee += q.ssEmployee, ytd.ssEmployer += q.ssEmployer;
        ytd.mcEmployee += q.mcEmployee, ytd.mcEmployer += q.mcEmployer, ytd.net += q.net;
    }
    const QString words = Words(page);
    EXPECT_TRUE(words.contains(QStringLiteral("Payment %1 of the year 2026").arg(number)));
    EXPECT_TRUE(words.contains(QStringLiteral("Pay date: %1 %2, 2026").arg(kMonths[p.month - 1]).arg(p.day)));
    EXPECT_TRUE(HasRow(page, "Gross pay", p.gross, ytd.gross));
    EXPECT_TRUE(HasRow(page, "Federal income tax withheld", p.fed, ytd.fed));
    EXPECT_TRUE(HasRow(page, "Social security withheld", p.ssEmployee, ytd.ssEmployee));
    EXPECT_TRUE(HasRow(page, "Medicare withheld", p.mcEmployee, ytd.mcEmployee));
    EXPECT_TRUE(HasRow(page, "Total withheld", p.fed + p.ssEmployee + p.mcEmployee,
                       ytd.fed + ytd.ssEmployee + ytd.mcEmployee));
    EXPECT_TRUE(HasRow(page, "Net pay", p.net, ytd.net));
    // The employer's own taxes come after the pay, under their own heading.
    const qsizetype employerBox = page.indexOf(QStringLiteral("Employer's taxes, not deducted from the pay"));
    ASSERT_GT(employerBox, page.indexOf(QStringLiteral("Net pay")));
    const QString box = page.mid(employerBox);
    EXPECT_TRUE(HasRow(box, "Social security, employer's share", p.ssEmployer, ytd.ssEmployer));
    EXPECT_TRUE(HasRow(box, "Medicare, employer's share", p.mcEmployer, ytd.mcEmployer));
    EXPECT_TRUE(HasRow(box, "Employer's taxes", p.ssEmployer + p.mcEmployer, ytd.ssEmployer + ytd.mcEmployer));
}

// --- The user's side ---

class PayStubsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        gDocument->file = DocumentLocation{folder_.path().toStdString(), ""};
        ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", {"12 Elm Street", "Springfield, IL 62704"},
                                          "(555) 010-2030", "0042"},
                                         "Ana Lima"));
    }

    void SetUpEmployee(const std::string& name = "Ana Lima")
    {
        EmployeeFields f;
        f.name = name;
        f.fed = rates_.fed;
        f.ssEmployer = f.ssEmployee = rates_.ss;
        f.mcEmployer = f.mcEmployee = rates_.medicare;
        f.wageBase = std::to_string(rates_.wageBaseCents / 100);
        ScriptModalLoops({FillEmployee(f)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    }

    // Pays through the payment dialog, in this order, and works the same payments out by hand.
    std::vector<Paid> Pay(const std::vector<std::pair<std::pair<int, int>, int64_t>>& entered)
    {
        std::vector<std::pair<int, int>> dates;
        for (const auto& [date, gross] : entered) {
            // Entered out of date order and kept as paid: each taxed with the base left after
            // those entered before it. A second payment on a day is stored once asked.
            std::vector<std::function<void(WindowRef)>> scripts = {AnsweringLaterPayments(
                Payment(std::to_string(date.first), std::to_string(date.second), FormatCentsPlain(gross)), "keep")};
            if (std::find(dates.begin(), dates.end(), date) != dates.end())
                scripts.push_back(StoreOnTheSameDate());
            dates.push_back(date);
            ScriptModalLoops(scripts);
            ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        }
        return WorkOut(entered, rates_);
    }

    // File > Export All Pay Stubs..., and Save as PDF... in the dialog it opens.
    static void ExportAllStubs()
    {
        ScriptModalLoops({PressButton("PayStub", "pdf ")});
        ChooseMenuCommand(FOUR_CHAR_CODE("stbs"));
    }

    // The save dialog's answer: `name` in the test's folder; what it was asked is kept.

    QString AnswerSaveDialogWith(const QString& name)
    {
        const QString path = folder_.filePath(name);
        SetNavDialogScriptForTests([this, path](const NavDialogRequest& request) -> std::optional<std::string> {
            asked_ = request;
            return path.toStdString();
        });
        return path;
    }

    QTemporaryDir folder_;
    Rates rates_;
    NavDialogRequest asked_{};
};

// Entered out of date order, with a tie on March 1 and the wage base crossed by the fourth.
const std::vector<std::pair<std::pair<int, int>, int64_t>> kYear = {
    {{5, 1}, 4000'00}, {{1, 15}, 2500'50}, {{3, 1}, 3000'00}, {{3, 1}, 1350'00}, {{2, 28}, 812'35},
};

TEST_F(PayStubsTest, AllStubsHaveAPageForEachPaymentInDateOrderWithItsYearToDate)
{
    SetUpEmployee();
    const std::vector<Paid> byDate = InDateOrder(Pay(kYear));
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 5);
    ASSERT_GT(byDate[3].ssEmployee, 0);
    ASSERT_LT(byDate[3].ssEmployee, Tax(byDate[3].gross, rates_.ss)) << "the base is crossed inside a payment";

    ASSERT_TRUE(WriteTwoStubsPerPage(false)); // a page for each stub
    const QString pdf = AnswerSaveDialogWith(QStringLiteral("stubs.pdf"));
    ExportAllStubs();
    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0];
    EXPECT_EQ(asked_.fileTypes, std::vector<OSType>{kPdfFileType});
    EXPECT_TRUE(QString::fromStdString(asked_.offeredPath).endsWith(QStringLiteral("/Ana Lima pay stubs 2026.pdf")))
        << asked_.offeredPath;
    // The folder as a person reads it: a folder inside the home folder starts with "~".
    std::string folder = folder_.path().toStdString();
    const std::string home = qEnvironmentVariable("HOME").toStdString();
    if (!home.empty() && folder.rfind(home + "/", 0) == 0)
        folder = "~" + folder.substr(home.size());
    EXPECT_EQ(FrameStatus(), "Saved stubs.pdf in " + folder) << "the export says where it went";

    const QStringList pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 5);
    for (int number = 1; number <= 5; number++) {
        const QString& page = pages[number - 1];
        ExpectStubPage(page, byDate, number);
        const QString words = Words(page);
        for (const char* line : {"Employer: Rivera Household", "12 Elm Street", "Springfield, IL 62704",
                                 "Phone: (555) 010-2030", "Employee: Ana Lima",
                                 "Social security number: XXX-XX-0042"})
            EXPECT_TRUE(words.contains(QString::fromUtf8(line))) << line << " on page " << number;
    }
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts \\(letter\\)"))));
    ExpectFontsEmbedded(pdf, false);
}

TEST(PayStubHeader, AnEmptyAddressLineLeavesNoGapOnTheStub)
{
    EmployeeType employee{};
    PayStubFigures stub{};
    stub.number = 1;
    stub.month = 1;
    stub.day = 15;
    const PrintableDocument document =
        PayStubDocument({stub}, employee, {"Rivera Household", {"12 Elm Street", "", "Springfield, IL 62704"}, "", ""});
    ASSERT_FALSE(document.sections.empty());
    const std::vector<std::string>& lines = document.sections[0].lines;
    const auto street = std::find(lines.begin(), lines.end(), "12 Elm Street");
    ASSERT_NE(street, lines.end());
    ASSERT_NE(street + 1, lines.end());
    EXPECT_EQ(*(street + 1), "Springfield, IL 62704") << "the city follows the street";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 0);
}

TEST_F(PayStubsTest, OneStubFromTheStoredPaymentIsOneLetterPage)
{
    SetUpEmployee();
    const std::vector<Paid> byDate = InDateOrder(Pay(kYear));
    const QString pdf = AnswerSaveDialogWith(QStringLiteral("one.pdf"));

    // Slot 3 is the second payment of March 1, the fourth of the year.
    bool enabled = false;
    std::string offered;
    ScriptModalLoops({[&](WindowRef w) {
                          QWidget* button = ControlOf(w, "stub");
                          ASSERT_NE(button, nullptr);
                          enabled = IsControlEnabled(button);
                          Type(w, "gros", "99999"); // not confirmed: the stub is of the payment as stored
                          Click(w, "stub");
                          Click(w, "not!");
                      },
                      [&](WindowRef stub) {
                          EXPECT_EQ(WindowNibName(stub), "PayStub");
                          offered = TextOf(stub, "what");
                          Click(stub, "pdf ");
                      }});
    ChooseMenuCommand(3);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(offered, "Pay stub for March 1, 2026, payment 4 of the year.");
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_TRUE(QString::fromStdString(asked_.offeredPath).endsWith(QStringLiteral("/Ana Lima pay stub 2026-03-01.pdf")))
        << asked_.offeredPath;
    EXPECT_EQ(CentsFromAmount(gDocument->stored[3].grossPay), 1350'00);

    const QStringList pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    ExpectStubPage(pages[0], byDate, 4);
    EXPECT_TRUE(RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// 2025: payments of 100,000, 100,000 and 60,000, entered in the payment dialog. The third
// withholds 870.00 of Medicare and 540.00 of Additional Medicare Tax, each on its own line in
// the dialog, the register and the stub; the stored Medicare holds the 1,410.00 together.
TEST_F(PayStubsTest, AdditionalMedicareHasItsOwnLineInTheDialogTheRegisterAndTheStub)
{
    EmployeeFields f;
    f.year = "2025";
    f.wageBase = "176100";
    ScriptModalLoops({FillEmployee(f)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    std::string regular, additional, withheld;
    for (const auto& [day, gross] : {std::pair{"10", "100000"}, {"11", "100000"}, {"20", "60000"}}) {
        ScriptModalLoops({[&, day, gross](WindowRef w) {
            Type(w, "mont", "3");
            Type(w, "day ", day);
            Type(w, "gros", gross);
            Click(w, "calc");
            regular = TextOf(w, "mcee");
            additional = TextOf(w, "amee");
            withheld = TextOf(w, "nett");
            Click(w, "ok  ");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    }
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 3);
    EXPECT_EQ(regular, "870.00");
    EXPECT_EQ(additional, "540.00");
    EXPECT_EQ(withheld, "8610.00"); // 12 % federal 7,200.00, no social security left, Medicare 1,410.00
    EXPECT_EQ(CentsFromAmount(gDocument->stored[2].medicareEmployee), 1410'00);

    // Opened again, the stored payment shows the same split, worked out from the wages before it.
    ScriptModalLoops({[&](WindowRef w) {
        regular = TextOf(w, "mcee");
        additional = TextOf(w, "amee");
        Click(w, "not!");
    }});
    ChooseMenuCommand(2);
    EXPECT_EQ(regular, "870.00");
    EXPECT_EQ(additional, "540.00");

    auto* table = qobject_cast<QTableView*>(ControlOf(gUi.registerWindow, "regi"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(HeaderText(table, 5), "Additional Medicare");
    EXPECT_EQ(CellText(table, 2, 4), "870.00");
    EXPECT_EQ(CellText(table, 2, 5), "540.00");
    EXPECT_EQ(CellText(table, 1, 5), "0.00");

    ASSERT_TRUE(WriteTwoStubsPerPage(false)); // a page for each stub
    const QString pdf = AnswerSaveDialogWith(QStringLiteral("stubs.pdf"));
    ExportAllStubs();
    const QStringList pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(HasRow(pages[2], "Medicare withheld", 870'00, 3770'00)) << pages[2].toStdString();
    EXPECT_TRUE(HasRow(pages[2], "Additional Medicare Tax withheld", 540'00, 540'00)) << pages[2].toStdString();
    // 19,650.00 and 18,168.20 (social security on the 76,100.00 of the base left) before it.
    EXPECT_TRUE(HasRow(pages[2], "Total withheld", 8610'00, 19650'00 + 18168'20 + 8610'00)) << pages[2].toStdString();
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Additional Medicare"))) << "no line of zeros before it";
}

TEST_F(PayStubsTest, ANewPaymentHasNoStubYet)
{
    SetUpEmployee();
    bool enabled = true;
    ScriptModalLoops({[&](WindowRef w) {
        QWidget* button = ControlOf(w, "stub");
        ASSERT_NE(button, nullptr);
        enabled = IsControlEnabled(button);
        Click(w, "stub"); // a disabled button does nothing, whatever sends its click
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PayStubsTest, ANoteWithACommaAQuoteALineBreakAndCjkReadsAsWritten)
{
    SetUpEmployee();
    Pay({{{4, 2}, 1000'00}});
    // A note as an opened file can hold it: the dialog's one-line field cannot type a line break.
    const char* const note = "Paid early, \"bonus\" included\n\xe7\xac\xac\xe4\xba\x8c\xe8\xa1\x8c \xe5\xa4\x87\xe6\xb3\xa8";
    StoreNoteText(gDocument->stored[0].note, note, std::strlen(note));

    const QString pdf = AnswerSaveDialogWith(QStringLiteral("note.pdf"));
    ExportAllStubs();
    const QStringList pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(QLatin1Char('\n'));
    const auto lineWith = [&](const QString& text) {
        for (const QString& line : lines)
            if (Words(line).contains(Words(text)))
                return Words(line);
        return QString();
    };
    EXPECT_EQ(lineWith(QStringLiteral("Paid early")), QStringLiteral("Paid early, \"bonus\" included"))
        << pages[0].toStdString();
    EXPECT_EQ(lineWith(QStringLiteral("备注")), Words(QString::fromUtf8("\xe7\xac\xac\xe4\xba\x8c\xe8\xa1\x8c \xe5\xa4\x87\xe6\xb3\xa8")))
        << "the line break is a line break";
    ExpectFontsEmbedded(pdf, true);
}

TEST_F(PayStubsTest, NamesOfAnyScriptAreReadable)
{
    // Latin with accents for the employer, CJK for the employee, Arabic in the address.
    ASSERT_TRUE(WriteEmployerDetails({"Zo\xc3\xab & Jos\xc3\xa9 N\xc3\xba\xc3\xb1\x65z", {"\xd8\xb4\xd8\xa7\xd8\xb1\xd8\xb9 \xd8\xa7\xd9\x84\xd9\x86\xd9\x8a\xd9\x84"},
                                      "", ""},
                                      "Ana Lima"));
    SetUpEmployee("\xe5\xb1\xb1\xe7\x94\xb0 \xe8\x8a\xb1\xe5\xad\x90"); // 山田 花子
    Pay({{{7, 4}, 321'09}});
    const QString pdf = AnswerSaveDialogWith(QStringLiteral("names.pdf"));
    ExportAllStubs();
    const QString text = Words(PagesOf(pdf).join(QLatin1Char(' ')));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Employer: Zo\xc3\xab & Jos\xc3\xa9 N\xc3\xba\xc3\xb1\x65z"))) << text.toStdString();
    EXPECT_TRUE(text.contains(Words(QString::fromUtf8("Employee: \xe5\xb1\xb1\xe7\x94\xb0 \xe8\x8a\xb1\xe5\xad\x90"))))
        << text.toStdString();
    // pdftotext gives right-to-left text in reading order or in drawing order by version, and
    // shaped letters with spaces between some.
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    QString arabic = Words(QString::fromUtf8("\xd8\xb4\xd8\xa7\xd8\xb1\xd8\xb9\xd8\xa7\xd9\x84\xd9\x86\xd9\x8a\xd9\x84"));
    QString reversed = arabic;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(compact.contains(arabic) || compact.contains(reversed)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Social security number"))) << "none given for this employee";
    ExpectFontsEmbedded(pdf, true);
}

TEST_F(PayStubsTest, EachEmployeesStubsCarryTheirOwnDigits)
{
    // Ana Lima's digits are 0042 (SetUp); Ben Okafor's are given with his file open.
    ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", {}, "", "7777"}, "Ben Okafor"));
    const auto stubText = [&](const QString& name) {
        Pay({{{7, 4}, 321'09}});
        const QString pdf = AnswerSaveDialogWith(name);
        ExportAllStubs();
        return Words(PagesOf(pdf).join(QLatin1Char(' ')));
    };
    SetUpEmployee("Ana Lima");
    const QString ana = stubText(QStringLiteral("ana.pdf"));
    AsIfSaved();
    SetUpEmployee("Ben Okafor");
    const QString ben = stubText(QStringLiteral("ben.pdf"));
    AsIfSaved();
    SetUpEmployee("Ana Lima Junior"); // given none, though another name holds hers
    const QString junior = stubText(QStringLiteral("junior.pdf"));

    EXPECT_TRUE(ana.contains(QStringLiteral("Social security number: XXX-XX-0042"))) << ana.toStdString();
    EXPECT_FALSE(ana.contains(QStringLiteral("7777"))) << ana.toStdString();
    EXPECT_TRUE(ben.contains(QStringLiteral("Employee: Ben Okafor"))) << ben.toStdString();
    EXPECT_TRUE(ben.contains(QStringLiteral("Social security number: XXX-XX-7777"))) << ben.toStdString();
    EXPECT_FALSE(ben.contains(QStringLiteral("0042"))) << ben.toStdString();
    EXPECT_TRUE(junior.contains(QStringLiteral("Employer: Rivera Household"))) << junior.toStdString();
    EXPECT_FALSE(junior.contains(QStringLiteral("Social security number"))) << junior.toStdString();
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(PayStubsTest, APdfThatCannotBeWrittenIsSaidSoAndWhatWasThereStays)
{
    SetUpEmployee();
    Pay(kYear);
    // A folder where the PDF should go: nothing can take its place, not even for root.
    const QString path = AnswerSaveDialogWith(QStringLiteral("in the way.pdf"));
    ASSERT_TRUE(std::filesystem::create_directory(path.toStdString()));
    std::ofstream(path.toStdString() + "/kept") << "kept";
    ExportAllStubs();
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].find("\xe2\x80\x9cin the way.pdf\xe2\x80\x9d"), std::string::npos) << RecordedAlerts()[0];
    EXPECT_TRUE(std::filesystem::is_directory(path.toStdString()));
    EXPECT_TRUE(std::filesystem::exists(path.toStdString() + "/kept"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1) << "no half-made file is left beside it";
}

// Export All Pay Stubs offers them two to a page or one, the box starting as the setting is,
// and what it says when they are saved is remembered; Cancel changes nothing.
// A single payment's stub has no such box.
TEST_F(PayStubsTest, TheDialogOfAllStubsChoosesTwoToAPageAndRemembersIt)
{
    SetUpEmployee();
    Pay(kYear);
    struct Shown {
        std::string title, what;
        bool visible = false, checked = false;
        std::string name;
    };
    const auto exportWith = [&](Shown& shown, bool check, const char* button) {
        ScriptModalLoops({[&shown, check, button](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "PayStub");
            auto* box = qobject_cast<QCheckBox*>(ControlOf(w, "2pag"));
            ASSERT_NE(box, nullptr);
            shown = {w->windowTitle().toStdString(), TextOf(w, "what"), box->isVisibleTo(w), box->isChecked(),
                     box->accessibleName().toStdString()};
            box->setChecked(check);
            Click(w, button);
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("stbs"));
    };

    ASSERT_TRUE(WriteTwoStubsPerPage(true)); // as the settings of an earlier test may not be
    const QString pdf = AnswerSaveDialogWith(QStringLiteral("stubs.pdf"));
    Shown first, second, cancelled, third;
    exportWith(first, false, "pdf ");
    EXPECT_EQ(first.title, "Pay Stubs");
    EXPECT_EQ(first.what, "Pay stubs for the 5 payments of 2026, in date order.");
    EXPECT_TRUE(first.visible);
    EXPECT_TRUE(first.checked) << "as the setting is";
    EXPECT_EQ(first.name, "Two stubs to a page, with a cut line");
    EXPECT_FALSE(ReadTwoStubsPerPage());
    QStringList pages = PagesOf(pdf);
    EXPECT_EQ(pages.size(), 5);
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Cut here")));

    exportWith(second, true, "pdf ");
    EXPECT_FALSE(second.checked) << "as it was left";
    EXPECT_TRUE(ReadTwoStubsPerPage());
    pages = PagesOf(pdf);
    ASSERT_EQ(pages.size(), 3) << "two pairs, then the fifth alone";
    EXPECT_EQ(pages.join(QString()).count(QStringLiteral("Cut here")), 2);

    exportWith(cancelled, false, "not!");
    EXPECT_TRUE(ReadTwoStubsPerPage()) << "Cancel remembers nothing";
    exportWith(third, true, "not!");
    EXPECT_TRUE(third.checked);
    EXPECT_TRUE(RecordedAlerts().empty());

    bool oneHasBox = true;
    ScriptModalLoops({[&oneHasBox](WindowRef w) {
        oneHasBox = ControlOf(w, "2pag")->isVisibleTo(w);
        Click(w, "not!");
    }});
    DoPayStubDialog(0);
    EXPECT_FALSE(oneHasBox) << "one stub is alone on its page";
}

TEST_F(PayStubsTest, ExportWithNoPaymentsSaysSoAndAsksNothing)
{
    EXPECT_FALSE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("stbs"))) << "no employee yet";
    SetUpEmployee();
    EXPECT_TRUE(IsMenuCommandEnabled(nullptr, FOUR_CHAR_CODE("stbs")));
    bool asked = false;
    SetNavDialogScriptForTests([&](const NavDialogRequest&) -> std::optional<std::string> {
        asked = true;
        return std::nullopt;
    });
    ChooseMenuCommand(FOUR_CHAR_CODE("stbs")); // no payment: no stubs to offer
    EXPECT_FALSE(asked);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].find("no stored payment"), std::string::npos);
}

TEST_F(PayStubsTest, PrintingAStubPrintsThePageThePdfHas)
{
    SetUpEmployee();
    const std::vector<Paid> byDate = InDateOrder(Pay(kYear));
    const QString printed = folder_.filePath(QStringLiteral("printed.pdf"));
    bool seen = false;
    ScriptModalLoops({[&](WindowRef w) {
                          Click(w, "stub");
                          Click(w, "not!");
                      },
                      [&](WindowRef stub) {
                          AnswerPrintDialog(printed, &seen);
                          Click(stub, "prnt");
                      }});
    ChooseMenuCommand(0); // May 1, the last payment of the year
    EXPECT_TRUE(seen);
    EXPECT_TRUE(RecordedAlerts().empty());
    const QStringList pages = PagesOf(printed);
    ASSERT_EQ(pages.size(), 1);
    ExpectStubPage(pages[0], byDate, 5);
}

} // namespace
