// The employee setup's identity, pay and federal withholding through the real window, and
// what they do to a payment, Gross from Net, the stub and the year-end.
#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QStandardItemModel>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <iterator>

#include "files/employee_extension.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "support/test_folders.h"
#include "support/translation_scope.h"
#include "ui/dialog_scripts.h"
#include "ui/pay_stub_dialog.h"
#include "ui/windows.h"
#include "ui/year_end_window.h"

namespace {

void Choose(WindowRef w, const char* signature, int index)
{
    auto* choice = qobject_cast<QComboBox*>(ControlOf(w, signature));
    ASSERT_NE(choice, nullptr) << signature;
    choice->setCurrentIndex(index);
}

void Tick(WindowRef w, const char* signature)
{
    auto* box = qobject_cast<QAbstractButton*>(ControlOf(w, signature));
    ASSERT_NE(box, nullptr) << signature;
    box->setChecked(true);
}

// The figures the payment dialog shows after Calculate, and the caption of the employee's
// social security.
struct Shown {
    std::string federal, ssEmployee, medicareEmployee, net, withheld, ssCaption;
};

std::string CaptionOf(WindowRef w, const char* signature)
{
    for (QLabel* label : w->findChildren<QLabel*>())
        if (label->buddy() == ControlOf(w, signature))
            return label->text().toStdString();
    return {};
}

// A payment on 6 March of `gross`, calculated and stored; `shown` gets its figures.
std::function<void(WindowRef)> CalculatedPayment(const std::string& gross, Shown* shown)
{
    return [=](WindowRef w) {
        Type(w, "mont", "3");
        Type(w, "day ", "6");
        Type(w, "gros", gross);
        Click(w, "calc");
        *shown = {TextOf(w, "fedx"), TextOf(w, "ssee"), TextOf(w, "mcee"), TextOf(w, "netp"), TextOf(w, "nett"),
                  CaptionOf(w, "ssee")};
        Click(w, "ok  ");
    };
}

// The cells of the row labelled `label` in any table of `document`.
std::vector<std::string> RowOf(const PrintableDocument& document, const std::string& label)
{
    for (const DocumentSection& section : document.sections)
        for (const auto& row : section.table.rows)
            if (!row.empty() && row[0] == label)
                return row;
    return {};
}

std::string AllText(const PrintableDocument& document)
{
    std::string text;
    for (const DocumentSection& section : document.sections) {
        text += section.heading + "\n";
        for (const std::string& line : section.lines)
            text += line + "\n";
        for (const auto& row : section.table.rows)
            for (const std::string& cell : row)
                text += cell + "\n";
    }
    return text;
}

class EmployeeSetupTest : public GuiTest {};

// 2026, Form W-4 from 2020 on, single, Step 2 not checked, paid weekly 900.00, Step 3 500.00,
// Step 4(c) 10.00, worked by hand with Worksheet 1A and the 2026 STANDARD table for single or
// married filing separately (Publication 15-T (2026), Annual Percentage Method tables):
//   1c  900.00 x 52                             = 46,800.00
//   1g  Step 2 not checked, not married jointly =  8,600.00
//   1i  46,800.00 - 0 - 8,600.00                = 38,200.00
//   2b  row "at least 19,900 but less than 57,900": 1,240.00 plus 12 % of the excess
//   2g  1,240.00 + 12 % x (38,200.00 - 19,900.00) = 1,240.00 + 2,196.00 = 3,436.00
//   2h  3,436.00 / 52                           = 66.0769...  -> 66.08
//   3c  66.08 - 500.00 / 52 (9.6154)            = 56.4646
//   4b  56.4646 + 10.00                         = 66.4646     -> 66.46
// Social security 6.2 % of 900.00 = 55.80, Medicare 1.45 % = 13.05, net 764.69.
TEST_F(EmployeeSetupTest, AFormW4IsWithheldByThePercentageMethodOfItsPayFrequency)
{
    Shown shown;
    ScriptModalLoops({[](WindowRef w) {
                          FillEmployee({}, nullptr)(w);
                          Type(w, "wgbl", "184500");
                          Choose(w, "freq", 1); // weekly
                          Choose(w, "meth", 1); // Form W-4, 2020 or later
                          Choose(w, "fils", 0); // single or married filing separately
                          Type(w, "stp3", "500");
                          Type(w, "st4c", "10.00");
                          EXPECT_FALSE(ControlOf(w, "w4gp")->isHidden());
                          EXPECT_TRUE(ControlOf(w, "w4og")->isHidden());
                          EXPECT_FALSE(ControlOf(w, "fed ")->isEnabled()) << "the flat rate is not the method";
                          Click(w, "ok  ");
                      },
                      CalculatedPayment("900", &shown)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    EXPECT_EQ(shown.federal, "66.46");
    EXPECT_EQ(shown.ssEmployee, "55.80");
    EXPECT_EQ(shown.medicareEmployee, "13.05");
    EXPECT_EQ(shown.net, "764.69");
    EXPECT_EQ(shown.ssCaption, "Social security, employee:");
    EXPECT_TRUE(RecordedAlerts().empty());

    const EmployeeDetails& details = gDocument->extension.employee;
    ASSERT_TRUE(details.withholding.has_value());
    EXPECT_EQ(details.withholding->method, WithholdingMethod::FormW4From2020);
    EXPECT_EQ(details.withholding->w4.step3Credits, 50000);
    EXPECT_EQ(details.withholding->w4.step4cExtra, 1000);
    EXPECT_EQ(details.frequency, PayFrequency::Weekly);

    PrintableDocument stub;
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_NE(AllText(stub).find("Federal withholding: Form W-4, single, Step 2 not checked, credits $500.00 a "
                                 "year, extra $10.00 a pay period"),
              std::string::npos)
        << AllText(stub);

    // The setup opened again shows what was chosen.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "meth"))->currentIndex(), 1);
        EXPECT_EQ(TextOf(w, "stp3"), "500.00");
        EXPECT_EQ(TextOf(w, "st4c"), "10.00");
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "freq"))->currentIndex(), 1);
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
}

