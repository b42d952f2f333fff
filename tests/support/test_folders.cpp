#include "support/test_folders.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Names the folder of this run to the processes the run starts: a death test's child, which
// may end without running any cleanup, makes its folders inside it.
constexpr const char* kRunFolderVariable = "KESTOVA_TEST_RUN_FOLDER";

constexpr const char* kRunFolderPrefix = "kestova-tests-";

void RemoveFolder(const fs::path& folder)
{
    std::error_code ignored;
    // A test may have taken the write permission away from a folder inside.
    for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder, ignored);
}

// The folders of earlier runs of this user whose process was killed before it could remove
// them (a test's time limit, SIGKILL): named kestova-tests-<pid>-XXXXXX, their process gone.
void RemoveFoldersOfEndedRuns()
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kRunFolderPrefix, 0) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + std::string(kRunFolderPrefix).size(), &end, 10);
        struct stat st;
        if (pid <= 0 || *end != '-' || lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != geteuid())
            continue;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            RemoveFolder(entry.path());
    }
}

// The folder every other one of this run goes in; the process that made it removes it.
struct RunFolder {
    pid_t owner = 0;
    std::string path;

    RunFolder()
    {
        const char* inherited = std::getenv(kRunFolderVariable);
        if (inherited && fs::is_directory(inherited)) {
            path = inherited;
            return;
        }
        RemoveFoldersOfEndedRuns();
        std::string pattern =
            (fs::temp_directory_path() / (kRunFolderPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data()))
            return;
        path = pattern;
        owner = getpid();
        setenv(kRunFolderVariable, path.c_str(), 1);
    }

    ~RunFolder()
    {
        if (owner == getpid())
            RemoveFolder(path);
    }
};

const std::string& RunFolderPath()
{
    static RunFolder folder;
    return folder.path;
}

} // namespace

std::string TemporaryFolderForThisRun(const std::string& stem)
{
    const std::string& run = RunFolderPath();
    std::string pattern = ((run.empty() ? fs::temp_directory_path() : fs::path(run)) / (stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a folder like " << pattern;
        return fs::temp_directory_path().string();
    }
    return pattern;
}
