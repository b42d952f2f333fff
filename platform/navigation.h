// The save and open dialogs, over QFileDialog, modal to the program's frame. A kind of file
// is told by its name suffix (platform/file_kinds.h): the dialogs filter by the kinds they
// are given, and a save adds its kind's suffix to a name typed without one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/apple_events.h"
#include "platform/mac_types.h"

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
    AEDescList selection;
};

// A fixed room for the types where the Mac record runs on past its end; a count beyond it
// is cut to it.
struct NavTypeList {
    OSType componentSignature;
    int16_t osTypeCount;
    OSType osType[4];
};

OSErr NavGetDefaultDialogOptions(NavDialogOptions* options);

// userCanceledErr when the user cancels. `fileType` picks the kind offered; a type that is
// no kind of ours gets no filter and no suffix.
OSErr NavPutFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void* eventProc, OSType fileType, OSType fileCreator, void* callBackUD);
// Shows the kinds in `typeList`, or every file when it is null.
OSErr NavGetFile(const AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* options,
                 void* eventProc, void* previewProc, void* filterProc, const NavTypeList* typeList,
                 void* callBackUD);
OSErr NavDisposeReply(NavReplyRecord* reply);

// Test seam: when set, the dialogs are not shown; the script gets what the dialog would have
// shown, and answers with the chosen path or nothing for Cancel.
enum class NavDialogKind { Save, Open };
struct NavDialogRequest {
    NavDialogKind kind;
    std::string offeredPath; // save: folder and suggested name; open: the folder
    std::string title;
    std::vector<OSType> fileTypes; // the kinds of file offered, by type code
    std::string defaultSuffix;     // save: added to a name typed without a suffix; open: empty
};
using NavDialogScript = std::function<std::optional<std::string>(const NavDialogRequest&)>;
void SetNavDialogScriptForTests(NavDialogScript script);
