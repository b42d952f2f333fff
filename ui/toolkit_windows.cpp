// Windows built by name from the interface definition, and the program's frame: the one
// window that holds the menu bar and the summary. Dialogs are built so that only their
// handlers close them.
#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QUiLoader>

#include <algorithm>

#include <sys/stat.h>

#include "app/alerts.h"
#include "platform/bundle.h"
#include "ui/toolkit_private.h"

namespace {

// A command code from a widget's "command" property: four characters, or a number.
uint32_t CommandOf(const QObject* object)
{
    const QVariant value = object->property("command");
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return FourCharCodeFromText(value.toString().toStdString());
    return value.toUInt();
}

bool HasCommand(const QObject* object)
{
    return object->property("command").isValid();
}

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
    void reject() override { SendCloseCommand(this); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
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
        event->ignore();
        ProcessHICommand(this, FOUR_CHAR_CODE("quit"));
    }
};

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
        widget->setObjectName(name);
        return widget;
    }
};

ToolkitLoader& Loader()
{
    // The loader's constructor loads every Designer plugin on the library path, which would
    // drag in QtQuick; our windows use only standard widgets, so it sees no path.
    static ToolkitLoader* loader = [] {
        const QStringList paths = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        auto* made = new ToolkitLoader;
        QCoreApplication::setLibraryPaths(paths);
        return made;
    }();
    return *loader;
}

QWidget* LoadUiFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return Loader().load(&file, nullptr);
}

// A command in the interface definition is four printable ASCII characters. Anything else (a
// typo of three, a non-ASCII letter, only spaces, which load as an empty string) would be read
// as 0, the command of the first Payroll item, so the window is refused at once. Numbers are
// commands only when the program itself sets them, on the Payroll menu's items.
bool IsFourCharacterCommand(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

void CheckCommands(QWidget* window, const char* name)
{
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (QObject* object : objects) {
        for (const char* property : {"command", "closeCommand"}) {
            const QVariant value = object->property(property);
            if (!value.isValid() || IsFourCharacterCommand(value))
                continue;
            const std::string message = std::string("CreateWindowFromNib: bad ") + property + " \"" +
                                        value.toString().toStdString() + "\" on control " +
                                        object->objectName().toStdString() + " in " + name;
            DoFatalAlert(message.c_str());
        }
    }
}

void ConnectCommands(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!HasCommand(button))
            continue;
        const uint32_t command = CommandOf(button);
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [window, command] { ProcessHICommand(window, command); });
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("signature").isValid())
            label->setTextFormat(Qt::PlainText);
}

} // namespace

OSStatus CreateNibReferenceWithFolder(const std::string& folder, IBNibRef* nib)
{
    struct stat st;
    const std::string menu = folder + "/MainMenu.ui";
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

OSStatus CreateWindowFromNib(IBNibRef nib, const char* name, WindowRef* window)
{
    if (!nib)
        return paramErr;
    QWidget* made = LoadUiFile(nib->folder + "/" + name + ".ui");
    if (!made)
        return errIBNotFound;
    made->setProperty("nibName", QString::fromUtf8(name));
    CheckCommands(made, name);
    if (qobject_cast<QDialog*>(made)) {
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

void DisposeWindow(WindowRef window)
{
    if (!window)
        return;
    ForgetWindowEventTarget(window);
    gModalLoops.erase(window);
    if (window == gFrameWindow)
        gFrameWindow = nullptr;
    delete window;
}

OSStatus SetMenuBarFromNib(IBNibRef nib, const char* name)
{
    WindowRef loaded = nullptr;
    if (CreateWindowFromNib(nib, name, &loaded) != noErr)
        return errIBNotFound;
    auto* source = qobject_cast<QMainWindow*>(loaded);
    auto* bar = source ? qobject_cast<QMenuBar*>(source->menuWidget()) : nullptr;
    if (!bar) {
        delete loaded;
        return errIBNotFound;
    }
    // Each menu bar owns its items, so that a bar replaced later takes its items with it.
    for (QAction* action : source->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        action->setParent(bar);
    if (!gFrameWindow) {
        gFrameWindow = source;
        source->setProperty("kestovaFrame", true);
    } else {
        // A frame already stands: it keeps its content, and the routing and window pointers
        // that name it or its content stay true; only its menu bar is replaced.
        auto* frame = qobject_cast<QMainWindow*>(gFrameWindow);
        QWidget* old = frame->menuWidget();
        frame->setMenuBar(bar);
        delete old;
        delete source;
    }
    QWidget* frame = gFrameWindow;
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (!HasCommand(action))
            continue;
        const uint32_t command = CommandOf(action);
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { ProcessHICommand(frame, command); });
    }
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
    gFrameWindow->setWindowModified(modified);
}
