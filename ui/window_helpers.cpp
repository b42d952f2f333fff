// What the windows share: the event type their handlers take, reading a command event,
// and putting text and figures into and out of controls found by their signatures.
#include <cstring>

#include <QStackedWidget>
#include <QTabWidget>

#include "app/alerts.h"
#include "ui/windows.h"

const EventTypeSpec kDialogEventTypes[1] = {
    {kEventClassCommand, kEventCommandProcess},
};

uint32_t CommandOfEvent(EventRef event)
{
    if (GetEventKind(event) != kEventCommandProcess)
        return 0;
    HICommand command;
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr,
                          &command) != noErr)
        return 0;
    return command.commandID;
}

ControlRef ControlOf(WindowRef window, OSType signature)
{
    const ControlID id = {signature, 0};
    ControlRef control = nullptr;
    return GetControlByID(window, &id, &control) == noErr ? control : nullptr;
}

OSStatus SetControlText(WindowRef window, OSType signature, const std::string& text)
{
    const ControlID id = {signature, 0};
    ControlRef control;
    const OSStatus found = GetControlByID(window, &id, &control);
    if (found != noErr)
        return found;
    SetControlData(control, kControlEditTextPart, kControlEditTextTextTag, text.size(), text.data());
    return noErr;
}

OSStatus GetControlText(WindowRef window, OSType signature, char* buffer, size_t limit)
{
    const ControlID id = {signature, 0};
    ControlRef control;
    const OSStatus found = GetControlByID(window, &id, &control);
    if (found != noErr) {
        buffer[0] = 0;
        return found;
    }
    size_t count = 0;
    GetControlData(control, kControlEditTextPart, kControlEditTextTextTag, limit, buffer, &count);
    buffer[count] = 0;
    return noErr;
}

OSStatus ShowFigures(WindowRef window, std::span<const Figure> figures)
{
    OSStatus result = noErr;
    for (const Figure& figure : figures)
        if (SetControlText(window, figure.signature, figure.text) != noErr)
            result = errUnknownControl;
    return result;
}

void RefuseField(WindowRef window, OSType signature, const std::string& alert)
{
    DoAlert(alert.c_str());
    // After the alert, so that the focus and the selection are the field's when it closes.
    if (ControlRef control = ControlOf(window, signature)) {
        BringPageForward(control);
        SetKeyboardFocus(window, control, kControlFocusNextPart);
    }
}

void BringPageForward(ControlRef control)
{
    // A field on a page of tabs that is not shown: each page that holds it comes forward.
    for (QWidget* child = control; child && child->parentWidget(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
}
