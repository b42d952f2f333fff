// The register and the year-end CSV read back with a reader written from RFC 4180 alone, and
// compared with the payments; notes that would break a naive writer or run in a spreadsheet.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "payroll/conversions.h"
#include "tests/payroll/year_fixtures.h"
#include "reports/exports.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Strict: CRLF after every record, quotes only around a whole field, doubled inside it.
// Anything else fails the test that reads it.
Rows ReadCsv(const std::string& csv)
{
    // Walks the bytes once with index i: field and row collect the record being read, and rows
    // gets a record when its CRLF arrives. A format error is reported with ADD_FAILURE, which
    // doesn't stop the test, so one bad byte can be followed by further failures from the same
    // text.
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    size_t i = 0;
    // True at the start of the text and after a comma or CRLF. A quote opens a quoted field just
    // in that state; anywhere later in a field it is an error.
    bool atFieldStart = true;
    while (i < csv.size()) {
        const char c = csv[i];
        if (atFieldStart && c == '"') {
            i++;
            for (;;) {
                // Without this check the loop would read past the end of the text. The record in
                // progress is dropped, so the caller sees fewer rows as well as the failure.
                if (i >= csv.size()) {
                    ADD_FAILURE() << "unterminated quote";
                    return rows;
                }
                // Two quotes in a row stand for one and the field goes on; a single quote closes
                // it. For "say ""hi""" with its outer quotes, the first pair gives a quote before
                // hi, the second pair one after it, and the last quote ends the field.
                if (csv[i] == '"') {
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    i++;
                    break;
                }
                // Inside quotes commas, CR and LF are plain text, which is how a note of two lines
                // stays in one field.
                field += csv[i++];
            }
            atFieldStart = false;
            // The separator is not consumed here: continue hands it to the branches below, which
            // store the field. A quoted field at the very end of the text passes this check and is
            // left to the test after the loop.
            if (i < csv.size() && csv[i] != ',' && csv[i] != '\r')
                ADD_FAILURE() << "text after a closing quote at byte " << i;
            continue;
        }
        if (c == ',') {
            // Pushed even when empty, so two commas in a row give an empty cell and the column
            // numbers the tests rely on stay right.
            row.push_back(field);
            field.clear();
            atFieldStart = true;
            i++;
        } else if (c == '\r') {
            if (i + 1 >= csv.size() || csv[i + 1] != '\n')
                ADD_FAILURE() << "CR without LF at byte " << i;
            // The last field of a record has no comma after it, so it is stored here, before the
            // row is.
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            atFieldStart = true;
            i += 2;
        } else {
            if (c == '"' || c == '\n')
                ADD_FAILURE() << "bare quote or line feed at byte " << i;
            field += c;
            atFieldStart = false;
            i++;
        }
    }
    // Anything still held here was never closed by CRLF. It is reported and left out of the rows.
    if (!row.empty() || !field.empty())
        ADD_FAILURE() << "last record has no CRLF";
    return rows;
}

// Expected amounts go through the payroll's own cents conversion and plain format, so they round
// as the program does. That is why the register test also compares a few figures with literals.
std::string Plain(double amount)
{
    return FormatCentsPlain(CentsFromAmount(amount));
}

