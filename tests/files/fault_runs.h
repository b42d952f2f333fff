// What the fault tables share: a child run under the fault shim or a file size limit with one of
// its output streams collected, and reading back what it left in its folder.
#pragma once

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
