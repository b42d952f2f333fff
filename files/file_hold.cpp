// The locks by which a program holds the employee files it has open.
#include "files/file_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "files/file_identity.h"

namespace {

constexpr char kFolderName[] = "kestova-payroll";

// A folder that is the user's own and nobody else's: not a link, theirs, no access for others.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// `path`, made private when missing; empty when what is there is not a private folder.
std::string PrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    return IsPrivateFolder(path) ? path : std::string();
}

// One path for every way to name the file: links resolved. A file not written yet is named by
// its folder's real path, as it will be once it is there.
std::string CanonicalPath(const FSSpec& location)
{
    const std::string path = FSSpecPath(location);
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved))
        return resolved;
    if (realpath(location.folder.c_str(), resolved))
        return std::string(resolved) + "/" + location.name;
    return path;
}

FileHolder ReadHolder(int fd)
{
    char text[512] = {};
    const ssize_t got = pread(fd, text, sizeof text - 1, 0);
    FileHolder holder;
    if (got <= 0)
        return holder; // its holder has not written it yet
    const std::string_view all(text, static_cast<size_t>(got));
    const size_t first = all.find('\n');
    holder.processID = std::strtol(std::string(all.substr(0, first)).c_str(), nullptr, 10);
    if (first != std::string_view::npos) {
        const size_t second = all.find('\n', first + 1);
        holder.contact = std::string(all.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
    }
    return holder;
}

} // namespace

std::string FileHoldFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime)) {
        const std::string folder = PrivateFolder(std::string(runtime) + "/" + kFolderName);
        if (!folder.empty())
            return folder;
    }
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return std::string();
    return PrivateFolder((temporary / (std::string(kFolderName) + "-" + std::to_string(geteuid()))).string());
}

std::string FileHoldLockPath(const FSSpec& location)
{
    const std::string folder = FileHoldFolder();
    if (folder.empty())
        return std::string();
    const std::string path = CanonicalPath(location);
    const auto digest = Sha256(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(path.data()), path.size()));
    static const char kHex[] = "0123456789abcdef";
    std::string name;
    for (size_t i = 0; i < 16; i++) {
        name += kHex[digest[i] >> 4];
        name += kHex[digest[i] & 15];
    }
    return folder + "/" + name + ".lock";
}

HoldOutcome HoldFileForWriting(const FSSpec& location, const std::string& contact, FileHold* hold, FileHolder* holder)
{
    const std::string lockPath = FileHoldLockPath(location);
    if (lockPath.empty())
        return HoldOutcome::unavailable;
    // A holder that lets go removes its lock file; a lock taken on a file removed meanwhile
    // holds nothing, so the name is looked at again until the lock is on the file it names.
    for (int attempt = 0; attempt < 8; attempt++) {
        const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return HoldOutcome::unavailable;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            if (busy)
                *holder = ReadHolder(fd);
            close(fd);
            return busy ? HoldOutcome::heldElsewhere : HoldOutcome::unavailable;
        }
        struct stat held, named;
        if (fstat(fd, &held) != 0 || stat(lockPath.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
            held.st_ino != named.st_ino) {
            close(fd);
            continue;
        }
        // Whatever a program that ended left in it goes: the lock is this program's now. Held
        // even when this cannot be written; others then cannot say by whom.
        const std::string text = std::to_string(getpid()) + "\n" + contact + "\n" + CanonicalPath(location) + "\n";
        [[maybe_unused]] const bool written =
            ftruncate(fd, 0) == 0 && pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
        hold->lock = fd;
        hold->lockPath = lockPath;
        return HoldOutcome::held;
    }
    return HoldOutcome::unavailable;
}

void LetGoOfFile(FileHold* hold)
{
    if (!hold->Held())
        return;
    // The name goes while the lock is still held, so nobody takes a lock on a file about to go.
    unlink(hold->lockPath.c_str());
    FSpUnlockFile(&hold->lock);
    hold->lockPath.clear();
}