TEST(RegisterCsv, ReadsBackAsThePaymentsInDateOrder)
{
    // Federal tax at 12.5 % and a social security wage base of 168,600.00, far above what these
    // payments add up to.
    PayrollYear y = MakePayrollYear("2024", 12.5, 168600);
    const char* cjk = "\xe4\xbf\x9d\xe8\x82\xb2 \xe3\x81\xae\xe7\xb5\xa6\xe6\x96\x99"; // 保育 の給料
    const char* arabic = "\xd8\xb1\xd8\xa7\xd8\xaa\xd8\xa8";                               // راتب
    // The payments are entered out of date order on purpose: the first call fills slot 0, the last
    // slot 7, and the table further down refers to them by those numbers.
    Pay(y, 3, 15, 1350, "March, with \"overtime\"\nand a second line");
    Pay(y, 1, 5, 812.35, cjk);
    Pay(y, 2, 30, 1000, "=HYPERLINK(\"http://example.com\")"); // no February 30
    Pay(y, 3, 15, 100.10, "+1");
    // Month 0 sorts before January and makes no date, so this row comes first with an empty date.
    // It also pairs a note beginning with a minus, which must be defused, with a negative amount,
    // which must not.
    Pay(y, 0, 7, -50, "-correction");
    Pay(y, 12, 31, 999.99, "@SUM(A1)");
    Pay(y, 7, 4, 0.01, arabic);
    // Same day as the payment before it, so it must come second. Its trailing space, CR and LF
    // must survive the quoting too.
    Pay(y, 7, 4, 2, "plain, 'quoted' \r\n");

    const Rows rows = ReadCsv(PaymentRegisterCsv(y.employee, y.entries));
    // Eight payments and the header. An ASSERT, because the rows are indexed below and a short
    // result would read out of range.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{
                           "Date", "Month", "Day", "Gross pay", "Federal tax",
                           "Social security", "Medicare", "Additional Medicare", "Net pay",
                           "Social security (employer)", "Medicare (employer)", "Note", "Pay period from",
                           "Pay period to"}));

    // Date order by month then day, ties as entered: slots 4, 1, 2, 0, 3, 6, 7, 5.
    const struct { int slot; const char* date; const char* note; } order[] = {
        {4, "", "'-correction"},
        {1, "2024-01-05", cjk},
        {2, "", "'=HYPERLINK(\"http://example.com\")"},
        {0, "2024-03-15", "March, with \"overtime\"\nand a second line"},
        {3, "2024-03-15", "'+1"},
        {6, "2024-07-04", arabic},
        {7, "2024-07-04", "plain, 'quoted' \r\n"},
        {5, "2024-12-31", "'@SUM(A1)"},
    };
    for (size_t r = 0; r < 8; r++) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        // The expected cells come from the payment in its slot, the actual ones from its sorted
        // row, so a figure that landed on another payment's row shows up.
        const PayrollEntryType& e = y.entries[order[r].slot];
        ASSERT_EQ(rows[r + 1].size(), 14u);
        // Far below 200,000.00: no Additional Medicare Tax, so the Medicare is all regular.
        const std::vector<std::string> expected = {
            order[r].date, std::to_string(e.month), std::to_string(e.day), Plain(e.grossPay),
            Plain(e.federalTax), Plain(e.ssEmployee), Plain(e.medicareEmployee), "0.00", Plain(e.netPay),
            Plain(e.ssEmployer), Plain(e.medicareEmployer), order[r].note, "", "",
        };
        // Whole rows are compared. The last two cells are empty because no payment details were
        // passed, and month and day are filled even where the date is empty.
        EXPECT_EQ(rows[r + 1], expected);
    }
    // A figure read back as written by hand, not only as the program formats it.
    EXPECT_EQ(rows[2][3], "812.35");
    EXPECT_EQ(rows[2][4], "101.54"); // 12.5 % of 812.35 is 101.54375
    // Row 1 is slot 4. The minus stays without an apostrophe, so a spreadsheet still reads a
    // number.
    EXPECT_EQ(rows[1][3], "-50.00");
}

TEST(RegisterCsv, EmptyRegisterIsTheHeaderOnly)
{
    // No payment is made, so unused entries must not come out as blank or zero rows.
    const PayrollYear y = MakePayrollYear("2024", 10, 168600);
    const Rows rows = ReadCsv(PaymentRegisterCsv(y.employee, y.entries));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 14u);
}

