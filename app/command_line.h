// The program's command line: the exports written with no window, --help and --version.
// main hands it every command line whose first argument is one of these options, before any
// of Qt is loaded; anything else starts the desktop program as before.
#pragma once

#include <string>
#include <vector>

constexpr int kExitSuccess = 0; // the output is written, and nothing was printed
constexpr int kExitFailure = 1; // a file could not be read or written: one line on stderr
constexpr int kExitUsage = 2;   // the arguments are not a command: one line on stderr

// True when the first argument is one of the command-line options. Within their arguments "--"
// ends the options, and "-" as an output is standard output (a PDF only when that is not a
// terminal).
bool IsCommandLineRequest(int argc, char** argv);

// Does what the arguments ask and returns the exit status. Paths are taken against
// `startFolder`. An output is written whole through the safe replace or not at all.
int RunCommandLine(int argc, char** argv, const std::string& startFolder);

// What the desktop program is given: Qt's own options (argv[0] first, null-terminated, as Qt
// takes them) and the files to open. "--" ends the options. False, with the usage printed,
// for an option that is neither Qt's nor the program's: that is exit status 2.
struct DesktopArguments {
    std::vector<char*> toolkit;
    std::vector<std::string> files;
};
bool ReadDesktopArguments(int argc, char** argv, DesktopArguments* arguments);
