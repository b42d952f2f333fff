// What the fault tables share: a child run under the fault shim or a file size limit with one of
// its output streams collected, reading back what it left in its folder, and the ordinary user
// that the rows about permissions run as when the tests run as root.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Root may write anywhere, so under root a row about a folder the user may not write runs as
// this ordinary user ("nobody").
constexpr uid_t kUnprivilegedUser = 65534;

// In a child: gives up root for good and becomes `user`. False when it could not.
inline bool BecomeUser(uid_t user)
{
    return setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0 && getuid() == user;
}

// Whether `user` can reach the file at `path` (every folder above it searchable by them) and
// use it as `mode` asks (X_OK, R_OK: see access(2)). Asked in a child that becomes the user.
inline bool UserCan(uid_t user, const std::string& path, int mode)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(BecomeUser(user) && access(path.c_str(), mode) == 0 ? 0 : 1);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The built program at `program` (in <tree>/bin) with the folders it loads from beside it
// (`parts`, relative to <tree>: its modules and resources), copied into `folder` with folders
// every user may enter: a checkout may lie in a folder only its owner can enter. Files are
// linked where they can be, copied where not. Returns the copy's program.
inline std::string CopyOfProgram(const std::string& program, const std::string& folder,
                                 const std::vector<std::string>& parts)
{
    namespace fs = std::filesystem;
    const fs::path tree = fs::path(program).parent_path().parent_path();
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const auto place = [&](const fs::path& from, const fs::path& to) {
        fs::create_directories(to.parent_path());
        for (fs::path up = to.parent_path(); up != fs::path(folder).parent_path(); up = up.parent_path())
            fs::permissions(up, open);
        std::error_code linked;
        fs::create_hard_link(from, to, linked);
        if (linked)
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    };
    const fs::path relative = fs::path(program).lexically_relative(tree);
    place(program, fs::path(folder) / relative);
    for (const std::string& part : parts) {
        if (!fs::is_directory(tree / part))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(tree / part))
            if (entry.is_regular_file())
                place(entry.path(), fs::path(folder) / entry.path().lexically_relative(tree));
    }
    return (fs::path(folder) / relative).string();
}

// In the child, before its exec: writes past `bytes` fail with EFBIG instead of ending it.
inline void LimitFileSize(long bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// In the child, before its exec: the shim at `shim` does `action` at call `at` of `op` on the
// files inside `folder`.
inline void UseFaultShim(const char* shim, const std::string& folder, const std::string& op, const std::string& at,
                         const std::string& action)
{
    setenv("LD_PRELOAD", shim, 1);
    setenv("FAULT_DIR", folder.c_str(), 1);
    setenv("FAULT_OP", op.c_str(), 1);
    setenv("FAULT_AT", at.c_str(), 1);
    setenv("FAULT_DO", action.c_str(), 1);
    // A sanitized child would refuse a library loaded ahead of its runtime.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
}

struct ChildRun {
    std::string output; // what the child wrote to the collected stream
    int status = 0;     // as waitpid gives it
};

// Forks; the child sends `stream` (STDOUT_FILENO or STDERR_FILENO) into a pipe and calls
// `start`, which sets itself up and execs. Waits for the child. Empty when no pipe was made.
template <typename Start>
std::optional<ChildRun> RunCollecting(int stream, Start start)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], stream);
        close(fds[0]);
        close(fds[1]);
        start();
        _exit(127);
    }
    close(fds[1]);
    ChildRun run;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            run.output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    while (waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    return run;
}

// The bytes of the file at `path`, and whether there is one.
template <typename Bytes>
Bytes ReadFile(const std::string& path, bool* exists)
{
    std::ifstream in(path, std::ios::binary);
    *exists = static_cast<bool>(in);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in `folder`, in the order the folder lists them.
inline std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}