// The pay periods come from each payment's details, by its slot, after the columns of before.
TEST(RegisterCsv, PayPeriodsFromThePaymentsDetails)
{
    PayrollYear y = MakePayrollYear("2026", 10, 184500);
    Pay(y, 1, 16, 950, "");
    Pay(y, 1, 9, 950, "");
    // One element for two payments: slot 0, paid January 16, has details and slot 1 has none. The
    // list may be shorter than the payments.
    std::vector<PaymentDetails> details(1);
    details[0].period = PayPeriod{{2026, 1, 10}, {2026, 1, 16}};
    const Rows rows = ReadCsv(PaymentRegisterCsv(y.employee, y.entries, {}, &details));
    ASSERT_EQ(rows.size(), 3u);
    // In date order: the second payment (no details) first.
    EXPECT_EQ(rows[1][0], "2026-01-09");
    EXPECT_EQ((std::vector<std::string>{rows[1][12], rows[1][13]}), (std::vector<std::string>{"", ""}));
    // Slot 0 has moved to row 2 and its period moved with it. Looking details up by sorted row
    // would have put the period on January 9.
    EXPECT_EQ((std::vector<std::string>{rows[2][12], rows[2][13]}),
              (std::vector<std::string>{"2026-01-10", "2026-01-16"}));
}

TEST(RegisterCsv, NoDateWhenTheYearIsNotFourDigits)
{
    // The year is free text, so it may hold something no date can be built from. The payment must
    // still be listed with its month and day.
    PayrollYear y = MakePayrollYear("next year", 10, 168600);
    Pay(y, 3, 15, 100);
    const Rows rows = ReadCsv(PaymentRegisterCsv(y.employee, y.entries));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "");
    EXPECT_EQ(rows[1][1], "3");
}

TEST(CsvField, QuotesWhatNeedsItAndMendsBrokenUtf8)
{
    // A field is quoted when it holds a comma, a quote, a CR or an LF. A byte that is not part of
    // valid UTF-8 becomes U+FFFD (ef bf bd), one for each such byte: the overlong pair gives two,
    // the surrogate three.
    const struct { std::string text, field; } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"cut \xc3", "cut \xef\xbf\xbd"},
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},          // an overlong "/"
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // a surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},          // four bytes, kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// Label -> value of the year-end CSV, each label once.
std::map<std::string, std::string> YearEndValues(const std::string& csv)
{
    std::map<std::string, std::string> values;
    const Rows rows = ReadCsv(csv);
    // EXPECT and a plain return, since ASSERT can't be used in a function that returns a value.
    EXPECT_FALSE(rows.empty());
    if (rows.empty())
        return values;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Label", "Value"}));
    for (size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ(rows[i].size(), 2u) << "row " << i;
        // The size is tested first, so a malformed row is never indexed. When emplace finds the
        // label taken it changes nothing, and the new value is added to the old one after a line
        // feed.
        if (rows[i].size() == 2 && !values.emplace(rows[i][0], rows[i][1]).second)
            values[rows[i][0]] += "\n" + rows[i][1]; // lines of one section share their label
    }
    return values;
}

TEST(PaymentRegisterCsv, ACellThatBeginsWithAControlCharacterIsDefusedAndControlsInsideBecomeSpaces)
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600);
    // A leading control character gets an apostrophe and, unless it is a CR, also becomes a space.
    // Inside the text the tab, bell and delete become spaces, so the bell followed by a space
    // leaves two, while line ends are kept.
    const struct { const char* note; const char* cell; } cases[] = {
        {"\t=1+1", "' =1+1"},
        {"\r=HYPERLINK(\"http://example.com\")", "'\r=HYPERLINK(\"http://example.com\")"},
        {"\x1b[31mred", "' [31mred"},
        {"tab\tand bell\a and delete\x7f", "tab and bell  and delete "},
        {"two\nlines\r\nkept", "two\nlines\r\nkept"},
    };
    // All on one day, and ties stay as entered, so case i is read back from row i + 1.
    for (const auto& c : cases)
        Pay(y, 4, 1, 100, c.note);
    const Rows rows = ReadCsv(PaymentRegisterCsv(y.employee, y.entries));
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(rows[i + 1][11], cases[i].cell) << i; // the note, before the pay period
    EXPECT_EQ(DefusedCellText("\tJane"), "' Jane") << "the same for a name in the year-end CSV";
}

