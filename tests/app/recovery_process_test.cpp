// The recovery copy against the faults that end or starve a real process: SIGKILL right after a
// payment is stored, SIGKILL at every step of the copy's write, a full state folder, a quit
// signal, two programs at once. Each run is recovery_child, a whole program on the offscreen
// platform; the copy on disk must always be sound and hold a document the program really had,
// and the next start must offer it without a word about damage.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "files/recovery_format.h"
#include "tests/files/fault_documents.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Shim {
    std::string op, at, action; // none when op is empty
};

// One program run: its output so far, read line by line.
class ProgramRun {
public:
    ProgramRun(const std::string& state, const std::string& documents, const std::vector<std::string>& steps,
        const Shim& shim = {})
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            setenv("XDG_STATE_HOME", state.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (fs::path(state).parent_path() / "run").c_str(), 1);
            if (!shim.op.empty()) {
                setenv("LD_PRELOAD", KESTOVA_FAULT_SHIM, 1);
                setenv("FAULT_DIR", (state + "/kestova-payroll").c_str(), 1);
                setenv("FAULT_OP", shim.op.c_str(), 1);
                setenv("FAULT_AT", shim.at.c_str(), 1);
                setenv("FAULT_DO", shim.action.c_str(), 1);
                std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
                asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
                setenv("ASAN_OPTIONS", asan.c_str(), 1);
            }
            std::vector<char*> argv = {const_cast<char*>(KESTOVA_RECOVERY_CHILD), const_cast<char*>(documents.c_str())};
            for (const std::string& step : steps)
                argv.push_back(const_cast<char*>(step.c_str()));
            argv.push_back(nullptr);
            execv(KESTOVA_RECOVERY_CHILD, argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ~ProgramRun()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0)
            close(out_);
    }

    // The next line that starts with `prefix`, or nothing when the program ends first or
    // 60 s pass.
    std::optional<std::string> LineStarting(const std::string& prefix)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                lines_.push_back(line);
                if (line.rfind(prefix, 0) == 0)
                    return line;
            }
            if (!ReadSome(deadline))
                return std::nullopt;
        }
    }

    // Reads to the end and reaps the program; its wait status.
    int Wait()
    {
        while (ReadSome(Clock::now() + std::chrono::seconds(60))) {
        }
        for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            lines_.push_back(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        if (!ended_) {
            while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            ended_ = true;
        }
        return status_;
    }

    void Signal(int signal) { kill(pid_, signal); }

    std::vector<std::string> Alerts() const
    {
        std::vector<std::string> alerts;
        for (const std::string& line : lines_)
            if (line.rfind("alert: ", 0) == 0)
                alerts.push_back(line.substr(7));
        return alerts;
    }

    std::string Output() const
    {
        std::string text;
        for (const std::string& line : lines_)
            text += line + "\n";
        return text + pending_;
    }

private:
    bool ReadSome(Clock::time_point deadline)
    {
        if (out_ < 0)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd fd = {out_, POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        pending_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool ended_ = false;
    std::string pending_;
    std::vector<std::string> lines_;
};

// "paid 4 1a2b3c4d" -> "1a2b3c4d": the checksum of the document the program reported.
std::string ChecksumIn(const std::optional<std::string>& line)
{
    return line ? line->substr(line->rfind(' ') + 1) : "none";
}

std::string ChecksumOf(const std::vector<uint8_t>& document)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", RecoveryChecksum(document.data(), document.size()));
    return text;
}

bool ExitedWithZero(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Killed(int status)
{
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class RecoveryProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kestova-recovery-runs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ + "/run");
        fs::permissions(root_ + "/run", fs::perms::owner_all, fs::perm_options::replace);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A fresh state folder and document folder for one row.
    void NewRow()
    {
        row_ = root_ + "/" + std::to_string(rows_++);
        fs::create_directories(row_ + "/state");
        fs::create_directories(row_ + "/documents");
    }
    std::string State() const { return row_ + "/state"; }
    std::string Copies() const { return row_ + "/state/kestova-payroll"; }
    std::string Documents() const { return row_ + "/documents"; }

    std::vector<std::string> CopyFolderNames() const
    {
        std::vector<std::string> names;
        if (fs::is_directory(Copies()))
            for (const auto& entry : fs::directory_iterator(Copies()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The checksums of the documents in the sound copies; "broken" for each copy that is not.
    std::vector<std::string> CopiesOnDisk() const
    {
        std::vector<std::string> found;
        for (const std::string& name : CopyFolderNames()) {
            if (name.size() < 9 || name.compare(name.size() - 9, 9, ".recovery") != 0)
                continue;
            const std::vector<uint8_t> bytes = FileBytes(Copies() + "/" + name);
            RecoveryCopy copy;
            found.push_back(DecodeRecoveryCopy(bytes.data(), bytes.size(), &copy) == RecoveryCopyFault::sound
                                ? ChecksumOf(copy.document)
                                : "broken");
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The next start: the copy is offered (Later keeps it) with no word about damage, and
    // what the copy's writer left half done is gone.
    void CheckTheNextStartOffersIt(const std::string& expected)
    {
        ProgramRun next(State(), Documents(), {"offer:latr", "wait"});
        const std::optional<std::string> asked = next.LineStarting("questions ");
        EXPECT_EQ(asked.value_or("none"), expected.empty() ? "questions 0" : "questions 1");
        next.LineStarting("document ");
        EXPECT_EQ(next.Alerts(), std::vector<std::string>{}) << next.Output();
        for (const std::string& name : CopyFolderNames())
            EXPECT_NE(name[0], '.') << "left half done: " << name;
    }

    void Count(bool sound)
    {
        cases_++;
        if (!sound)
            lost_++;
    }

    std::string root_, row_;
    int rows_ = 0;
    int cases_ = 0;
    int lost_ = 0;
    std::map<std::string, int> kinds_;
};

TEST_F(RecoveryProcesses, FaultTable)
{
    // --- Killed right after a payment is stored: the copy holds it. ---
    for (int payments : {1, 3}) {
        NewRow();
        SCOPED_TRACE("killed right after payment " + std::to_string(payments));
        std::vector<std::string> steps = {"open"};
        for (int i = 0; i < payments; i++)
            steps.push_back("pay:" + std::to_string(1000 + 100 * i));
        steps.insert(steps.end(), {"report", "wait"});
        std::string stored;
        {
            ProgramRun run(State(), Documents(), steps);
            stored = ChecksumIn(run.LineStarting("stored "));
            run.Signal(SIGKILL);
            EXPECT_TRUE(Killed(run.Wait()));
        }
        const bool holds = CopiesOnDisk() == std::vector<std::string>{stored};
        EXPECT_TRUE(holds) << "the copy does not hold the stored payment";
        Count(holds);
        kinds_["kill after"]++;

        // Started again: Recover, then Save writes it to its own file.
        ProgramRun again(State(), Documents(), {"offer:rcvr", "save", "quit"});
        const std::optional<std::string> recovered = again.LineStarting("document ");
        ASSERT_TRUE(recovered) << again.Output();
        EXPECT_NE(recovered->find(" changed=1 file=" + Documents() + "/a.empy"), std::string::npos) << *recovered;
        EXPECT_EQ(again.LineStarting("saved").value_or("none"), "saved");
        EXPECT_TRUE(ExitedWithZero(again.Wait())) << again.Output();
        EXPECT_EQ(ChecksumOf(FileBytes(Documents() + "/a.empy")), stored);
        EXPECT_EQ(CopyFolderNames(), std::vector<std::string>{}) << "a clean quit leaves nothing";
    }

    // --- Killed at each step of writing the first or the second copy: the earlier copy or the
    // new one, never a broken one. After the rename the new copy is in place. ---
    struct KillRow {
        const char* op;
        const char* at;
        int expected; // 0: no copy, 1: the first payment's, 2: the second's
    };
    const KillRow kills[] = {
        {"write", "1", 0}, {"fsync", "1", 0}, {"rename", "1", 0}, {"dirsync", "1", 1},
        {"write", "2", 1}, {"fsync", "2", 1}, {"rename", "2", 1}, {"dirsync", "2", 2},
    };
    for (const KillRow& row : kills) {
        NewRow();
        SCOPED_TRACE(std::string("killed at ") + row.op + " of copy " + row.at);
        std::string paid[3] = {"", "", ""};
        {
            ProgramRun run(State(), Documents(), {"open", "pay:1000", "report", "pay:2000", "report", "wait"},
                    Shim{row.op, row.at, "KILL"});
            paid[1] = ChecksumIn(run.LineStarting("paid "));
            paid[2] = ChecksumIn(run.LineStarting("paid "));
            EXPECT_TRUE(Killed(run.Wait())) << run.Output();
        }
        const std::vector<std::string> expected =
            row.expected == 0 ? std::vector<std::string>{} : std::vector<std::string>{paid[row.expected]};
        const std::vector<std::string> onDisk = CopiesOnDisk();
        const bool sound = onDisk.empty() || onDisk == std::vector<std::string>{paid[1]} ||
                           onDisk == std::vector<std::string>{paid[2]};
        EXPECT_TRUE(sound) << "a copy that is neither the earlier one nor the new one";
        EXPECT_EQ(onDisk, expected);
        Count(sound);
        kinds_["kill during"]++;
        CheckTheNextStartOffersIt(row.expected ? paid[row.expected] : "");
    }

    // --- A full state folder: said once, the program goes on, saving still works. ---
    const std::vector<uint8_t> sampleCopy = [] {
        RecoveryCopy copy;
        copy.document = EncodedFaultDocument(0);
        return EncodeRecoveryCopy(copy);
    }();
    struct FullRow {
        const char* name;
        std::string room; // bytes that fit in the state folder
        int expected;     // the payment whose copy stays: 0 for none
    };
    const FullRow fulls[] = {
        {"no room at all", "0", 0},
        {"room for half a copy", "15000", 0},
    };
    for (const FullRow& row : fulls) {
        NewRow();
        SCOPED_TRACE(std::string("full state folder: ") + row.name);
        ProgramRun run(State(), Documents(), {"open", "pay:1000", "pay:2000", "pay:3000", "report", "save", "quit"},
                Shim{"space", row.room, "ENOSPC"});
        const std::string stored = ChecksumIn(run.LineStarting("stored "));
        const bool saved = run.LineStarting("saved").has_value();
        const int status = run.Wait();
        EXPECT_TRUE(ExitedWithZero(status)) << run.Output();
        const std::vector<std::string> alerts = run.Alerts();
        ASSERT_EQ(alerts.size(), 1u) << run.Output();
        EXPECT_EQ(alerts[0].rfind("Recovery is unavailable", 0), 0u) << alerts[0];
        EXPECT_TRUE(saved) << run.Output();
        EXPECT_EQ(ChecksumOf(FileBytes(Documents() + "/a.empy")), stored);
        const bool sound = CopiesOnDisk().empty();
        EXPECT_TRUE(sound) << "something was left in the full folder";
        EXPECT_EQ(CopyFolderNames(), std::vector<std::string>{});
        Count(sound && saved);
        kinds_["full"]++;
    }
    {
        // Room for the first copy only: it stays, whole, when the later ones do not fit.
        NewRow();
        SCOPED_TRACE("full state folder after the first copy");
        std::string first;
        {
            ProgramRun run(State(), Documents(), {"open", "pay:1000", "report", "pay:2000", "pay:3000", "report", "wait"},
                    Shim{"space", std::to_string(sampleCopy.size() + std::string(Documents() + "/a.empy").size()),
                         "ENOSPC"});
            first = ChecksumIn(run.LineStarting("stored "));
            run.LineStarting("stored ");
            run.Signal(SIGKILL);
            run.Wait();
            EXPECT_EQ(run.Alerts().size(), 1u) << run.Output();
        }
        const bool sound = CopiesOnDisk() == std::vector<std::string>{first};
        EXPECT_TRUE(sound) << "the earlier copy did not survive the full disk";
        Count(sound);
        kinds_["full"]++;
    }

    // --- Ended by a signal: the work is in the copy, status 0 within a second, no question. ---
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (bool changed : {true, false}) {
            NewRow();
            SCOPED_TRACE(std::string(strsignal(signal)) + (changed ? ", unsaved changes" : ", nothing unsaved"));
            const std::vector<std::string> steps =
                changed ? std::vector<std::string>{"open", "pay:1000", "wait"} : std::vector<std::string>{"open", "report", "wait"};
            ProgramRun run(State(), Documents(), steps);
            // With changes, right after the OK: the copy may still be waiting for the event loop.
            const std::string document = ChecksumIn(run.LineStarting(changed ? "paid " : "stored "));
            const auto sent = Clock::now();
            run.Signal(signal);
            const int status = run.Wait();
            const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
            EXPECT_TRUE(ExitedWithZero(status)) << "status " << status << "\n" << run.Output();
            EXPECT_LT(seconds, 1.0) << "the program took " << seconds << " s to end";
            EXPECT_EQ(run.Alerts(), std::vector<std::string>{});
            EXPECT_EQ(run.Output().find("questions"), std::string::npos);
            const std::vector<std::string> expected =
                changed ? std::vector<std::string>{document} : std::vector<std::string>{};
            const bool sound = CopiesOnDisk() == expected;
            EXPECT_TRUE(sound);
            if (!changed) {
                EXPECT_EQ(CopyFolderNames(), std::vector<std::string>{});
            }
            EXPECT_EQ(FileBytes(Documents() + "/a.empy"), EncodedFaultDocument(0)) << "a signal saved the file";
            Count(sound);
            kinds_["signal"]++;
        }
    }

    // --- The desktop's quit, answered Don't Save: a clean quit, nothing left. ---
    {
        NewRow();
        SCOPED_TRACE("quit, Don't Save");
        ProgramRun run(State(), Documents(), {"open", "pay:1000", "report", "quit"});
        EXPECT_TRUE(ExitedWithZero(run.Wait())) << run.Output();
        EXPECT_EQ(run.Output().find("still running"), std::string::npos);
        const bool clean = CopyFolderNames().empty();
        EXPECT_TRUE(clean) << "left: " << ::testing::PrintToString(CopyFolderNames());
        Count(clean);
        kinds_["clean quit"]++;
    }

    // --- Two programs at once: one copy each, neither offered while they run. ---
    {
        NewRow();
        SCOPED_TRACE("two programs");
        fs::create_directories(Documents() + "/second");
        ProgramRun first(State(), Documents(), {"open", "pay:1111", "report", "wait"});
        ProgramRun second(State(), Documents() + "/second", {"open", "pay:2222", "report", "wait"});
        std::vector<std::string> stored = {ChecksumIn(first.LineStarting("stored ")),
                                           ChecksumIn(second.LineStarting("stored "))};
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(CopiesOnDisk(), stored);
        {
            ProgramRun third(State(), Documents() + "/third", {"offer:latr,latr", "wait"});
            EXPECT_EQ(third.LineStarting("questions ").value_or("none"), "questions 0")
                << "a running program's copy was offered";
        }
        first.Signal(SIGKILL);
        second.Signal(SIGKILL);
        first.Wait();
        second.Wait();
        ProgramRun fourth(State(), Documents() + "/fourth", {"offer:latr,latr", "wait"});
        EXPECT_EQ(fourth.LineStarting("questions ").value_or("none"), "questions 2")
            << "each copy of an ended program is asked about";
        const bool sound = CopiesOnDisk() == stored;
        EXPECT_TRUE(sound);
        Count(sound);
        kinds_["two programs"]++;
    }

    std::cout << "[reliability] recovery copy: " << cases_ << " cases, " << kinds_["kill after"]
              << " SIGKILL right after a payment is stored (then recovered and saved), " << kinds_["kill during"]
              << " SIGKILL at each step of the copy's write (then started again), " << kinds_["full"]
              << " full state folder, " << kinds_["signal"] << " SIGTERM, SIGINT and SIGHUP with and without changes, "
              << kinds_["clean quit"] << " clean quit, " << kinds_["two programs"]
              << " two programs at once; lost or corrupted: " << lost_ << std::endl;
}

} // namespace
