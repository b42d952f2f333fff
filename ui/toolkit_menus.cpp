// The menus of the frame's menu bar: found by their "menuId", counted, emptied and filled,
// and their commands enabled or disabled; a menu the program fills only when it is wanted. An
// appended item sends its command to the frame, as the menu bar's own items do.
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QProxyStyle>

#include <algorithm>

#include "ui/toolkit_private.h"

namespace {

// The disabled item that stands in an empty menu, made from the menu's "emptyText". Qt 6.4
// never maps a menu again once it was popped up with no items (seen on X11 with a window
// manager: from then on only the title highlights), so a menu that can run empty never does.
bool IsPlaceholder(const QAction* action)
{
    return DynamicProperty(action, "emptyMenuPlaceholder").toBool();
}

// How many of the menu's first actions are its definition's own ("fixedItems": a command
// and a separator above the items the program fills in). They are not items of the menu's
// list: counted, emptied and filled, the list is what comes after them.
int FixedItemCount(MenuRef menu)
{
    const QVariant fixed = DynamicProperty(menu, "fixedItems");
    return fixed.isValid() ? fixed.toInt() : 0;
}

QList<QAction*> ItemsOf(MenuRef menu)
{
    QList<QAction*> items;
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = FixedItemCount(menu); i < actions.size(); i++)
        if (!IsPlaceholder(actions[i]))
            items.append(actions[i]);
    return items;
}

QAction* PlaceholderOf(MenuRef menu)
{
    for (QAction* action : menu->actions())
        if (IsPlaceholder(action))
            return action;
    return nullptr;
}

// What makes a menu's items when they are wanted, and whether they are to be made again. Owned
// by the menu; found through its "menuFiller".
class MenuFiller : public QObject {
public:
    MenuFiller(QMenu* menu, void (*makeItems)(MenuRef)) : QObject(menu), fill(makeItems) {}
    void (*fill)(MenuRef);
    bool stale = true;
};

MenuFiller* FillerOf(const QMenu* menu)
{
    return dynamic_cast<MenuFiller*>(DynamicProperty(menu, "menuFiller").value<QObject*>());
}

// Makes the menu's items now if they are to be made again; cleared first, so that the filling
// may count and empty the menu.
void FillIfStale(QMenu* menu)
{
    MenuFiller* filler = menu ? FillerOf(menu) : nullptr;
    if (!filler || !filler->stale)
        return;
    filler->stale = false;
    filler->fill(menu);
}

// Whether the item is one of a menu's (or its submenu's) whose items are to be made again.
bool InStaleMenu(const QAction* action)
{
    for (const QObject* owner = action->parent(); owner; owner = owner->parent())
        if (const auto* menu = qobject_cast<const QMenu*>(owner))
            if (const MenuFiller* filler = FillerOf(menu); filler && filler->stale)
                return true;
    return false;
}

// The menus of the menu bar whose items are still to be made, made now.
void FillEveryStaleMenu()
{
    auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow);
    QWidget* bar = frame ? frame->menuWidget() : nullptr;
    if (!bar)
        return;
    for (QMenu* menu : bar->findChildren<QMenu*>())
        FillIfStale(menu);
}

// A screen reader reads the menu bar's menus closed too, through the accessibility bus: once
// one listens, the menus are filled at once rather than as they are opened.
class AccessibilityListening : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) // after the bridge that said so is done
            QMetaObject::invokeMethod(QCoreApplication::instance(), FillEveryStaleMenu, Qt::QueuedConnection);
    }
};

} // namespace

void FillMenuWhenShown(MenuRef menu, void (*fill)(MenuRef menu))
{
    if (!menu || !fill)
        return;
    MenuFiller* filler = FillerOf(menu);
    if (!filler) {
        if (!gToolkit.accessibilityListener) {
            gToolkit.accessibilityListener = new AccessibilityListening;
            QAccessible::installActivationObserver(gToolkit.accessibilityListener);
        }
        filler = new MenuFiller(menu, fill);
        menu->setProperty("menuFiller", QVariant::fromValue<QObject*>(filler));
        QObject::connect(menu, &QMenu::aboutToShow, filler, [menu] { FillIfStale(menu); });
    }
    filler->fill = fill;
    filler->stale = true;
    // An open menu shows the change now; a screen reader may be reading the closed one.
    if (menu->isVisible() || QAccessible::isActive())
        FillIfStale(menu);
}

void ShowPlaceholderIfEmpty(MenuRef menu)
{
    const QVariant text = DynamicProperty(menu, "emptyText");
    if (!text.isValid())
        return;
    QAction* placeholder = PlaceholderOf(menu);
    const bool empty = ItemsOf(menu).isEmpty();
    // Removed rather than hidden: a screen reader still lists a hidden item.
    if (!empty && placeholder) {
        menu->removeAction(placeholder);
        delete placeholder;
    } else if (empty && !placeholder) {
        placeholder = menu->addAction(text.toString());
        placeholder->setProperty("emptyMenuPlaceholder", true);
        placeholder->setEnabled(false);
    }
}

// A long menu scrolls within the screen instead of spreading into columns over the window.
class ScrollingMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void PrepareMenu(MenuRef menu)
{
    if (DynamicProperty(menu, "scrollable").toBool()) {
        static ScrollingMenuStyle* style = new ScrollingMenuStyle;
        menu->setStyle(style);
    }
    ShowPlaceholderIfEmpty(menu);
}

