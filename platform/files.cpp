// File operations over POSIX: the calls the program makes by their Mac names, and the safe
// replace built from them.
#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

OSErr ErrorFromErrno(int error)
{
    switch (error) {
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EEXIST: return dupFNErr;
    case EISDIR: return notAFileErr;
    case EACCES:
    case EPERM:
    case EROFS: return permErr;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return dskFulErr;
    case ENAMETOOLONG: return bdNamErr;
    default: return ioErr;
    }
}

std::string FSSpecPath(const FSSpec& location)
{
    if (location.name.empty())
        return location.folder;
    if (!location.folder.empty() && location.folder.back() == '/')
        return location.folder + location.name;
    return location.folder + "/" + location.name;
}

OSErr FSMakeFSSpecFromPath(const std::string& path, const std::string& baseFolder, FSSpec* location)
{
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos)
        return bdNamErr;
    std::string full = (path.front() == '/') ? path : baseFolder + "/" + path;
    const size_t slash = full.rfind('/');
    std::string folder = (slash == 0) ? "/" : full.substr(0, slash);
    std::string name = full.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return bdNamErr;
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return dirNFErr;
    location->folder = std::move(folder);
    location->name = std::move(name);
    return noErr;
}

OSErr FSpGetFInfo(const FSSpec& location, FInfo* info)
{
    struct stat st;
    if (stat(FSSpecPath(location).c_str(), &st) != 0)
        return ErrorFromErrno(errno);
    if (S_ISDIR(st.st_mode))
        return notAFileErr;
    const FileKind* kind = FileKindOfName(location.name);
    info->fdType = kind ? kind->fileType : 0;
    info->fdCreator = kind ? kind->creator : 0;
    return noErr;
}

OSErr FSpDelete(const FSSpec& location)
{
    if (unlink(FSSpecPath(location).c_str()) != 0)
        return ErrorFromErrno(errno);
    return noErr;
}

