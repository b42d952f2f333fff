// The window toolkit the program is written against, over Qt Widgets: windows built by name
// from the interface definition (a folder of Qt Designer files), controls found by their
// four-character signature, commands routed first to a window's handler and then to the
// application's, nested modal loops, alerts, menus and the main loop's timer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/mac_types.h"

class QWidget;
class QMenu;
class QTimer;

using WindowRef = QWidget*;
using ControlRef = QWidget*;
using MenuRef = QMenu*;

// --- Interface definition ---
struct IBNib {
    std::string folder; // the folder holding one .ui file per window and the menu bar
};
using IBNibRef = IBNib*;
struct CFBundle;

// Opens the interface definition `name` in the bundle's resources folder.
OSStatus CreateNibReferenceWithCFBundle(CFBundle* bundle, const char* name, IBNibRef* nib);
OSStatus CreateNibReferenceWithFolder(const std::string& folder, IBNibRef* nib);
void DisposeNibReference(IBNibRef nib);

extern IBNibRef gNibs; // the interface definition "Resources", opened by main; every window comes from it

// Builds window `name`, hidden. A "command", "closeCommand" or "deleteCommand" in it that is
// not four printable ASCII characters is a fatal alert naming the control.
OSStatus CreateWindowFromNib(IBNibRef nib, const char* name, WindowRef* window);
// Shows a window. A window that is no dialog is content: it goes into the frame's area that its
// "frameArea" property names ("summary" above, "register" below), replacing the start-up hint;
// an area shows the window shown into it last. Content naming no area of the frame is shown
// as a window of its own.
void ShowWindow(WindowRef window);
// Lays out at once what the last changes to the windows left to lay out, so that the next
// paint shows them in their places rather than being followed by a second one that does. It
// answers the layout requests queued so far; what they post in turn is answered in the same
// turn of the event loop.
void LayOutWindowsNow();
void DisposeWindow(WindowRef window);

// Installs the menu bar `name`. The first time it makes the program's frame window from that
// definition and shows it; later, only the frame's menu bar is replaced, and the frame, its
// content and everything that names them stay.
OSStatus SetMenuBarFromNib(IBNibRef nib, const char* name);
// The frame window: the menu bar and the content areas. Null before SetMenuBarFromNib.
WindowRef GetFrameWindow();
// Says `text` in the frame's status bar, made the first time, until the next message.
void ShowFrameStatus(const std::string& text);
// What the frame's status bar says now; empty when it has none.
std::string FrameStatus();
// Employee files dropped on `frame` are opened as files handed over by another program are.
void AcceptDroppedEmployeeFiles(WindowRef frame);

// --- Controls ---
struct ControlID {
    OSType signature;
    int32_t id;
};
constexpr int16_t kControlEditTextPart = 5;
constexpr OSType kControlEditTextTextTag = FOUR_CHAR_CODE("text");

// errUnknownControl when the window has no such control.
OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* control);
// The text as UTF-8 bytes. Reading delivers at most `bufferSize` bytes, cut where no
// character is split, and reports the count in *actualSize.
OSStatus SetControlData(ControlRef control, int16_t part, OSType tag, size_t size, const void* data);
OSStatus GetControlData(ControlRef control, int16_t part, OSType tag, size_t bufferSize, void* buffer,
                        size_t* actualSize);

// A disabled control is shown greyed and sends no command.
void EnableControl(ControlRef control);
void DisableControl(ControlRef control);
bool IsControlEnabled(ControlRef control);
// A hidden control takes no room and is not read by a screen reader.
void ShowControl(ControlRef control);
void HideControl(ControlRef control);

// Gives the control the keyboard focus; a text field's whole text is then selected, ready to
// be typed over, as after tabbing into it.
constexpr int16_t kControlFocusNextPart = -1;
OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, int16_t part);

// --- Tables ---
// A table is a QTableWidget in the interface definition, found by its signature as any control
// is, and filled by rows. Each row carries a command: Enter, Return or a double-click on the
// row sends it, as a button sends its own, through ProcessHICommand to the window that holds
// the table. Delete, with a row selected, sends the table's "deleteCommand" property the same
// way. A row is told by its index in the last SetTableRows, however the user has sorted the
// rows since. A table with "sortingEnabled" starts sorted by its first column, ascending; ties
// keep the order given.
enum TableAlignment : uint8_t { kTableAlignLeft, kTableAlignRight, kTableAlignCenter };

