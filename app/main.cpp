// Kestova Payroll: the payroll of one employee for one year. The program itself is small: it
// answers the command-line exports with none of Qt loaded, and otherwise loads the desktop
// module, which holds the windows, and runs it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/command_line.h"
#include "app/desktop_module.h"

// A display named by the environment, or a platform chosen for Qt (QT_QPA_PLATFORM, -platform).
static bool HasDisplayToShowOn(int argc, char** argv)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

int main(int argc, char** argv)
{
    // Taken before anything else, so that relative file names mean what the user meant.
    char cwd[4096];
    const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : "/";

    if (IsCommandLineRequest(argc, argv))
        return RunCommandLine(argc, argv, startFolder);
    DesktopArguments arguments;
    if (!ReadDesktopArguments(argc, argv, &arguments))
        return kExitUsage;

    // Without any display Qt would abort with its own message about reinstalling; say instead
    // what is missing, and that the exports need none.
    if (!HasDisplayToShowOn(argc, argv)) {
        std::fprintf(stderr, "kestova-payroll: no display to show the window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); the exports need none: see kestova-payroll --help\n");
        return kExitFailure;
    }

    std::string failure;
    auto run = reinterpret_cast<RunDesktopFunction>(LoadDesktopModuleEntry(KESTOVA_RUN_DESKTOP_SYMBOL, &failure));
    if (!run) {
        std::fprintf(stderr, "kestova-payroll: cannot load the desktop module: %s\n", failure.c_str());
        return kExitFailure;
    }
    // Qt is given its own options only: a file named like one of them is never taken for it.
    int toolkitCount = static_cast<int>(arguments.toolkit.size()) - 1;
    return run(&toolkitCount, arguments.toolkit.data(), &arguments.files, startFolder.c_str());
}
