/*
 * Finds the program's resources folder from where its executable lies, and keeps one main bundle
 * for the whole run.
 */
#include "platform/bundle.h"

#include <sys/stat.h>

#include "platform/folders.h"

#ifndef KESTOVA_RESOURCES_SUBDIR
#define KESTOVA_RESOURCES_SUBDIR "share/kestova-payroll"
#endif

CFBundleRef CFBundleCreateForExecutableFolder(const std::string& executableFolder)
{
    if (executableFolder.empty())
        return nullptr;
    auto* bundle = new CFBundle;
    bundle->executableFolder = executableFolder;
    const size_t slash = executableFolder.rfind('/');
    // /opt/k/bin gives the prefix /opt/k; /bin, or a name without a slash, gives an empty prefix,
    // so the resources path starts at /share.
    const std::string prefix = (slash == std::string::npos || slash == 0) ? std::string() : executableFolder.substr(0, slash);
    bundle->resourcesFolder = prefix + "/" KESTOVA_RESOURCES_SUBDIR;
    return bundle;
}

CFBundleRef CFBundleGetMainBundle()
{
    static CFBundleRef mainBundle = CFBundleCreateForExecutableFolder(GetApplicationFolder());
    return mainBundle;
}

void CFRelease(CFBundleRef bundle)
{
    // The main bundle is shared and cached, so releasing it does nothing.
    if (bundle && bundle != CFBundleGetMainBundle())
        delete bundle;
}

std::string CFBundleCopyResourcesDirectory(CFBundleRef bundle)
{
    struct stat st;
    if (!bundle || stat(bundle->resourcesFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::string();
    return bundle->resourcesFolder;
}
