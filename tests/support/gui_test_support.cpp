/*
 * Runs the program's windows inside a test process, with scripts in the place of a user. A test
 * queues scripts; when the program starts a modal loop, the driver hands its window to the script
 * at the front, while alerts are recorded in lists the test reads afterwards. Scripts work on that
 * window through helpers that find a control by signature or a button by command. The queue and
 * the lists are shared by the whole process, so ResetProgramState has to run before each test: it
 * empties them, installs the driver and the recorder, and loads the interface definition.
 */
#include "payroll/document.h"
#include "support/gui_test_support.h"
#include "support/test_folders.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

#include "app/apple_event_handlers.h"
#include "app/dispatch.h"
#include "app/globals.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/apple_events.h"
#include "platform/navigation.h"
#include "ui/payment_register.h"
#include "ui/windows.h"

static std::deque<std::function<void(WindowRef)>> gScripts;
// Filled together with gAlertExplanations, one push to each per alert, so the same index in both
// belongs to the same alert.
static std::vector<std::string> gAlerts;
static std::vector<std::string> gAlertExplanations;

// Runs one script per modal loop. With the queue empty it records a failure and sends the window's
// close command, so that the test fails instead of waiting for a user.
static void DriveModalLoop(WindowRef window)
{
    if (gScripts.empty()) {
        ADD_FAILURE() << "a modal loop for \"" << WindowNibName(window) << "\" started with no script";
        const QVariant close = window->property("closeCommand");
        ProcessHICommand(window, FourCharCodeFromText(close.isValid() ? close.toString().toStdString() : "not!"));
        return;
    }
    // Taken off the queue before it runs: if the script opens a second dialog, that nested loop
    // gets the next script and not this one again.
    auto script = std::move(gScripts.front());
    gScripts.pop_front();
    script(window);
    // A script that leaves its dialog open (a refused field it never mends) would otherwise
    // wait for a user forever: fail, and end the dialog as its close button would.
    QTimer::singleShot(0, [open = QPointer<QWidget>(window)] {
        // The QPointer turns null when the window is destroyed, so a dialog the script has closed,
        // whether deleted or just hidden, is left alone.
        if (!open || !open->isVisible())
            return;
        ADD_FAILURE() << "the script for \"" << WindowNibName(open) << "\" left it open";
        const QVariant close = open->property("closeCommand");
        ProcessHICommand(open, FourCharCodeFromText(close.isValid() ? close.toString().toStdString() : "not!"));
    });
}

void ResetProgramState()
{
    // The command handler's registration goes first: it is the one thing of the old state
    // that the toolkit still holds.
    if (gApp.eventHandlerRef)
        RemoveEventHandler(gApp.eventHandlerRef);
    gApp = {};
    // Points into gApp, so the document it names was emptied by the assignment above.
    gDocument = &gApp.document;
    gDocument->file = DocumentLocation{std::filesystem::temp_directory_path().string(), ""};
    gScripts.clear();
    gAlerts.clear();
    gAlertExplanations.clear();
    SetNavDialogScriptForTests(nullptr);

    // The windows that live for the whole run go with the state that names them.
    for (WindowRef window : {gUi.employeeInfoWindow, gUi.registerWindow, gUi.helpWindow})
        DisposeWindow(window);
    gUi = {};
    const std::string definition = std::string(KESTOVA_TEST_RESOURCES) + "/Resources";
    // The definition stays loaded from test to test and is opened again only when none is loaded
    // or UseDefinition has left another folder's in place.
    if (!gNibs || gNibs->folder != definition) {
        DisposeNibReference(gNibs);
        CreateNibReferenceWithFolder(definition, &gNibs);
    }
    gApp.resourcesFolder = KESTOVA_TEST_RESOURCES;
    InitMyEventHandler();
    SetModalLoopDriverForTests(DriveModalLoop);
    SetAlertRecorderForTests([](const std::string& message, const std::string& explanation) {
        gAlerts.push_back(message);
        gAlertExplanations.push_back(explanation);
    });
}

// Adds behind the scripts still waiting, so a test may call it several times and the order of the
// calls holds.
void ScriptModalLoops(std::vector<std::function<void(WindowRef)>> scripts)
{
    for (auto& script : scripts)
        gScripts.push_back(std::move(script));
}

// Empties the queue as it counts: a second call straight after gives 0, and the scripts counted
// will not run.
size_t UnusedModalScripts()
{
    const size_t left = gScripts.size();
    gScripts.clear();
    return left;
}

// The reference is to the live list: later alerts show up in it, and ResetProgramState empties it.
const std::vector<std::string>& RecordedAlerts()
{
    return gAlerts;
}

const std::vector<std::string>& RecordedAlertExplanations()
{
    return gAlertExplanations;
}

QWidget* ControlOf(WindowRef window, const char* signature)
{
    // The four characters of the signature are packed into one code; the id is fixed at 0, so a
    // control with another id is not found.
    const ControlID id = {FourCharCodeFromText(signature), 0};
    ControlRef control = nullptr;
    if (GetControlByID(window, &id, &control) != noErr) {
        ADD_FAILURE() << "no control \"" << signature << "\" in " << WindowNibName(window);
        return nullptr;
    }
    return control;
}

