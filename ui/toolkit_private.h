// What the toolkit's own sources share and the windows never see: the records behind event
// targets and handlers, the toolkit's program-wide state, and the clean-up one part asks of
// another when a window goes away.
#pragma once

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit.h"

class QEventLoop;

struct EventHandlerRecord {
    EventTarget* target;
    EventHandlerUPP handler;
    std::vector<EventTypeSpec> types;
    void* userData;
    bool removed = false; // removed while a walk of its target ran: never called again
};

struct EventTarget {
    std::vector<std::unique_ptr<EventHandlerRecord>> handlers; // newest last
    int walks = 0; // commands being sent to this target right now, nested
};

struct EventLoop {};

// The toolkit's program-wide state. Nothing in it belongs to a window of the program: it
// lives as long as the process, like the application object, and tests leave it alone.
struct ToolkitState {
    QWidget* frameWindow = nullptr;                          // the frame: made by the first SetMenuBarFromNib, lives to the end
    std::function<void()> afterCommandHook;                  // run after every command; the shell sets it to retitle the frame
    std::function<void(WindowRef)> modalLoopDriver;          // tests only: plays the user in each modal loop
    std::function<void(const std::string&, const std::string&)> alertRecorder; // tests only: answers alerts instead of showing them
    std::map<QWidget*, QEventLoop*> modalLoops;              // the loop each modal window runs in, while it runs
    EventTarget applicationTarget;                           // the application's handlers, newest last
    std::map<QWidget*, std::shared_ptr<EventTarget>> windowTargets; // each window's handlers, until it is disposed
    EventLoop mainEventLoop;                                 // the one event loop there is
    std::map<QWidget*, std::map<std::pair<OSType, int32_t>, QPointer<QWidget>>> controlsFound; // each window's controls found so far, until it is disposed
    QObject* fileHoldBus = nullptr; // answers other programs on the session bus: made with the first file held, lives to the end
    QAccessible::ActivationObserver* accessibilityListener = nullptr; // fills the menus filled when wanted once a screen reader listens: made with the first such menu, lives to the end
};
extern ToolkitState gToolkit;

// Gives a menu its "emptyText" as its one disabled item while it has no other, and takes it
// away once it has.
void ShowPlaceholderIfEmpty(MenuRef menu);
// Readies a menu of the menu bar as its definition asks: the placeholder, and scrolling when
// its "scrollable" is set.
void PrepareMenu(MenuRef menu);
// Gives a freshly loaded window's read-only fields the look and the focus of a shown figure.
void DressReadOnlyFields(QWidget* window);
// A window whose "wrappingRow" names a box layout of it: the row becomes a column when the
// window is too narrow for its boxes side by side.
void WrapRowsWhenNarrow(QWidget* window);
// A dialog larger than its screen has room for: what is above its last row (its buttons) goes
// into a scroll area, and the dialog is made as large as the screen allows.
void ScrollFormWhenTooLarge(QWidget* dialog);
// A frame whose least size is larger than its screen has room for: its content scrolls.
void ScrollFrameWhenTooLarge(QMainWindow* frame);
// Makes `window` no larger than the room its screen has for it, and no smaller than it needs
// where the screen has that room.
void FitWithinScreen(QWidget* window);
// Drops the handlers installed on `window`, which is about to be deleted.
void ForgetWindowEventTarget(WindowRef window);

// One of the properties the interface definition or the program adds to a Qt object (such as
// "command" or "signature"), or an invalid value when it has none. An object without it is
// answered with no search through every built-in property of its class, which
// QObject::property makes first; one it has is read through QObject::property.
QVariant DynamicProperty(const QObject* object, const char* name);

// A widget's "command" property as a code (four characters, or the number the program set),
// and whether it has one.
uint32_t CommandOf(const QObject* object);
bool HasCommand(const QObject* object);

// Puts a content window into the frame's area that its "frameArea" property names, as the one
// shown there; false, with nothing changed, when the frame has no such area.
bool PutInFrameArea(WindowRef window);
// Shows the areas that hold a shown window and hides the others; the frame's hint shows while
// no area does.
void UpdateFrameAreas();

// The window built from the interface definition that holds `widget` (itself, if it is one).
WindowRef OwningWindow(QWidget* widget);

// The table controls the loader builds for each QTableWidget and QTableView of an interface
// definition.
QWidget* CreateToolkitTable(QWidget* parent);
QWidget* CreateToolkitModelTable(QWidget* parent);
