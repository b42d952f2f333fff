// Apple events and their descriptors as plain values, the handler table, and the ways other
// programs reach us on Linux: files named on the command line become one "odoc" event;
// SIGTERM, SIGINT and SIGHUP, and the session manager's logout, become "quit" events that
// carry their reason. All are delivered in the event loop.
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
constexpr DescType typeType = FOUR_CHAR_CODE("type");
constexpr AEKeyword keyDirectObject = FOUR_CHAR_CODE("----");
constexpr AEKeyword keyMissedKeywordAttr = FOUR_CHAR_CODE("miss");
constexpr AEEventClass kCoreEventClass = FOUR_CHAR_CODE("aevt");
constexpr AEEventID kAEOpenDocuments = FOUR_CHAR_CODE("odoc");
constexpr AEEventID kAEQuitApplication = FOUR_CHAR_CODE("quit");

// Why a "quit" event came: an attribute of type typeType holding the four characters. A quit
// without one is a plain request, which may ask the user.
constexpr AEKeyword keyAEQuitReason = FOUR_CHAR_CODE("why?");
constexpr OSType kAEQuitFromSignal = FOUR_CHAR_CODE("sgnl"); // SIGTERM, SIGINT, SIGHUP: nobody to ask
constexpr OSType kAELogOut = FOUR_CHAR_CODE("logo");         // the session ends; the user may be asked
constexpr OSType kAEReallyLogOut = FOUR_CHAR_CODE("rlgo");   // the session ends; nobody may be asked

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
// errAEDescNotFound when the event carries no such attribute. Copies at most `maximumSize`
// of its bytes into `data` (when given); *actualSize is the whole size.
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

// From now on turns SIGTERM, SIGINT and SIGHUP, and the session manager's request to save
// before a logout, into "quit" events with their reason. The session's "quit" is handled at
// once: a handler result of userCanceledErr cancels the logout.
void StartDeliveringQuitRequests();
// Once the event loop runs: delivers the "odoc" event for `paths` (when there are any); and
// delivers the quit requests, as StartDeliveringQuitRequests says.
void StartDeliveringSystemEvents(const std::vector<std::string>& paths, const std::string& startFolder);