MenuRef GetMenuHandle(int16_t menuID)
{
    // Every menu with an id is in the menu bar; the rest of the frame holds none.
    auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow);
    QWidget* bar = frame ? frame->menuWidget() : nullptr;
    if (!bar)
        return nullptr;
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        const QVariant id = DynamicProperty(menu, "menuId");
        if (id.isValid() && id.toInt() == menuID)
            return menu;
    }
    return nullptr;
}

uint16_t CountMenuItems(MenuRef menu)
{
    FillIfStale(menu);
    return menu ? static_cast<uint16_t>(ItemsOf(menu).size()) : 0;
}

OSStatus DeleteMenuItems(MenuRef menu, uint16_t firstItem, uint16_t numItems)
{
    if (!menu)
        return paramErr;
    const QList<QAction*> actions = ItemsOf(menu);
    if (numItems == 0)
        return noErr;
    if (firstItem < 1 || firstItem - 1 + numItems > actions.size())
        return paramErr;
    for (int i = firstItem - 1; i < firstItem - 1 + numItems; i++) {
        // A submenu's item is the submenu's own: deleting the submenu removes it.
        if (QMenu* submenu = actions[i]->menu()) {
            delete submenu;
            continue;
        }
        menu->removeAction(actions[i]);
        delete actions[i];
    }
    ShowPlaceholderIfEmpty(menu);
    return noErr;
}

// After an append: the placeholder goes. It is only ever the one item of an empty menu, so
// only the first of two can be one: looking through every item at each of 50 appends cost
// more than the appends. The count of the menu's items then.
static qsizetype RemovePlaceholderAfterAppend(MenuRef menu)
{
    QList<QAction*> actions = menu->actions();
    const qsizetype fixed = FixedItemCount(menu);
    if (actions.size() == fixed + 2 && IsPlaceholder(actions[fixed])) {
        QAction* placeholder = actions[fixed];
        menu->removeAction(placeholder);
        delete placeholder;
        actions.removeAt(fixed);
    }
    return actions.size() - fixed;
}

OSStatus AppendMenuItemTextWithCFString(MenuRef menu, const std::string& text, uint32_t, uint32_t commandID,
                                        uint16_t* outIndex)
{
    if (!menu)
        return paramErr;
    QAction* action = menu->addAction(QString::fromStdString(text));
    action->setProperty("command", commandID);
    QWidget* frame = gToolkit.frameWindow;
    QObject::connect(action, &QAction::triggered, menu, [frame, commandID] { ProcessHICommand(frame, commandID); });
    const qsizetype count = RemovePlaceholderAfterAppend(menu);
    if (outIndex)
        *outIndex = static_cast<uint16_t>(count);
    return noErr;
}

MenuRef AppendSubmenu(MenuRef menu, const std::string& text)
{
    if (!menu)
        return nullptr;
    auto* submenu = new QMenu(QString::fromStdString(text), menu);
    submenu->setProperty("scrollable", DynamicProperty(menu, "scrollable"));
    PrepareMenu(submenu);
    menu->addMenu(submenu);
    RemovePlaceholderAfterAppend(menu);
    return submenu;
}

// The items sending `commandID`: in `menu`, or in the whole menu bar when `menu` is null. A
// menu whose items are still to be made has them made first when asked about alone, and when
// its menu bar is asked for a command that no item sends or that one of its old items sends.
static QList<QAction*> ItemsWithCommand(MenuRef menu, uint32_t commandID)
{
    QList<QAction*> found;
    // The menu bar itself, not the whole frame: the frame also holds the summary and the
    // register, hundreds of objects that hold no menu item.
    auto* frame = qobject_cast<QMainWindow*>(gToolkit.frameWindow);
    QWidget* scope = menu ? static_cast<QWidget*>(menu) : frame ? frame->menuWidget() : nullptr;
    if (!scope)
        return found;
    FillIfStale(menu);
    auto look = [&] {
        for (QAction* action : scope->findChildren<QAction*>())
            if (HasCommand(action) && CommandOf(action) == commandID)
                found.append(action);
    };
    look();
    if (!menu && (found.isEmpty() || std::any_of(found.begin(), found.end(), InStaleMenu))) {
        found.clear();
        FillEveryStaleMenu();
        look();
    }
    return found;
}

void EnableMenuCommand(MenuRef menu, uint32_t commandID)
{
    for (QAction* action : ItemsWithCommand(menu, commandID))
        action->setEnabled(true);
}

void DisableMenuCommand(MenuRef menu, uint32_t commandID)
{
    for (QAction* action : ItemsWithCommand(menu, commandID))
        action->setEnabled(false);
}

void HideMenuCommand(MenuRef menu, uint32_t commandID)
{
    for (QAction* action : ItemsWithCommand(menu, commandID))
        action->setVisible(false);
}

void SetMenuCommandText(MenuRef menu, uint32_t commandID, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    for (QAction* action : ItemsWithCommand(menu, commandID))
        if (action->text() != shown)
            action->setText(shown);
}

std::string MenuCommandText(MenuRef menu, uint32_t commandID)
{
    const QList<QAction*> items = ItemsWithCommand(menu, commandID);
    return items.isEmpty() ? std::string() : items.first()->text().toStdString();
}

bool IsMenuCommandEnabled(MenuRef menu, uint32_t commandID)
{
    const QList<QAction*> items = ItemsWithCommand(menu, commandID);
    return !items.isEmpty() && items.first()->isEnabled();
}