TEST(YearEndCsv, HoldsTheHandWorkedFigures)
{
    PayrollYear y = MakePayrollYear("2024", 10, 168600, 6.2, 1.45, "=cmd|' /C calc'!A0");
    // 26 payments of 8,000.00 make 208,000.00, which passes both the wage base of 168,600.00 and
    // the 200,000.00 of Additional Medicare Tax.
    PayBiweekly(y, 1, 5, 26, 8000, true);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    // The blank middle line must be skipped when the address is joined, with no doubled comma.
    const EmployerDetails employer{"Rivera Household", {"12 Elm Street", "", "Springfield, IL 62704"}, "", ""};
    auto values = YearEndValues(DocumentCsv(YearEndDocument(f, PascalStringText(y.employee.name), "2026-12-18", employer)));

    // The CSV puts the section heading and a colon before a table row's label, so the same label
    // in two sections doesn't collide.
    const std::string w2 = "Form W-2 (the employee's wage statement): ";
    const std::string h = "Schedule H (the household employer's taxes): ";
    const std::string q = "Quarterly totals: ";
    const std::map<std::string, std::string> expected = {
        {"Employer", "Rivera Household"},
        {"Employer's address", "12 Elm Street, Springfield, IL 62704"},
        {"Employee", "'=cmd|' /C calc'!A0"},
        {"Payroll year", "2024"},
        {"Made on", "2026-12-18"},
        {q + "Q1 (January to March), Gross pay", "56000.00"},
        {q + "Q4 (October to December), Social security withheld", "533.20"},
        {q + "Q4 (October to December), Payments", "6"},
        {q + "Year, Net pay", "173658.80"}, // the 26th payment withheld 72.00 of Additional Medicare
        {w2 + "1 Wages, tips, other compensation", "208000.00"},
        {w2 + "2 Federal income tax withheld", "20800.00"},
        {w2 + "3 Social security wages", "168600.00"},
        {w2 + "4 Social security tax withheld", "10453.20"},
        {w2 + "5 Medicare wages and tips", "208000.00"},
        {w2 + "6 Medicare tax withheld", "3088.00"},
        {h + "A Did you pay any one household employee cash wages of $2,700.00 or more in 2024?", "Yes"},
        {h + "B Did you withhold federal income tax during 2024 for any household employee?", "Yes"},
        {h + "1 Total cash wages subject to social security tax", "168600.00"},
        {h + "2 Social security tax. Multiply line 1 by 12.4 %", "20906.40"},
        {h + "4 Medicare tax. Multiply line 3 by 2.9 %", "6032.00"},
        {h + "6 Additional Medicare Tax withholding. Multiply line 5 by 0.9 %", "72.00"},
        {h + "8 Total social security, Medicare, and federal income taxes. Add lines 2, 4, 6, and 7", "47810.40"},
        {h + "9 Did you pay total cash wages of $1,000.00 or more in any calendar quarter of 2023 or 2024 to all household employees?", "Yes (Q1, Q2, Q3, Q4)"},
        {h + "15 Total cash wages subject to FUTA tax (up to $7,000.00)", "7000.00"},
        {h + "16 FUTA tax. Multiply line 15 by 0.6 %", "42.00"},
        {"Warnings", "None: the year's payments and the forms agree."},
    };
    // A label that is not in the CSV reads as an empty string and so fails against these values,
    // none of which is empty.
    for (const auto& [label, value] : expected)
        EXPECT_EQ(values[label], value) << label;
    EXPECT_NE(values["Schedule H (the household employer's taxes)"].find("Section A"), std::string::npos);
    // Looked up with count, as the index operator would add the label. The group appears just when
    // some payment has no valid month.
    EXPECT_EQ(values.count(q + "No valid month, Gross pay"), 0u);
}

