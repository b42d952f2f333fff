// The save fault table. Each row writes a new document over an old file in a child process
// (fault_save_child), with one fault: a file size limit, a preloaded library that fails or
// kills at a chosen call (fault_shim), or a folder the user may not write. Every row runs
// twice: through the safe replace itself, which must name the step that failed, and through
// a plain Save, which must show that step's one alert. Whatever happens, the file on disk
// must be the old document or the new one, byte for byte, success must be reported exactly
// when it is the new one, and no half-made file may be left beside it. The PDF exports have
// rows of their own, run as the user runs them from the command line.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/files/fault_documents.h"
#include "tests/files/fault_runs.h"

namespace {

constexpr uid_t kNobody = 65534;
const char* const kFileName = "Kestova Payroll Saved Employee.empy";

enum class OnDisk { Old, New, Absent, Other };

const char* Describe(OnDisk state)
{
    switch (state) {
    case OnDisk::Old: return "the old document";
    case OnDisk::New: return "the new document";
    case OnDisk::Absent: return "no file";
    default: return "neither document";
    }
}

struct FaultRow {
    const char* name;
    const char* kind; // the summary's group
    bool oldFile = true;
    long sizeLimit = -1; // RLIMIT_FSIZE in bytes, or -1 for none
    std::string op, at, action; // the shim's fault, or none when op is empty
    bool readOnlyFolder = false;
    OnDisk expected = OnDisk::Old;
    std::string step; // the step the safe replace names as failed ("none" for none)
    bool killed = false;
};

// The employee save's one alert for each failed step.
std::vector<std::string> AlertsForStep(const std::string& step)
{
    if (step == "none")
        return {};
    if (step == "create")
        return {"Error creating Save file"};
    if (step == "open")
        return {"Error opening Save file"};
    return {"Error writing Save file"};
}

// The reason under that alert, in the user's words, for the row's fault.
std::vector<std::string> ReasonsForRow(const FaultRow& row)
{
    if (row.step == "none")
        return {};
    if (row.kind == std::string("space"))
        return {"The disk is full."};
    if (row.kind == std::string("permission"))
        return {"You do not have permission to save here, or the disk is read-only."};
    return {"The disk could not be written."};
}

std::vector<FaultRow> Rows()
{
    std::vector<FaultRow> rows;
    rows.push_back({"no fault", "control", true, -1, "", "", "", false, OnDisk::New, "none", false});
    rows.push_back({"no fault, no old file", "control", false, -1, "", "", "", false, OnDisk::New, "none", false});
    const long whole = static_cast<long>(EncodedFaultDocumentWithExtension().size());
    for (long limit : {0L, 1L, 563L, 564L, 565L, 8192L, 29563L, 29564L, whole - 1})
        rows.push_back({"file size limit", "space", true, limit, "", "", "", false, OnDisk::Old, "write", false});
    rows.push_back({"file size limit of exactly one file", "space", true, whole, "", "", "", false, OnDisk::New, "none", false});
    const std::string wholeLessOne = std::to_string(whole - 1);
    for (const char* room : {"0", "564", "29563", "29564", wholeLessOne.c_str()})
        rows.push_back({"disk full", "space", true, -1, "space", room, "ENOSPC", false, OnDisk::Old, "write", false});
    rows.push_back({"disk full, no old file", "space", false, -1, "space", "100", "ENOSPC", false, OnDisk::Absent, "write", false});
    // The first open makes the new file beside the old one, the second opens it for writing.
    rows.push_back({"the new file cannot be made", "error", true, -1, "open", "1", "EIO", false, OnDisk::Old, "create", false});
    rows.push_back({"the new file cannot be opened", "error", true, -1, "open", "2", "EIO", false, OnDisk::Old, "open", false});
    rows.push_back({"first write fails", "error", true, -1, "write", "1", "EIO", false, OnDisk::Old, "write", false});
    rows.push_back({"second write fails", "error", true, -1, "write", "2", "EIO", false, OnDisk::Old, "write", false});
    rows.push_back({"third write (the extension) fails", "error", true, -1, "write", "3", "EIO", false, OnDisk::Old, "write", false});
    rows.push_back({"fsync fails", "error", true, -1, "fsync", "1", "EIO", false, OnDisk::Old, "flush", false});
    // The first close is of the new empty file as it is made; the second ends the writing.
    rows.push_back({"close reports a late error", "error", true, -1, "close", "2", "EIO", false, OnDisk::Old, "close", false});
    rows.push_back({"rename fails", "error", true, -1, "rename", "1", "EIO", false, OnDisk::Old, "replace", false});
    rows.push_back({"rename across devices", "error", true, -1, "rename", "1", "EXDEV", false, OnDisk::Old, "replace", false});
    // After the rename the new file is in place and cannot be taken back; a folder that will
    // not sync leaves at worst the old file after a crash, so the save stands.
    rows.push_back({"folder fsync fails after the rename", "error", true, -1, "dirsync", "1", "EIO", false, OnDisk::New, "none", false});
    rows.push_back({"folder without write permission", "permission", true, -1, "", "", "", true, OnDisk::Old, "create", false});
    rows.push_back({"killed at the first write", "kill", true, -1, "write", "1", "KILL", false, OnDisk::Old, "", true});
    rows.push_back({"killed at the second write", "kill", true, -1, "write", "2", "KILL", false, OnDisk::Old, "", true});
    rows.push_back({"killed at the third write", "kill", true, -1, "write", "3", "KILL", false, OnDisk::Old, "", true});
    rows.push_back({"killed at fsync", "kill", true, -1, "fsync", "1", "KILL", false, OnDisk::Old, "", true});
    rows.push_back({"killed at the rename", "kill", true, -1, "rename", "1", "KILL", false, OnDisk::Old, "", true});
    rows.push_back({"killed after the rename", "kill", true, -1, "dirsync", "1", "KILL", false, OnDisk::New, "", true});
    rows.push_back({"killed at the first write, no old file", "kill", false, -1, "write", "1", "KILL", false,
                    OnDisk::Absent, "", true});
    return rows;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

struct ChildOutcome {
    std::string output;
    int status = 0;
};

ChildOutcome RunChild(const char* how, const FaultRow& row, const std::string& folder, bool dropRoot)
{
    const std::optional<ChildRun> run = RunCollecting(STDOUT_FILENO, [&] {
        if (row.sizeLimit >= 0)
            LimitFileSize(row.sizeLimit);
        if (!row.op.empty())
            UseFaultShim(KESTOVA_FAULT_SHIM, folder, row.op, row.at, row.action);
        if (dropRoot)
            setenv("FAULT_RUN_AS", std::to_string(kNobody).c_str(), 1);
        // The toolkit wants a private runtime folder of the user it runs as.
        setenv("XDG_RUNTIME_DIR", (std::filesystem::path(folder).parent_path() / (dropRoot ? "run-nobody" : "run")).c_str(), 1);
        execl(KESTOVA_FAULT_CHILD, KESTOVA_FAULT_CHILD, how, folder.c_str(), kFileName, static_cast<char*>(nullptr));
    });
    if (!run) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    return {run->output, run->status};
}

// The child's lines that begin with `prefix`, without it.
std::vector<std::string> LinesIn(const std::string& output, const std::string& prefix)
{
    std::vector<std::string> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line.substr(prefix.size()));
    return found;
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-faults-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        chmod(root_.c_str(), 0755); // the unprivileged rows must reach their folders
        for (const char* run : {"run", "run-nobody"})
            mkdir((root_ + "/" + run).c_str(), 0700);
        if (geteuid() == 0) {
            ASSERT_EQ(chown((root_ + "/run-nobody").c_str(), kNobody, kNobody), 0);
        }
    }
    void TearDown() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            chmod(entry.path().c_str(), 0700);
        std::filesystem::remove_all(root_);
    }
    std::string root_;
};

