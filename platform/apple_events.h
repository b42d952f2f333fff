// Apple events and their descriptors as plain values, the handler table, and the two ways
// other programs reach us on Linux: files named on the command line become one "odoc" event,
// and SIGTERM, SIGINT and SIGHUP become a "quit" event, both delivered in the event loop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/mac_types.h"

using AEKeyword = FourCharCode;
using AEEventClass = FourCharCode;
using AEEventID = FourCharCode;

constexpr DescType typeFSS = FOUR_CHAR_CODE("fss ");
constexpr DescType typeFileURL = FOUR_CHAR_CODE("furl"); // a path, as bytes
constexpr DescType typeAEList = FOUR_CHAR_CODE("list");
constexpr DescType typeWildCard = FOUR_CHAR_CODE("****");
constexpr DescType typeNull = FOUR_CHAR_CODE("null");
constexpr AEKeyword keyDirectObject = FOUR_CHAR_CODE("----");
constexpr AEKeyword keyMissedKeywordAttr = FOUR_CHAR_CODE("miss");
constexpr AEEventClass kCoreEventClass = FOUR_CHAR_CODE("aevt");
constexpr AEEventID kAEOpenDocuments = FOUR_CHAR_CODE("odoc");
constexpr AEEventID kAEQuitApplication = FOUR_CHAR_CODE("quit");

// A descriptor: a type and its bytes, or a list of descriptors. A "fss " descriptor holds a
// location as its folder and name; a "furl" one holds a path.
struct AEDesc {
    DescType descriptorType = typeNull;
    std::string data;
    FSSpec location;
    std::vector<AEDesc> items;
};
using AEDescList = AEDesc;

struct AppleEvent {
    AEEventClass eventClass = 0;
    AEEventID eventID = 0;
    std::map<AEKeyword, AEDesc> parameters;
    std::map<AEKeyword, AEDesc> attributes;
};

OSErr AECreateDesc(DescType type, const FSSpec& location, AEDesc* desc);
OSErr AECreateList(AEDescList* list);
OSErr AEPutDesc(AEDescList* list, long index, const AEDesc& desc); // index 0 appends
OSErr AEDisposeDesc(AEDesc* desc);
OSErr AECountItems(const AEDescList* list, long* count);
// Gets item `index` (from 1) as a file location; errAECoercionFail when it is none.
OSErr AEGetNthFSSpec(const AEDescList* list, long index, FSSpec* location);

OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword keyword, DescType type, AEDesc* result);
// errAEDescNotFound when the event carries no such attribute.
OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword keyword, DescType type,
                        DescType* actualType, void* data, long maximumSize, long* actualSize);

using AEEventHandlerProcPtr = OSErr (*)(const AppleEvent* event, AppleEvent* reply, long refcon);
using AEEventHandlerUPP = AEEventHandlerProcPtr;
inline AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc) { return proc; }
// One row of the handler table.
struct AEHandlerEntry {
    AEEventHandlerUPP handler;
    long refcon;
};

OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
                            long refcon, bool isSysHandler);
// Hands the event to its installed handler; errAEEventNotHandled when there is none.
OSErr AEProcessAppleEvent(const AppleEvent* event);

// Builds the "odoc" event for paths given by another program; relative ones are taken
// against `startFolder`. Each path is one item; a path that cannot be a location still makes
// an item, which the handler then skips.
AppleEvent MakeOpenDocumentsEvent(const std::vector<std::string>& paths, const std::string& startFolder);

// Once the event loop runs: delivers the "odoc" event for `paths` (when there are any), and
// from then on turns SIGTERM, SIGINT and SIGHUP into "quit" events.
void StartDeliveringSystemEvents(const std::vector<std::string>& paths, const std::string& startFolder);
