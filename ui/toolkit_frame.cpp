// The program's frame: the one window that holds the menu bar and the content windows, each
// in the area of the frame that it names (the summary above, the register below), with a hint
// in their place until the first of them is shown.
#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/toolkit_private.h"

namespace {

// An area is a widget of the frame with an "areaName"; a content window names the area it
// goes into by its "frameArea". The hint is the frame's widget marked "frameHint".
QList<QWidget*> FrameWidgetsWith(const char* property)
{
    QList<QWidget*> found;
    if (gToolkit.frameWindow)
        for (QWidget* widget : gToolkit.frameWindow->findChildren<QWidget*>())
            if (DynamicProperty(widget, property).isValid())
                found.append(widget);
    return found;
}

} // namespace

bool PutInFrameArea(WindowRef window)
{
    const QString name = DynamicProperty(window, "frameArea").toString();
    QWidget* area = nullptr;
    for (QWidget* candidate : FrameWidgetsWith("areaName"))
        if (!name.isEmpty() && DynamicProperty(candidate, "areaName").toString() == name)
            area = candidate;
    if (!area)
        return false;
    if (!area->layout()) {
        auto* layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // One window shows in an area at a time; another one there stays, hidden, until shown again.
    for (QWidget* other : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != window)
            other->hide();
    if (window->parentWidget() != area)
        area->layout()->addWidget(window);
    return true;
}

void UpdateFrameAreas()
{
    bool anyShown = false;
    for (QWidget* area : FrameWidgetsWith("areaName")) {
        bool holds = false;
        for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            holds = holds || (DynamicProperty(child, "frameArea").isValid() && !child->isHidden());
        area->setVisible(holds);
        anyShown = anyShown || holds;
    }
    for (QWidget* hint : FrameWidgetsWith("frameHint"))
        hint->setVisible(!anyShown);
    if (anyShown && !gToolkit.frameWindow->isVisible())
        gToolkit.frameWindow->show();
    // What an area now holds may want more room than the frame has, or than the screen has.
    if (gToolkit.frameWindow->layout())
        gToolkit.frameWindow->layout()->activate();
    if (auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow))
        ScrollFrameWhenTooLarge(frame);
    FitWithinScreen(gToolkit.frameWindow);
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
    if (!gToolkit.frameWindow) {
        gToolkit.frameWindow = source;
        source->setProperty("kestovaFrame", true);
    } else {
        // A frame already stands: it keeps its content, and the routing and window pointers
        // that name it or its content stay true; only its menu bar is replaced.
        auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow);
        QWidget* old = frame->menuWidget();
        // Commands the program has turned off or on stay so in the new bar.
        if (old) {
            for (QAction* was : old->findChildren<QAction*>()) {
                if (!HasCommand(was))
                    continue;
                for (QAction* is : bar->findChildren<QAction*>())
                    if (HasCommand(is) && CommandOf(is) == CommandOf(was))
                        is->setEnabled(was->isEnabled());
            }
        }
        frame->setMenuBar(bar);
        delete old;
        delete source;
    }
    QWidget* frame = gToolkit.frameWindow;
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (!HasCommand(action))
            continue;
        const uint32_t command = CommandOf(action);
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { ProcessHICommand(frame, command); });
    }
    for (QMenu* menu : bar->findChildren<QMenu*>())
        PrepareMenu(menu);
    UpdateFrameAreas();
    FitWithinScreen(frame);
    frame->show();
    return noErr;
}

WindowRef GetFrameWindow()
{
    return gToolkit.frameWindow;
}

void ShowFrameStatus(const std::string& text)
{
    if (auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow))
        frame->statusBar()->showMessage(QString::fromStdString(text));
}

std::string FrameStatus()
{
    auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow);
    auto* bar = frame ? frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return bar ? bar->currentMessage().toStdString() : std::string();
}

void SetFrameTitle(const std::string& title, bool modified)
{
    if (!gToolkit.frameWindow)
        return;
    gToolkit.frameWindow->setWindowTitle(QString::fromStdString(title));
    gToolkit.frameWindow->setWindowModified(modified);
}