TEST_F(SaveFaults, TheFileOnDiskIsAlwaysTheOldDocumentOrTheNewOne)
{
    const std::vector<uint8_t> oldBytes = EncodedFaultDocument(0);
    // The new document has an extension: its save writes the record, the slots and the extension.
    const std::vector<uint8_t> newBytes = EncodedFaultDocumentWithExtension();
    ASSERT_NE(oldBytes, newBytes);
    const bool root = geteuid() == 0;

    const std::vector<FaultRow> rows = Rows();
    const char* const ways[] = {"replace", "employee"};
    int lost = 0, cases = 0;
    std::map<std::string, int> kinds;
    for (const char* how : ways) {
        for (size_t i = 0; i < rows.size(); i++) {
            const FaultRow& row = rows[i];
            cases++;
            std::ostringstream label;
            label << how << " row " << i << ": " << row.name;
            if (row.sizeLimit >= 0)
                label << " (" << row.sizeLimit << " bytes)";
            if (!row.op.empty())
                label << " (" << row.op << " " << row.at << " " << row.action << ")";
            SCOPED_TRACE(label.str());
            kinds[row.kind]++;

            const std::string folder = root_ + "/" + how + std::to_string(i);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            const std::string target = folder + "/" + kFileName;
            if (row.oldFile)
                WriteFile(target, oldBytes);
            const bool dropRoot = row.readOnlyFolder && root;
            if (dropRoot) {
                // Root writes anywhere: the folder and file belong to an ordinary user who runs the save.
                ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
                ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
            }
            if (row.readOnlyFolder) {
                ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
            }

            const ChildOutcome outcome = RunChild(how, row, folder, dropRoot);
            SCOPED_TRACE("child output:\n" + outcome.output);

            bool exists = false;
            const std::vector<uint8_t> onDisk = ReadFile<std::vector<uint8_t>>(target, &exists);
            const OnDisk state = !exists ? OnDisk::Absent
                                 : onDisk == newBytes ? OnDisk::New
                                 : onDisk == oldBytes ? OnDisk::Old
                                                      : OnDisk::Other;
            const bool killed = WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL;
            const bool reportedSaved = outcome.output.find("result: saved\n") != std::string::npos;
            const bool reportedFailure = outcome.output.find("result: not saved\n") != std::string::npos;

            // The invariant: old or new byte for byte, and success reported exactly for the new one.
            const bool sound = (state == OnDisk::New || state == (row.oldFile ? OnDisk::Old : OnDisk::Absent)) &&
                               (killed || reportedSaved == (state == OnDisk::New)) &&
                               (killed || reportedSaved != reportedFailure);
            if (!sound)
                lost++;
            EXPECT_TRUE(sound) << "on disk: " << Describe(state) << ", reported "
                               << (reportedSaved ? "success" : reportedFailure ? "failure" : "nothing");

            // And the row's own outcome.
            EXPECT_EQ(Describe(state), std::string(Describe(row.expected)));
            EXPECT_EQ(killed, row.killed) << "exit status " << outcome.status;
            if (!row.killed) {
                ASSERT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) << "status " << outcome.status;
                EXPECT_EQ(reportedSaved, row.expected == OnDisk::New);
                if (std::string(how) == "replace") {
                    EXPECT_EQ(LinesIn(outcome.output, "step: "), std::vector<std::string>{row.step});
                } else {
                    EXPECT_EQ(LinesIn(outcome.output, "alert: "), AlertsForStep(row.step));
                    EXPECT_EQ(LinesIn(outcome.output, "because: "), ReasonsForRow(row));
                }
                // A failed save cleans up after itself: nothing but the document's own file is left.
                const std::vector<std::string> expectedEntries =
                    state == OnDisk::Absent ? std::vector<std::string>{} : std::vector<std::string>{kFileName};
                EXPECT_EQ(FolderEntries(folder), expectedEntries);
            }
        }
    }

    std::cout << "[reliability] save faults: " << cases << " cases, each fault through the safe replace and"
              << " through the employee save, " << kinds["space"]
              << " without space at several byte counts, " << kinds["error"]
              << " failed opens, writes, fsyncs, closes and renames, " << kinds["permission"]
              << " folder without write permission, " << kinds["kill"] << " SIGKILL during the save, "
              << kinds["control"] << " without fault; lost or corrupted: " << lost << std::endl;
}

