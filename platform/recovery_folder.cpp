// The state folder, folder listings, run names and file locks over POSIX. The locks are
// flock() locks: the kernel drops them when the process ends, also by SIGKILL or a crash.
#include "platform/recovery_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

std::string RecoveryFolderPath()
{
    // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/kestova-payroll";
    const char* home = std::getenv("HOME");
    std::string folder = (home && home[0] == '/') ? home : "";
    if (folder.empty())
        if (const passwd* user = getpwuid(getuid()))
            folder = user->pw_dir ? user->pw_dir : "";
    if (folder.empty())
        folder = "/";
    if (folder.back() == '/')
        folder.pop_back();
    return folder + "/.local/state/kestova-payroll";
}

OSErr MakePrivateFolder(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? noErr : dupFNErr;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const OSErr parent = MakePrivateFolder(path.substr(0, slash));
        if (parent != noErr)
            return parent;
    }
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return ErrorFromErrno(errno);
    return (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? noErr : dirNFErr;
}

std::vector<std::string> FolderFileNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

std::string ThisRunName()
{
    static const std::string name = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        char made[64];
        std::snprintf(made, sizeof made, "%ld-%llx", static_cast<long>(getpid()),
                      static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        return std::string(made);
    }();
    return name;
}

OSErr FSpLockFile(const FSSpec& location, bool create, FileLockRef* lock)
{
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
    const int fd = open(FSSpecPath(location).c_str(), flags, 0600);
    if (fd < 0)
        return ErrorFromErrno(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? fBsyErr : ErrorFromErrno(error);
    }
    *lock = fd;
    return noErr;
}

void FSpUnlockFile(FileLockRef* lock)
{
    if (*lock >= 0)
        close(*lock); // closing the only descriptor of the open file drops its lock
    *lock = kNoFileLock;
}

OSErr FSpRenameWithoutReplacing(const FSSpec& from, const FSSpec& to)
{
    // A hard link fails when the name is taken, then the old name goes: never a replacement.
    if (link(FSSpecPath(from).c_str(), FSSpecPath(to).c_str()) != 0) {
        // Not every file system has hard links; check, then rename, and accept the race.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
            return ErrorFromErrno(errno);
        struct stat st;
        if (lstat(FSSpecPath(to).c_str(), &st) == 0)
            return dupFNErr;
        if (rename(FSSpecPath(from).c_str(), FSSpecPath(to).c_str()) != 0)
            return ErrorFromErrno(errno);
        return noErr;
    }
    if (unlink(FSSpecPath(from).c_str()) != 0)
        return ErrorFromErrno(errno);
    return noErr;
}

OSErr FSpReadWholeFile(const FSSpec& location, size_t limit, std::vector<uint8_t>* bytes)
{
    FileRefNum file;
    const OSErr opened = FSpOpenDF(location, fsRdPerm, &file);
    if (opened != noErr)
        return opened;
    bytes->assign(limit, 0);
    long count = static_cast<long>(limit);
    const OSErr result = FSRead(file, &count, bytes->data());
    FSClose(file);
    if (result != noErr && result != eofErr)
        return result;
    bytes->resize(static_cast<size_t>(count));
    return noErr;
}
