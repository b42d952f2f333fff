// Windows built by name from the interface definition: loaded, checked, shown and disposed.
// Dialogs are built so that only their handlers close them; any other window is shown in the
// frame's area that it names.
#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QUiLoader>

#include <algorithm>

#include <sys/stat.h>

#include "app/alerts.h"
#include "platform/bundle.h"
#include "ui/toolkit_private.h"

namespace {

// Whether `object` has the added property `name`. The names are read as the object holds them:
// a loop over the returned list itself would make it a copy of its own first.
bool HasDynamicProperty(const QObject* object, const char* name)
{
    const QList<QByteArray> names = object->dynamicPropertyNames();
    return names.contains(name);
}

} // namespace

QVariant DynamicProperty(const QObject* object, const char* name)
{
    return HasDynamicProperty(object, name) ? object->property(name) : QVariant();
}

uint32_t CommandOf(const QObject* object)
{
    const QVariant value = DynamicProperty(object, "command");
    if (!value.isValid())
        return 0;
    if (value.typeId() == QMetaType::QString)
        return FourCharCodeFromText(value.toString().toStdString());
    return value.toUInt();
}

bool HasCommand(const QObject* object)
{
    return HasDynamicProperty(object, "command");
}

namespace {

void SendCloseCommand(QWidget* window)
{
    const QVariant close = DynamicProperty(window, "closeCommand");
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
        else if (parent && className == QLatin1String("QTableWidget"))
            widget = CreateToolkitTable(parent);
        else if (parent && className == QLatin1String("QTableView"))
            widget = CreateToolkitModelTable(parent);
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
        for (const char* property : {"command", "closeCommand", "deleteCommand"}) {
            const QVariant value = DynamicProperty(object, property);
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
        if (DynamicProperty(label, "signature").isValid())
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
        // A dialog is never minimized or maximized; one with no close command can only be
        // ended by its buttons, so it has no close button either.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (DynamicProperty(made, "closeCommand").isValid())
            flags |= Qt::WindowCloseButtonHint;
        made->setWindowFlags(flags);
    }
    ConnectCommands(made);
    DressReadOnlyFields(made);
    WrapRowsWhenNarrow(made);
    *window = made;
    return noErr;
}

std::string WindowNibName(WindowRef window)
{
    return window ? DynamicProperty(window, "nibName").toString().toStdString() : std::string();
}

WindowRef OwningWindow(QWidget* widget)
{
    for (QWidget* at = widget; at; at = at->parentWidget())
        if (DynamicProperty(at, "nibName").isValid())
            return at;
    return widget ? widget->window() : nullptr;
}

void ShowWindow(WindowRef window)
{
    if (!window)
        return;
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    if (!dialog && window != gToolkit.frameWindow)
        PutInFrameArea(window);
    if (dialog && !window->isVisible()) {
        ScrollFormWhenTooLarge(window);
        FitWithinScreen(window);
    }
    window->show();
    if (dialog) {
        window->raise();
        window->activateWindow();
    } else {
        UpdateFrameAreas();
    }
}

void LayOutWindowsNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void DisposeWindow(WindowRef window)
{
    if (!window)
        return;
    ForgetWindowEventTarget(window);
    gToolkit.modalLoops.erase(window);
    gToolkit.controlsFound.erase(window);
    // Only a content window can have stood in a frame area, as ShowWindow has it.
    const bool content = !qobject_cast<QDialog*>(window) && window != gToolkit.frameWindow;
    if (window == gToolkit.frameWindow)
        gToolkit.frameWindow = nullptr;
    delete window;
    if (content)
        UpdateFrameAreas();
}
