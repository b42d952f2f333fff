// The household window through the real windows and menus: File > Open Household... on a
// household with a missing file, its list and its checks, Remove From Household and Save, the
// Year-End Summary from the same description as the command line's, Open of an employee, and
// File > New Household...
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/employee_extension.h"
#include "files/household_employer.h"
#include "files/read_household.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "platform/navigation.h"
#include "platform/settings.h"
#include "platform/translation.h"
#include "reports/household_documents.h"
#include "support/gui_test_support.h"
#include "support/translation_scope.h"
#include "tests/payroll/household_fixtures.h"
#include "ui/pay_stub_dialog.h"
#include "ui/windows.h"
#include "ui/year_end_window.h"

namespace {

QTableWidget* Table(WindowRef w, const char* signature)
{
    for (QTableWidget* table : w->findChildren<QTableWidget*>())
        if (table->property("signature").toString() == QString::fromLatin1(signature))
            return table;
    ADD_FAILURE() << "no table " << signature;
    return nullptr;
}

std::string Cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? item->text().toStdString() : "(none)";
}

class HouseholdWindowTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        folder_ = dir_.path().toStdString();
        mkdir((folder_ + "/staff").c_str(), 0700);
        WriteEmployee("staff/nanny.empy", Nanny2026());
        WriteEmployee("staff/housekeeper.empy", Housekeeper2026());
        HouseholdFile h;
        h.employer.name = "Jordan Casey";
        h.employer.ein = "12-3456789";
        h.employer.state = "NY";
        HouseholdPayrollYear y;
        y.year = 2026;
        y.stateRateMillionths = 34'000;
        y.stateWageBase = 12'000'00;
        y.futaLastYear = FutaLastYear::no;
        y.employeeFiles = {"staff/nanny.empy", "staff/housekeeper.empy", "staff/cook.empy"};
        h.years = {y};
        OSErr error = noErr;
        ASSERT_EQ(SaveHouseholdFile({folder_, "casey.kphousehold"}, h, &error), ReplaceStep::none);
    }

    void TearDown() override
    {
        SetNavDialogScriptForTests(nullptr);
        GuiTest::TearDown();
    }

    void WriteEmployee(const std::string& name, const PayrollYear& y)
    {
        EmployeeFile file;
        file.employee = y.employee;
        for (int i = 0; i < MAX_PAYROLL_ENTRIES; i++)
            file.fixedSlots[i] = y.entries[i];
        const std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(file);
        FILE* f = std::fopen((folder_ + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    void AnswerDialogsWith(const std::string& path)
    {
        SetNavDialogScriptForTests([this, path](const NavDialogRequest& request) -> std::optional<std::string> {
            asked_ = request;
            return path;
        });
    }

    QTemporaryDir dir_;
    std::string folder_;
    NavDialogRequest asked_{};
};

TEST_F(HouseholdWindowTest, ListsTheYearsEmployeesChecksSavesAndShowsTheYearEnd)
{
    AnswerDialogsWith(folder_ + "/casey.kphousehold");
    std::vector<std::string> yearEndRow;
    ScriptModalLoops({
        [&](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "Household");
            EXPECT_EQ(asked_.kind, NavDialogKind::Open);
            EXPECT_EQ(w->parentWidget(), GetFrameWindow());
            EXPECT_NE(TextOf(w, "what").find("1 employee file is missing"), std::string::npos) << TextOf(w, "what");
            EXPECT_EQ(TextOf(w, "hein"), "12-3456789");
            EXPECT_EQ(TextOf(w, "hrat"), "3.4");
            EXPECT_EQ(TextOf(w, "hbas"), "12000.00");
            QTableWidget* list = Table(w, "hemp");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->rowCount(), 3);
            EXPECT_EQ(Cell(list, 0, 0), "Maria Lopez");
            EXPECT_EQ(Cell(list, 0, 2), "$41,600.00");
            EXPECT_EQ(Cell(list, 0, 3), "$4,160.00");
            EXPECT_EQ(Cell(list, 0, 4), "Over the threshold: Form W-2 needed");
            EXPECT_EQ(Cell(list, 1, 0), "Ann Smith");
            EXPECT_EQ(Cell(list, 1, 4), "Under the threshold: no Form W-2");
            EXPECT_EQ(Cell(list, 2, 0), "Missing");
            EXPECT_EQ(Cell(list, 2, 1), "staff/cook.empy");

            // A malformed number is refused, and nothing is saved.
            Type(w, "hein", "123456789");
            Click(w, "hsav");
            ASSERT_FALSE(RecordedAlerts().empty());
            EXPECT_EQ(RecordedAlerts().back(), "Employer identification number must be two digits, a hyphen and "
                                               "seven digits, such as 12-3456789, or nothing.");
            EXPECT_EQ(ReadHouseholdFile({folder_, "casey.kphousehold"}).file.employer.ein, "12-3456789");
            Type(w, "hein", "98-7654321");

            // The missing one goes; the employee file itself would stay where it is.
            list->selectRow(2);
            Click(w, "hrem");
            EXPECT_EQ(list->rowCount(), 2);
            Click(w, "hsav");
            Click(w, "hyes");
            Click(w, "not!");
        },
        [&](WindowRef w) {
            EXPECT_EQ(WindowNibName(w), "HouseholdYearEnd");
            // The Schedule H section, fourth after the warnings, the employees and the quarters.
            EXPECT_EQ(TextOf(w, "hsh3"), "Schedule H (Form 1040), Household Employment Taxes");
            QTableWidget* h = Table(w, "hst3");
            ASSERT_NE(h, nullptr);
            yearEndRow = {Cell(h, h->rowCount() - 1, 0), Cell(h, h->rowCount() - 1, 1)};
            // Its CSV export holds the employer identification number: the owner's alone.
            AnswerDialogsWith(folder_ + "/summary.csv");
            Click(w, "hcsv");
            EXPECT_EQ(asked_.offeredPath.substr(asked_.offeredPath.rfind('/') + 1), "casey year-end 2026.csv");
            // The Forms W-2 as a PDF, with each employee's whole number: the owner's alone too.
            AnswerDialogsWith(folder_ + "/w2.pdf");
            Click(w, "hw2p");
            EXPECT_EQ(asked_.offeredPath.substr(asked_.offeredPath.rfind('/') + 1), "casey W-2 2026.pdf");
            Click(w, "not!");
        },
    });
    ChooseMenuCommand(FOUR_CHAR_CODE("hope"));
    EXPECT_EQ(yearEndRow, (std::vector<std::string>{"26 Add line 16 (or line 24) and line 25", "$10,584.20"}));
    struct stat csv;
    ASSERT_EQ(stat((folder_ + "/summary.csv").c_str(), &csv), 0);
    EXPECT_EQ(csv.st_mode & 0777, 0600u);
    struct stat w2;
    ASSERT_EQ(stat((folder_ + "/w2.pdf").c_str(), &w2), 0);
    EXPECT_EQ(w2.st_mode & 0777, 0600u);
    EXPECT_GT(w2.st_size, 1000);

    const HouseholdReading saved = ReadHouseholdFile({folder_, "casey.kphousehold"});
    ASSERT_TRUE(saved.ok) << saved.problem;
    EXPECT_EQ(saved.file.employer.ein, "98-7654321");
    EXPECT_EQ(saved.file.years[0].employeeFiles, (std::vector<std::string>{"staff/nanny.empy", "staff/housekeeper.empy"}));
    struct stat st;
    ASSERT_EQ(stat((folder_ + "/casey.kphousehold").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(HouseholdWindowTest, OpenShowsTheEmployeesOwnWindow)
{
    AnswerDialogsWith(folder_ + "/casey.kphousehold");
    ScriptModalLoops({[&](WindowRef w) {
        QTableWidget* list = Table(w, "hemp");
        ASSERT_NE(list, nullptr);
        list->selectRow(2);
        Click(w, "hopn"); // the missing one cannot be opened
        ASSERT_FALSE(RecordedAlerts().empty());
        EXPECT_EQ(RecordedAlerts().back(), "Error opening file");
        list->selectRow(0);
        Click(w, "hopn");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("hope"));
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Maria Lopez");
    EXPECT_EQ(PaymentCount(*gDocument), 26);
    EXPECT_EQ(gDocument->file.name, "nanny.empy");
}

TEST_F(HouseholdWindowTest, NewHouseholdIsSavedOwnerOnly)
{
    AnswerDialogsWith(folder_ + "/new.kphousehold");
    ScriptModalLoops({[&](WindowRef w) {
        EXPECT_EQ(WindowNibName(w), "Household");
        EXPECT_EQ(Table(w, "hemp")->rowCount(), 0);
        Type(w, "hnam", "Sam Ortiz");
        Type(w, "hsta", "ca");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("hnew"));
    EXPECT_EQ(asked_.kind, NavDialogKind::Save);
    EXPECT_EQ(asked_.defaultSuffix, ".kphousehold");
    const HouseholdReading made = ReadHouseholdFile({folder_, "new.kphousehold"});
    ASSERT_TRUE(made.ok) << made.problem;
    EXPECT_EQ(made.file.employer.name, "Sam Ortiz");
    EXPECT_EQ(made.file.employer.state, "CA");
    ASSERT_EQ(made.file.years.size(), 1u);
    struct stat st;
    ASSERT_EQ(stat((folder_ + "/new.kphousehold").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The employer of today's settings seeds the first household, which lists the open employee's
// file; once it is saved the settings forget the employer (its number and address are then in the
// owner-only household file alone) and the employee's stubs, year-end and Employer Details find
// it in the household. The employee's digits stay in the settings.
TEST_F(HouseholdWindowTest, NewHouseholdTakesTheSettingsEmployerAndItsEmployeesFindItThere)
{
    const std::string settings = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/kestova-payroll";
    std::filesystem::remove_all(settings);
    // The nanny's own window, from the household of the fixture.
    AnswerDialogsWith(folder_ + "/casey.kphousehold");
    ScriptModalLoops({[&](WindowRef w) {
        Table(w, "hemp")->selectRow(0);
        Click(w, "hopn");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("hope"));
    ASSERT_EQ(gDocument->file.name, "nanny.empy");
    const std::vector<std::string> address = {"12 Elm Street", "Apt 4", "Springfield, IL 62704"};
    ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", address, "555 0100", "0042"}, "Maria Lopez"));
    ASSERT_TRUE(WriteFutaLastYear(2026, FutaLastYear::yes));
    ASSERT_TRUE(WriteFutaLastYear(2025, FutaLastYear::no));

    AnswerDialogsWith(folder_ + "/rivera.kphousehold");
    ScriptModalLoops({[&](WindowRef w) {
        EXPECT_EQ(TextOf(w, "hnam"), "Rivera Household");
        // The address is the household's to change now, each part checked.
        EXPECT_EQ(TextOf(w, "hsec"), "Apt 4");
        EXPECT_EQ(TextOf(w, "hcit"), "Springfield");
        EXPECT_EQ(TextOf(w, "hzip"), "62704");
        EXPECT_EQ(TextOf(w, "hpho"), "555 0100");
        Type(w, "hzip", "6270");
        Click(w, "hsav");
        ASSERT_FALSE(RecordedAlerts().empty());
        EXPECT_EQ(RecordedAlerts().back(), "ZIP code must be five digits, or five, a hyphen and four, or nothing.");
        Type(w, "hzip", "62704");
        EXPECT_EQ(Table(w, "hemp")->rowCount(), 1);
        EXPECT_EQ(Cell(Table(w, "hemp"), 0, 0), "Maria Lopez");
        Click(w, "not!");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("hnew"));
    const HouseholdReading made = ReadHouseholdFile({folder_, "rivera.kphousehold"});
    ASSERT_TRUE(made.ok) << made.problem;
    EXPECT_EQ(made.file.employer.address, (HomeAddress{"12 Elm Street", "Apt 4", "Springfield", "IL", "62704"}));
    EXPECT_EQ(made.file.employer.phone, "555 0100");
    ASSERT_EQ(made.file.years.size(), 1u);
    EXPECT_EQ(made.file.years[0].futaLastYear, FutaLastYear::yes);

    // The settings keep no second copy, but the digits and another year's answer.
    EXPECT_EQ(ReadEmployerDetails("Maria Lopez").name, "");
    EXPECT_TRUE(ReadEmployerDetails("Maria Lopez").addressLines.empty());
    EXPECT_EQ(ReadEmployerDetails("Maria Lopez").ssnLastFour, "0042");
    EXPECT_EQ(ReadFutaLastYear(2026), FutaLastYear::notKnown);
    EXPECT_EQ(ReadFutaLastYear(2025), FutaLastYear::no);
    ASSERT_FALSE(ReadHouseholdFiles().empty());
    EXPECT_EQ(ReadHouseholdFiles().front(), folder_ + "/rivera.kphousehold");

    const EmployerOfEmployee found = FindEmployerOfDocument(*gDocument);
    EXPECT_EQ(found.household, folder_ + "/rivera.kphousehold");
    EXPECT_EQ(found.details.name, "Rivera Household");
    EXPECT_EQ(found.details.addressLines, address);
    EXPECT_EQ(found.futaLastYear, FutaLastYear::yes);
    PrintableDocument stub;
    ASSERT_TRUE(BuildPayStubDocument(1, &stub));
    bool named = false;
    for (const DocumentSection& section : stub.sections)
        for (const std::string& line : section.lines)
            named = named || line == "Employer: Rivera Household";
    EXPECT_TRUE(named) << "the stub does not name the household's employer";

    // Employer Details shows the household's employer and answer, points to its window, and
    // keeps only the digits.
    std::string shownName, intro, futaNote, futaShown;
    bool nameEnabled = true, futaEnabled = true;
    ScriptModalLoops({[&](WindowRef w) {
        shownName = TextOf(w, "enam");
        nameEnabled = ControlOf(w, "enam")->isEnabled();
        intro = TextOf(w, "intr");
        auto* choice = qobject_cast<QComboBox*>(ControlOf(w, "futl"));
        futaShown = choice ? choice->currentText().toStdString() : "";
        futaEnabled = choice && choice->isEnabled();
        futaNote = TextOf(w, "futw");
        Type(w, "ssn4", "1234");
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(FOUR_CHAR_CODE("empd"));
    EXPECT_EQ(RecordedAlerts().size(), 1u) << "only the ZIP code was refused: " << RecordedAlerts().back();
    EXPECT_EQ(shownName, "Rivera Household");
    EXPECT_FALSE(nameEnabled);
    EXPECT_FALSE(futaEnabled);
    EXPECT_EQ(futaShown, "Yes");
    EXPECT_NE(intro.find("rivera.kphousehold"), std::string::npos) << intro;
    EXPECT_NE(futaNote.find("File > Open Household..."), std::string::npos) << futaNote;
    EXPECT_EQ(ReadEmployerDetails("Maria Lopez").ssnLastFour, "1234");
    EXPECT_EQ(ReadEmployerDetails("Maria Lopez").name, "") << "a second copy of the employer";

    std::filesystem::remove_all(settings);
}

// An employee file that no remembered household lists keeps the employer of the settings, and
// their answer for its year; a remembered household that is gone is passed over.
TEST_F(HouseholdWindowTest, AFileInNoHouseholdKeepsTheSettingsEmployer)
{
    const std::string settings = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/kestova-payroll";
    std::filesystem::remove_all(settings);
    ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", {"12 Elm Street"}, "", "0042"}, "Ann Smith"));
    ASSERT_TRUE(WriteFutaLastYear(2026, FutaLastYear::no));
    ASSERT_TRUE(RememberHouseholdFile(folder_ + "/gone.kphousehold", false));
    ASSERT_TRUE(RememberHouseholdFile(folder_ + "/casey.kphousehold", false)); // lists the nanny alone
    HouseholdFile h = ReadHouseholdFile({folder_, "casey.kphousehold"}).file;
    h.years[0].employeeFiles = {"staff/nanny.empy"};
    OSErr error = noErr;
    ASSERT_EQ(SaveHouseholdFile({folder_, "casey.kphousehold"}, h, &error), ReplaceStep::none);

    const EmployerOfEmployee housekeeper =
        FindEmployerOfEmployee(folder_ + "/staff/housekeeper.empy", "Ann Smith", 2026);
    EXPECT_EQ(housekeeper.household, "");
    EXPECT_EQ(housekeeper.details.name, "Rivera Household");
    EXPECT_EQ(housekeeper.details.ssnLastFour, "0042");
    EXPECT_EQ(housekeeper.futaLastYear, FutaLastYear::no);
    // The same file by another path is still the household's.
    const EmployerOfEmployee nanny = FindEmployerOfEmployee(folder_ + "/staff/../staff/nanny.empy", "Maria Lopez", 2026);
    EXPECT_EQ(nanny.household, folder_ + "/casey.kphousehold");
    EXPECT_EQ(nanny.details.name, "Jordan Casey");
    std::filesystem::remove_all(settings);
}

} // namespace

// In a Spanish program the household's list and its Year-End Summary are in Spanish, the
// warnings with them, its employees' own too, while Schedule H's lines keep the form's English;
// its CSV export keeps English, as the command line's does, unless the settings ask for the
// program's language.
TEST_F(HouseholdWindowTest, YearEndWarningsFollowTheProgramsLanguage)
{
    std::optional<TranslationScope> spanish;
    spanish.emplace();
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    AnswerDialogsWith(folder_ + "/casey.kphousehold");
    std::string warnings, status;
    std::vector<std::string> heads, lastLine, firstSetAside;
    ScriptModalLoops({
        [&](WindowRef w) {
            status = Cell(Table(w, "hemp"), 0, 4);
            Click(w, "hyes");
            Click(w, "not!");
        },
        [&](WindowRef w) {
            warnings = TextOf(w, "hsl0");
            for (const char* heading : {"hsh0", "hsh1", "hsh5"})
                heads.push_back(TextOf(w, heading));
            QTableWidget* h = Table(w, "hst3");
            ASSERT_NE(h, nullptr);
            lastLine = {Cell(h, h->rowCount() - 1, 0), Cell(h, h->rowCount() - 1, 1)};
            firstSetAside = {Cell(Table(w, "hst5"), 0, 0), Cell(Table(w, "hst5"), 0, 1)};
            AnswerDialogsWith(folder_ + "/summary.csv");
            Click(w, "hcsv");
            Click(w, "not!");
        },
    });
    ChooseMenuCommand(FOUR_CHAR_CODE("hope"));
    spanish.reset(); // English again for what follows

    // The cook's file is missing; the housekeeper is under the threshold with nothing withheld.
    EXPECT_EQ(warnings.rfind("Falta el archivo de empleado staff/cook.empy (", 0), 0u) << warnings;
    EXPECT_NE(warnings.find("queda excluido de todas las cifras de este hogar."), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("is missing"), std::string::npos) << warnings;
    EXPECT_EQ(status, "Por encima del umbral: se necesita el Form W-2");
    EXPECT_EQ(heads, (std::vector<std::string>{"Avisos", "Empleados",
                                               "Lo que debe reservar para el impuesto estimado (Form 1040-ES)"}));
    EXPECT_EQ(lastLine, (std::vector<std::string>{"26 Add line 16 (or line 24) and line 25", "$10,584.20"}));
    EXPECT_EQ(firstSetAside, (std::vector<std::string>{"enero a marzo", "15 de abril de 2026"}));
    std::ifstream in(folder_ + "/summary.csv", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(csv.find("The employee file staff/cook.empy is missing ("), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Falta el archivo"), std::string::npos) << csv;
    EXPECT_NE(csv.find("April 15, 2026"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Avisos"), std::string::npos) << csv;
}
