// The toolkit layer over Qt: controls by signature, command routing, the menu bar.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <cstring>
#include <map>
#include <memory>
#include <iterator>

#include "support/gui_test_support.h"
#include "ui/dialog_scripts.h"
#include "ui/windows.h"

namespace {

// Exercises the toolkit's calls directly: finding controls and reading their text, sending
// commands through window and application handlers, replacing the menu bar, and editing or lazily
// filling menus. Tests that build a window keep it in the fixture's member, which teardown
// disposes, so a failed assertion still leaves no window behind. The handlers are free functions,
// so they report through gSeen and gCalled, which a test clears just before it sends commands.
// Handlers put on the application target outlive the window, so the tests that install them remove
// them at the end.
class ToolkitTest : public GuiTest {
protected:
    void TearDown() override
    {
        // Null when a test built no window, or when DisposingHandler disposed it and cleared this
        // member, so nothing is disposed twice.
        if (window)
            DisposeWindow(window);
        GuiTest::TearDown();
    }
    WindowRef window = nullptr;
};

TEST_F(ToolkitTest, ControlsAreFoundBySignatureAndIdOnly)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "PayrollPayment", &window), noErr);
    EXPECT_FALSE(window->isVisible()) << "built hidden";
    ControlRef control = nullptr;
    const ControlID ok = {FOUR_CHAR_CODE("day "), 0};
    EXPECT_EQ(GetControlByID(window, &ok, &control), noErr);
    ASSERT_NE(control, nullptr);
    // The same three letters with a zero byte in place of the space: a lookup that ignored the
    // padding would match it.
    const ControlID trimmed = {FOUR_CHAR_CODE("day\0"), 0};
    const ControlID otherId = {FOUR_CHAR_CODE("day "), 1};
    // A signature the NewEmployee window has and this one lacks.
    const ControlID absent = {FOUR_CHAR_CODE("wgbl"), 0};
    for (const ControlID& id : {trimmed, otherId, absent})
        EXPECT_NE(GetControlByID(window, &id, &control), noErr);
    WindowRef missing = nullptr;
    EXPECT_NE(CreateWindowFromNib(gNibs, "NoSuchWindow", &missing), noErr);
}

// Controls found once are found again from what was noted, but never one that has gone or
// left its window, and one added since is found too.
TEST_F(ToolkitTest, ControlsFoundOnceFollowTheWindowAsItChanges)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "PayrollPayment", &window), noErr);
    const ControlID day = {FOUR_CHAR_CODE("day "), 0}, added = {FOUR_CHAR_CODE("addd"), 0};
    ControlRef first = nullptr, again = nullptr, control = nullptr;
    ASSERT_EQ(GetControlByID(window, &day, &first), noErr);
    ASSERT_EQ(GetControlByID(window, &day, &again), noErr);
    EXPECT_EQ(again, first);

    auto* late = new QLineEdit(window);
    // The signature is set after the control is already a child of the window, so a lookup that
    // noted signatures at the moment a child arrived would miss it.
    late->setProperty("signature", QStringLiteral("addd"));
    ASSERT_EQ(GetControlByID(window, &added, &control), noErr) << "added after the first lookup";
    EXPECT_EQ(control, late);

    // A remembered pointer would dangle from here on, so the next lookup must notice that the
    // control has gone.
    delete first;
    EXPECT_NE(GetControlByID(window, &day, &control), noErr) << "deleted";
    // This control is still alive, so checking only for deletion would not be enough. Without a
    // parent it belongs to the test, which deletes it below.
    late->setParent(nullptr);
    EXPECT_NE(GetControlByID(window, &added, &control), noErr) << "moved out of the window";
    delete late;
}

