// The table of bad files. Each is opened twice, once handed over by location (as the file
// manager does) and once chosen in the open dialog, over a document that has its own file.
// A refused file must leave the document, its remembered location and its flags as they were,
// so that a later plain Save writes the document's own file and never the refused one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "payroll/payroll.h"
#include "payroll/totals.h"
#include "platform/navigation.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"
#include "support/gui_test_support.h"
#include "tests/files/fault_documents.h"

namespace {

constexpr uid_t kNobody = 65534;

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A valid file of the other document with its count set to `count`.
std::vector<uint8_t> WithCount(int16_t count)
{
    std::vector<uint8_t> bytes = EncodedFaultDocument(1);
    bytes[560] = static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8);
    bytes[561] = static_cast<uint8_t>(count & 0xFF);
    return bytes;
}

// A PDF's own first bytes, padded out to an employee file's length: the count of payments is
// read from where the PDF holds text.
std::vector<uint8_t> PdfOfEmployeeFileLength()
{
    const std::string start = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<uint8_t> bytes(kEmployeeFileSize, 'e'); // "ee" at the count: 0x6565
    std::copy(start.begin(), start.end(), bytes.begin());
    return bytes;
}

std::vector<uint8_t> Prefix(size_t size)
{
    std::vector<uint8_t> bytes = EncodedFaultDocument(1);
    bytes.resize(size, 0xEE); // beyond the file's own bytes: trailing garbage
    return bytes;
}

struct BadFile {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* alert; // null: the file opens
    const char* reason = nullptr; // the line under the alert that says why
    bool unreadable = false;
    // Said as "NAME is not a Kestova Payroll employee file" above the reason, with no folder.
    bool notAnEmployeeFile = false;
};

std::vector<BadFile> BadFiles()
{
    const char* reading = "Error reading file";
    const char* opening = "Error opening file";
    auto bytes = [](std::vector<uint8_t> b) { return [b](const std::string& path) { WriteBytes(path, b); }; };
    return {
        {"empty", bytes({}), reading, "It is 0 bytes long; an employee file is 29,564 bytes.", false, true},
        {"6 bytes of text", bytes({'h', 'e', 'l', 'l', 'o', '\n'}), reading,
         "It is 6 bytes long; an employee file is 29,564 bytes.", false, true},
        {"563 bytes", bytes(Prefix(563)), reading, "It is 563 bytes long; an employee file is 29,564 bytes.", false, true},
        {"564 bytes", bytes(Prefix(564)), reading, "It is 564 bytes long; an employee file is 29,564 bytes.", false, true},
        {"600 bytes", bytes(Prefix(600)), reading, "It is 600 bytes long; an employee file is 29,564 bytes.", false, true},
        {"29563 bytes", bytes(Prefix(29563)), reading, "It is 29,563 bytes long; an employee file is 29,564 bytes.",
         false, true},
        {"count -1", bytes(WithCount(-1)), reading, "It says it holds -1 payments; an employee file holds 0 to 50.",
         false, true},
        {"count 51", bytes(WithCount(51)), reading, "It says it holds 51 payments; an employee file holds 0 to 50.",
         false, true},
        {"every byte 0xFF", bytes(std::vector<uint8_t>(kEmployeeFileSize, 0xFF)), reading,
         "It says it holds -1 payments; an employee file holds 0 to 50.", false, true},
        {"every byte zero", bytes(std::vector<uint8_t>(kEmployeeFileSize, 0)), reading,
         "Every one of its 29,564 bytes is zero.", false, true},
        {"a PDF of the right length", bytes(PdfOfEmployeeFileLength()), reading,
         "It says it holds 25957 payments; an employee file holds 0 to 50.", false, true},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, opening,
         "That is a folder, not a file."},
        {"a named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, opening,
         "That is a named pipe, not a file."},
        {"no such file", [](const std::string&) {}, opening, "There is no file of that name."},
        {"no read permission",
         [](const std::string& path) {
             WriteBytes(path, EncodedFaultDocument(1));
             if (geteuid() == 0) { // the owner, an ordinary user, may write but not read it
                 EXPECT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
             }
             chmod(path.c_str(), 0200);
         },
         opening, "You do not have permission to read this file.", true},
        // Longer than the 29564 bytes and any extension after them.
        {"10 MB beginning as a sound file", bytes(Prefix(10 * 1024 * 1024)), reading,
         "It is 10,485,760 bytes long; an employee file is 29,564 bytes.", false, true},
        {"exactly 29564 bytes", bytes(Prefix(kEmployeeFileSize)), nullptr},
    };
}

