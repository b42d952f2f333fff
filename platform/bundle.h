// The install tree stands in for the application bundle: the executable lies in <prefix>/bin
// and its resources folder is <prefix>/share/kestova-payroll. The build tree has the same shape.
#pragma once

#include <string>

struct CFBundle {
    std::string executableFolder;
    std::string resourcesFolder; // may not exist
};
using CFBundleRef = CFBundle*;

// The bundle of the running program, or null when its executable cannot be found.
CFBundleRef CFBundleGetMainBundle();
// A bundle for an executable folder of our choosing.
CFBundleRef CFBundleCreateForExecutableFolder(const std::string& executableFolder);
void CFRelease(CFBundleRef bundle);

// The bundle's resources folder, or empty when it has none.
std::string CFBundleCopyResourcesDirectory(CFBundleRef bundle);