TEST_F(ToolkitTest, ControlTextIsReadAsBytesWithinTheBufferWithoutSplittingACharacter)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "PayrollPayment", &window), noErr);
    ControlRef note;
    const ControlID id = {FOUR_CHAR_CODE("Note"), 0};
    ASSERT_EQ(GetControlByID(window, &id, &note), noErr);
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the c and
    // d would become part of the last escape.
    const std::string text = "ab\xC3\xA9" "cd"; // é is two bytes, at 2 and 3
    SetControlData(note, kControlEditTextPart, kControlEditTextTextTag, text.size(), text.data());
    char buffer[16];
    // Starts at a value no call here should report, so a call that left the size unset would show.
    size_t size = 99;
    // Three bytes would end in the middle of é, so only "ab" is given and the size is 2.
    GetControlData(note, kControlEditTextPart, kControlEditTextTextTag, 3, buffer, &size);
    EXPECT_EQ(size, 2u);
    // Four bytes hold "ab" and the whole é exactly; no room is set aside for a closing zero.
    GetControlData(note, kControlEditTextPart, kControlEditTextTextTag, 4, buffer, &size);
    EXPECT_EQ(std::string(buffer, size), "ab\xC3\xA9");
    GetControlData(note, kControlEditTextPart, kControlEditTextTextTag, sizeof buffer, buffer, &size);
    EXPECT_EQ(std::string(buffer, size), text);
}

// What one handler call saw, copied out of the event so that it can be checked after the dispatch
// has returned.
struct Seen {
    uint32_t eventClass, kind, command;
};
// Both handlers append to this one list, so it also shows the order in which window and
// application were reached.
std::vector<std::pair<std::string, Seen>> gSeen;

// Claims only "mine", which ends that command's journey at the window. Every other event is
// recorded and passed on.
OSStatus WindowHandler(EventHandlerCallRef, EventRef event, void*)
{
    gSeen.push_back({"window", {GetEventClass(event), GetEventKind(event), CommandOfEvent(event)}});
    return CommandOfEvent(event) == FOUR_CHAR_CODE("mine") ? noErr : eventNotHandledErr;
}

// Records and never claims, so listening here does not change what happens to a command.
OSStatus AppHandler(EventHandlerCallRef, EventRef event, void*)
{
    gSeen.push_back({"app", {GetEventClass(event), GetEventKind(event), CommandOfEvent(event)}});
    return eventNotHandledErr;
}

TEST_F(ToolkitTest, CommandsReachTheWindowFirstAndTheApplicationWhenNotHandled)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "VerifySave", &window), noErr);
    EventHandlerRef windowRef, appRef;
    InstallEventHandler(GetWindowEventTarget(window), WindowHandler, std::size(kDialogEventTypes), kDialogEventTypes, nullptr, &windowRef);
    const EventTypeSpec command = {kEventClassCommand, kEventCommandProcess};
    InstallEventHandler(GetApplicationEventTarget(), AppHandler, 1, &command, nullptr, &appRef);
    gSeen.clear();

    EXPECT_EQ(ProcessHICommand(window, FOUR_CHAR_CODE("mine")), noErr);
    Click(window, "ok  "); // the real button sends its command
    // Three calls: "mine" stops at the window, while "ok  " is seen by the window and then by the
    // application.
    ASSERT_EQ(gSeen.size(), 3u);
    EXPECT_EQ(gSeen[0].first, "window");
    EXPECT_EQ(gSeen[0].second.command, FOUR_CHAR_CODE("mine"));
    EXPECT_EQ(gSeen[1].first, "window");
    EXPECT_EQ(gSeen[1].second.eventClass, kEventClassCommand);
    EXPECT_EQ(gSeen[1].second.kind, kEventCommandProcess);
    EXPECT_EQ(gSeen[1].second.command, FOUR_CHAR_CODE("ok  "));
    EXPECT_EQ(gSeen[2].first, "app") << "not handled by the window, so the application sees it";
    EXPECT_EQ(gSeen[2].second.command, FOUR_CHAR_CODE("ok  "));

    RemoveEventHandler(windowRef);
    RemoveEventHandler(appRef);
}

// Handlers that change the handler lists while a command walks them.
struct Removal {
    EventHandlerRef victim;
    std::string* victimName; // the victim's data: freed with it
};
std::vector<std::string> gCalled;

// Reads its name through the user data at the time of the call, so a call made after that string
// was freed would touch freed memory.
OSStatus NamedHandler(EventHandlerCallRef, EventRef, void* userData)
{
    gCalled.push_back(*static_cast<std::string*>(userData));
    return eventNotHandledErr;
}

