/*
 * Implements a Carbon-style interface of windows, controls, command events, alerts, menus and
 * timers on top of Qt widgets. Windows come from .ui files whose dynamic properties (command,
 * closeCommand, signature, controlId, menuId) tie widgets to the codes the program uses. Button
 * clicks, menu choices and close requests all pass through ProcessHICommand, which tries the
 * window's handlers, then the application's, and finally runs the after-command hook. A modal
 * window runs a nested QEventLoop kept in a shared map, where a handler's call to quit finds it.
 * The frame, the handler lists and the loops are process-wide state, used on Qt's GUI thread.
 */
#include "ui/toolkit.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QUiLoader>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "payroll/pascal_strings.h"
#include "platform/bundle.h"

// --- Windows built from the interface definition ---

namespace {

// A command code from a widget's "command" property: four characters, or a number.
uint32_t CommandOf(const QObject* object)
{
    const QVariant value = object->property("command");
    // 0 also stands for a missing property, so callers that must tell the two apart ask HasCommand
    // first.
    if (!value.isValid())
        return 0;
    // Text is read as a four-character code. Anything else is taken as a number, so a property
    // holding 12 gives command 12.
    if (value.typeId() == QMetaType::QString)
        return FourCharCodeFromText(value.toString().toStdString());
    return value.toUInt();
}

bool HasCommand(const QObject* object)
{
    return object->property("command").isValid();
}

// Without a closeCommand property nothing is sent, and the window simply stays open.
void SendCloseCommand(QWidget* window)
{
    const QVariant close = window->property("closeCommand");
    if (close.isValid())
        ProcessHICommand(window, FourCharCodeFromText(close.toString().toStdString()));
}

// A dialog that never closes itself: the title-bar button and Escape send its close command
// (if it has one), and its handler decides.
class ToolkitDialog : public QDialog {
public:
    using QDialog::QDialog;
    // QDialog calls this for Escape. Its own version would hide the dialog at once, before the
    // handler had set any answer or ended the modal loop.
    void reject() override { SendCloseCommand(this); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An accepted close would hide the window behind the handler's back. The handler ends the
        // dialog itself, through QuitAppModalLoopForWindow.
        event->ignore();
        SendCloseCommand(this);
    }
};

// The frame: closing it asks to quit, as the Quit command does.
class ToolkitFrame : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The frame stays up whatever the quit command decides, so a quit that is called off
        // leaves it as it was.
        event->ignore();
        ProcessHICommand(this, FOUR_CHAR_CODE("quit"));
    }
};

// Swaps in the two classes above for a top-level QDialog or QMainWindow, so that closing one
// becomes a command. Nested widgets and other classes are made by QUiLoader as usual.
class ToolkitLoader : public QUiLoader {
public:
    using QUiLoader::QUiLoader;
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (!parent && className == QLatin1String("QDialog"))
            widget = new ToolkitDialog;
        else if (!parent && className == QLatin1String("QMainWindow"))
            widget = new ToolkitFrame;
        if (!widget)
            return QUiLoader::createWidget(className, parent, name);
        // The base class names the widgets it makes; one made here has to be given its name by
        // hand.
        widget->setObjectName(name);
        return widget;
    }
};

// Made on the first call and kept until the process ends, so the first call has to come after the
// QApplication exists.
ToolkitLoader& Loader()
{
    // The loader's constructor loads every Designer plugin on the library path, which would
    // drag in QtQuick; our windows use only standard widgets, so it sees no path.
    static ToolkitLoader* loader = [] {
        // The library paths belong to the whole process, and Qt looks there for its other plugins
        // too, so they are emptied only while the loader is constructed and then put back.
        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        auto* made = new ToolkitLoader;
        QCoreApplication::setLibraryPaths(paths);
        return made;
    }();
    return *loader;
}

QWidget* gFrameWindow = nullptr; // the frame: menu bar and summary; made by SetMenuBarFromNib
std::function<void()> gAfterCommandHook;                  // set by the application
std::function<void(WindowRef)> gModalLoopDriver;          // tests only
std::function<void(const std::string&)> gAlertRecorder;   // tests only
std::map<QWidget*, QEventLoop*> gModalLoops;              // the loop each modal window runs in