// Runs `open` as the ordinary user that owns the unreadable file: root would read it anyway.
void AsOwner(bool unreadable, const std::function<void()>& open)
{
    const bool drop = unreadable && geteuid() == 0;
    if (drop) {
        ASSERT_EQ(setegid(kNobody), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    open();
    if (drop) {
        ASSERT_EQ(seteuid(0), 0);
        ASSERT_EQ(setegid(0), 0);
    }
}

class BadFilesTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-open-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        chmod(dir_.c_str(), 0755);
    }
    void TearDown() override
    {
        SetNavDialogScriptForTests(nullptr);
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    std::string dir_;
};

TEST_F(BadFilesTest, ARefusedFileLeavesTheDocumentAndItsLocationAlone)
{
    const std::vector<BadFile> files = BadFiles();
    int cases = 0, lost = 0;
    for (size_t i = 0; i < files.size(); i++) {
        for (bool viaDialog : {false, true}) {
            const BadFile& bad = files[i];
            SCOPED_TRACE(std::string(bad.name) + (viaDialog ? ", chosen in the open dialog" : ", handed over"));
            cases++;
            ResetProgramState();

            // The document in memory has its own file and no unsaved changes.
            static FaultDocument current;
            MakeFaultDocument(0, current);
            gDocument->employee = current.employee;
            std::memcpy(gDocument->stored.data(), current.entries, sizeof(PayrollEntryType) * MAX_PAYROLL_ENTRIES);
            const std::string own = dir_ + "/own.empy";
            WriteBytes(own, DocumentBytes());
            gDocument->file = DocumentLocation{dir_, "own.empy"};
            gDocument->haveFileName = true;
            gDocument->changedSinceSave = false;
            const std::vector<uint8_t> before = DocumentBytes();

            const std::string name = "bad" + std::to_string(i) + (viaDialog ? "d" : "h") + ".empy";
            const std::string path = dir_ + "/" + name;
            bad.make(path);
            const bool wasFile = std::filesystem::is_regular_file(path);
            const std::vector<uint8_t> badBytes = wasFile ? FileBytes(path) : std::vector<uint8_t>{};

            int dialogs = 0;
            LoadResult handedOver = LoadResult::cancelled;
            SetNavDialogScriptForTests([&](const NavDialogRequest& request) -> std::optional<std::string> {
                dialogs++;
                EXPECT_EQ(request.kind, NavDialogKind::Open) << "a save dialog opened";
                return request.kind == NavDialogKind::Open ? std::optional<std::string>(path) : std::nullopt;
            });
            AsOwner(bad.unreadable, [&] {
                if (viaDialog) {
                    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
                } else {
                    const FSSpec location{dir_, name};
                    handedOver = DoOpenEmployee(*gDocument, &location);
                }
            });
            EXPECT_EQ(dialogs, viaDialog ? 1 : 0);
            if (!viaDialog) {
                EXPECT_EQ(handedOver, bad.alert ? LoadResult::failed : LoadResult::opened);
            }

            if (bad.alert) {
                const bool unchanged = DocumentBytes() == before && gDocument->file.folder == dir_ &&
                                       gDocument->file.name == "own.empy" && gDocument->haveFileName && !gDocument->changedSinceSave;
                EXPECT_TRUE(unchanged) << "the document or its location changed";
                EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{bad.alert});
                // Under it: the file's name and folder, then the reason; or, for a file that is
                // no employee file at all, that in words, then the reason.
                const std::string named = bad.notAnEmployeeFile
                                              ? name + " is not a Kestova Payroll employee file"
                                              : "\u201C" + name + "\u201D in " + dir_;
                EXPECT_EQ(RecordedAlertExplanations(), std::vector<std::string>{named + "\n" + bad.reason});

                // A later plain Save writes the document's own file, without a dialog.
                gDocument->employee.fedRate = 0.31;
                gDocument->changedSinceSave = true;
                ChooseMenuCommand(FOUR_CHAR_CODE("save"));
                EXPECT_EQ(dialogs, viaDialog ? 1 : 0) << "the plain Save asked";
                EXPECT_EQ(FileBytes(own), DocumentBytes());
                const bool badKept = wasFile ? FileBytes(path) == badBytes : !std::filesystem::is_regular_file(path);
                EXPECT_TRUE(badKept) << "the refused file was written over";
                if (!unchanged || !badKept)
                    lost++;
            } else {
                EXPECT_TRUE(RecordedAlerts().empty());
                const std::vector<uint8_t> first(badBytes.begin(), badBytes.begin() + kEmployeeFileSize);
                const bool opened = DocumentBytes() == first && gDocument->file.name == name && gDocument->haveFileName;
                EXPECT_TRUE(opened) << "the file's first 29564 bytes were not opened";
                if (!opened)
                    lost++;
                // Saving it back leaves exactly the layout's bytes.
                gDocument->changedSinceSave = true;
                ChooseMenuCommand(FOUR_CHAR_CODE("save"));
                EXPECT_EQ(FileBytes(path), first);
                EXPECT_EQ(FileBytes(own), before);
            }
        }
    }
    std::cout << "[reliability] bad files: " << cases << " cases, " << files.size()
              << " kinds of bad file (short, overlong, bad count, all 0xFF, folder, pipe, missing, unreadable)"
                 " each handed over and chosen in the open dialog; lost or corrupted: "
              << lost << std::endl;
}

