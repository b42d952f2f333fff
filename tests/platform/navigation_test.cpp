// The save and open dialogs honour the kind of file they are given: through the test seam
// (what they would show) and as the real dialog on the offscreen platform.
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "payroll/pascal_strings.h"
#include "platform/file_kinds.h"
#include "platform/navigation.h"
#include "platform/settings.h"

namespace {

// The name half is empty, so a dialog given this folder and the saved name Register must offer
// /nowhere/Register, which is the path the save test expects.
const FSSpec kFolder = {"/nowhere", ""};

struct Asked {
    NavDialogRequest request;
    // Stays empty when the reply has no first item, so a refused or cancelled save cannot pass for
    // a chosen path.
    std::string chosen; // the location of the reply's first item, as a path
};

// Runs the save dialog for `fileType`, answered with `typed` through the seam.
Asked SaveDialogAnswered(OSType fileType, const std::string& typed)
{
    Asked asked;
    // The script captures this function's locals by reference, so it may stay installed only while
    // they live.
    SetNavDialogScriptForTests([&](const NavDialogRequest& request) {
        asked.request = request;
        return std::optional<std::string>(typed);
    });
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    c2pstrcpy(options.savedFileName, "Register");
    AEDesc location;
    AECreateDesc(typeFSS, kFolder, &location);
    NavReplyRecord reply;
    EXPECT_EQ(NavPutFile(&location, &reply, &options, nullptr, fileType, kKestovaCreator, nullptr), noErr);
    FSSpec chosen;
    // Reply items are counted from 1. The location is copied out as a path here, before the reply
    // that owns the selection is disposed of.
    if (AEGetNthFSSpec(&reply.selection, 1, &chosen) == noErr)
        asked.chosen = FSSpecPath(chosen);
    NavDisposeReply(&reply);
    AEDisposeDesc(&location);
    // Clearing the script stops a later dialog from calling into locals that are gone, and lets
    // the tests further down reach the real dialog.
    SetNavDialogScriptForTests(nullptr);
    return asked;
}

TEST(Navigation, TheSaveDialogOffersItsKindAndGivesATypedNameItsSuffix)
{
    struct Case {
        const char* name;
        OSType fileType;
        std::string typed;
        std::vector<OSType> offered;
        // The suffix is written with its dot, as the request carries it. The chosen path, like the
        // typed one, is relative to the temporary folder made below.
        std::string suffix, chosen;
    };
    const Case cases[] = {
        {"employee", kEmployeeFileType, "Oyelaran", {kEmployeeFileType}, ".empy", "Oyelaran.empy"},
        {"CSV", kCsvFileType, "register", {kCsvFileType}, ".csv", "register.csv"},
        {"PDF", kPdfFileType, "year", {kPdfFileType}, ".pdf", "year.pdf"},
        {"a suffix typed is kept", kCsvFileType, "register.txt", {kCsvFileType}, ".csv", "register.txt"},
        {"a dot in a folder name is no suffix", kPdfFileType, "a.b/year", {kPdfFileType}, ".pdf", "a.b/year.pdf"},
        {"no kind of ours", FOUR_CHAR_CODE("????"), "plain", {}, "", "plain"},
    };
    // mkdtemp overwrites the six X's in this very string, so it must be modifiable, and it holds
    // the folder's real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestova-nav-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern;
    // With this folder present, "a.b/year" names a possible place. Its only dot lies before the
    // last slash, so ".pdf" must still be added, giving "a.b/year.pdf".
    std::filesystem::create_directory(dir + "/a.b");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Asked asked = SaveDialogAnswered(c.fileType, dir + "/" + c.typed);
        EXPECT_EQ(asked.request.kind, NavDialogKind::Save);
        EXPECT_EQ(asked.request.offeredPath, "/nowhere/Register");
        EXPECT_EQ(asked.request.fileTypes, c.offered);
        EXPECT_EQ(asked.request.defaultSuffix, c.suffix);
        EXPECT_EQ(asked.chosen, dir + "/" + c.chosen);
    }
    std::filesystem::remove_all(dir);
}

TEST(Navigation, TheOpenDialogOffersTheKindsOfItsTypeList)
{
    const NavTypeList employee = {kKestovaCreator, 1, {kEmployeeFileType}};
    const NavTypeList exports = {kKestovaCreator, 2, {kCsvFileType, kPdfFileType}};
    // The count says 99 but four types are given, and exactly those four are expected back, the
    // closing 0 included. Reading on to the stated count would run past the record.
    const NavTypeList tooMany = {kKestovaCreator, 99, {kEmployeeFileType, kCsvFileType, kPdfFileType, 0}};
    struct Case {
        const char* name;
        const NavTypeList* list;
        std::vector<OSType> offered;
    };
    const Case cases[] = {
        {"employee files", &employee, {kEmployeeFileType}},
        {"two kinds", &exports, {kCsvFileType, kPdfFileType}},
        {"a count past the record's room", &tooMany, {kEmployeeFileType, kCsvFileType, kPdfFileType, 0}},
        {"no list: every file", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Being optional, it tells a script that was not called from one called with no file
        // types, which is what the null list must produce.
        std::optional<NavDialogRequest> seen;
        SetNavDialogScriptForTests([&](const NavDialogRequest& request) {
            seen = request;
            // An empty answer stands for the user cancelling, hence the userCanceledErr expected
            // from the call.
            return std::optional<std::string>();
        });
        NavDialogOptions options;
        NavGetDefaultDialogOptions(&options);
        NavReplyRecord reply;
        EXPECT_EQ(NavGetFile(nullptr, &reply, &options, nullptr, nullptr, nullptr, c.list, nullptr), userCanceledErr);
        NavDisposeReply(&reply);
        // Cleared before the ASSERT below, because a failed ASSERT leaves the test at once and the
        // script would keep its reference to `seen`.
        SetNavDialogScriptForTests(nullptr);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->kind, NavDialogKind::Open);
        EXPECT_EQ(seen->fileTypes, c.offered);
        EXPECT_EQ(seen->defaultSuffix, "");
    }
}

