// The save and open dialogs, over QFileDialog, modal to the program's frame. Employee files
// are told by their .empy suffix.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/apple_events.h"
#include "platform/mac_types.h"

constexpr uint32_t kNavAllowStationery = 0x20;
constexpr uint32_t kNavAllowPreviews = 0x40;
constexpr uint32_t kNavAllowMultipleFiles = 0x80;
constexpr uint32_t kNavSelectDefaultLocation = 0x400;
constexpr uint32_t kNavDefaultNavDlogOptions = 0xE4;

struct Point {
    int16_t v;
    int16_t h;
};

struct NavDialogOptions {
    uint16_t version = 0;
    uint32_t dialogOptionFlags = 0;
    Point location = {-1, -1};
    unsigned char windowTitle[256] = {};
    unsigned char savedFileName[256] = {};
};

struct NavReplyRecord {
    bool validRecord = false;
    bool replacing = false;
    AEDescList selection;
};

struct NavTypeList {
    OSType componentSignature;
    int16_t osTypeCount;
    OSType osType[1];
};

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options);

// userCanceledErr when the user cancels.
OSErr NavPutFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void* eventProc, OSType fileType, OSType fileCreator, void* callBackUD);
OSErr NavGetFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void* eventProc, void* previewProc, void* filterProc, const NavTypeList* typeList,
                 void* callBackUD);
OSErr NavCompleteSave(NavReplyRecord* reply, int translationOptions);
OSErr NavDisposeReply(NavReplyRecord* reply);

// Test seam: when set, the dialogs are not shown; the script gets the dialog's kind and the
// path it would have offered, and answers with the chosen path or nothing for Cancel.
enum class NavDialogKind { Save, Open };
struct NavDialogRequest {
    NavDialogKind kind;
    std::string offeredPath; // save: folder and suggested name; open: the folder
    std::string title;
};
using NavDialogScript = std::function<std::optional<std::string>(const NavDialogRequest&)>;
void SetNavDialogScriptForTests(NavDialogScript script);
