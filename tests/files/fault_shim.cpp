// A preloaded library that makes one file-system call fail, or kills the process at it, for
// the save fault table. It acts only on files and folders inside FAULT_DIR, so the program's
// other input and output go on as usual.
//
//   FAULT_DIR  the folder the save writes into
//   FAULT_OP   open | write | space | fsync | dirsync | close | rename
//              ("space" gives every write of the folder FAULT_AT bytes in all, then ENOSPC;
//               "fsync" is a file's fsync or fdatasync, "dirsync" the folder's fsync)
//   FAULT_AT   the call to act on, from 1 (for "space": the number of bytes that fit)
//   FAULT_DO   EIO | ENOSPC | EXDEV | KILL
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Fault {
    std::string folder;
    std::string op;
    long at = 0;
    std::string action;
    long calls = 0;    // calls of `op` seen inside the folder
    long written = 0;  // bytes written inside the folder, for "space"
};

Fault& TheFault()
{
    static Fault fault = [] {
        Fault f;
        const char* folder = std::getenv("FAULT_DIR");
        const char* op = std::getenv("FAULT_OP");
        const char* at = std::getenv("FAULT_AT");
        const char* action = std::getenv("FAULT_DO");
        if (folder && op && at && action) {
            f.folder = folder;
            if (!f.folder.empty() && f.folder.back() != '/')
                f.folder += '/';
            f.op = op;
            f.at = std::strtol(at, nullptr, 10);
            f.action = action;
        }
        return f;
    }();
    return fault;
}

template <typename T> T Next(const char* name)
{
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, name));
}

bool PathInFolder(const char* path)
{
    const Fault& f = TheFault();
    return !f.folder.empty() && path && std::strncmp(path, f.folder.c_str(), f.folder.size()) == 0;
}

// The folder itself, or a file inside it.
bool DescriptorInFolder(int fd, bool* isFolder)
{
    const Fault& f = TheFault();
    if (f.folder.empty())
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    std::string p(path);
    struct stat st;
    *isFolder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (*isFolder)
        p += '/';
    return p.compare(0, f.folder.size(), f.folder) == 0;
}

// True when this call is to fail; errno is then set. Kills the process when asked to.
bool Strikes(const char* op)
{
    Fault& f = TheFault();
    if (f.op != op || ++f.calls != f.at)
        return false;
    if (f.action == "KILL")
        kill(getpid(), SIGKILL);
    errno = f.action == "ENOSPC" ? ENOSPC : f.action == "EXDEV" ? EXDEV : EIO;
    return true;
}

} // namespace

extern "C" {

static int OpenFault(const char* path, int flags, va_list arguments, const char* name)
{
    using OpenFunction = int (*)(const char*, int, ...);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(arguments, unsigned)) : 0;
    if (!TheFault().op.empty() && PathInFolder(path) && Strikes("open"))
        return -1;
    return Next<OpenFunction>(name)(path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = OpenFault(path, flags, arguments, "open");
    va_end(arguments);
    return result;
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = OpenFault(path, flags, arguments, "open64");
    va_end(arguments);
    return result;
}

// A program built with _FORTIFY_SOURCE opens through these where the flags are not known when
// it is compiled; they take no mode.
static int CheckedOpenFault(const char* path, int flags, const char* name)
{
    if (!TheFault().op.empty() && PathInFolder(path) && Strikes("open"))
        return -1;
    return Next<int (*)(const char*, int)>(name)(path, flags);
}

int __open_2(const char* path, int flags)
{
    return CheckedOpenFault(path, flags, "__open_2");
}

int __open64_2(const char* path, int flags)
{
    return CheckedOpenFault(path, flags, "__open64_2");
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    Fault& f = TheFault();
    bool isFolder = false;
    if (f.op.empty() || !DescriptorInFolder(fd, &isFolder) || isFolder)
        return next(fd, buffer, count);
    if (f.op == "space") {
        const long room = f.at - f.written;
        if (room <= 0) {
            errno = ENOSPC;
            return -1;
        }
        if (static_cast<long>(count) > room)
            count = static_cast<size_t>(room); // the part that fits, as a full disk does
        const ssize_t n = next(fd, buffer, count);
        if (n > 0)
            f.written += n;
        return n;
    }
    if (Strikes("write"))
        return -1;
    return next(fd, buffer, count);
}

static int SyncFault(int fd)
{
    Fault& f = TheFault();
    bool isFolder = false;
    if (f.op.empty() || !DescriptorInFolder(fd, &isFolder))
        return 0;
    return Strikes(isFolder ? "dirsync" : "fsync") ? -1 : 0;
}

int fsync(int fd)
{
    static auto next = Next<int (*)(int)>("fsync");
    if (SyncFault(fd) != 0)
        return -1;
    return next(fd);
}

int fdatasync(int fd)
{
    static auto next = Next<int (*)(int)>("fdatasync");
    if (SyncFault(fd) != 0)
        return -1;
    return next(fd);
}

int close(int fd)
{
    static auto next = Next<int (*)(int)>("close");
    Fault& f = TheFault();
    bool isFolder = false;
    const bool strikes = f.op == "close" && DescriptorInFolder(fd, &isFolder) && !isFolder && Strikes("close");
    const int saved = errno;
    // The descriptor goes away either way, as with a late write error reported by close.
    const int result = next(fd);
    if (strikes) {
        errno = saved;
        return -1;
    }
    return result;
}

int rename(const char* from, const char* to)
{
    static auto next = Next<int (*)(const char*, const char*)>("rename");
    if (!TheFault().op.empty() && PathInFolder(to) && Strikes("rename"))
        return -1;
    return next(from, to);
}

} // extern "C"
