// Event targets and the routing of commands: each window and the application keep their
// handlers, newest first; a command reaches the window's and then, while unhandled, the
// application's. Nothing here knows a widget.
#include <algorithm>
#include <cstring>

#include "ui/toolkit_private.h"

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

void ForgetWindowEventTarget(WindowRef window)
{
    gWindowTargets.erase(window);
}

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
    if (outRef)
        *outRef = record.get();
    target->handlers.push_back(std::move(record));
    return noErr;
}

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

static OSStatus SendToTarget(EventTarget* target, OpaqueEventRef* event)
{
    // Handlers may install or remove others while they run; walk a snapshot, newest first.
    std::vector<EventHandlerRecord> snapshot;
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

OSStatus ProcessHICommand(WindowRef window, uint32_t commandID)
{
    OpaqueEventRef event = {kEventClassCommand, kEventCommandProcess, {0, commandID, nullptr, 0}};
    OSStatus result = eventNotHandledErr;
    if (window) {
        const auto found = gWindowTargets.find(window);
        if (found != gWindowTargets.end())
            result = SendToTarget(found->second.get(), &event);
    }
    if (result == eventNotHandledErr)
        result = SendToTarget(&gApplicationTarget, &event);
    if (gAfterCommandHook)
        gAfterCommandHook();
    return result;
}

void SetAfterCommandHook(std::function<void()> hook)
{
    gAfterCommandHook = std::move(hook);
}