// A daily caregiver is paid each day: the setup offers it, keeps it and shows it again, and
// New Payment Like the Last goes on to the next day.
TEST_F(EmployeeSetupTest, DailyPayIsChosenKeptAndFollowed)
{
    ScriptModalLoops({[](WindowRef w) {
        FillEmployee({}, nullptr)(w);
        Choose(w, "freq", 5);
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "freq"))->currentText(), "Daily");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(gDocument->extension.employee.frequency, PayFrequency::Daily);
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "freq"))->currentIndex(), 5);
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));

    std::string nextDay;
    ScriptModalLoops({[](WindowRef w) {
                          Type(w, "mont", "3");
                          Type(w, "day ", "6");
                          Type(w, "gros", "150");
                          Click(w, "ok  ");
                      },
                      [&nextDay](WindowRef w) {
                          nextDay = TextOf(w, "mont") + "/" + TextOf(w, "day ");
                          Click(w, "not!");
                      }});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    ChooseMenuCommand(FOUR_CHAR_CODE("nwlk"));
    EXPECT_EQ(nextDay, "3/7");
}

// The Schedule H instructions' worked example: cash wages of 2,300.00 with the employee's share
// paid by the employer, the rates (6.2 % and 1.45 %) typed by hand: social security 142.60,
// Medicare 33.35, nothing of them taken from the pay, and W-2 box 1 2,300.00 + 142.60 + 33.35 =
// 2,475.95. The example's year is not among the references at hand, so the payroll year typed
// is one this version has no official figures for (2021), and the year-end applies no
// threshold of its own. And 2026 cases at a flat 10 %: 4,000.00, with
// social security 248.00 and Medicare 58.00 paid by the employer, net 3,600.00, box 1
// 4,306.00; and 1,000.00, under the year's 3,000.00 threshold, where the share is not owed and
// so box 1 is the cash wages alone (boxes 3 to 6 blank).
TEST_F(EmployeeSetupTest, AnEmployerWhoPaysTheEmployeesShareWithholdsOnlyFederalTaxAndBox1IncludesTheShare)
{
    struct Case {
        const char* year;
        const char* fed;
        const char* gross;
        const char* federal;
        const char* net;
        const char* ss;
        const char* medicare;
        const char* box1;
    };
    const Case cases[] = {
        {"2021", "0", "2300", "0.00", "2300.00", "142.60", "33.35", "$2,475.95"},
        {"2026", "10", "4000", "400.00", "3600.00", "248.00", "58.00", "$4,306.00"},
        {"2026", "10", "1000", "100.00", "900.00", "62.00", "14.50", "$1,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ResetProgramState();
        Shown shown;
        ScriptModalLoops({[&](WindowRef w) {
                              EmployeeFields f;
                              f.year = c.year;
                              f.fed = c.fed;
                              f.wageBase = "142800";
                              FillEmployee(f, nullptr)(w);
                              Tick(w, "epay");
                              Click(w, "ok  ");
                          },
                          CalculatedPayment(c.gross, &shown)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        EXPECT_EQ(shown.federal, c.federal);
        EXPECT_EQ(shown.ssEmployee, c.ss);
        EXPECT_EQ(shown.medicareEmployee, c.medicare);
        EXPECT_EQ(shown.net, c.net);
        EXPECT_EQ(shown.withheld, c.federal) << "only the federal tax is withheld";
        EXPECT_EQ(shown.ssCaption, "Social security, employee (paid by you):");
        EXPECT_EQ(FormatStoredAmount(gDocument->stored[0].netPay), c.net);

        const std::vector<std::string> box1 = RowOf(CurrentYearEndDocument(), "1 Wages, tips, other compensation");
        ASSERT_EQ(box1.size(), 2u);
        EXPECT_EQ(box1[1], c.box1);

        PrintableDocument stub;
        ASSERT_TRUE(BuildPayStubDocument(1, &stub));
        const std::vector<std::string> paid = RowOf(stub, "Social security, paid by the employer");
        ASSERT_EQ(paid.size(), 3u);
        EXPECT_EQ(paid[1], "$" + std::string(c.ss));
        EXPECT_EQ(RowOf(stub, "Net pay").at(1), FormatDollars(std::llround(std::stod(c.net) * 100)));
    }
}

// Gross from Net reaches the promised take-home pay by the employee's method: the gross found
// gives at least the target, and a cent less gives less.
TEST_F(EmployeeSetupTest, GrossFromNetFollowsTheFormW4AndTheEmployerPaidShare)
{
    for (bool employerPays : {false, true}) {
        SCOPED_TRACE(employerPays ? "employer pays the share" : "share withheld");
        ResetProgramState();
        ScriptModalLoops({[&](WindowRef w) {
            FillEmployee({}, nullptr)(w);
            Type(w, "wgbl", "184500");
            Choose(w, "freq", 2); // every two weeks
            Choose(w, "meth", 1);
            Choose(w, "fils", 1); // married filing jointly
            if (employerPays)
                Tick(w, "epay");
            Click(w, "ok  ");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        std::string gross, net, netForACentLess;
        ScriptModalLoops({[&](WindowRef w) {
            Type(w, "mont", "3");
            Type(w, "day ", "6");
            ScriptModalLoops({[](WindowRef take) {
                Type(take, "netw", "1500");
                Click(take, "ok  ");
            }});
            Click(w, "gfnt");
            gross = TextOf(w, "gros");
            net = TextOf(w, "netp");
            const Cents cents = std::llround(std::stod(gross) * 100);
            Type(w, "gros", FormatCentsPlain(cents - 1));
            Click(w, "calc");
            netForACentLess = TextOf(w, "netp");
            Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        EXPECT_GE(std::stod(net), 1500.00) << gross;
        EXPECT_LT(std::stod(netForACentLess), 1500.00) << gross;
        // Married filing jointly, biweekly: 1,500 net needs a gross that line 1g's 12,900 and
        // the 0 % row leave mostly untaxed, but not wholly.
        EXPECT_GT(std::stod(gross), 1500.00);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// A rate that looks like a slip is asked about before OK stores it; the answer in these tests
// keeps the figure, as the user may.
TEST_F(EmployeeSetupTest, ARateFarFromTheUsualOnesIsAskedAboutBeforeItIsStored)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* question; // none when empty
    };
    const Case cases[] = {
        {"fed ", "0.1", "Federal withholding of 0.10 %: did you mean 10 %?"},
        {"fed ", "0.99", "Federal withholding of 0.99 %: did you mean 99 %?"},
        {"fed ", "60", "Federal withholding of 60.00 %: did you mean 6 %?"},
        {"fed ", "1", ""},
        {"fed ", "50", ""},
        {"fed ", "0", ""},
        {"ssee", "0.062", "Social security, employee of 0.06 %: did you mean 6.2 %?"},
        {"sser", "62", "Social security, employer of 62.00 %: did you mean 6.2 %?"},
        {"ssee", "12.4", ""},
        {"mcee", "14.5", "Medicare, employee of 14.50 %: did you mean 1.45 %?"},
        {"mcer", "2.35", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ResetProgramState();
        ScriptModalLoops({[&](WindowRef w) {
            FillEmployee({}, nullptr)(w);
            Type(w, c.field, c.typed);
            Click(w, "ok  ");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        if (*c.question) {
            ASSERT_EQ(RecordedAlerts().size(), 1u);
            EXPECT_EQ(RecordedAlerts()[0], c.question);
        } else {
            EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts().front();
        }
        EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima") << "the figure is kept";
    }
    // With a Form W-4 the flat rate is not used, and so not asked about.
    ResetProgramState();
    ScriptModalLoops({[](WindowRef w) {
        FillEmployee({}, nullptr)(w);
        Type(w, "fed ", "0.1");
        Choose(w, "meth", 1);
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// Going back from the question leaves the dialog open on the rate, to be typed again.
TEST_F(EmployeeSetupTest, GoingBackFromTheRateQuestionPutsTheUserInTheRate)
{
    std::string asked, keep;
    ScriptModalLoops({[&](WindowRef w) {
        FillEmployee({}, nullptr)(w);
        Type(w, "fed ", "0.1");
        // The question as the user meets it, answered with its Cancel button.
        SetAlertRecorderForTests(std::function<void(const std::string&)>(nullptr));
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no question asked";
            asked = box->text().toStdString();
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole)
                    keep = button->text().toStdString();
            box->button(QMessageBox::Cancel)->click();
        });
        Click(w, "ok  ");
        EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
        EXPECT_EQ(w->focusWidget(), ControlOf(w, "fed "));
        Type(w, "fed ", "10");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(asked, "Federal withholding of 0.10 %: did you mean 10 %?");
    EXPECT_EQ(keep, "Keep 0.1 %");
    EXPECT_EQ(gDocument->employee.fedRate, 10 * 0.01);
}

// A year whose withholding tables this version lacks offers no Form W-4, and says why.
TEST_F(EmployeeSetupTest, AYearWithoutWithholdingTablesMakesTheFormW4Unavailable)
{
    ScriptModalLoops({[](WindowRef w) {
        FillEmployee({}, nullptr)(w);
        Type(w, "year", "2027");
        auto* method = qobject_cast<QComboBox*>(ControlOf(w, "meth"));
        auto* model = qobject_cast<QStandardItemModel*>(method->model());
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->item(1)->isEnabled());
        EXPECT_FALSE(model->item(2)->isEnabled());
        EXPECT_TRUE(model->item(0)->isEnabled());
        EXPECT_TRUE(model->item(3)->isEnabled());
        EXPECT_NE(TextOf(w, "wnot").find("The 2027 withholding tables are not known to this version"),
                  std::string::npos)
            << TextOf(w, "wnot");
        // Chosen all the same (as a file of 2026 edited to 2027 would have it), OK refuses it.
        method->setCurrentIndex(1);
        Click(w, "ok  ");
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_EQ(RecordedAlerts()[0], "The 2027 withholding tables are not known to this version: choose another "
                                       "federal withholding method for this year.");
        EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
        EXPECT_EQ(w->focusWidget(), method);
        Type(w, "year", "2026");
        EXPECT_TRUE(model->item(1)->isEnabled());
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    EXPECT_EQ(PascalStringText(gDocument->employee.year), "2026");
}

// In a Spanish program the setup's refusals and questions are whole Spanish sentences, the
// field's name within them in Spanish too.
TEST_F(EmployeeSetupTest, TheRefusalsAndQuestionsAreInTheProgramsLanguage)
{
    struct Case {
        int method; // the federal withholding method chosen
        const char* field;
        const char* typed;
        const char* alert;
    };
    const Case cases[] = {
        {0, "year", "20", "El a\u00f1o de la n\u00f3mina debe tener cuatro d\u00edgitos, como 2025."},
        {0, "fed ", "abc", "Retenci\u00f3n federal: debe ser un porcentaje de 0 a 100, como 6.2 o 6.2%."},
        {0, "fed ", "0.1", "Retenci\u00f3n federal del 0.10 %: \u00bfquiso decir 10 %?"},
        {0, "mcee", "14.5", "Medicare, parte del empleado del 14.50 %: \u00bfquiso decir 1.45 %?"},
        {0, "wgbl", "184500.50", "La base salarial del Seguro Social debe ser en d\u00f3lares enteros, como 176100 o "
                                 "176,100."},
        {1, "stp3", "500 dollars", "Paso 3, cr\u00e9ditos: debe ser una cantidad como 500 o 1,500.00, o nada."},
        {2, "alow", "two", "Descuentos: debe ser un n\u00famero entero como 2, o nada."},
    };
    TranslationScope spanish;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        ResetProgramState();
        ScriptModalLoops({[&](WindowRef w) {
            FillEmployee({}, nullptr)(w);
            Choose(w, "meth", c.method);
            Type(w, c.field, c.typed);
            Click(w, "ok  ");
            if (w->isVisible())
                Click(w, "not!");
        }});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_EQ(RecordedAlerts()[0], c.alert);
    }
}

class SocialSecurityNumberTest : public EmployeeSetupTest {
protected:
    void SetUp() override
    {
        EmployeeSetupTest::SetUp();
        folder_ = TemporaryFolderForThisRun("kestova-ssn-test");
    }
    // Saves the document as `name` in the test's folder with a plain Save.
    void SaveAs(const std::string& name)
    {
        gDocument->file = {folder_, name};
        gDocument->haveFileName = true;
        ChooseMenuCommand(FOUR_CHAR_CODE("save"));
        ASSERT_FALSE(gDocument->changedSinceSave);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::string folder_;
};

// Bytes of a whole file, decoded.
EmployeeFile ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EmployeeFile file;
    EXPECT_TRUE(DecodeWholeEmployeeFile(bytes.data(), bytes.size(), file).Opened()) << path;
    return file;
}

// Typed in the setup alone, the whole number is kept in the file, which is then its owner's
// alone, and shown as XXX-XX-6789 on the stub.
TEST_F(SocialSecurityNumberTest, TheWholeNumberIsKeptInTheFileAndMaskedOnTheStub)
{
    Shown shown;
    ScriptModalLoops({[](WindowRef w) {
                          FillEmployee({}, nullptr)(w);
                          for (const char* wrong : {"123-45-678", "123-456789", "000-12-3456", "123-45-0000", "9x1234567"}) {
                              SCOPED_TRACE(wrong);
                              Type(w, "ssn ", wrong);
                              ExpectRefused(w, "ok  ", "ssn ",
                                            "Social security number must be nine digits such as 123-45-6789, or "
                                            "nothing.");
                          }
                          Type(w, "ssn ", " 123 45 6789 ");
                          Type(w, "strt", "12 Elm Street");
                          Type(w, "city", "Springfield");
                          Choose(w, "basi", 1);
                          Tick(w, "livn");
                          Choose(w, "wkwk", 6); // Friday
                          Click(w, "ok  ");
                      },
                      CalculatedPayment("500", &shown)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    SaveAs("ana.empy");

    struct stat st {};
    ASSERT_EQ(stat(Path("ana.empy").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a file with the whole number is its owner's alone";
    const EmployeeDetails stored = ReadBack(Path("ana.empy")).extension.employee;
    EXPECT_EQ(stored.socialSecurityNumber, "123456789");
    EXPECT_EQ(stored.address.street, "12 Elm Street");
    EXPECT_EQ(stored.address.city, "Springfield");
    EXPECT_EQ(stored.basis, PayBasis::hourly);
    EXPECT_EQ(stored.livesIn, true);
    EXPECT_EQ(stored.workweekStart, Weekday::friday);

    PrintableDocument stub;
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    const std::string text = AllText(stub);
    EXPECT_NE(text.find("Social security number: XXX-XX-6789"), std::string::npos) << text;
    EXPECT_EQ(text.find("123-45"), std::string::npos);
    EXPECT_EQ(text.find("12345"), std::string::npos);

    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "ssn "), "123-45-6789") << "the one field that shows the whole number";
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));

    // The employer's details show the digits printed, from the file, and keep none of their own.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(TextOf(w, "ssn4"), "6789");
        EXPECT_FALSE(ControlOf(w, "ssn4")->isEnabled());
        Type(w, "enam", "Rivera Household");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("empd"));
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "");
}

// The last four digits that earlier versions kept in the settings by the employee's name
// follow a rename, move into the file at the next save and leave the settings then.
TEST_F(SocialSecurityNumberTest, TheSettingsDigitsMoveIntoTheFileAtTheNextSave)
{
    EmployerDetails employer;
    employer.name = "Rivera Household";
    employer.ssnLastFour = "4321";
    ASSERT_TRUE(WriteEmployerDetails(employer, "Rosa M\u00e9ndez"));
    Shown shown;
    EmployeeFields f;
    f.name = "Rosa M\u00e9ndez";
    ScriptModalLoops({FillEmployee(f), CalculatedPayment("500", &shown)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));

    ScriptModalLoops({[](WindowRef w) {
        Type(w, "name", "Rosa Mendez");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(ReadEmployerDetails("Rosa Mendez").ssnLastFour, "4321") << "the rename dropped the digits";
    PrintableDocument stub;
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_NE(AllText(stub).find("XXX-XX-4321"), std::string::npos);

    SaveAs("rosa.empy");
    EXPECT_EQ(ReadBack(Path("rosa.empy")).extension.employee.socialSecurityLastFour, "4321");
    const EmployerDetails after = ReadEmployerDetails("Rosa Mendez");
    EXPECT_EQ(after.ssnLastFour, "") << "the digits left the settings";
    EXPECT_EQ(after.name, "Rivera Household") << "the employer's own details stay";
    EXPECT_EQ(ReadEmployerDetails("Rosa M\u00e9ndez").ssnLastFour, "");

    // Digits given again in the settings are newer than the last four the file keeps alone:
    // the stub shows them, and the next save moves them in.
    EmployerDetails corrected = after;
    corrected.ssnLastFour = "8765";
    ASSERT_TRUE(WriteEmployerDetails(corrected, "Rosa Mendez"));
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_NE(AllText(stub).find("XXX-XX-8765"), std::string::npos);
    gDocument->changedSinceSave = true;
    SaveAs("rosa.empy");
    EXPECT_EQ(ReadBack(Path("rosa.empy")).extension.employee.socialSecurityLastFour, "8765");
    EXPECT_EQ(ReadEmployerDetails("Rosa Mendez").ssnLastFour, "");

    // Renamed again, the file keeps them.
    ScriptModalLoops({[](WindowRef w) {
        Type(w, "name", "Rosa Reyes");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    SaveAs("rosa.empy");
    EXPECT_EQ(ReadBack(Path("rosa.empy")).extension.employee.socialSecurityLastFour, "8765");
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_NE(AllText(stub).find("XXX-XX-8765"), std::string::npos);
}

} // namespace

// The employee's stub language: kept in the file, and the stub in it whatever the program's.
TEST_F(SocialSecurityNumberTest, TheStubIsInTheLanguageChosenForTheEmployee)
{
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::English));
    Shown shown;
    ScriptModalLoops({[](WindowRef w) {
                          FillEmployee({}, nullptr)(w);
                          EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "stbl"))->currentIndex(), 0);
                          Choose(w, "stbl", 2); // Spanish
                          Click(w, "ok  ");
                      },
                      CalculatedPayment("500", &shown)});
    ChooseMenuCommand(FOUR_CHAR_CODE("new "));
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    SaveAs("rosa.empy");
    EXPECT_EQ(ReadBack(Path("rosa.empy")).extension.employee.stubLanguage, TextLanguage::Spanish);

    PrintableDocument stub;
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_EQ(stub.title, "Tal\u00f3n de pago");
    EXPECT_NE(AllText(stub).find("Fecha de pago: viernes, 6 de marzo de 2026"), std::string::npos) << AllText(stub);
    EXPECT_EQ(RowOf(stub, "Salario bruto"), (std::vector<std::string>{"Salario bruto", "$500.00", "$500.00"}));

    // Back to the program's language: English here.
    ScriptModalLoops({[](WindowRef w) {
        EXPECT_EQ(qobject_cast<QComboBox*>(ControlOf(w, "stbl"))->currentIndex(), 2);
        Choose(w, "stbl", 0);
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(gDocument->extension.employee.stubLanguage, std::nullopt);
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    EXPECT_EQ(stub.title, "Pay Stub");
}
