// Start-up: the program's surroundings, its handlers, and the event loop until quit.
#pragma once

#include <string>
#include <vector>

#include "platform/bundle.h"

// main's work, from the desktop folder to CleanQuit. `startFolder` is the folder the program
// was started from; `files` are the paths named on its command line.
[[noreturn]] void RunKestovaPayroll(const std::vector<std::string>& files, const std::string& startFolder);
// The same with the bundle that start-up found (null when it found none).
[[noreturn]] void RunKestovaPayrollWithBundle(CFBundleRef bundle, const std::vector<std::string>& files,
                                              const std::string& startFolder);
// Start-up's look for the resources folder of gApp.bundle and the interface definition in it.
void GetMyApplicationResourcesFolder();
// When the settings file was set aside as one not to be trusted, says so in an alert: the
// program starts with fresh settings, and where the old file is.
void SayIfTheSettingsWereSetAside();