struct TableColumn {
    std::string header;
    TableAlignment alignment; // of the header and of every cell below it
};

struct TableCell {
    std::string text;                                     // UTF-8, shown as plain text
    double sortKey = std::numeric_limits<double>::quiet_NaN(); // sorted by this when set, else by text
};

struct TableRow {
    uint32_t commandID; // sent when the row is activated
    std::vector<TableCell> cells;
};

// Replaces the table's columns and rows. paramErr, with the table unchanged, when `table` is
// no table or a row has more cells than there are columns; missing cells stay empty.
OSStatus SetTableRows(ControlRef table, const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows);
// The selected row's index in the last SetTableRows, or -1 when none is (or `table` is no table).
int32_t GetTableSelectedRow(ControlRef table);
// Selects row `row` (an index in the last SetTableRows) and makes it current; -1 selects none.
OSStatus SetTableSelectedRow(ControlRef table, int32_t row);

// A QTableView in the interface definition is a table whose cells are asked of the program only
// as they are shown, read by a screen reader or sorted by: a long list costs what is in view.
// It behaves as the table above (commands, Delete, sorting, the selection by index, the context
// menu) and is given a source in place of rows. The source's rows are in the order of its first
// column: sorted by that column the table shows them as given (or reversed); sorted by another,
// by its cells' keys or texts, ties as given.
struct TableSource {
    std::vector<TableColumn> columns;
    size_t rowCount = 0;
    std::function<TableCell(size_t row, size_t column)> cell; // any row below rowCount, any column
    std::function<uint32_t(size_t row)> command;              // sent when the row is activated
};
// Gives the table its rows, any of which may differ from the last source's: what is shown is
// asked for again. The same number of rows and columns keeps the sorting, the selection and the
// place scrolled to; another keeps the selected index where it is still a row. paramErr when
// `table` is no such table.
OSStatus SetTableSource(ControlRef table, TableSource source);

// The table's context menu (a right click, which first selects the row under it, or the Menu
// key), in place of any it had: each item sends its command as the table's rows do.
struct ContextMenuItem {
    std::string text;
    uint32_t commandID;
};
OSStatus SetTableContextMenu(ControlRef table, const std::vector<ContextMenuItem>& items);

// --- Events ---
constexpr uint32_t kEventClassCommand = FOUR_CHAR_CODE("cmds");
constexpr uint32_t kEventClassWindow = FOUR_CHAR_CODE("wind");
constexpr uint32_t kEventClassControl = FOUR_CHAR_CODE("cntl");
constexpr uint32_t kEventCommandProcess = 1;
constexpr uint32_t kEventWindowDrawContent = 2;
constexpr uint32_t kEventControlHit = 13;
constexpr uint32_t kEventWindowClose = 72;
constexpr OSType kEventParamDirectObject = FOUR_CHAR_CODE("----");
constexpr OSType typeHICommand = FOUR_CHAR_CODE("hcmd");

struct HICommand {
    uint32_t attributes;
    uint32_t commandID;
    MenuRef menuRef;
    uint16_t menuItemIndex;
};

struct EventTypeSpec {
    uint32_t eventClass;
    uint32_t eventKind;
};

struct OpaqueEventRef {
    uint32_t eventClass;
    uint32_t eventKind;
    HICommand command;
};
using EventRef = OpaqueEventRef*;
using EventHandlerCallRef = void*;
using EventHandlerProcPtr = OSStatus (*)(EventHandlerCallRef handlerCall, EventRef event, void* userData);
using EventHandlerUPP = EventHandlerProcPtr;
struct EventTarget;
using EventTargetRef = EventTarget*;
struct EventHandlerRecord;
using EventHandlerRef = EventHandlerRecord*;

inline EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc) { return proc; }
inline void DisposeEventHandlerUPP(EventHandlerUPP) {}

EventTargetRef GetWindowEventTarget(WindowRef window);
EventTargetRef GetApplicationEventTarget();
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* types, void* userData, EventHandlerRef* outRef);
OSStatus RemoveEventHandler(EventHandlerRef handler);

uint32_t GetEventClass(EventRef event);
uint32_t GetEventKind(EventRef event);
OSStatus GetEventParameter(EventRef event, OSType name, OSType desiredType, OSType* actualType,
                           size_t bufferSize, size_t* actualSize, void* data);

// Sends a command: first to `window`'s handlers, then, while they report it not handled, to
// the application's. Buttons, menu items and closing a window send their commands this way.
OSStatus ProcessHICommand(WindowRef window, uint32_t commandID);

