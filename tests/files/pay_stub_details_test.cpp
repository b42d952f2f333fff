// What a stub a person hands over shows of a payment's details: the pay period, the hours and
// rate with regular and overtime lines, the employee's address, the method and check number,
// the reimbursement beside the net pay, and two stubs to a letter page with a cut line.
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

#include "payroll/calculation.h"
#include "payroll/conversions.h"
#include "payroll/money.h"
#include "payroll/pascal_strings.h"
#include "platform/documents.h"
#include "reports/pay_stub_document.h"
#include "support/pdf_reading.h"

namespace {

// An hourly employee of 2026 paid each Friday: 45 hours at 20.00, 40 x 20.00 + 5 x 30.00.
struct HourlyYear {
    EmployeeType employee{};
    std::vector<PayrollEntryType> entries = std::vector<PayrollEntryType>(MAX_PAYROLL_ENTRIES);
    std::vector<PaymentDetails> details;
    PayStubChoices choices;
    EmployerDetails employer{"Rivera Household", {"12 Elm Street", "Springfield, IL 62704"}, "", "0042"};

    explicit HourlyYear(int payments)
    {
        c2pstrcpy(employee.name, "Ana Lima");
        c2pstrcpy(employee.year, "2026");
        employee.fedRate = 0.10;
        employee.ssEmployerRate = employee.ssEmployeeRate = 0.062;
        employee.medicareEmployerRate = employee.medicareEmployeeRate = 0.0145;
        employee.ssWageBase = 184500;
        for (int i = 0; i < payments; i++) {
            const CalendarDate friday = AddDays({2026, 1, 9}, 7 * i);
            CalculatePayroll(entries[static_cast<size_t>(i)], static_cast<int16_t>(friday.day),
                             static_cast<int16_t>(friday.month), 950, employee, 184500 - 950.0 * i, 95000 * i);
            DeriveFigures(entries[static_cast<size_t>(i)]); // the net pay
            PaymentDetails d;
            d.period = PayPeriod{AddDays(friday, -6), friday};
            d.hoursWorked = 4500;
            d.hourlyRate = 2000;
            d.overtimeHours = 500;
            d.overtimePay = 15000;
            d.method = PaymentMethod::check;
            d.checkNumber = std::to_string(1043 + i);
            details.push_back(d);
        }
        employee.numPayrollEntries = static_cast<int16_t>(payments);
        details[0].reimbursement = 2550;
        choices.employeeAddress = {"4 Oak Avenue", "Apt 2", "Springfield", "IL", "62704"};
        choices.payments = &details;
        choices.twoPerPage = true;
    }

    QStringList Pages(const QTemporaryDir& folder) const
    {
        PrintableDocument document;
        EXPECT_TRUE(PayStubDocumentOf(employee, entries.data(), 0, employer, &document, choices));
        std::string pdf;
        EXPECT_TRUE(RenderDocumentPdf(document, &pdf));
        const QString path = folder.filePath(QStringLiteral("stubs.pdf"));
        std::ofstream(path.toStdString(), std::ios::binary) << pdf;
        QStringList pages = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                .split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
};

bool HasRow(const QString& page, const QStringList& cells)
{
    QStringList escaped;
    for (const QString& cell : cells)
        escaped << QRegularExpression::escape(cell);
    return page.contains(QRegularExpression(escaped.join(QStringLiteral("\\s+"))));
}

TEST(PayStubDetails, TheStubShowsThePeriodHoursReimbursementAndCheck)
{
    QTemporaryDir folder;
    HourlyYear year(2);
    const QStringList pages = year.Pages(folder);
    ASSERT_EQ(pages.size(), 1) << "two stubs without a note share a letter page";
    const QString& page = pages[0];
    const QString net = QString::fromStdString(FormatDollars(CentsFromAmount(year.entries[0].netPay)));
    const QString paid = QString::fromStdString(FormatDollars(CentsFromAmount(year.entries[0].netPay) + 2550));
    for (const QString& text :
         {QStringLiteral("Employer: Rivera Household"), QStringLiteral("12 Elm Street"), QStringLiteral("Employee: Ana Lima"),
          QStringLiteral("4 Oak Avenue"), QStringLiteral("Apt 2"), QStringLiteral("Springfield, IL 62704"),
          QStringLiteral("Social security number: XXX-XX-0042"), QStringLiteral("Pay date: January 9, 2026"),
          QStringLiteral("Pay period: January 3, 2026 to January 9, 2026"),
          QStringLiteral("Paid by check, number 1043"), QStringLiteral("Pay period: January 10, 2026 to January 16, 2026"),
          QStringLiteral("Paid by check, number 1044"), QStringLiteral("Cut here")})
        EXPECT_TRUE(Words(page).contains(text)) << text.toStdString() << "\n" << page.toStdString();
    // Hours, rate, this payment, then the year to date of the gross pay.
    EXPECT_TRUE(HasRow(page, {"Regular pay", "40.00", "$20.00", "$800.00"})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Overtime pay", "5.00", "$30.00", "$150.00"})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Gross pay", "$950.00", "$950.00"})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Gross pay", "$950.00", "$1,900.00"})) << page.toStdString();
    // The reimbursement is beside the net pay, in none of the taxed or year-to-date figures.
    EXPECT_TRUE(HasRow(page, {"Net pay", net, net})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Reimbursement, not taxed", "$25.50", "$25.50"})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Paid to the employee", paid, paid})) << page.toStdString();
    // The second payment had none, but the year has: none this payment, 25.50 to date, and
    // all that was paid to the employee to date, two net pays and the reimbursement.
    const Cents net2 = CentsFromAmount(year.entries[0].netPay) + CentsFromAmount(year.entries[1].netPay);
    EXPECT_TRUE(HasRow(page, {"Reimbursement, not taxed", "$0.00", "$25.50"})) << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Paid to the employee", QString::fromStdString(FormatDollars(CentsFromAmount(year.entries[1].netPay))),
                              QString::fromStdString(FormatDollars(net2 + 2550))}))
        << page.toStdString();
    EXPECT_TRUE(HasRow(page, {"Net pay", QString::fromStdString(FormatDollars(CentsFromAmount(year.entries[1].netPay))),
                              QString::fromStdString(FormatDollars(net2))}))
        << "the net pay to date leaves the reimbursement out\n" << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("Reimbursement")), 2);
    EXPECT_FALSE(page.contains(QStringLiteral("123-45"))) << "only the last four digits";
}