// What the real dialog was set up with, read as it opens; it is then cancelled.
struct ShownDialog {
    QStringList filters;
    QString defaultSuffix;
    QStringList history;
    // Set only once a file dialog was found. The tests check it first, since the other fields
    // would otherwise just be empty defaults.
    bool shown = false;
};

// Call this before opening the dialog: the Nav call does not return until its dialog closes, so
// the reading is left to a timer that fires inside the dialog's own event loop. `shown` must stay
// alive until then.
void ReadAndCancelTheDialog(ShownDialog* shown)
{
    QTimer::singleShot(0, [shown] {
        // The cast gives null both when no modal widget is up and when it is of another class; in
        // either case the function queues itself again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ReadAndCancelTheDialog(shown); // not up yet
            return;
        }
        shown->shown = true;
        shown->filters = dialog->nameFilters();
        shown->defaultSuffix = dialog->defaultSuffix();
        shown->history = dialog->history();
        // Rejecting comes last, after the fields are read. It ends the dialog's loop, so the
        // waiting Nav call returns userCanceledErr.
        dialog->reject();
    });
}

TEST(Navigation, TheRealDialogsShowTheFilterAndSuffixOfTheirKind)
{
    for (const FileKind* kind : kFileKinds) {
        SCOPED_TRACE(kind->suffix);
        // A fresh record for each kind, so values read from the previous dialog cannot satisfy
        // this one's checks.
        ShownDialog shown;
        ReadAndCancelTheDialog(&shown);
        NavDialogOptions options;
        NavGetDefaultDialogOptions(&options);
        NavReplyRecord reply;
        EXPECT_EQ(NavPutFile(nullptr, &reply, &options, nullptr, kind->fileType, kind->creator, nullptr),
                  userCanceledErr);
        NavDisposeReply(&reply);
        ASSERT_TRUE(shown.shown);
        EXPECT_EQ(shown.filters, QStringList{QString::fromUtf8(kind->filter)});
        // Qt keeps the default suffix without its dot while the kind has it, so ".csv" is compared
        // as "csv".
        EXPECT_EQ(shown.defaultSuffix.toStdString(), std::string(kind->suffix).substr(1));
    }

    const NavTypeList typeList = {kKestovaCreator, 1, {kEmployeeFileType}};
    ShownDialog shown;
    ReadAndCancelTheDialog(&shown);
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    NavReplyRecord reply;
    EXPECT_EQ(NavGetFile(nullptr, &reply, &options, nullptr, nullptr, nullptr, &typeList, nullptr), userCanceledErr);
    NavDisposeReply(&reply);
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.filters, QStringList{QStringLiteral("Employee files (*.empy)")});
}

// The recent files' folders are the dialogs' history, newest first and each once, in Qt's own
// dialog as in the one here (which adds the folder it shows after them).
TEST(Navigation, TheRealDialogsOfferTheRecentFilesFolders)
{
    // Three files lie in two folders: Dana.empy and Copy.empy share one, which must appear once,
    // at the place of its newest file.
    ASSERT_TRUE(WriteRecentFiles({"/home/dana/payroll/Dana.empy", "/home/dana/2025/Old.empy",
                                  "/home/dana/payroll/Copy.empy"}));
    const QStringList expected = {QStringLiteral("/home/dana/payroll"), QStringLiteral("/home/dana/2025")};

    ShownDialog opened;
    ReadAndCancelTheDialog(&opened);
    const NavTypeList typeList = {kKestovaCreator, 1, {kEmployeeFileType}};
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    NavReplyRecord reply;
    EXPECT_EQ(NavGetFile(nullptr, &reply, &options, nullptr, nullptr, nullptr, &typeList, nullptr), userCanceledErr);
    NavDisposeReply(&reply);
    ASSERT_TRUE(opened.shown);
    // Only the first two entries are compared, as the dialog may list more after them. A shorter
    // history gives a shorter slice and fails.
    EXPECT_EQ(opened.history.mid(0, expected.size()), expected);

    // The save dialog gets its own record, so the history read from the open dialog cannot stand
    // in for it.
    ShownDialog saved;
    ReadAndCancelTheDialog(&saved);
    EXPECT_EQ(NavPutFile(nullptr, &reply, &options, nullptr, kEmployeeFileType, kKestovaCreator, nullptr),
              userCanceledErr);
    NavDisposeReply(&reply);
    ASSERT_TRUE(saved.shown);
    EXPECT_EQ(saved.history.mid(0, expected.size()), expected);
    // The list is stored in the settings and would outlast this test, so it is emptied for
    // whatever runs next.
    WriteRecentFiles({});
}

} // namespace