// --- The PDF exports ---

struct ExportFaultRow {
    const char* name;
    std::string op, at, action; // the shim's fault, or none when op is empty
    bool newPdf;                // the new PDF is expected in place, else the old output
    bool killed;
};

std::vector<ExportFaultRow> ExportRows()
{
    return {
        {"no fault", "", "", "", true, false},
        {"disk full part way", "space", "4096", "ENOSPC", false, false},
        {"first write fails", "write", "1", "EIO", false, false},
        {"fsync fails", "fsync", "1", "EIO", false, false},
        {"rename across devices", "rename", "1", "EXDEV", false, false},
        {"killed at the rename", "rename", "1", "KILL", false, true},
        // As with a save: once renamed the new file stands, even if the folder will not sync.
        {"folder fsync fails after the rename", "dirsync", "1", "EIO", true, false},
    };
}

struct ProgramOutcome {
    std::string errors;
    int status = 0;
};

// Runs the real program with `arguments`, the fault of `row` on files inside `folder`.
ProgramOutcome RunProgram(const std::vector<std::string>& arguments, const ExportFaultRow& row,
                          const std::string& folder, const std::string& root)
{
    const std::optional<ChildRun> run = RunCollecting(STDERR_FILENO, [&] {
        if (!row.op.empty())
            UseFaultShim(KESTOVA_FAULT_SHIM, folder, row.op, row.at, row.action);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
        std::vector<char*> argv = {const_cast<char*>(KESTOVA_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(KESTOVA_PROGRAM, argv.data());
    });
    if (!run) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    return {run->output, run->status};
}

bool IsWholePdf(const std::vector<uint8_t>& bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    return text.rfind("%PDF-", 0) == 0 && text.size() > 6 && text.compare(text.size() - 6, 6, "%%EOF\n") == 0;
}

TEST_F(SaveFaults, APdfExportLeavesTheOldOutputOrTheWholeNewOne)
{
    const std::string source = root_ + "/fifty payments.empy";
    WriteFile(source, EncodedFaultDocument(1));
    const std::string oldText = "%PDF-1.4 the stubs handed out last month\n%%EOF\n";
    const std::vector<uint8_t> oldBytes(oldText.begin(), oldText.end());
    const struct {
        const char* name;
        std::vector<std::string> arguments; // before the output and the employee file
    } exports[] = {
        {"one pay stub", {"--pay-stub", "50"}},
        {"all pay stubs", {"--pay-stubs"}},
    };

    int lost = 0, cases = 0;
    for (const auto& e : exports) {
        const std::vector<ExportFaultRow> rows = ExportRows();
        for (size_t i = 0; i < rows.size(); i++) {
            const ExportFaultRow& row = rows[i];
            cases++;
            SCOPED_TRACE(std::string(e.name) + " row " + std::to_string(i) + ": " + row.name);
            const std::string folder = root_ + "/" + e.arguments[0].substr(2) + std::to_string(i);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            const std::string target = folder + "/stubs.pdf";
            WriteFile(target, oldBytes);

            std::vector<std::string> arguments = e.arguments;
            arguments.push_back(target);
            arguments.push_back(source);
            const ProgramOutcome outcome = RunProgram(arguments, row, folder, root_);
            SCOPED_TRACE("standard error: " + outcome.errors);

            bool exists = false;
            const std::vector<uint8_t> onDisk = ReadFile<std::vector<uint8_t>>(target, &exists);
            const bool isNew = exists && IsWholePdf(onDisk) && onDisk != oldBytes;
            const bool isOld = exists && onDisk == oldBytes;
            const bool killed = WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL;
            const bool succeeded = WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0;
            const bool sound = (isNew || isOld) && (killed || succeeded == isNew);
            lost += !sound;
            EXPECT_TRUE(sound) << "status " << outcome.status << (isNew ? ", the new PDF" : isOld ? ", the old file" : ", neither");

            EXPECT_EQ(killed, row.killed) << "status " << outcome.status;
            EXPECT_EQ(isNew, row.newPdf);
            if (!row.killed) {
                EXPECT_EQ(succeeded, row.newPdf);
                if (row.newPdf) {
                    EXPECT_EQ(outcome.errors, "");
                } else {
                    EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1);
                    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1);
                    EXPECT_NE(outcome.errors.find(target), std::string::npos) << "the line names the output";
                }
                EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"stubs.pdf"});
            }
        }
    }
    std::cout << "[reliability] PDF export faults: " << cases << " cases, one stub and all 50 stubs from the"
              << " command line, each with no fault, a full disk, failed writes, fsyncs and renames, and SIGKILL;"
              << " lost or corrupted: " << lost << std::endl;
}

} // namespace
