// The application's own folder and the user's desktop folder.
#pragma once

#include <string>

#include "platform/files.h"

// The folder holding the running executable, or empty when it cannot be told.
std::string GetApplicationFolder();

// The desktop folder as a location with an empty name; the home folder when the desktop
// folder does not exist.
OSErr FindDesktopFolder(FSSpec* folder);
