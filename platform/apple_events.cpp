/*
 * Keeps Apple events as plain values and routes them through one handler table in gPlatform, keyed
 * by event class and ID. Files named at start become an open event, and signals or a session
 * logout become quit events; both end in AEProcessAppleEvent, which returns the handler's result.
 * A signal goes through a pipe first, so its quit event is built in the event loop. A handler has
 * to be installed before its event is delivered, otherwise the result is errAEEventNotHandled.
 */
#include "platform/apple_events.h"

#include "platform/globals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

OSErr AECreateDesc(DescType type, const FSSpec& location, AEDesc* desc)
{
    desc->descriptorType = type;
    desc->location = location;
    desc->data = FSSpecPath(location);
    desc->items.clear();
    return noErr;
}

OSErr AECreateList(AEDescList* list)
{
    *list = AEDesc();
    list->descriptorType = typeAEList;
    return noErr;
}

OSErr AEPutDesc(AEDescList* list, long index, const AEDesc& desc)
{
    if (list->descriptorType != typeAEList || index < 0)
        return paramErr;
    // An index past the end appends, as 0 does, so the list never has gaps: with two items, index
    // 5 makes item 3.
    if (index == 0 || index > static_cast<long>(list->items.size()))
        list->items.push_back(desc);
    else
        list->items[index - 1] = desc;
    return noErr;
}

OSErr AEDisposeDesc(AEDesc* desc)
{
    *desc = AEDesc();
    return noErr;
}

OSErr AECountItems(const AEDescList* list, long* count)
{
    if (list->descriptorType != typeAEList)
        return errAECoercionFail;
    *count = static_cast<long>(list->items.size());
    return noErr;
}

OSErr AEGetNthFSSpec(const AEDescList* list, long index, FSSpec* location)
{
    if (list->descriptorType != typeAEList || index < 1 || index > static_cast<long>(list->items.size()))
        return errAEDescNotFound;
    const AEDesc& item = list->items[index - 1];
    if (item.descriptorType == typeFSS) {
        *location = item.location;
        return noErr;
    }
    if (item.descriptorType == typeFileURL) {
        // A path was already made absolute when the event was built.
        FSSpec made;
        if (FSMakeFSSpecFromPath(item.data, "/", &made) != noErr)
            return errAECoercionFail;
        *location = made;
        return noErr;
    }
    return errAECoercionFail;
}

OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword keyword, DescType type, AEDesc* result)
{
    const auto found = event->parameters.find(keyword);
    if (found == event->parameters.end())
        return errAEDescNotFound;
    if (type != typeWildCard && found->second.descriptorType != type)
        return errAECoercionFail;
    *result = found->second;
    return noErr;
}

OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword keyword, DescType, DescType* actualType,
                        void* data, long maximumSize, long* actualSize)
{
    const auto found = event->attributes.find(keyword);
    if (found == event->attributes.end())
        return errAEDescNotFound;
    if (actualType)
        *actualType = found->second.descriptorType;
    // Copies the smaller of the two sizes and adds no terminating zero: with 4 bytes held and room
    // for 10, 4 are written.
    if (data && maximumSize > 0)
        std::memcpy(data, found->second.data.data(),
                    std::min(static_cast<size_t>(maximumSize), found->second.data.size()));
    if (actualSize)
        *actualSize = static_cast<long>(found->second.data.size());
    return noErr;
}

OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
                            long refcon, bool)
{
    if (!handler)
        return paramErr;
    gPlatform.appleEventHandlers[{eventClass, eventID}] = {handler, refcon};
    return noErr;
}

OSErr AEProcessAppleEvent(const AppleEvent* event)
{
    const auto found = gPlatform.appleEventHandlers.find({event->eventClass, event->eventID});
    if (found == gPlatform.appleEventHandlers.end())
        return errAEEventNotHandled;
    AppleEvent reply;
    return found->second.handler(event, &reply, found->second.refcon);
}

AppleEvent MakeOpenDocumentsEvent(const std::vector<std::string>& paths, const std::string& startFolder)
{
    AppleEvent event;
    event.eventClass = kCoreEventClass;
    event.eventID = kAEOpenDocuments;
    AEDescList list;
    AECreateList(&list);
    for (const std::string& path : paths) {
        AEDesc item;
        item.descriptorType = typeFileURL;
        // With start folder /home/u, a/b becomes /home/u/a/b, while /tmp/x stays as it is. An
        // empty path stays empty instead of turning into the folder.
        item.data = (!path.empty() && path.front() != '/') ? startFolder + "/" + path : path;
        AEPutDesc(&list, 0, item);
    }
    event.parameters[keyDirectObject] = list;
    return event;
}

// Signals: the handler only writes one byte into a pipe; the event loop reads it and sends
// the quit event from there, where any code may run.
static void NoteQuitSignal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 'q';
    // The pipe is non-blocking, so a full one drops the byte instead of stalling the handler; the
    // bytes already waiting still wake the loop.
    [[maybe_unused]] const ssize_t n = write(gPlatform.signalPipe[1], &byte, 1);
    errno = saved;
}

static OSErr DeliverQuitEvent(OSType reason)
{
    AppleEvent event;
    event.eventClass = kCoreEventClass;
    event.eventID = kAEQuitApplication;
    AEDesc why;
    why.descriptorType = typeType;
    why.data = FourCharCodeText(reason);
    event.attributes[keyAEQuitReason] = why;
    return AEProcessAppleEvent(&event);
}

static void DeliverLogout(QSessionManager& manager)
{
    // Asking for interaction waits until the session manager grants it, or says no.
    const bool interact = manager.allowsInteraction();
    // userCanceledErr counts only when interaction was granted; otherwise the reason is
    // kAEReallyLogOut and the logout goes on.
    if (DeliverQuitEvent(interact ? kAELogOut : kAEReallyLogOut) == userCanceledErr && interact)
        manager.cancel();
    if (interact)
        manager.release();
}

void StartDeliveringQuitRequests()
{
    // A read end of 0 or more counts as already started, so a second call connects nothing twice.
    // If pipe2 fails, neither signals nor logout are connected.
    if (gPlatform.signalPipe[0] >= 0 || pipe2(gPlatform.signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Direct, because the session manager needs the answer before this signal returns; a queued
    // call would come too late to cancel.
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp, DeliverLogout,
                         Qt::DirectConnection);
    auto* notifier = new QSocketNotifier(gPlatform.signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[64];
        bool any = false;
        // Drains the pipe, so signals that arrived together give one quit event. The non-blocking
        // read ends the loop with -1 once the pipe is empty.
        while (read(gPlatform.signalPipe[0], bytes, sizeof bytes) > 0)
            any = true;
        // The handler ends the program; a signal is never asked about.
        if (any)
            DeliverQuitEvent(kAEQuitFromSignal);
    });
    // Installed last, so that the pipe and its reader exist before the handler can run.
    struct sigaction action = {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void StartDeliveringSystemEvents(const std::vector<std::string>& paths, const std::string& startFolder)
{
    if (!paths.empty()) {
        const AppleEvent openEvent = MakeOpenDocumentsEvent(paths, startFolder);
        // The zero timer puts delivery off until the event loop runs; the lambda holds its own
        // copy, since openEvent is gone by then.
        QTimer::singleShot(0, qApp, [openEvent] { AEProcessAppleEvent(&openEvent); });
    }
    StartDeliveringQuitRequests();
}
