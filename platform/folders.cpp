/*
 * Asks the system afresh on every call where the running executable and the user's desktop are,
 * keeping nothing between calls.
 */
#include "platform/folders.h"

#include <QDir>
#include <QStandardPaths>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

std::string GetApplicationFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return std::string();
    // readlink writes no terminating zero, so the string is built from the count it returned.
    std::string exe(path, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // /opt/app/run gives /opt/app; for /run the slash itself is kept, since an empty result means
    // failure.
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

static bool IsFolder(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

OSErr FindDesktopFolder(FSSpec* folder)
{
    std::string desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    if (!IsFolder(desktop))
        desktop = QDir::homePath().toStdString();
    folder->folder = desktop;
    folder->name.clear();
    return noErr;
}