// Null when the file cannot be opened or holds no usable form. The widget has no parent, so the
// caller owns it.
QWidget* LoadUiFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Loader().load(&file, nullptr);
}

// The command is read once, here: changing a button's property later does not change what it
// sends. The window is the connection's context, so the connection ends with it.
void ConnectCommands(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!HasCommand(button))
            continue;
        const uint32_t command = CommandOf(button);
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [window, command] { ProcessHICommand(window, command); });
    }
    // Labels with a signature get their text at run time through SetControlData. Plain text keeps
    // Qt from reading a name or note with angle brackets as markup.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("signature").isValid())
            label->setTextFormat(Qt::PlainText);
}

} // namespace

IBNibRef gNibs;

// A folder counts as an interface definition only if it holds MainMenu.ui. On success the caller
// owns the new reference and gives it back with DisposeNibReference.
OSStatus CreateNibReferenceWithFolder(const std::string& folder, IBNibRef* nib)
{
    struct stat st;
    const std::string menu = folder + "/MainMenu.ui";
    // The one stat buffer serves both checks: the directory test must read it before the second
    // call overwrites it.
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || stat(menu.c_str(), &st) != 0)
        return errIBNotFound;
    *nib = new IBNib{folder};
    return noErr;
}

OSStatus CreateNibReferenceWithCFBundle(CFBundle* bundle, const char* name, IBNibRef* nib)
{
    if (!bundle)
        return paramErr;
    return CreateNibReferenceWithFolder(bundle->resourcesFolder + "/" + name, nib);
}

void DisposeNibReference(IBNibRef nib)
{
    delete nib;
}

// Loads one .ui file, records its name for WindowNibName and connects its buttons. The window is
// not shown yet; on failure `window` is left untouched.
OSStatus CreateWindowFromNib(IBNibRef nib, const char* name, WindowRef* window)
{
    if (!nib)
        return paramErr;
    QWidget* made = LoadUiFile(nib->folder + "/" + name + ".ui");
    if (!made)
        return errIBNotFound;
    made->setProperty("nibName", QString::fromUtf8(name));
    if (qobject_cast<QDialog*>(made)) {
        // Blocks input to the program's other windows while the dialog is visible; the nested loop
        // alone would not do that.
        made->setWindowModality(Qt::ApplicationModal);
        // A dialog with no close command can only be ended by its buttons: no close button.
        if (!made->property("closeCommand").isValid())
            made->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    ConnectCommands(made);
    *window = made;
    return noErr;
}

std::string WindowNibName(WindowRef window)
{
    return window ? window->property("nibName").toString().toStdString() : std::string();
}

void ShowWindow(WindowRef window)
{
    auto* frame = qobject_cast<QMainWindow*>(gFrameWindow);
    // A window that is neither a dialog nor the frame becomes the frame's central widget instead
    // of a window of its own. The frame then owns it and deletes it when it goes.
    if (frame && !qobject_cast<QDialog*>(window) && window != frame) {
        frame->setCentralWidget(window);
        if (!frame->isVisible())
            frame->show();
    }
    window->show();
    if (qobject_cast<QDialog*>(window)) {
        window->raise();
        window->activateWindow();
    }
}

// --- Event targets ---

struct EventHandlerRecord {
    // Lets RemoveEventHandler find the list that holds a record from the handle alone.
    EventTarget* target;
    EventHandlerUPP handler;
    std::vector<EventTypeSpec> types;
    void* userData;
};

struct EventTarget {
    // Held by pointer because a record's address is given out as its EventHandlerRef and must not
    // move when the vector grows.
    std::vector<std::unique_ptr<EventHandlerRecord>> handlers; // newest last
};

static EventTarget gApplicationTarget;                              // the application's handlers
static std::map<QWidget*, std::unique_ptr<EventTarget>> gWindowTargets; // each window's handlers

// Creates the window's target on first request. The reference stays valid until DisposeWindow
// erases it.
EventTargetRef GetWindowEventTarget(WindowRef window)
{
    auto& target = gWindowTargets[window];
    if (!target)
        target = std::make_unique<EventTarget>();
    return target.get();
}

EventTargetRef GetApplicationEventTarget()
{
    return &gApplicationTarget;
}

// Each call adds a record, so a handler installed twice runs twice. The type list is copied and
// may be a temporary, but `userData` is kept as a bare pointer and must outlive the handler.
OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* types, void* userData, EventHandlerRef* outRef)
{
    if (!target || !handler)
        return paramErr;
    auto record = std::make_unique<EventHandlerRecord>();
    record->target = target;
    record->handler = handler;
    record->types.assign(types, types + numTypes);
    record->userData = userData;
    // Taken before the move below, which leaves `record` empty.
    if (outRef)
        *outRef = record.get();
    target->handlers.push_back(std::move(record));
    return noErr;
}