OSErr FSpCreate(const FSSpec& location, OSType, OSType, int16_t)
{
    // Linux keeps no type or creator; the suffix that the save dialog adds marks the kind.
    const int fd = open(FSSpecPath(location).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return ErrorFromErrno(errno);
    close(fd);
    return noErr;
}

OSErr FSpOpenDF(const FSSpec& location, int8_t permission, FileRefNum* refNum)
{
    const int flags = (permission == fsRdPerm) ? O_RDONLY : O_RDWR;
    // A device is not even opened: opening some of them does something.
    struct stat before;
    if (stat(FSSpecPath(location).c_str(), &before) == 0 && !S_ISREG(before.st_mode))
        return notAFileErr;
    // Opened without blocking, so that a named pipe handed over as a file is refused at once
    // instead of hanging the program until something writes into it.
    const int fd = open(FSSpecPath(location).c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ErrorFromErrno(errno);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return notAFileErr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *refNum = fd;
    return noErr;
}

OSErr FSRead(FileRefNum refNum, long* count, void* buffer)
{
    long done = 0;
    while (done < *count) {
        const ssize_t n = read(refNum, static_cast<char*>(buffer) + done, *count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *count = done;
            return ErrorFromErrno(errno);
        }
        if (n == 0) {
            *count = done;
            return eofErr;
        }
        done += n;
    }
    return noErr;
}

OSErr FSWrite(FileRefNum refNum, long* count, const void* buffer)
{
    long done = 0;
    while (done < *count) {
        const ssize_t n = write(refNum, static_cast<const char*>(buffer) + done, *count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *count = done;
            return n < 0 ? ErrorFromErrno(errno) : ioErr;
        }
        done += n;
    }
    return noErr;
}

OSErr FSFlushFork(FileRefNum refNum)
{
    if (fsync(refNum) != 0)
        return ErrorFromErrno(errno);
    return noErr;
}

OSErr FSClose(FileRefNum refNum)
{
    // The descriptor is gone after close() whatever it reports, so EINTR is not retried.
    if (close(refNum) != 0)
        return ErrorFromErrno(errno);
    return noErr;
}

static TargetKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return TargetKind::file;
    if (S_ISDIR(mode))
        return TargetKind::folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TargetKind::device;
    if (S_ISFIFO(mode))
        return TargetKind::pipe;
    if (S_ISSOCK(mode))
        return TargetKind::socket;
    return TargetKind::other;
}

TargetKind TargetKindAt(const FSSpec& location)
{
    const std::string path = FSSpecPath(location);
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TargetKind::nothing : TargetKind::other;
    if (!S_ISLNK(st.st_mode))
        return KindOfMode(st.st_mode);
    if (stat(path.c_str(), &st) != 0) {
        if (errno == ELOOP)
            return TargetKind::linkLoop;
        return errno == ENOENT || errno == ENOTDIR ? TargetKind::danglingLink : TargetKind::other;
    }
    return KindOfMode(st.st_mode);
}

int OpenWithoutAccessTime(const std::string& path, int flags)
{
    const int fd = open(path.c_str(), flags | O_NOATIME);
    // Refused for what another user owns: opened as it is then.
    if (fd < 0 && errno == EPERM)
        return open(path.c_str(), flags);
    return fd;
}

int64_t RegularFileSize(const FSSpec& location)
{
    struct stat st;
    if (stat(FSSpecPath(location).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

OSErr ReadFileStart(const FSSpec& location, size_t count, std::string* bytes, uint64_t* fileSize)
{
    FileRefNum file;
    const OSErr opened = FSpOpenDF(location, fsRdPerm, &file);
    if (opened != noErr)
        return opened;
    struct stat st;
    if (fstat(file, &st) != 0) {
        const int error = errno;
        FSClose(file);
        return ErrorFromErrno(error);
    }
    *fileSize = static_cast<uint64_t>(st.st_size);
    bytes->assign(std::min<uint64_t>(count, *fileSize), '\0');
    long got = static_cast<long>(bytes->size());
    const OSErr read = FSRead(file, &got, bytes->data());
    FSClose(file);
    bytes->resize(static_cast<size_t>(got));
    return read == eofErr ? noErr : read;
}

// The file a location really names: a symbolic link to a regular file is followed to it, so
// that replacing it replaces the file and keeps the link. Only called for a location whose
// kind is a file, or nothing.
static FSSpec ResolveLink(const FSSpec& location)
{
    struct stat st;
    if (lstat(FSSpecPath(location).c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return location;
    char* real = realpath(FSSpecPath(location).c_str(), nullptr);
    if (!real)
        return location; // gone since it was looked at: the rename below fails or makes a file
    FSSpec resolved;
    const OSErr made = FSMakeFSSpecFromPath(real, "/", &resolved);
    free(real);
    return made == noErr ? resolved : location;
}

// A file that nobody may write (its owner made it read-only) or that we may not write. Its
// folder would still let a rename put a new file in its place, so the replace asks first.
static bool IsReadOnlyFile(const FSSpec& target)
{
    const std::string path = FSSpecPath(target);
    struct stat status;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

// A name beside `target` for writing its replacement; hidden, and unique to this process.
static FSSpec ReplacementBeside(const FSSpec& target)
{
    static std::atomic<unsigned> serial{0};
    FSSpec replacement = target;
    replacement.name = "." + target.name + ".saving-" + std::to_string(getpid()) + "-" +
                       std::to_string(serial++);
    // Keep the hidden name within the file system's name limit.
    if (replacement.name.size() > 255)
        replacement.name = ".kestova-saving-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    return replacement;
}

bool IsReplacementName(const std::string& name, const std::string& targetName)
{
    const std::string hidden = "." + targetName; // as ReplacementBeside begins its names
    return name.compare(0, hidden.size(), hidden) == 0;
}

// The process number in a replacement's hidden name (".NAME.saving-PID-N" or
// ".kestova-saving-PID-N"), or 0 when the name is not one.
static pid_t ReplacementProcess(const std::string& name)
{
    if (name.empty() || name[0] != '.')
        return 0;
    const size_t mark = name.rfind(".saving-");
    const size_t shortMark = name.rfind("kestova-saving-");
    size_t digits;
    if (mark != std::string::npos && mark > 0)
        digits = mark + 8;
    else if (shortMark == 1)
        digits = shortMark + 15;
    else
        return 0;
    const size_t dash = name.find('-', digits);
    if (dash == std::string::npos || dash == digits || dash + 1 == name.size() || dash - digits > 9)
        return 0;
    for (size_t i = digits; i < name.size(); i++)
        if (i != dash && (name[i] < '0' || name[i] > '9'))
            return 0;
    return static_cast<pid_t>(std::stol(name.substr(digits, dash - digits)));
}

bool IsAbandonedReplacementName(const std::string& name)
{
    const pid_t process = ReplacementProcess(name);
    if (process <= 0 || process == getpid())
        return false;
    return kill(process, 0) != 0 && errno == ESRCH;
}

// Removes the hidden files that replaces in the folder open as `folder` were writing when their
// programs were killed: each is a whole copy of what was being written. Only our own regular
// files.
static void RemoveAbandonedReplacements(int folder)
{
    // Read whole before anything is removed: a folder changed while it is read may skip names.
    std::vector<std::string> abandoned;
    alignas(dirent64) char buffer[16384];
    while (true) {
        const ssize_t got = getdents64(folder, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            if (IsAbandonedReplacementName(entry->d_name))
                abandoned.push_back(entry->d_name);
            at += entry->d_reclen;
        }
    }
    for (const std::string& name : abandoned) {
        struct stat st;
        if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == geteuid())
            unlinkat(folder, name.c_str(), 0);
    }
}

// Puts `replacement` in the place of `target` in one step, then forces the folder (open as
// `folder`, or -1) to disk. Succeeds exactly when the step was made: from then on `target`
// holds the new contents, even if the folder could not be forced.
static OSErr ReplaceWith(const FSSpec& replacement, const FSSpec& target, bool ownerOnly, int folder)
{
    // A file the user had made private stays private; one that must be private stays so.
    struct stat old;
    if (stat(FSSpecPath(target).c_str(), &old) == 0 && S_ISREG(old.st_mode))
        chmod(FSSpecPath(replacement).c_str(), old.st_mode & (ownerOnly ? 0700 : 07777));
    if (rename(FSSpecPath(replacement).c_str(), FSSpecPath(target).c_str()) != 0)
        return ErrorFromErrno(errno);
    // The rename is only durable once the folder itself is on the disk. Once it has been
    // done, though, the target holds the new contents and there is no going back: a folder
    // that cannot be forced leaves at worst the old file after a crash, never a broken one,
    // so the replacement counts as made.
    if (folder >= 0)
        fsync(folder);
    return noErr;
}

ReplaceStep ReplaceFileSafely(const FSSpec& location, std::span<const ByteSpan> pieces, const FileKind& kind,
                              OSErr* error, bool ownerOnly)
{
    OSErr unused;
    OSErr& result = error ? *error : unused;
    const TargetKind there = TargetKindAt(location);
    if (there != TargetKind::nothing && there != TargetKind::file) {
        result = notAFileErr;
        return ReplaceStep::target;
    }
    const FSSpec target = ResolveLink(location);
    if (IsReadOnlyFile(target)) {
        result = wrPermErr;
        return ReplaceStep::open;
    }
    // The folder, open once: to clear it of abandoned replacements and to force it to disk.
    const int folder = OpenWithoutAccessTime(target.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct FolderCloser {
        int fd;
        ~FolderCloser()
        {
            if (fd >= 0)
                close(fd);
        }
    } closer{folder};
    if (folder >= 0)
        RemoveAbandonedReplacements(folder);
    const FSSpec replacement = ReplacementBeside(target);
    result = FSpCreate(replacement, kind.creator, kind.fileType, 0);
    if (result != noErr)
        return ReplaceStep::create;
    if (ownerOnly && chmod(FSSpecPath(replacement).c_str(), 0600) != 0) {
        result = ErrorFromErrno(errno);
        FSpDelete(replacement);
        return ReplaceStep::create;
    }
    FileRefNum file;
    result = FSpOpenDF(replacement, fsRdWrPerm, &file);
    if (result != noErr) {
        FSpDelete(replacement);
        return ReplaceStep::open;
    }

    // Every step is checked; the first failure is the one reported, and the file is closed
    // and removed whatever failed.
    ReplaceStep failed = ReplaceStep::none;
    for (const ByteSpan piece : pieces) {
        long count = static_cast<long>(piece.size());
        result = FSWrite(file, &count, piece.data());
        if (result != noErr) {
            failed = ReplaceStep::write;
            break;
        }
    }
    if (failed == ReplaceStep::none) {
        result = FSFlushFork(file);
        if (result != noErr)
            failed = ReplaceStep::flush;
    }
    const OSErr closed = FSClose(file);
    if (failed == ReplaceStep::none && closed != noErr) {
        result = closed;
        failed = ReplaceStep::close;
    }
    if (failed == ReplaceStep::none) {
        result = ReplaceWith(replacement, target, ownerOnly, folder);
        if (result != noErr)
            failed = ReplaceStep::replace;
    }
    if (failed != ReplaceStep::none)
        FSpDelete(replacement);
    return failed;
}

ReplaceStep ReplaceFileSafely(const FSSpec& location, ByteSpan bytes, const FileKind& kind, OSErr* error)
{
    return ReplaceFileSafely(location, std::span<const ByteSpan>(&bytes, 1), kind, error);
}