// Removes the victim and frees its string in the middle of a walk, then reports the command as not
// handled so that the walk goes on to the older handlers.
OSStatus RemovingHandler(EventHandlerCallRef, EventRef, void* userData)
{
    auto* removal = static_cast<Removal*>(userData);
    gCalled.push_back("remover");
    if (removal->victim) {
        EXPECT_EQ(RemoveEventHandler(removal->victim), noErr);
        delete removal->victimName;
        // Cleared so that another call with the same Removal neither removes the handler nor frees
        // the string a second time.
        removal->victim = nullptr;
    }
    return eventNotHandledErr;
}

TEST_F(ToolkitTest, AHandlerRemovedWhileACommandIsOnItsWayIsNeverCalled)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "VerifySave", &window), noErr);
    EventTargetRef target = GetWindowEventTarget(window);
    const EventTypeSpec command = {kEventClassCommand, kEventCommandProcess};
    EventHandlerRef older, newer;
    std::string oldest = "oldest";
    // Handlers on a target run newest first, so the install order here is the reverse of the call
    // order: remover, older, oldest.
    InstallEventHandler(target, NamedHandler, 1, &command, &oldest, nullptr);
    auto* olderName = new std::string("older");
    InstallEventHandler(target, NamedHandler, 1, &command, olderName, &older);
    Removal removal = {older, olderName};
    InstallEventHandler(target, RemovingHandler, 1, &command, &removal, &newer);

    gCalled.clear();
    ProcessHICommand(window, FOUR_CHAR_CODE("mine"));
    // "older" was next in line when the remover took it out, so it must be skipped although the
    // walk had already begun.
    EXPECT_EQ(gCalled, (std::vector<std::string>{"remover", "oldest"})) << "the removed handler ran with its freed data";

    // A handler that removes itself while it runs: the rest of the walk goes on, and it is gone after.
    removal = {newer, new std::string("unused")};
    // The victim is now the remover's own registration.
    gCalled.clear();
    ProcessHICommand(window, FOUR_CHAR_CODE("mine"));
    ProcessHICommand(window, FOUR_CHAR_CODE("mine"));
    // The first command gives "remover" and "oldest". The second gives only "oldest", since the
    // remover has gone and "older" went in the first part.
    EXPECT_EQ(gCalled, (std::vector<std::string>{"remover", "oldest", "oldest"}));
}

OSStatus DisposingHandler(EventHandlerCallRef, EventRef, void* userData)
{
    gCalled.push_back("disposer");
    auto* window = static_cast<WindowRef*>(userData);
    // The user data is the address of the fixture's member. Clearing it after this call keeps
    // teardown from disposing the window again.
    DisposeWindow(*window);
    *window = nullptr;
    return eventNotHandledErr;
}

TEST_F(ToolkitTest, AWindowDisposedByItsOwnHandlerStillPassesTheCommandOn)
{
    ASSERT_EQ(CreateWindowFromNib(gNibs, "VerifySave", &window), noErr);
    const EventTypeSpec command = {kEventClassCommand, kEventCommandProcess};
    std::string older = "older", application = "application";
    // Installed first, so its turn would come after the disposer; by then its window has gone and
    // it must not run.
    InstallEventHandler(GetWindowEventTarget(window), NamedHandler, 1, &command, &older, nullptr);
    InstallEventHandler(GetWindowEventTarget(window), DisposingHandler, 1, &command, &window, nullptr);
    EventHandlerRef appRef;
    InstallEventHandler(GetApplicationEventTarget(), NamedHandler, 1, &command, &application, &appRef);
    gCalled.clear();
    // A copy of the pointer, because the handler clears the member while the call is under way.
    WindowRef sentTo = window;
    ProcessHICommand(sentTo, FOUR_CHAR_CODE("mine"));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(gCalled, (std::vector<std::string>{"disposer", "application"}));
    RemoveEventHandler(appRef);
}