void Type(WindowRef window, const char* signature, const std::string& text)
{
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(window, signature));
    ASSERT_NE(edit, nullptr) << signature << " is not a text field";
    // setText changes a read-only field too, which a user could not do, so that case is refused
    // first. A failed assertion leaves this function only; the calling test goes on.
    ASSERT_FALSE(edit->isReadOnly()) << signature << " is read-only";
    edit->setText(QString::fromStdString(text));
}

std::string TextOf(WindowRef window, const char* signature)
{
    QWidget* control = ControlOf(window, signature);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().toStdString();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return plain->toPlainText().toStdString();
    // Reached for a missing control, which ControlOf has already reported, and for a control of
    // another kind, which adds no failure.
    return std::string();
}

void Click(WindowRef window, const char* command)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->property("command").toString() == QString::fromLatin1(command)) {
            button->click();
            // Returns at once, since the command may have closed the window and destroyed its
            // buttons. A disabled button ignores click() without a failure here.
            return;
        }
    }
    ADD_FAILURE() << "no button sends \"" << command << "\" in " << WindowNibName(window);
}

std::vector<std::pair<std::string, uint32_t>> PayrollMenuContents()
{
    std::vector<std::pair<std::string, uint32_t>> items;
    MenuRef menu = GetMenuHandle(100);
    if (!menu)
        return items;
    // As the menu shows when it opens: it is filled as it is about to show.
    emit menu->aboutToShow();
    // The menu's own commands above its list ("fixedItems" of them) are no payments; the
    // payments of a month's submenu are.
    const QList<QAction*> actions = menu->actions();
    // With fixedItems 2 and five actions, indexes 2, 3 and 4 are read; without the property the
    // count is 0 and the whole menu is read.
    for (qsizetype i = menu->property("fixedItems").toInt(); i < actions.size(); i++) {
        const QList<QAction*> inside = actions[i]->menu() ? actions[i]->menu()->actions() : QList<QAction*>{actions[i]};
        // Actions without a command, such as separators, are skipped.
        for (QAction* action : inside)
            if (action->property("command").isValid())
                items.emplace_back(action->text().toStdString(), action->property("command").toUInt());
    }
    return items;
}

std::string HeaderText(const QTableView* table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
}

std::string CellText(const QTableView* table, int row, int column)
{
    // A row or column outside the table gives an invalid index, whose data is an empty variant and
    // so reads as "".
    return table->model()->index(row, column).data(Qt::DisplayRole).toString().toStdString();
}

Qt::Alignment CellAlignment(const QTableView* table, int row, int column)
{
    return Qt::Alignment(table->model()->index(row, column).data(Qt::TextAlignmentRole).toInt());
}

void ChooseMenuCommand(uint32_t command)
{
    ProcessHICommand(GetFrameWindow(), command);
}

OSErr SendQuitEvent(OSType reason)
{
    AppleEvent event;
    event.eventClass = kCoreEventClass;
    event.eventID = kAEQuitApplication;
    // Reason 0 sets no attribute at all, so the handler gets an event without a reason and not one
    // whose reason is 0.
    if (reason) {
        event.attributes[keyAEQuitReason].descriptorType = typeType;
        event.attributes[keyAEQuitReason].data = FourCharCodeText(reason);
    }
    return MyAE_QuitApplication(&event, nullptr, 0);
}

void WriteEmployeeFile(const std::string& path, const std::string& name, const std::string& year)
{
    EmployeeType employee = {};
    static const PayrollEntryType entries[MAX_PAYROLL_ENTRIES] = {};
    c2pstrcpy(employee.name, name.c_str());
    c2pstrcpy(employee.year, year.c_str());
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(employee, entries, bytes.data());
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << "cannot write " << path;
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Closed before either check, so a failed assertion leaves no open file. The result matters
    // because buffered bytes may fail to reach the disk only at this point.
    const int closed = std::fclose(file);
    ASSERT_EQ(written, bytes.size()) << path;
    ASSERT_EQ(closed, 0) << path;
}

static std::string CopyOfRealDefinition()
{
    namespace fs = std::filesystem;
    const std::string folder = TemporaryFolderForThisRun("kestova-nib");
    // Takes the folder's direct entries without descending; copy_file throws if a file of that
    // name is already there.
    for (const auto& entry : fs::directory_iterator(std::string(KESTOVA_TEST_RESOURCES) + "/Resources"))
        fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
    return folder;
}

std::string CopyOfDefinition(const std::string& file, const std::string& from, const std::string& to)
{
    const std::string folder = CopyOfRealDefinition();
    const std::string path = folder + "/" + file;
    std::ostringstream read;
    // The temporary stream is closed at the end of this statement, before the same path is opened
    // again for writing.
    read << std::ifstream(path, std::ios::binary).rdbuf();
    std::string text = read.str();
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from << " in " << file;
    // When `from` is not found the test has failed, but the file is written back unchanged and the
    // folder is still returned.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return folder;
}

std::string CopyOfDefinitionWithFile(const std::string& file, const std::string& text)
{
    const std::string folder = CopyOfRealDefinition();
    std::ofstream(folder + "/" + file, std::ios::binary | std::ios::trunc) << text;
    return folder;
}

void UseDefinition(const std::string& folder)
{
    DisposeNibReference(gNibs);
    // Cleared so that gNibs does not keep pointing at the disposed definition if the new one
    // cannot be opened.
    gNibs = nullptr;
    CreateNibReferenceWithFolder(folder, &gNibs);
}
