// The fault table of the exports. Each row runs the real program's command-line export over an
// old file with one fault: a preloaded library (fault_shim) that fails or kills at a chosen
// call, a file size limit, or a folder the user may not write. Whatever happens, the file on
// disk is the old one or the whole new export, the exit status says which, a failure prints
// one line naming the file, and nothing half-made is left beside it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fault_runs.h"

namespace {

const std::string kOld = "the accountant's old copy\n";

enum class OnDisk { Old, New, Absent, Other };

const char* Describe(OnDisk state)
{
    switch (state) {
    case OnDisk::Old: return "the old file";
    case OnDisk::New: return "the new export";
    case OnDisk::Absent: return "no file";
    default: return "neither";
    }
}

struct Export {
    const char* option;
    const char* name; // of the output
};
const Export kExports[] = {
    {"--export-csv", "payments.csv"},
    {"--year-end", "year-end.csv"},
    {"--year-end", "year-end.pdf"},
};

struct FaultRow {
    const char* name;
    bool oldFile;
    long sizeLimit; // RLIMIT_FSIZE in bytes, or -1
    std::string op, at, action; // the shim's fault, or none when op is empty
    bool readOnlyFolder;
    OnDisk expected;
    bool killed;
};

const FaultRow kRows[] = {
    {"no fault", true, -1, "", "", "", false, OnDisk::New, false},
    {"no fault, no old file", false, -1, "", "", "", false, OnDisk::New, false},
    {"file size limit", true, 1, "", "", "", false, OnDisk::Old, false},
    {"disk full", true, -1, "space", "0", "ENOSPC", false, OnDisk::Old, false},
    {"disk full part way", true, -1, "space", "100", "ENOSPC", false, OnDisk::Old, false},
    {"disk full, no old file", false, -1, "space", "100", "ENOSPC", false, OnDisk::Absent, false},
    {"the new file cannot be made", true, -1, "open", "1", "EIO", false, OnDisk::Old, false},
    {"the new file cannot be opened", true, -1, "open", "2", "EIO", false, OnDisk::Old, false},
    {"the write fails", true, -1, "write", "1", "EIO", false, OnDisk::Old, false},
    {"fsync fails", true, -1, "fsync", "1", "EIO", false, OnDisk::Old, false},
    {"close reports a late error", true, -1, "close", "2", "EIO", false, OnDisk::Old, false},
    {"rename fails", true, -1, "rename", "1", "EIO", false, OnDisk::Old, false},
    {"rename across devices", true, -1, "rename", "1", "EXDEV", false, OnDisk::Old, false},
    {"folder fsync fails after the rename", true, -1, "dirsync", "1", "EIO", false, OnDisk::New, false},
    {"folder without write permission", true, -1, "", "", "", true, OnDisk::Old, false},
    {"killed at the write", true, -1, "write", "1", "KILL", false, OnDisk::Old, true},
    {"killed at the rename", true, -1, "rename", "1", "KILL", false, OnDisk::Old, true},
    {"killed after the rename", true, -1, "dirsync", "1", "KILL", false, OnDisk::New, true},
};

struct Outcome {
    std::string errors;
    int status = 0;
};

// Where the children run from: the program, and a private runtime folder for each user.
struct Program {
    std::string path;      // the program as root runs it
    std::string copy;      // a copy the ordinary user can reach
    std::string runtime, unprivilegedRuntime;
};

// Runs the export in a child with the row's fault; its standard error comes back.
Outcome RunExport(const Program& program, const Export& e, const FaultRow* row, const std::string& folder,
                  const std::string& input, bool dropRoot)
{
    const std::string out = folder + "/" + e.name;
    const std::string& path = dropRoot ? program.copy : program.path;
    const std::optional<ChildRun> run = RunCollecting(STDERR_FILENO, [&] {
        if (row && row->sizeLimit >= 0)
            LimitFileSize(row->sizeLimit);
        if (row && !row->op.empty())
            UseFaultShim(KESTOVA_FAULT_SHIM, folder, row->op, row->at, row->action);
        setenv("XDG_RUNTIME_DIR", (dropRoot ? program.unprivilegedRuntime : program.runtime).c_str(), 1);
        if (dropRoot && !BecomeUser(kUnprivilegedUser))
            _exit(126);
        execl(path.c_str(), path.c_str(), e.option, out.c_str(), input.c_str(), static_cast<char*>(nullptr));
    });
    if (!run)
        return {};
    return {run->output, run->status};
}

// A PDF carries the moment it was made, so a new one is told by being whole; a CSV must be
// the very bytes of a run without fault.
bool IsNewExport(const std::string& bytes, const std::string& expected, const Export& e)
{
    if (std::string(e.name).ends_with(".pdf"))
        return bytes.starts_with("%PDF-") && bytes.find("%%EOF") != std::string::npos && bytes.size() > 1000;
    return bytes == expected;
}

class ExportFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestova-export-faults-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        chmod(root_.c_str(), 0755); // the unprivileged rows must reach their folders and the input
        input_ = root_ + "/input/high-2024.empy";
        ASSERT_EQ(mkdir((root_ + "/input").c_str(), 0755), 0);
        ASSERT_EQ(std::system((std::string(KESTOVA_MAKE_YEAR_FILES) + " '" + root_ + "/input'").c_str()), 0);
        chmod(input_.c_str(), 0644);
        program_.path = KESTOVA_PROGRAM;
        program_.runtime = root_ + "/run";
        program_.unprivilegedRuntime = root_ + "/run-unprivileged";
        ASSERT_EQ(mkdir(program_.runtime.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(program_.unprivilegedRuntime.c_str(), 0700), 0);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(program_.unprivilegedRuntime.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
            program_.copy = CopyOfProgram(KESTOVA_PROGRAM, root_ + "/program",
                                          {KESTOVA_MODULES_SUBDIR, KESTOVA_RESOURCES_SUBDIR});
        }
    }
    void TearDown() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            chmod(entry.path().c_str(), 0755);
        std::filesystem::remove_all(root_);
    }
    std::string root_, input_;
    Program program_;
};

