// Kestova Payroll: the payroll of one employee for one year. The program itself is small: it
// answers the command-line exports with none of Qt loaded, and otherwise loads the desktop
// module, which holds the windows, and runs it.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/desktop_module.h"

int main(int argc, char** argv)
{
    // Taken before anything else, so that relative file names mean what the user meant.
    char cwd[4096];
    const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : "/";

    if (IsCommandLineRequest(argc, argv))
        return RunCommandLine(argc, argv, startFolder);

    std::string failure;
    auto run = reinterpret_cast<RunDesktopFunction>(LoadDesktopModuleEntry(KESTOVA_RUN_DESKTOP_SYMBOL, &failure));
    if (!run) {
        std::fprintf(stderr, "kestova-payroll: cannot load the desktop module: %s\n", failure.c_str());
        return kExitFailure;
    }
    return run(&argc, argv, startFolder.c_str());
}