// Bytes after the 29,564 that are not a valid extension: the file opens its fixed 29,564 bytes with a
// warning naming them, nothing of them is used, and the next plain Save asks before it
// writes over them; agreed, the file is the fixed 29,564 bytes alone.
TEST_F(BadFilesTest, BytesAfterTheLayoutThatAreNoExtensionAreIgnoredAndTheSaveAsks)
{
    static FaultDocument document;
    MakeFaultDocument(1, document);
    EmployeeFile sound;
    sound.employee = document.employee;
    sound.fixedSlots.assign(document.entries, document.entries + MAX_PAYROLL_ENTRIES);
    sound.extension.employee.address.city = "Springfield";
    std::vector<uint8_t> checksum = EncodeWholeEmployeeFile(sound);
    checksum[checksum.size() - 10] ^= 1;
    std::vector<uint8_t> stray = EncodedFaultDocument(1);
    stray.push_back('\n');
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* warning;
    } cases[] = {
        {"a stray byte", stray,
         "The 1 byte after the first 29,564 is not a valid extension (they do not begin with its header), so it was "
         "ignored."},
        {"a changed byte", checksum, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        const std::string path = dir_ + "/tail.empy";
        WriteBytes(path, c.bytes);
        const FSSpec location{dir_, "tail.empy"};
        ASSERT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
        EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Some of the employee file was ignored"});
        if (c.warning) {
            EXPECT_EQ(RecordedAlertExplanations(),
                      std::vector<std::string>{"\u201Ctail.empy\u201D in " + dir_ + "\n" + c.warning});
        }
        const std::vector<uint8_t> first(c.bytes.begin(), c.bytes.begin() + kEmployeeFileSize);
        EXPECT_EQ(DocumentBytes(), first);
        EXPECT_TRUE(gDocument->extension.IsEmpty());

        const std::vector<std::string> asked = {"Some of the employee file was ignored",
                                                "Save over the bytes of the file that were ignored?"};
        ChooseMenuCommand(FOUR_CHAR_CODE("save"));
        EXPECT_EQ(RecordedAlerts(), asked);
        EXPECT_EQ(FileBytes(path), first);
        // Asked once: the next save has nothing left to ask about.
        gDocument->changedSinceSave = true;
        ChooseMenuCommand(FOUR_CHAR_CODE("save"));
        EXPECT_EQ(RecordedAlerts(), asked);
    }
}

// A file of the right length whose name, year and rates are all empty or zero opens, with a
// warning that it looks blank; one with any of them set opens without one.
TEST_F(BadFilesTest, AFileThatLooksBlankOpensWithAWarning)
{
    for (const bool blank : {true, false}) {
        SCOPED_TRACE(blank ? "blank" : "with a rate");
        ResetProgramState();
        static FaultDocument document;
        MakeFaultDocument(1, document);
        document.employee.name[0] = 0;
        document.employee.year[0] = 0;
        document.employee.fedRate = document.employee.ssEmployerRate = document.employee.ssEmployeeRate = 0;
        document.employee.medicareEmployerRate = document.employee.medicareEmployeeRate = 0;
        if (!blank)
            document.employee.medicareEmployeeRate = 0.0145;
        std::vector<uint8_t> bytes(kEmployeeFileSize);
        EncodeEmployeeFile(document.employee, document.entries, bytes.data());
        WriteBytes(dir_ + "/blank.empy", bytes);

        const FSSpec location{dir_, "blank.empy"};
        EXPECT_EQ(DoOpenEmployee(*gDocument, &location), LoadResult::opened);
        EXPECT_EQ(DocumentBytes(), bytes);
        if (blank) {
            EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"The employee file looks blank"});
            EXPECT_EQ(RecordedAlertExplanations(),
                      std::vector<std::string>{"\u201Cblank.empy\u201D in " + dir_ +
                                               "\nIt looks blank: it has no name, no payroll year and no rates. "
                                               "Choose Employee > Edit Employee\u2026 to fill them in."});
        } else {
            EXPECT_TRUE(RecordedAlerts().empty());
        }
    }
}