// Frees the record, so a handle is good for one removal only, and not after its window has been
// disposed of.
OSStatus RemoveEventHandler(EventHandlerRef handler)
{
    if (!handler)
        return paramErr;
    auto& list = handler->target->handlers;
    const auto found = std::find_if(list.begin(), list.end(), [handler](const auto& r) { return r.get() == handler; });
    if (found == list.end())
        return paramErr;
    list.erase(found);
    return noErr;
}

uint32_t GetEventClass(EventRef event)
{
    return event->eventClass;
}

uint32_t GetEventKind(EventRef event)
{
    return event->eventKind;
}

OSStatus GetEventParameter(EventRef event, OSType name, OSType desiredType, OSType* actualType,
                           size_t bufferSize, size_t* actualSize, void* data)
{
    // The one parameter an event carries is its command, asked for as the direct object. Any other
    // request gets errAEDescNotFound, and a buffer too small gets paramErr with nothing copied.
    if (name != kEventParamDirectObject || desiredType != typeHICommand || event->eventClass != kEventClassCommand)
        return errAEDescNotFound;
    if (bufferSize < sizeof(HICommand))
        return paramErr;
    std::memcpy(data, &event->command, sizeof(HICommand));
    if (actualType)
        *actualType = typeHICommand;
    if (actualSize)
        *actualSize = sizeof(HICommand);
    return noErr;
}

// Offers the event to each matching handler until one returns something other than
// eventNotHandledErr; an error code stops the walk too.
static OSStatus SendToTarget(EventTarget* target, OpaqueEventRef* event)
{
    // Handlers may install or remove others while they run; walk a snapshot, newest first.
    std::vector<EventHandlerRecord> snapshot;
    // Records are copied by value, so the walk survives even a handler that disposes of its own
    // window. A handler removed during the walk may still be called this once, and one added
    // during it waits for the next event.
    for (const auto& record : target->handlers)
        snapshot.push_back(*record);
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const bool wants = std::any_of(it->types.begin(), it->types.end(), [event](const EventTypeSpec& t) {
            return t.eventClass == event->eventClass && t.eventKind == event->eventKind;
        });
        if (!wants)
            continue;
        const OSStatus result = it->handler(nullptr, event, it->userData);
        if (result != eventNotHandledErr)
            return result;
    }
    return eventNotHandledErr;
}

// The path of every command. A window without handlers, or a null window, goes straight to the
// application's handlers.
OSStatus ProcessHICommand(WindowRef window, uint32_t commandID)
{
    OpaqueEventRef event = {kEventClassCommand, kEventCommandProcess, {0, commandID, nullptr, 0}};
    OSStatus result = eventNotHandledErr;
    if (window) {
        const auto found = gWindowTargets.find(window);
        if (found != gWindowTargets.end())
            result = SendToTarget(found->second.get(), &event);
    }
    // The window may have been deleted by its own handler, so it is not touched from here on.
    if (result == eventNotHandledErr)
        result = SendToTarget(&gApplicationTarget, &event);
    // Runs whether or not the command was handled. Commands nest: a click in a dialog opened by a
    // menu command runs the hook first, and the menu command runs it again once the dialog has
    // ended.
    if (gAfterCommandHook)
        gAfterCommandHook();
    return result;
}

