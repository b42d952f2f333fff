// The menus of the frame's menu bar: found by their "menuId", counted, emptied and filled.
// An appended item sends its command to the frame, as the menu bar's own items do.
#include <QAction>
#include <QMenu>

#include "ui/toolkit_private.h"

MenuRef GetMenuHandle(int16_t menuID)
{
    if (!gFrameWindow)
        return nullptr;
    for (QMenu* menu : gFrameWindow->findChildren<QMenu*>())
        if (menu->property("menuId").isValid() && menu->property("menuId").toInt() == menuID)
            return menu;
    return nullptr;
}

uint16_t CountMenuItems(MenuRef menu)
{
    return menu ? static_cast<uint16_t>(menu->actions().size()) : 0;
}

OSStatus DeleteMenuItems(MenuRef menu, uint16_t firstItem, uint16_t numItems)
{
    if (!menu)
        return paramErr;
    const QList<QAction*> actions = menu->actions();
    if (numItems == 0)
        return noErr;
    if (firstItem < 1 || firstItem - 1 + numItems > actions.size())
        return paramErr;
    for (int i = firstItem - 1; i < firstItem - 1 + numItems; i++) {
        menu->removeAction(actions[i]);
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
    action->setProperty("command", commandID);
    QWidget* frame = gFrameWindow;
    QObject::connect(action, &QAction::triggered, menu, [frame, commandID] { ProcessHICommand(frame, commandID); });
    if (outIndex)
        *outIndex = static_cast<uint16_t>(menu->actions().size());
    return noErr;
}