TEST_F(ExportFaults, TheFileOnDiskIsAlwaysTheOldOneOrTheWholeExport)
{
    const bool root = geteuid() == 0;
    // The temporary folder itself may lie where the ordinary user cannot go.
    const bool unprivilegedRuns =
        root && UserCan(kUnprivilegedUser, program_.copy, X_OK) && UserCan(kUnprivilegedUser, input_, R_OK);
    int cases = 0, lost = 0, skipped = 0;
    for (size_t x = 0; x < std::size(kExports); x++) {
        const Export& e = kExports[x];
        // The export as a run without fault writes it.
        const std::string reference = root_ + "/reference" + std::to_string(x);
        ASSERT_EQ(mkdir(reference.c_str(), 0755), 0);
        const Outcome made = RunExport(program_, e, nullptr, reference, input_, false);
        ASSERT_EQ(made.status, 0) << made.errors;
        bool exists = false;
        const std::string expected = ReadFile<std::string>(reference + "/" + e.name, &exists);
        ASSERT_TRUE(exists);

        for (size_t i = 0; i < std::size(kRows); i++) {
            const FaultRow& row = kRows[i];
            SCOPED_TRACE(std::string(e.option) + " " + e.name + ", row " + std::to_string(i) + ": " + row.name);
            cases++;
            const std::string folder = root_ + "/" + std::to_string(x) + "-" + std::to_string(i);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            const std::string target = folder + "/" + e.name;
            if (row.oldFile) {
                std::ofstream(target, std::ios::binary) << kOld;
            }
            const bool dropRoot = row.readOnlyFolder && root;
            if (dropRoot && !unprivilegedRuns) {
                std::cout << "skipped: " << e.name << ", " << row.name << ": root writes in any folder, and the "
                          << "ordinary user it would run as cannot reach " << root_ << std::endl;
                skipped++;
                continue;
            }
            if (dropRoot) {
                ASSERT_EQ(chown(folder.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
                ASSERT_EQ(chown(target.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
            }
            if (row.readOnlyFolder) {
                ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
            }

            const Outcome outcome = RunExport(program_, e, &row, folder, input_, dropRoot);
            SCOPED_TRACE("standard error: " + outcome.errors);
            const std::string onDisk = ReadFile<std::string>(target, &exists);
            const OnDisk state = !exists ? OnDisk::Absent
                                 : IsNewExport(onDisk, expected, e) ? OnDisk::New
                                 : onDisk == kOld ? OnDisk::Old
                                                  : OnDisk::Other;
            const bool killed = WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL;
            const bool succeeded = WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0;
            const bool sound = (state == OnDisk::New || state == (row.oldFile ? OnDisk::Old : OnDisk::Absent)) &&
                               (killed || succeeded == (state == OnDisk::New));
            if (!sound)
                lost++;
            EXPECT_TRUE(sound) << "on disk: " << Describe(state) << ", status " << outcome.status;
            EXPECT_STREQ(Describe(state), Describe(row.expected));
            EXPECT_EQ(killed, row.killed) << "status " << outcome.status;
            if (row.killed)
                continue;
            if (row.expected == OnDisk::New) {
                EXPECT_TRUE(succeeded);
                EXPECT_EQ(outcome.errors, "");
            } else {
                EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1) << "status " << outcome.status;
                EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << "one line";
                EXPECT_NE(outcome.errors.find(target + ": cannot be written"), std::string::npos);
            }
            EXPECT_EQ(FolderEntries(folder), state == OnDisk::Absent ? std::vector<std::string>{} : std::vector<std::string>{e.name})
                << "a half-made file was left";
        }
    }
    std::cout << "[reliability] export faults: " << cases << " cases, " << std::size(kRows)
              << " faults for each of the register CSV, the year-end CSV and the year-end PDF from the command"
              << " line; lost or corrupted: " << lost << "; skipped: " << skipped << std::endl;
}

} // namespace
