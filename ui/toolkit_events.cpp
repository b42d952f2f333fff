// Event targets and the routing of commands: each window and the application keep their
// handlers, newest first; a command reaches the window's and then, while unhandled, the
// application's. Nothing here knows a widget.
#include <algorithm>
#include <cstring>

#include "ui/toolkit_private.h"

EventTargetRef GetWindowEventTarget(WindowRef window)
{
    auto& target = gToolkit.windowTargets[window];
    if (!target)
        target = std::make_shared<EventTarget>();
    return target.get();
}

EventTargetRef GetApplicationEventTarget()
{
    return &gToolkit.applicationTarget;
}

void ForgetWindowEventTarget(WindowRef window)
{
    const auto found = gToolkit.windowTargets.find(window);
    if (found == gToolkit.windowTargets.end())
        return;
    // A command may be on its way through these handlers: it calls none of them from now on,
    // and the target itself lives until that walk is over.
    for (const auto& record : found->second->handlers)
        record->removed = true;
    gToolkit.windowTargets.erase(found);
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
    EventTarget* target = handler->target;
    auto& list = target->handlers;
    const auto found = std::find_if(list.begin(), list.end(), [handler](const auto& r) { return r.get() == handler; });
    if (found == list.end() || handler->removed)
        return paramErr;
    if (target->walks > 0)
        handler->removed = true; // a walk holds it: erased when the last walk ends
    else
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
    // Handlers may install or remove others while they run. The walk covers the handlers there
    // were when it began, newest first, and skips any removed since: a removed handler's data
    // may already be gone.
    std::vector<EventHandlerRecord*> walk;
    for (const auto& record : target->handlers)
        walk.push_back(record.get());
    target->walks++;
    OSStatus result = eventNotHandledErr;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        EventHandlerRecord* record = *it;
        const bool wants = std::any_of(record->types.begin(), record->types.end(), [event](const EventTypeSpec& t) {
            return t.eventClass == event->eventClass && t.eventKind == event->eventKind;
        });
        if (record->removed || !wants)
            continue;
        result = record->handler(nullptr, event, record->userData);
        if (result != eventNotHandledErr)
            break;
    }
    if (--target->walks == 0)
        std::erase_if(target->handlers, [](const auto& record) { return record->removed; });
    return result;
}

OSStatus ProcessHICommand(WindowRef window, uint32_t commandID)
{
    OpaqueEventRef event = {kEventClassCommand, kEventCommandProcess, {0, commandID, nullptr, 0}};
    OSStatus result = eventNotHandledErr;
    if (window) {
        const auto found = gToolkit.windowTargets.find(window);
        if (found != gToolkit.windowTargets.end()) {
            const std::shared_ptr<EventTarget> target = found->second; // outlives a dispose by its handler
            result = SendToTarget(target.get(), &event);
        }
    }
    if (result == eventNotHandledErr)
        result = SendToTarget(&gToolkit.applicationTarget, &event);
    if (gToolkit.afterCommandHook)
        gToolkit.afterCommandHook();
    return result;
}

void SetAfterCommandHook(std::function<void()> hook)
{
    gToolkit.afterCommandHook = std::move(hook);
}