void SetAfterCommandHook(std::function<void()> hook)
{
    gAfterCommandHook = std::move(hook);
}

// Drops the window's handlers and its loop entry before deleting it, so that neither map keeps a
// dead key. Child widgets go with the window.
void DisposeWindow(WindowRef window)
{
    if (!window)
        return;
    gWindowTargets.erase(window);
    // This only forgets the loop and does not end it. A modal window must be disposed of after
    // RunAppModalLoopForWindow returns, which still hides the window on its way out.
    gModalLoops.erase(window);
    if (window == gFrameWindow)
        gFrameWindow = nullptr;
    delete window;
}

// --- Controls ---

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* control)
{
    // Searches children at any depth, and the first match wins.
    if (!window || !id)
        return paramErr;
    // All four characters count, blanks included: the day field is "day ", not "day".
    const QString signature = QString::fromLatin1(FourCharCodeText(id->signature).c_str(), 4);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // A missing controlId reads as 0, so a control without one is found under id 0.
        if (child->property("signature").toString() == signature &&
            child->property("controlId").toInt() == id->id) {
            *control = child;
            return noErr;
        }
    }
    return errUnknownControl;
}

OSStatus SetControlData(ControlRef control, int16_t, OSType tag, size_t size, const void* data)
{
    if (!control || tag != kControlEditTextTextTag)
        return paramErr;
    // `size` counts UTF-8 bytes, and the data needs no terminating zero.
    const QString text = QString::fromUtf8(static_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // setText leaves the cursor at the end, which would scroll a long text so that its
        // beginning is hidden.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else {
        return paramErr;
    }
    return noErr;
}

// Writes no terminating zero: a caller that wants a C string adds it at `actualSize` and keeps a
// byte free for it.
OSStatus GetControlData(ControlRef control, int16_t, OSType tag, size_t bufferSize, void* buffer,
                        size_t* actualSize)
{
    if (!control || tag != kControlEditTextTextTag)
        return paramErr;
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(control))
        text = label->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        text = plain->toPlainText();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->text();
    else
        return paramErr;
    const QByteArray bytes = text.toUtf8();
    const size_t count = Utf8PrefixLength(bytes.constData(), static_cast<size_t>(bytes.size()), bufferSize);
    std::memcpy(buffer, bytes.constData(), count);
    // The bytes copied, not the length of the whole text, so a shortened text cannot be told from
    // this value alone.
    if (actualSize)
        *actualSize = count;
    return noErr;
}

// --- Modal loops and alerts ---

OSStatus RunAppModalLoopForWindow(WindowRef window)
{
    // Blocks in a nested event loop until QuitAppModalLoopForWindow is called for this window.
    if (!window)
        return paramErr;
    if (!window->isVisible())
        ShowWindow(window);
    QEventLoop loop;
    gModalLoops[window] = &loop;
    // A zero timer fires only once the loop below is running, so the driver can send commands and
    // end the loop just as a user would.
    if (gModalLoopDriver)
        QTimer::singleShot(0, &loop, [window] { gModalLoopDriver(window); });
    loop.exec(QEventLoop::DialogExec);
    // The map points at a local variable, so the entry must go before this function returns.
    gModalLoops.erase(window);
    // Hidden, not deleted: the caller can still read the controls and disposes of the window
    // itself.
    window->hide();
    return noErr;
}

// Only asks the loop to end. The calling handler runs to its end first, so it may go on using the
// window after this call. A window with no running loop gives paramErr.
OSStatus QuitAppModalLoopForWindow(WindowRef window)
{
    const auto found = gModalLoops.find(window);
    if (found == gModalLoops.end())
        return paramErr;
    found->second->exit(0);
    return noErr;
}

// An alert raised from a dialog must sit above that dialog, so the active modal window comes
// before the frame.
static QWidget* AlertParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return gFrameWindow;
}