TEST_F(ToolkitTest, InstallingTheMenuBarAgainKeepsTheFrameItsContentAndItsRouting)
{
    ShowEmployeeInfoWindow();
    WindowRef frame = GetFrameWindow();
    WindowRef summary = gUi.employeeInfoWindow;
    // A QPointer turns null when its object is deleted, which is how the test can tell that the
    // old menu has really gone.
    QPointer<QMenu> oldPayroll = GetMenuHandle(100);
    EventHandlerRef summaryRef, appRef;
    InstallEventHandler(GetWindowEventTarget(summary), WindowHandler, std::size(kDialogEventTypes), kDialogEventTypes, nullptr, &summaryRef);
    const EventTypeSpec command = {kEventClassCommand, kEventCommandProcess};
    InstallEventHandler(GetApplicationEventTarget(), AppHandler, 1, &command, nullptr, &appRef);

    ASSERT_EQ(SetMenuBarFromNib(gNibs, "MainMenu"), noErr);
    EXPECT_EQ(GetFrameWindow(), frame);
    EXPECT_EQ(gUi.employeeInfoWindow->window(), frame) << "the summary is still in the frame";
    EXPECT_TRUE(oldPayroll.isNull()) << "the old menu bar went with its menus";
    ASSERT_NE(GetMenuHandle(100), nullptr);
    // Counts the items for each command: an item left over from the old menu bar would bring its
    // command to 2.
    std::map<QString, int> commandItems;
    for (QAction* action : frame->findChildren<QAction*>())
        if (action->property("command").isValid())
            ++commandItems[action->property("command").toString()];
    // Without a lower bound, the loop below would pass on an empty map.
    EXPECT_GE(commandItems.size(), 8u);
    for (const auto& [commandText, count] : commandItems)
        EXPECT_EQ(count, 1) << "each menu bar item once: " << commandText.toStdString();

    gSeen.clear();
    // The summary's handler claims this one, so it becomes gSeen[0] and the application does not
    // see it.
    EXPECT_EQ(ProcessHICommand(summary, FOUR_CHAR_CODE("mine")), noErr) << "the summary's handler still listens";
    // Queued before the item is triggered, because "edit" opens a modal dialog that needs
    // something to close it.
    ScriptModalLoops({PressButton("NewEmployee", "not!")});
    for (QAction* action : frame->findChildren<QAction*>())
        if (action->property("command").toString() == QLatin1String("edit"))
            action->trigger();
    ASSERT_GE(gSeen.size(), 2u); // then the dialog's Cancel
    EXPECT_EQ(gSeen[1].first, "app") << "a new item's command reaches the application";
    EXPECT_EQ(gSeen[1].second.command, FOUR_CHAR_CODE("edit"));

    ShowEmployeeInfoWindow();
    EXPECT_EQ(gUi.employeeInfoWindow, summary);
    RemoveEventHandler(summaryRef);
    RemoveEventHandler(appRef);
}

TEST_F(ToolkitTest, MenuBarHasEveryCommandWithItsShortcutAndThePayrollMenu)
{
    const std::map<std::string, std::string> expected = {
        {"new ", "Ctrl+N"}, {"open", "Ctrl+O"}, {"save", "Ctrl+S"}, {"svas", "Ctrl+Shift+S"}, {"quit", "Ctrl+Q"},
        {"edit", "Ctrl+E"}, {"newp", "Ctrl+Shift+P"}, {"nwlk", "Ctrl+Shift+N"}, {"Kweb", ""}, {"empd", ""}, {"stbs", ""},
        {"xcsv", ""}, {"yend", "Ctrl+Y"}, {"rcyr", ""}, {"help", "F1"}, {"hnew", ""}, {"hope", ""}, {"abou", ""},
        {"undo", "Ctrl+Z"}, {"redo", "Ctrl+Shift+Z"}, {"nxyr", ""},
    };
    // Keyed by command and compared whole, so an extra item fails the test as surely as a missing
    // one. An empty string stands for no shortcut.
    std::map<std::string, std::string> found;
    // The definition's own items; those appended at run time (Open Recent's) carry a number.
    for (QAction* action : GetFrameWindow()->findChildren<QAction*>())
        if (action->property("command").typeId() == QMetaType::QString)
            found[action->property("command").toString().toStdString()] =
                action->shortcut().toString().toStdString();
    EXPECT_EQ(found, expected);
    MenuRef payroll = GetMenuHandle(100);
    ASSERT_NE(payroll, nullptr);
    // The Payroll menu exists before there is a document, but holds no items.
    EXPECT_EQ(CountMenuItems(payroll), 0);
    EXPECT_EQ(GetMenuHandle(102), nullptr);
}

