// Finding and loading the desktop module: <prefix>/bin holds the program and the modules lie
// in their own folder of <prefix>/lib, in the build tree as in any install prefix.
#include "app/desktop_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <map>

#ifndef KESTOVA_MODULES_SUBDIR
#define KESTOVA_MODULES_SUBDIR "lib/kestova-payroll/modules"
#endif

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    const std::string program(path, static_cast<size_t>(length));
    const size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

void* LoadDesktopModuleEntry(const char* symbol, std::string* failure, const char* name)
{
    static std::map<std::string, void*> loaded;
    void*& module = loaded[name];
    if (!module) {
        const std::string folder = ProgramFolder();
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos) {
            *failure = "the program's own folder is not known";
            return nullptr;
        }
        const std::string path = folder.substr(0, slash) + "/" KESTOVA_MODULES_SUBDIR "/" + name;
        module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL); // bound as used, as a linked program is
        if (!module) {
            const char* why = dlerror();
            *failure = why ? why : "it could not be loaded";
            return nullptr;
        }
    }
    void* entry = dlsym(module, symbol);
    if (!entry)
        *failure = std::string("it has no ") + symbol;
    return entry;
}