OSStatus StandardAlert(int16_t alertType, const unsigned char* message, const unsigned char*, const void*,
                       int16_t* itemHit)
{
    const std::string text = message ? PascalStringText(message) : std::string();
    // The box has a single OK button, so the item hit is 1 in every case.
    if (itemHit)
        *itemHit = 1;
    // With a recorder set no box opens, since a test has nobody to close it.
    if (gAlertRecorder) {
        gAlertRecorder(text);
        return noErr;
    }
    QMessageBox box(alertType == kAlertNoteAlert ? QMessageBox::Information : QMessageBox::Warning,
                    QStringLiteral("Kestova Payroll"), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, AlertParent());
    // Messages can hold file names and other data, which Qt might otherwise take for markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return noErr;
}

// An empty function switches the driver off again.
void SetModalLoopDriverForTests(std::function<void(WindowRef)> driver)
{
    gModalLoopDriver = std::move(driver);
}

void SetAlertRecorderForTests(std::function<void(const std::string&)> recorder)
{
    gAlertRecorder = std::move(recorder);
}

// --- Menus ---

OSStatus SetMenuBarFromNib(IBNibRef nib, const char* name)
{
    WindowRef loaded = nullptr;
    if (CreateWindowFromNib(nib, name, &loaded) != noErr)
        return errIBNotFound;
    auto* frame = qobject_cast<QMainWindow*>(loaded);
    if (!frame || !frame->menuBar()) {
        delete loaded;
        return errIBNotFound;
    }
    // Covers the items in the definition; those added later are connected in
    // AppendMenuItemTextWithCFString.
    for (QAction* action : frame->findChildren<QAction*>()) {
        if (!HasCommand(action))
            continue;
        const uint32_t command = CommandOf(action);
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { ProcessHICommand(frame, command); });
    }
    // Takes the old frame's menus and central widget with it, so menu handles and window
    // references into it end here.
    delete gFrameWindow;
    gFrameWindow = frame;
    frame->setProperty("kestovaFrame", true);
    frame->show();
    return noErr;
}

WindowRef GetFrameWindow()
{
    return gFrameWindow;
}

void SetFrameTitle(const std::string& title, bool modified)
{
    if (!gFrameWindow)
        return;
    gFrameWindow->setWindowTitle(QString::fromStdString(title));
    // Qt shows the modified mark where the title holds the placeholder [*].
    gFrameWindow->setWindowModified(modified);
}

MenuRef GetMenuHandle(int16_t menuID)
{
    if (!gFrameWindow)
        return nullptr;
    // The validity test matters for id 0: a menu with no menuId would otherwise read as 0 and
    // match.
    for (QMenu* menu : gFrameWindow->findChildren<QMenu*>())
        if (menu->property("menuId").isValid() && menu->property("menuId").toInt() == menuID)
            return menu;
    return nullptr;
}

uint16_t CountMenuItems(MenuRef menu)
{
    // Separators are actions as well, so they count as items.
    return menu ? static_cast<uint16_t>(menu->actions().size()) : 0;
}

// Items count from 1, and the range is removed whole or not at all. With five items, a first item
// of 3 and a count of 2 gives 3 - 1 + 2 = 4, which fits, and indexes 2 and 3 go.
OSStatus DeleteMenuItems(MenuRef menu, uint16_t firstItem, uint16_t numItems)
{
    if (!menu)
        return paramErr;
    // A copy of the list, so the indexes do not shift as items are removed below.
    const QList<QAction*> actions = menu->actions();
    if (numItems == 0)
        return noErr;
    if (firstItem < 1 || firstItem - 1 + numItems > actions.size())
        return paramErr;
    for (int i = firstItem - 1; i < firstItem - 1 + numItems; i++) {
        menu->removeAction(actions[i]);
        // removeAction only takes the item out of the menu; deleting it also ends its connection.
        delete actions[i];
    }
    return noErr;
}

