#include "support/test_folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Names the folder of this run to the processes the run starts: a death test's child, which
// may end without running any cleanup, makes its folders inside it.
constexpr const char* kRunFolderVariable = "KESTOVA_TEST_RUN_FOLDER";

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
        std::string pattern = (fs::temp_directory_path() / "kestova-tests-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        path = pattern;
        owner = getpid();
        setenv(kRunFolderVariable, path.c_str(), 1);
    }

    ~RunFolder()
    {
        if (owner != getpid())
            return;
        std::error_code ignored;
        // A test may have taken the write permission away from a folder inside.
        for (auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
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