TEST_F(ToolkitTest, MenuItemsAreAppendedAndDeleted)
{
    MenuRef menu = GetMenuHandle(100);
    for (uint32_t i = 0; i < 3; i++)
        AppendMenuItemTextWithCFString(menu, "Item " + std::to_string(i), 0, i, nullptr);
    EXPECT_EQ(CountMenuItems(menu), 3);
    // Positions count from 1. Five items from position 2 would run past the third, so the call is
    // refused; the next one can still delete all three, so nothing was deleted here.
    EXPECT_NE(DeleteMenuItems(menu, 2, 5), noErr) << "more than it has";
    EXPECT_EQ(DeleteMenuItems(menu, 1, 3), noErr);
    EXPECT_EQ(CountMenuItems(menu), 0);
}

// What a menu filled when wanted is filled with: one item sending `command`, and the count of fillings.
struct Filling {
    // A running total that nothing resets, so the expected numbers carry on from one step to the
    // next.
    static inline int fills = 0;
    static inline uint32_t command = 0;
    static void Fill(MenuRef menu)
    {
        fills++;
        // Emptied first, so that a refill replaces the old item instead of adding to it.
        DeleteMenuItems(menu, 1, CountMenuItems(menu));
        // The text and command are taken at filling time, so the item shows which filling made it.
        AppendMenuItemTextWithCFString(menu, "Item " + std::to_string(command), 0, command, nullptr);
    }
};

// A menu filled when wanted: not by the call that says its items are to be made again, but as
// it is about to show, when its items are counted, and when the menu bar is asked for a command
// that only its items send; asked for another command, it is left as it is.
TEST_F(ToolkitTest, AMenuFilledWhenWantedIsFilledOnlyWhenItsItemsAreWanted)
{
    if (QAccessible::isActive())
        GTEST_SKIP() << "with a screen reader listening the menu is filled at once";
    // In the menu bar, as its own menus are, so that the bar's searches see it.
    auto menu = std::make_unique<QMenu>(qobject_cast<QMainWindow*>(GetFrameWindow())->menuWidget());
    Filling::command = 7;
    FillMenuWhenShown(menu.get(), Filling::Fill);
    EXPECT_EQ(Filling::fills, 0);
    emit menu->aboutToShow();
    EXPECT_EQ(Filling::fills, 1);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Item 7");
    emit menu->aboutToShow();
    EXPECT_EQ(Filling::fills, 1) << "filled again with nothing changed";

    Filling::command = 8;
    FillMenuWhenShown(menu.get(), Filling::Fill);
    EXPECT_EQ(Filling::fills, 1);
    // Counting is itself what fills the menu: the total is still 1 before this line and 2 after
    // it.
    EXPECT_EQ(CountMenuItems(menu.get()), 1);
    EXPECT_EQ(Filling::fills, 2);
    EXPECT_EQ(MenuCommandText(menu.get(), 8), "Item 8");

    Filling::command = 9;
    FillMenuWhenShown(menu.get(), Filling::Fill);
    // A null menu means the whole menu bar is searched. The Edit menu answers for "undo", so the
    // waiting menu stays unfilled.
    EXPECT_FALSE(MenuCommandText(nullptr, FOUR_CHAR_CODE("undo")).empty()) << "the Edit menu's Undo";
    EXPECT_EQ(Filling::fills, 2) << "filled for a command of another menu";
    // Only the old filling had an item for 8. The search fills the menu first, its item now sends
    // 9, and so 8 has no item to answer for it.
    EXPECT_FALSE(IsMenuCommandEnabled(nullptr, 8)) << "an old item answered";
    EXPECT_EQ(Filling::fills, 3);
    EXPECT_EQ(MenuCommandText(nullptr, 9), "Item 9");
}

} // namespace