OSStatus AppendMenuItemTextWithCFString(MenuRef menu, const std::string& text, uint32_t, uint32_t commandID,
                                        uint16_t* outIndex)
{
    if (!menu)
        return paramErr;
    QAction* action = menu->addAction(QString::fromStdString(text));
    // Stored as a number, which CommandOf reads back without the four-character conversion.
    action->setProperty("command", commandID);
    QWidget* frame = gFrameWindow;
    QObject::connect(action, &QAction::triggered, menu, [frame, commandID] { ProcessHICommand(frame, commandID); });
    // The new item is last, so the count is also its position from 1: a fourth item gives 4.
    if (outIndex)
        *outIndex = static_cast<uint16_t>(menu->actions().size());
    return noErr;
}

// --- The event loop and its timer ---

struct EventLoop {};
// Serves only as a handle that is not null; the real loop is Qt's.
static EventLoop gMainEventLoop;

EventLoopRef GetMainEventLoop()
{
    return &gMainEventLoop;
}

namespace {

// A timer on the main event loop that sleeps while the loop sleeps. A tick can only act on
// what some event has done, and nothing happens without an event that wakes the loop, so:
// just before the loop blocks the timer ticks once more (a quit asked for by the event just
// handled is acted on as before), then stops; when the loop wakes it starts again and ticks at
// its interval while the loop is busy. An idle program is then not woken a thousand times a
// second for nothing.
class EventLoopTimer : public QTimer {
public:
    // Owned by the application object, so a timer that is never removed is deleted with it.
    EventLoopTimer(EventLoopTimerUPP proc, void* userData, int firstDelay, int interval)
        : QTimer(qApp), proc_(proc), userData_(userData), interval_(interval), firstPending_(true)
    {
        setInterval(firstDelay);
        connect(this, &QTimer::timeout, this, [this] { Tick(); });
        // Without a dispatcher the two signals are missing and this is an ordinary repeating timer
        // that never sleeps.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sleep(); });
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { Wake(); });
        }
        start();
    }

private:
    void Tick()
    {
        // The change from first delay to regular interval comes before the callback, which may
        // delete this object.
        if (firstPending_) {
            firstPending_ = false;
            setInterval(interval_);
        }
        proc_(this, userData_); // may remove the timer: nothing after this touches it
    }

    void Sleep()
    {
        // The first tick keeps its delay, as an installed timer's first firing always has.
        if (firstPending_ || !isActive())
            return;
        // Becomes null if the callback removes the timer, the one way to know afterwards that
        // members may still be used.
        const QPointer<QTimer> alive(this);
        Tick();
        if (!alive)
            return;
        stop();
        asleep_ = true;
    }

    void Wake()
    {
        // The loop also reports waking when Sleep did not stop the timer; restarting then would
        // push back the pending tick.
        if (!asleep_)
            return;
        asleep_ = false;
        start();
    }

    EventLoopTimerUPP proc_;
    void* userData_;
    int interval_;
    bool firstPending_;
    bool asleep_ = false;
};

} // namespace

OSStatus InstallEventLoopTimer(EventLoopRef, double fireDelay, double interval, EventLoopTimerUPP proc,
                               void* userData, EventLoopTimerRef* outTimer)
{
    if (!proc)
        return paramErr;
    // Seconds become whole milliseconds, rounded: 0.25 gives 250. A delay of 0 fires as soon as
    // the loop runs, while an interval of 0 is raised to 1, so the timer repeats in any case.
    auto* timer = new EventLoopTimer(proc, userData, std::max(0, static_cast<int>(fireDelay * 1000 + 0.5)),
                                     std::max(1, static_cast<int>(interval * 1000 + 0.5)));
    if (outTimer)
        *outTimer = timer;
    return noErr;
}

// May be called from the timer's own callback; Tick and Sleep are written to allow for that. The
// handle is dead afterwards.
OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer)
{
    if (!timer)
        return paramErr;
    timer->stop();
    delete timer;
    return noErr;
}

// Returns only after the loop is told to exit, as QuitApplicationEventLoop does.
void RunApplicationEventLoop()
{
    QApplication::exec();
}

void QuitApplicationEventLoop()
{
    // exit(), not quit(): quit() would first offer every window a close event, and the frame
    // answers a close with the quit command.
    QCoreApplication::exit(0);
}