// A year without any reimbursement so far has no reimbursement line: the stubs before the first
// one paid have none, those from it on have it with the year to date.
TEST(PayStubDetails, TheReimbursementToDateStartsWithTheFirstPaid)
{
    QTemporaryDir folder;
    HourlyYear year(3);
    year.details[0].reimbursement.reset();
    year.details[1].reimbursement = 12'34;
    year.details[2].reimbursement = 5'00;
    year.choices.twoPerPage = false;
    const QStringList pages = year.Pages(folder);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Reimbursement"))) << pages[0].toStdString();
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Paid to the employee")));
    EXPECT_TRUE(HasRow(pages[1], {"Reimbursement, not taxed", "$12.34", "$12.34"})) << pages[1].toStdString();
    EXPECT_TRUE(HasRow(pages[2], {"Reimbursement, not taxed", "$5.00", "$17.34"})) << pages[2].toStdString();

    // One stub alone has the year to date of the payments before it.
    PrintableDocument third;
    ASSERT_TRUE(PayStubDocumentOf(year.employee, year.entries.data(), 3, year.employer, &third, year.choices));
    bool found = false;
    for (const DocumentSection& section : third.sections)
        for (const std::vector<std::string>& row : section.table.rows)
            if (!row.empty() && row[0] == "Reimbursement, not taxed")
                found = row.back() == "$17.34";
    EXPECT_TRUE(found);
}

// Two stubs share a page only when neither has a note, never three; the setting off gives each
// a page of its own and the employer's taxes their own box again.
TEST(PayStubDetails, TwoStubsToAPageWithACutLine)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        int payments;
        bool twoPerPage;
        int noteOn; // the payment with a note, or -1
        int pages;
    };
    const Case cases[] = {
        {"two", 2, true, -1, 1},
        {"three: a pair, then one alone", 3, true, -1, 2},
        {"five", 5, true, -1, 3},
        {"a note on the second", 2, true, 1, 2},
        {"a note on the first of three: it alone, then a pair", 3, true, 0, 2},
        {"the setting off", 2, false, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HourlyYear year(c.payments);
        year.choices.twoPerPage = c.twoPerPage;
        if (c.noteOn >= 0)
            StoreNoteText(year.entries[static_cast<size_t>(c.noteOn)].note, "Holiday", 7);
        const QStringList pages = year.Pages(folder);
        ASSERT_EQ(pages.size(), c.pages);
        int stubs = 0, cuts = 0, ownEmployerBoxes = 0;
        for (const QString& page : pages) {
            const int onPage = static_cast<int>(page.count(QStringLiteral("Employee: Ana Lima")));
            EXPECT_LE(onPage, 2);
            EXPECT_EQ(static_cast<int>(page.count(QStringLiteral("Cut here"))), onPage - 1) << page.toStdString();
            stubs += onPage;
            cuts += static_cast<int>(page.count(QStringLiteral("Cut here")));
            ownEmployerBoxes += static_cast<int>(
                page.count(QRegularExpression(QStringLiteral("Employer's taxes, not deducted from the pay *\n"))));
        }
        EXPECT_EQ(stubs, c.payments) << "every stub once";
        EXPECT_EQ(ownEmployerBoxes, c.payments - 2 * cuts) << "a stub alone keeps the employer's taxes box";
    }
}

} // namespace