// Under the household threshold boxes 3 to 6 are left blank (Schedule H instructions; SSA
// refuses a household W-2 that reports them), in the document the window, the PDF and the
// CSV are all made from; boxes 1 and 2 stay.
TEST(YearEndCsv, UnderTheThresholdBoxes3To6AreBlank)
{
    PayrollYear y = MakePayrollYear("2025", 10, 176100);
    for (int month = 1; month <= 10; month++)
        Pay(y, month, 1, 279.99); // 2,799.90, under 2,800.00
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    const PrintableDocument d = YearEndDocument(f, "Sam", "2025-12-31", {});
    // The W-2 is the third section; a change in the order of sections has to be followed here.
    // at() throws if there are fewer.
    const DocumentTable& w2 = d.sections.at(2).table;
    ASSERT_EQ(w2.rows.size(), 6u);
    EXPECT_EQ(w2.rows[0][1], "$2,799.90");
    // Withholding is rounded payment by payment: 10 % of 279.99 is 28.00, ten times 280.00, not
    // the 279.99 that 10 % of the total would give.
    EXPECT_EQ(w2.rows[1][1], "$280.00");
    // Row index is the box number less one, so 2 to 5 are boxes 3 to 6.
    for (size_t box = 2; box < 6; box++)
        EXPECT_EQ(w2.rows[box][1], "") << w2.rows[box][0];
    auto values = YearEndValues(DocumentCsv(d));
    EXPECT_EQ(values["Form W-2 (the employee's wage statement): 4 Social security tax withheld"], "");
    EXPECT_EQ(values["Form W-2 (the employee's wage statement): 6 Medicare tax withheld"], "");
    // The tax was withheld although the year stayed under the threshold, so the warning names what
    // to return: ten times 17.36 and ten times 4.06.
    EXPECT_NE(values["Warnings"].find("give back the $173.60 of social security and $40.60 of Medicare"),
              std::string::npos)
        << values["Warnings"];

    // From the threshold on, every box is filled.
    Pay(y, 11, 1, 0.10);
    // The last 0.10 brings the wages to exactly 2,800.00, so this also pins that the threshold
    // itself counts as reached.
    const PrintableDocument reached = YearEndDocument(ComputeYearEndFigures(y.employee, y.entries), "Sam", "", {});
    EXPECT_EQ(reached.sections.at(2).table.rows[2][1], "$2,800.00");
    EXPECT_EQ(reached.sections.at(2).table.rows[3][1], "$173.61"); // 10 x 17.36 and 0.01
}

TEST(YearEndCsv, UnknownYearSaysSoAndNegativeAmountsStayNumbers)
{
    PayrollYear y = MakePayrollYear("2031", 10, 200000);
    // A payment without a valid month belongs to no quarter but still counts in the year: box 1 is
    // 100.00 - 250.00 = -150.00, while Q1 shows -250.00 alone.
    Pay(y, 0, 3, 100);
    Pay(y, 2, 3, -250);
    const YearEndFigures f = ComputeYearEndFigures(y.employee, y.entries);
    auto values = YearEndValues(DocumentCsv(YearEndDocument(f, "Sam", "2031-01-02", {})));
    EXPECT_EQ(values["Employer"], "not given (File \u203A Employer Details)") << "the report says where to give it";
    EXPECT_EQ(values.count("Employer's address"), 0u);
    // Box 3 depends on the year's official figures and says so when they are missing, rather than
    // showing a guess. Box 1 is a plain sum and needs none.
    EXPECT_EQ(values["Form W-2 (the employee's wage statement): 3 Social security wages"], "Not known");
    EXPECT_EQ(values["Form W-2 (the employee's wage statement): 1 Wages, tips, other compensation"], "-150.00")
        << "a negative amount stays a number, not a formula to defuse";
    EXPECT_EQ(values["Quarterly totals: Q1 (January to March), Gross pay"], "-250.00");
    EXPECT_EQ(values["Quarterly totals: No valid month, Gross pay"], "100.00");
    EXPECT_NE(values["Schedule H (the household employer's taxes)"].find("not known"), std::string::npos);
    EXPECT_NE(values["Warnings"].find("The official figures of 2031 are not known"), std::string::npos);
}

} // namespace
