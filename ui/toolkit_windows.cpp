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
#include <QUiLoader>

#include <sys/stat.h>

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
    auto* frame = qobject_cast<QMainWindow*>(loaded);
    if (!frame || !frame->menuBar()) {
        delete loaded;
        return errIBNotFound;
    }
    for (QAction* action : frame->findChildren<QAction*>()) {
        if (!HasCommand(action))
            continue;
        const uint32_t command = CommandOf(action);
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { ProcessHICommand(frame, command); });
    }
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
    gFrameWindow->setWindowModified(modified);
}
