// Edit > Undo and Redo through the real window: the keys, the menu items' names, the title's
// unsaved mark and the windows that follow, and a dialog's text field keeping its own Ctrl+Z.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <filesystem>

#include "payroll/document.h"
#include "payroll/history.h"
#include "payroll/pascal_strings.h"
#include "platform/navigation.h"
#include "support/gui_test_support.h"
#include "support/test_folders.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// Checks Undo and Redo from the outside, by menu command and by keystroke, against the document,
// the windows, the menu texts and the title's unsaved mark. Setup builds one employee with a
// January and a March payment through the real dialogs and saves them, so each test starts at a
// saved state that already has steps to undo. The tests then make one change, or type in a dialog,
// and move back and forth from there.
class UndoTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        dir = TemporaryFolderForThisRun("kestova-undo");
        // The scripts answer modal dialogs in the order they open, so they are queued first: the
        // employee for "new ", then one payment for each "newp".
        ScriptModalLoops(
            {FillEmployee({}), Payment("1", "15", "1000", "January"), Payment("3", "15", "1200", "March")});
        ChooseMenuCommand(FOUR_CHAR_CODE("new "));
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        ChooseMenuCommand(FOUR_CHAR_CODE("newp"));
        // Saved through the real Save, to a real file.
        SetNavDialogScriptForTests([this](const NavDialogRequest&) -> std::optional<std::string> {
            return (dir / "Ana.empy").string();
        });
        ChooseMenuCommand(FOUR_CHAR_CODE("save"));
        // Taken away once Save has used it, since the function captures this fixture.
        SetNavDialogScriptForTests(nullptr);
        // Had the save failed, every later check of the unsaved mark would start from the wrong
        // state.
        ASSERT_FALSE(gDocument->changedSinceSave);
        frame = GetFrameWindow();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        GuiTest::TearDown();
    }

    // What the Edit menu shows, as a screen reader reads it (no mnemonic marks).
    std::string Item(const char* command)
    {
        // A disabled item gets the prefix "(off) ", so one comparison covers both its text and its
        // state. A command that no item sends fails the test and gives an empty string.
        for (QAction* action : frame->findChildren<QAction*>())
            if (action->property("command").toString() == command)
                return (action->isEnabled() ? "" : "(off) ") + action->text().remove('&').toStdString();
        ADD_FAILURE() << "no item sends " << command;
        return {};
    }
    // The keys pressed in the register, where the focus is in the frame.
    void Keys(Qt::KeyboardModifiers modifiers)
    {
        // As after a dialog closes: the frame is the active window again.
        QApplication::setActiveWindow(frame);
        // The key goes to the table that has the focus, as a typed one would, and not to the Undo
        // item directly.
        QWidget* table = ControlOf(gUi.registerWindow, "regi");
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Z, modifiers);
    }

    std::filesystem::path dir;
    QWidget* frame = nullptr;
};

TEST_F(UndoTest, CtrlZAfterADeleteBringsThePaymentBackAndTheSavedStateClearsTheMark)
{
    EXPECT_EQ(Item("undo"), "Undo New Payment of March 15") << "a save is no step and forgets none";
    EXPECT_EQ(Item("redo"), "(off) Redo");

    // Two dialogs, one inside the other: the payment's own delete button opens the confirmation,
    // which is then accepted.
    ScriptModalLoops({PressButton("PayrollPayment", "clea"), PressButton("DeletePayment", "clea")});
    // Payment items send the payment's index, counted from 0, so 1 opens March.
    ChooseMenuCommand(1);
    ASSERT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(Item("undo"), "Undo Delete Payment of March 15");

    Keys(Qt::ControlModifier);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 2);
    EXPECT_STREQ(gDocument->stored[1].note, "March");
    EXPECT_EQ(PayrollMenuContents().size(), 2u) << "the Payroll menu follows";
    // January's 1000 and March's 1200 together again.
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "2200.00") << "and the totals";
    EXPECT_FALSE(frame->isWindowModified()) << "back at what was saved";
    EXPECT_EQ(Item("undo"), "Undo New Payment of March 15");
    EXPECT_EQ(Item("redo"), "Redo Delete Payment of March 15");

    Keys(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_EQ(Item("redo"), "(off) Redo");

    // Through the menu, past the saved state: the mark comes back.
    ChooseMenuCommand(FOUR_CHAR_CODE("undo"));
    // The first undo restores March, which is the saved state. This second one takes back the
    // entry of March, made before the save, so the document differs from its file again.
    ChooseMenuCommand(FOUR_CHAR_CODE("undo"));
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 1);
    EXPECT_STREQ(gDocument->stored[0].note, "January");
    EXPECT_TRUE(frame->isWindowModified());
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST_F(UndoTest, AnEmployeeSetupIsUndoneAndTheSummaryShowsItAgain)
{
    EmployeeFields changed;
    // The other fields keep the defaults that setup used, so the federal rate alone changes, from
    // 12 to 15 percent.
    changed.fed = "15";
    ScriptModalLoops({FillEmployee(changed)});
    ChooseMenuCommand(FOUR_CHAR_CODE("edit"));
    EXPECT_EQ(gDocument->employee.fedRate, 0.15);
    EXPECT_EQ(Item("undo"), "Undo Edit Employee");
    Keys(Qt::ControlModifier);
    EXPECT_EQ(gDocument->employee.fedRate, 0.12);
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "fedx"), "12.00");
    EXPECT_FALSE(frame->isWindowModified());
}

TEST_F(UndoTest, InADialogCtrlZIsTheTextFieldsOwn)
{
    ScriptModalLoops({[](WindowRef w) {
        auto* note = qobject_cast<QLineEdit*>(ControlOf(w, "Note"));
        ASSERT_NE(note, nullptr);
        note->setFocus();
        // Typed at the end of "March", so the field has a step of its own to undo.
        QTest::keyClicks(note, " more");
        QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(note->text().toStdString(), "March") << "the field's own Undo";
        // Had the keystroke reached the document, its latest step, the entry of March, would be
        // undone and one payment would remain.
        EXPECT_EQ(gDocument->employee.numPayrollEntries, 2) << "the document's Undo acted";
        Click(w, "not!");
    }});
    ChooseMenuCommand(1);
    EXPECT_EQ(gDocument->employee.numPayrollEntries, 2);
    EXPECT_STREQ(gDocument->stored[1].note, "March");
    EXPECT_EQ(Item("undo"), "Undo New Payment of March 15") << "the dialog's Cancel is no step";
}

} // namespace
