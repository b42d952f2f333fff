// The employer details dialog through its real window: details of any script kept in the
// user's settings, the social security digits those of the employee open, each bad field
// refused with one alert and the user put back into it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <map>

#include <filesystem>
#include <fstream>
#include <map>

#include "payroll/document.h"
#include "payroll/payroll.h"
#include "platform/settings.h"
#include "ui/year_end_window.h"
#include "ui/dialog_scripts.h"
#include "ui/employer_dialog.h"
#include "ui/windows.h"

namespace fs = std::filesystem;

namespace {

// Opens the employer details dialog by menu command, types into it from queued scripts and checks
// what is then read back from the user's settings. The name, address and phone are shared by the
// employees, the social security digits are kept under an employee's name, and the FUTA answer
// under a payroll year. The fixture empties the settings folder around each test and opens an
// employee called Ana Lima. Some tests write settings directly to give the dialog something to
// show or to leave alone, and the last one follows the FUTA answer into the year-end document.
constexpr uint32_t kEmployerDetailsCommand = FOUR_CHAR_CODE("empd");

// The fixture deletes this folder with all it holds, so XDG_CONFIG_HOME must point to a scratch
// directory before these tests run. Unset, it would give a path directly under the root.
std::string SettingsFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/kestova-payroll";
}

// A set of details the dialog accepts, from which a test changes what it needs. The empty second
// line shows whether address lines keep their places, and "0042" whether leading zeros survive.
struct Typed {
    std::string name = "Rivera Household";
    std::string line1 = "12 Elm Street";
    std::string line2 = "";
    std::string line3 = "Springfield, IL 62704";
    std::string phone = "(555) 010-2030";
    std::string ssn = "0042";
};

// Overwrites all six text fields but presses no button, so the calling script decides between OK
// and Cancel and can spoil a field first.
void TypeDetails(WindowRef w, const Typed& t)
{
    EXPECT_EQ(WindowNibName(w), "EmployerDetails");
    Type(w, "enam", t.name);
    Type(w, "adr1", t.line1);
    Type(w, "adr2", t.line2);
    Type(w, "adr3", t.line3);
    Type(w, "phon", t.phone);
    Type(w, "ssn4", t.ssn);
}

class EmployerDialogTest : public GuiTest {
protected:
    // The base class sets up first, because creating the employee needs the program running. The
    // folder is emptied before that, so no details from an earlier run are found; remove_all
    // accepts a missing folder.
    void SetUp() override
    {
        GuiTest::SetUp();
        fs::remove_all(SettingsFolder());
        SetUpEmployee("Ana Lima");
    }
    // Also called in the middle of a test to switch to another employee. Marking the document as
    // saved keeps the next New from asking about unsaved changes, for which no script is queued.
    static void SetUpEmployee(const std::string& name)
    {
        EmployeeFields f;
        f.name = name;
        ScriptModalLoops({FillEmployee(f)});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        AsIfSaved();
    }
    void TearDown() override
    {
        fs::remove_all(SettingsFolder());
        GuiTest::TearDown();
    }
};