// Called after every command that reached the application, so the program can bring its
// frame up to date.
void SetAfterCommandHook(std::function<void()> hook);

// --- Modal loops and alerts ---
OSStatus RunAppModalLoopForWindow(WindowRef window);
OSStatus QuitAppModalLoopForWindow(WindowRef window);

constexpr int16_t kAlertStopAlert = 0;
constexpr int16_t kAlertNoteAlert = 1;
constexpr int16_t kAlertCautionAlert = 2;
// A note shows the information icon, a stop or caution alert the warning icon. The
// explanation, when given, is the smaller line under the message. `params`, when given, is
// an AlertButtons: the alert then asks, and `itemHit` is 1 for the default button, 2 for
// Cancel (also Escape and closing it).
struct AlertButtons {
    const char* defaultText; // "Save Anyway"
};
OSStatus StandardAlert(int16_t alertType, const unsigned char* message, const unsigned char* explanation,
                       const void* params, int16_t* itemHit);

// --- Menus ---
MenuRef GetMenuHandle(int16_t menuID);
uint16_t CountMenuItems(MenuRef menu);
OSStatus DeleteMenuItems(MenuRef menu, uint16_t firstItem, uint16_t numItems);
OSStatus AppendMenuItemTextWithCFString(MenuRef menu, const std::string& text, uint32_t attributes,
                                        uint32_t commandID, uint16_t* outIndex);
// A submenu appended to `menu` as one item titled `text`, scrolling when long as `menu` does;
// deleted with that item.
MenuRef AppendSubmenu(MenuRef menu, const std::string& text);
// A menu whose items the program makes only when they are wanted, rather than at every change:
// `fill` makes them (with the calls above) as the menu is about to show, when the program counts
// the menu's items or asks for a command that no item sends or one of its old items sends, and at once
// while an assistive technology listens (a screen reader reads menus closed too). Each call
// says that the items are to be made again.
void FillMenuWhenShown(MenuRef menu, void (*fill)(MenuRef menu));
// The items that send `commandID`, in `menu` or, when it is null, anywhere in the menu bar.
void EnableMenuCommand(MenuRef menu, uint32_t commandID);
void DisableMenuCommand(MenuRef menu, uint32_t commandID);
bool IsMenuCommandEnabled(MenuRef menu, uint32_t commandID);
// Hides the items sending `commandID` (in `menu`, or in the whole menu bar when null) for good.
void HideMenuCommand(MenuRef menu, uint32_t commandID);
// Gives the items sending `commandID` the text `text` ("&Undo Delete Payment of March 15").
void SetMenuCommandText(MenuRef menu, uint32_t commandID, const std::string& text);
// The text of the first item sending `commandID`; empty when there is none.
std::string MenuCommandText(MenuRef menu, uint32_t commandID);

// --- The event loop and its timer ---
using EventLoopTimerRef = QTimer*;
using EventLoopTimerProcPtr = void (*)(EventLoopTimerRef timer, void* userData);
using EventLoopTimerUPP = EventLoopTimerProcPtr;
struct EventLoop;
using EventLoopRef = EventLoop*;
inline EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr proc) { return proc; }

EventLoopRef GetMainEventLoop();
OSStatus InstallEventLoopTimer(EventLoopRef loop, double fireDelay, double interval,
                               EventLoopTimerUPP proc, void* userData, EventLoopTimerRef* outTimer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer);
void RunApplicationEventLoop();
// Ends RunApplicationEventLoop without sending close events to any window.
void QuitApplicationEventLoop();
// Runs `action` once, when the event loop (or a modal loop inside it) next gets to it: after
// the command being handled, and any window it closes, is done.
void CallSoonInEventLoop(void (*action)());

// Sets the frame's title and its unsaved-changes mark.
void SetFrameTitle(const std::string& title, bool modified);

// --- Test seams ---
// Runs once each modal loop has started, with the window it runs for.
void SetModalLoopDriverForTests(std::function<void(WindowRef)> driver);
// Answers alerts in place of the user: each message is handed over and the alert not shown.
void SetAlertRecorderForTests(std::function<void(const std::string&)> recorder);
// The same, handed the explanation too (empty when the alert has none).
void SetAlertRecorderForTests(std::function<void(const std::string& message, const std::string& explanation)> recorder);
// The name a window was built from ("PayrollPayment").
std::string WindowNibName(WindowRef window);