// A file handed over while the user has changes asks first even when the file then turns
// out bad; the answer don't save keeps the changes in memory, still marked as unsaved.
TEST_F(BadFilesTest, ABadFileAfterTheSaveQuestionKeepsTheUnsavedChanges)
{
    static FaultDocument current;
    MakeFaultDocument(0, current);
    gDocument->employee = current.employee;
    std::memcpy(gDocument->stored.data(), current.entries, sizeof(PayrollEntryType) * MAX_PAYROLL_ENTRIES);
    gDocument->changedSinceSave = true;
    const std::vector<uint8_t> before = DocumentBytes();
    WriteBytes(dir_ + "/short.empy", Prefix(600));
    ScriptModalLoops({[](WindowRef window) { Click(window, "not!"); }});
    const AppleEvent event = MakeOpenDocumentsEvent({"short.empy"}, dir_);
    EXPECT_EQ(MyAE_OpenDocument(&event, nullptr, 0), noErr);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(gDocument->changedSinceSave);
    EXPECT_FALSE(gDocument->haveFileName);
    EXPECT_EQ(RecordedAlerts(), std::vector<std::string>{"Error reading file"});
}

// LoadEmployee only loads: with unsaved changes in memory it asks nothing, and it leaves
// showing the result to its callers, so the summary keeps its old figures whatever happens.
TEST_F(BadFilesTest, LoadingAsksNothingShowsNothingAndSaysWhatItLoaded)
{
    WriteBytes(dir_ + "/good.empy", EncodedFaultDocument(1));
    WriteBytes(dir_ + "/short.empy", Prefix(600));
    struct Case {
        const char* name;
        std::optional<std::string> handedOver; // the file given, or none for the open dialog
        std::optional<std::string> chosen;     // the open dialog's answer, none for Cancel
        LoadResult expected;
    };
    const Case cases[] = {
        {"a sound file handed over", "good.empy", std::nullopt, LoadResult::opened},
        {"a sound file chosen", std::nullopt, "good.empy", LoadResult::opened},
        {"a short file handed over", "short.empy", std::nullopt, LoadResult::failed},
        {"the open dialog cancelled", std::nullopt, std::nullopt, LoadResult::cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        PutDocument(0);
        gDocument->changedSinceSave = true;
        // The file layer alone: what it opened reaches the windows only through the
        // document's notification, counted here instead.
        int notified = 0;
        gDocumentChanged = [&notified](PayrollDocument&) { notified++; };
        SetNavDialogScriptForTests([&](const NavDialogRequest&) -> std::optional<std::string> {
            if (!c.chosen)
                return std::nullopt;
            return dir_ + "/" + *c.chosen;
        });
        const FSSpec location{dir_, c.handedOver.value_or("")};
        EXPECT_EQ(DoOpenEmployee(*gDocument, c.handedOver ? &location : nullptr), c.expected);
        EXPECT_EQ(notified, c.expected == LoadResult::opened ? 1 : 0) << "only an opened file changes the document";
        EXPECT_EQ(gUi.employeeInfoWindow, nullptr) << "the summary was shown";
        // A file just opened has no unsaved changes; anything else keeps the mark.
        EXPECT_EQ(gDocument->changedSinceSave, c.expected != LoadResult::opened);
        EXPECT_EQ(RecordedAlerts().size(), c.expected == LoadResult::failed ? 1u : 0u);
        EXPECT_EQ(DocumentBytes(), c.expected == LoadResult::opened ? EncodedFaultDocument(1) : EncodedFaultDocument(0));
    }
}

// While an open error's alert shows, the title names the document that is open: here the
// one that the save question's answer has just saved under a new name.
TEST_F(BadFilesTest, TheTitleNamesTheOpenDocumentWhileAnOpenErrorShows)
{
    PutDocument(0);
    gDocument->changedSinceSave = true;
    ChooseMenuCommand(FOUR_CHAR_CODE("zzzz"));
    ASSERT_EQ(GetFrameWindow()->windowTitle().toStdString(), "Untitled[*] \u2014 Kestova Payroll");
    WriteBytes(dir_ + "/short.empy", Prefix(600));
    std::vector<std::string> answers = {dir_ + "/Saved First.empy", dir_ + "/short.empy"};
    SetNavDialogScriptForTests([&](const NavDialogRequest&) -> std::optional<std::string> {
        const std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    std::vector<std::string> titles;
    SetAlertRecorderForTests([&](const std::string& message) {
        EXPECT_EQ(message, "Error reading file");
        titles.push_back(GetFrameWindow()->windowTitle().toStdString() +
                         (GetFrameWindow()->isWindowModified() ? " (modified)" : ""));
    });
    ScriptModalLoops({[](WindowRef window) { Click(window, "ok  "); }}); // Save
    ChooseMenuCommand(FOUR_CHAR_CODE("open"));
    EXPECT_EQ(titles, std::vector<std::string>{"Saved First[*] \u2014 Kestova Payroll"});
    EXPECT_EQ(FileBytes(dir_ + "/Saved First.empy"), EncodedFaultDocument(0));
    EXPECT_EQ(gDocument->file.name, "Saved First.empy");
}

} // namespace