TEST_F(EmployerDialogTest, OkKeepsTheDetailsForTheUserAndTheDialogShowsThemAgain)
{
    Typed typed;
    // The outer spaces must go while the inner ones and the letters of each script stay.
    typed.name = "  Zoë Núñez 山田 سارة  ";
    ScriptModalLoops({[&](WindowRef w) {
        TypeDetails(w, typed);
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);

    // The settings are read without the dialog, so storing is checked apart from showing. The
    // second opening below checks showing.
    const EmployerDetails kept = ReadEmployerDetails("Ana Lima");
    EXPECT_EQ(kept.name, "Zoë Núñez 山田 سارة") << "spaces around are not kept";
    EXPECT_EQ(kept.addressLines, (std::vector<std::string>{"12 Elm Street", "", "Springfield, IL 62704"}));
    EXPECT_EQ(kept.phone, "(555) 010-2030");
    EXPECT_EQ(kept.ssnLastFour, "0042");
    EXPECT_FALSE(gDocument->changedSinceSave) << "the details are not part of the employee file";
    EXPECT_TRUE(RecordedAlerts().empty());

    std::map<std::string, std::string> shown;
    ScriptModalLoops({[&](WindowRef w) {
        for (const char* field : {"enam", "adr1", "adr2", "adr3", "phon", "ssn4"})
            shown[field] = TextOf(w, field);
        // Cancel ends the modal loop without storing again.
        Click(w, "not!");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    EXPECT_EQ(shown["enam"], "Zoë Núñez 山田 سارة");
    EXPECT_EQ(shown["adr1"], "12 Elm Street");
    EXPECT_EQ(shown["adr2"], "") << "an empty second line stays empty";
    EXPECT_EQ(shown["adr3"], "Springfield, IL 62704") << "the city stays in the line it was typed in";
    EXPECT_EQ(shown["phon"], "(555) 010-2030");
    EXPECT_EQ(shown["ssn4"], "0042");
}

TEST_F(EmployerDialogTest, CancelKeepsWhatWasThere)
{
    // The values are name, address lines, phone and digits, in that order. All differ from the
    // defaults of Typed, so a cancel that stored anything would show.
    ASSERT_TRUE(WriteEmployerDetails({"Before", {"1 Old Road"}, "555 0100", "1111"}, "Ana Lima"));
    ScriptModalLoops({[](WindowRef w) {
        TypeDetails(w, Typed{});
        Click(w, "not!");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Before");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
}

TEST_F(EmployerDialogTest, EachBadFieldIsRefusedByNameWithNothingStored)
{
    struct Case {
        const char* field;
        std::string text;
        const char* alertNames;
    };
    // Each row spoils one field. The long rows go one past a limit, such as 101 characters for the
    // name, and the last column is the part of the alert that must name the field.
    const Case cases[] = {
        {"enam", "", "Employer name"},
        {"enam", "   ", "Employer name"},
        {"enam", std::string(101, 'x'), "Employer name"},
        {"enam", "Tab\there", "Employer name"},
        {"adr1", std::string(101, 'a'), "address line"},
        {"adr3", std::string(50, 'x') + std::string(51, 'y'), "address line"},
        {"phon", "call me", "Phone"},
        {"phon", "12", "Phone"},
        {"phon", std::string(31, '5'), "Phone"},
        {"phon", "555-0100 ext. 5", "Phone"},
        {"ssn4", "123-45-6789", "last four digits"},
        {"ssn4", "123456789", "last four digits"},
        {"ssn4", "123", "last four digits"},
        {"ssn4", "12a4", "last four digits"},
        {"ssn4", "１２３４", "last four digits"}, // full-width digits are not digits here
    };
    ASSERT_TRUE(WriteEmployerDetails({"Before", {"1 Old Road"}, "555 0100", "1111"}, "Ana Lima"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.text + "\"");
        // Alerts add up over the rows because nothing resets the program between them, so each row
        // counts from here.
        const size_t before = RecordedAlerts().size();
        bool stayedOpen = false, focused = false, selected = false;
        ScriptModalLoops({[&](WindowRef w) {
            // Valid details go in first, then one field is spoiled, so the alert can come from
            // that field alone.
            TypeDetails(w, Typed{});
            Type(w, c.field, c.text);
            Click(w, "ok  ");
            // The window's state has to be read inside the script, while the dialog is still open.
            stayedOpen = w->isVisible();
            QWidget* control = ControlOf(w, c.field);
            auto* edit = qobject_cast<QLineEdit*>(control);
            // focusWidget() gives the child that has the focus within its window even if the
            // window is not the active one, so the check does not depend on the desktop.
            focused = w->focusWidget() == control;
            // If the control is not a line edit, the cast gives null and selected stays false,
            // which fails the row without a crash. For the empty name both texts are empty, so
            // this holds trivially.
            selected = edit && edit->selectedText() == edit->text();
            // OK was refused, so the loop would still be running; Cancel ends it.
            Click(w, "not!");
        }});
        ChooseMenuCommand(kEmployerDetailsCommand);
        ASSERT_EQ(RecordedAlerts().size(), before + 1);
        EXPECT_NE(RecordedAlerts().back().find(c.alertNames), std::string::npos) << RecordedAlerts().back();
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(focused);
        EXPECT_TRUE(selected);
        EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Before");
        EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    }
    ReportTypedInputs("employer details", std::size(cases), "names, address lines, phones, SSN digits");
}

TEST_F(EmployerDialogTest, AcceptedFormsOfPhoneAndDigits)
{
    // Each phone is tried with each form of the digits, 15 rounds in all, and each round stores
    // over the last. After " 9876 " the next round starts with empty digits and must read back "",
    // so an emptied field clears what was kept.
    for (const char* phone : {"", "555 0100", "+1 (555) 010-2030", "+44 20 7946 0018 x12", "555.010.2030"}) {
        for (const char* ssn : {"", "0000", " 9876 "}) {
            SCOPED_TRACE(std::string(phone) + " / " + ssn);
            Typed typed;
            typed.phone = phone;
            typed.ssn = ssn;
            ScriptModalLoops({[&](WindowRef w) {
                TypeDetails(w, typed);
                Click(w, "ok  ");
            }});
            ChooseMenuCommand(kEmployerDetailsCommand);
            EXPECT_TRUE(RecordedAlerts().empty());
            EXPECT_EQ(ReadEmployerDetails("Ana Lima").phone, phone);
            // Spaces around the digits are dropped, while the phone above is kept just as typed.
            EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, std::string(ssn) == " 9876 " ? "9876" : ssn);
        }
    }
}

// What the dialog shows of the digits and for whom, when it is opened and cancelled.
struct Shown {
    std::string digits, note;
    // Stays false if the control is missing, so a test expecting an enabled field fails.
    bool enabled = false;
};

// Opens the dialog for whichever employee is open, copies what it shows while the window exists,
// and cancels so that looking changes no settings.
Shown OpenAndCancel()
{
    Shown shown;
    ScriptModalLoops({[&](WindowRef w) {
        shown.digits = TextOf(w, "ssn4");
        shown.note = TextOf(w, "ssnw");
        QWidget* control = ControlOf(w, "ssn4");
        shown.enabled = control && IsControlEnabled(control);
        Click(w, "not!");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    return shown;
}

TEST_F(EmployerDialogTest, EachEmployeeIsShownAndGivenTheirOwnDigits)
{
    Typed typed;
    typed.ssn = "1111";
    ScriptModalLoops({[&](WindowRef w) {
        TypeDetails(w, typed);
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);

    // Ana Lima's digits are already stored, so an empty field here shows that they are looked up
    // by employee and not carried over.
    SetUpEmployee("Ben Okafor");
    Shown ben = OpenAndCancel();
    EXPECT_EQ(ben.digits, "") << "Ana Lima's digits are not Ben Okafor's";
    EXPECT_TRUE(ben.enabled);
    EXPECT_NE(ben.note.find("Ben Okafor"), std::string::npos) << ben.note;
    // Saving for the second employee changes the shared name too, so reading by Ana Lima's name
    // must give the new household name but still her own 1111.
    typed.name = "Rivera Household, moved";
    typed.ssn = "2222";
    ScriptModalLoops({[&](WindowRef w) {
        TypeDetails(w, typed);
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    EXPECT_EQ(OpenAndCancel().digits, "2222");

    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    EXPECT_EQ(ReadEmployerDetails("Ben Okafor").ssnLastFour, "2222");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Rivera Household, moved") << "one employer for both";
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(EmployerDialogTest, WithNoEmployeeTheDigitsCannotBeGivenAndTheDialogSaysWhy)
{
    ASSERT_TRUE(WriteEmployerDetails({"Before", {}, "", "1111"}, "Ana Lima"));
    // Drops the employee opened in SetUp, while the settings just written stay on disk.
    ResetProgramState();
    const Shown shown = OpenAndCancel();
    EXPECT_FALSE(shown.enabled);
    EXPECT_EQ(shown.digits, "") << "no employee's digits are shown";
    EXPECT_NE(shown.note.find("each employee"), std::string::npos) << shown.note;

    // The employer's details are still kept, and the digits of the employees as they were.
    ScriptModalLoops({[&](WindowRef w) {
        // This also puts "0042" into the disabled digits field. It must be kept for nobody: Ana
        // Lima's digits stay 1111 and those under the empty name stay empty.
        TypeDetails(w, Typed{});
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    EXPECT_TRUE(RecordedAlerts().empty());
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Rivera Household");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    EXPECT_EQ(ReadEmployerDetails("").ssnLastFour, "");
}

TEST_F(EmployerDialogTest, SettingsThatCannotBeWrittenKeepTheDialogAndWhatWasTyped)
{
    // A plain file now stands where the settings folder would have to be made, so writing fails.
    // SetUp has removed the folder, which lets the file be created, and remove_all in TearDown
    // deletes a file as well.
    std::ofstream(SettingsFolder()) << "in the way";
    std::string nameAfter;
    bool stayedOpen = false;
    ScriptModalLoops({[&](WindowRef w) {
        TypeDetails(w, Typed{});
        Click(w, "ok  ");
        stayedOpen = w->isVisible();
        nameAfter = TextOf(w, "enam");
        // The failed save left the dialog open, so the script must still close it.
        Click(w, "not!");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].find("could not be saved"), std::string::npos);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(nameAfter, "Rivera Household");
}

TEST_F(EmployerDialogTest, EveryFieldHasAnAccessibleNameAndALabelReadsTheFirstOfEachGroup)
{
    WindowRef w = nullptr;
    // The window is built without running its modal loop, so no script is needed, but the test
    // must dispose of it itself.
    ASSERT_EQ(CreateWindowFromNib(gNibs, "EmployerDetails", &w), noErr);
    for (QLineEdit* edit : w->findChildren<QLineEdit*>())
        EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->objectName().toStdString();
    int buddies = 0;
    // The comparison adds 1 for a label tied to a field and 0 otherwise. The second and third
    // address lines have no label of their own, which is why the accessible names above matter.
    for (QLabel* label : w->findChildren<QLabel*>())
        buddies += label->buddy() != nullptr;
    EXPECT_EQ(buddies, 5) << "name, address, phone, the social security digits and last year's quarters";
    for (QComboBox* choice : w->findChildren<QComboBox*>())
        EXPECT_FALSE(choice->accessibleName().isEmpty()) << choice->objectName().toStdString();
    DisposeWindow(w);
}

// The FUTA question about last year is answered once for each payroll year (the employee set
// up here pays in 2026), and the year-end reads it: with no quarter of 2026 at 1,000.00 and
// the answer no, FUTA is 0.00 and line C says No.
TEST_F(EmployerDialogTest, LastYearsFutaAnswerIsKeptForThePayrollYearAndReachesTheYearEnd)
{
    // With a name already stored, the script can press OK after changing nothing but the FUTA
    // choice; an empty name would be refused.
    ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", {}, "", ""}, "Ana Lima"));
    ScriptModalLoops({Payment("1", "5", "900")});
    ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
    std::string shownFirst, note;
    bool enabled = false;
    ScriptModalLoops({[&](WindowRef w) {
        auto* choice = qobject_cast<QComboBox*>(ControlOf(w, "futl"));
        // A failing ASSERT leaves just this script, not the test.
        ASSERT_NE(choice, nullptr);
        shownFirst = choice->currentText().toStdString();
        enabled = choice->isEnabled();
        note = TextOf(w, "futw");
        choice->setCurrentIndex(2); // No
        Click(w, "ok  ");
    }});
    ChooseMenuCommand(kEmployerDetailsCommand);
    // The message is built only when the check fails, and then there is at least one alert, so
    // taking element 0 is valid.
    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0];
    EXPECT_EQ(shownFirst, "Not known");
    EXPECT_TRUE(enabled);
    EXPECT_NE(note.find("payroll year 2026: a calendar quarter of 2025"), std::string::npos) << note;
    EXPECT_EQ(ReadFutaLastYear(2026), FutaLastYear::no);
    EXPECT_EQ(ReadFutaLastYear(2025), FutaLastYear::notKnown) << "another payroll year keeps its own";

    // Schedule H's lines by their number: C, the quarters' question under the threshold, and 16.
    const auto line = [](const PrintableDocument& d, const std::string& number) {
        for (const auto& row : d.sections.at(3).table.rows)
            if (row[0].rfind(number + " ", 0) == 0)
                return row[1];
        return std::string("no line ") + number;
    };
    const PrintableDocument no = CurrentYearEndDocument();
    EXPECT_EQ(line(no, "C"), "No");
    EXPECT_NE(line(no, "16").find("0.00"), std::string::npos) << line(no, "16");

    ASSERT_TRUE(WriteFutaLastYear(2026, FutaLastYear::notKnown));
    const PrintableDocument notKnown = CurrentYearEndDocument();
    EXPECT_EQ(line(notKnown, "16").rfind("Owed only if a quarter of 2025 had $1,000.00: ", 0), 0u) << line(notKnown, "16");
    EXPECT_NE(line(notKnown, "16").find("5.40"), std::string::npos) << line(notKnown, "16");
    EXPECT_EQ(line(notKnown, "C").rfind("Not known", 0), 0u) << line(notKnown, "C");
}

} // namespace
