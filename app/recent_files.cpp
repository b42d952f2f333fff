// File > Open Recent: the list in the user's settings, its menu, and opening from it.
#include "app/recent_files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "app/alerts.h"
#include "app/dispatch.h"
#include "app/globals.h"
#include "app/unsaved_changes.h"
#include "files/employee_io.h"
#include "payroll/document.h"
#include "payroll/payroll.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "ui/save_and_open.h"
#include "ui/windows.h"
#include "platform/translation.h"

std::vector<std::string> WithRecentFile(std::vector<std::string> paths, const std::string& path)
{
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<size_t>(kMaxRecentFiles))
        paths.resize(kMaxRecentFiles);
    return paths;
}

uint32_t RecentFileCommand(int index)
{
    return FOUR_CHAR_CODE("rcn0") + static_cast<uint32_t>(index);
}

int RecentFileIndex(uint32_t commandID)
{
    const uint32_t first = FOUR_CHAR_CODE("rcn0");
    return commandID >= first && commandID < first + kMaxRecentFiles ? static_cast<int>(commandID - first) : -1;
}

// "Dana Whitfield.empy — ~/Documents": the name to choose by, the folder to tell two apart.
static std::string MenuLabel(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const char* home = getenv("HOME");
    if (home && *home && folder.rfind(home, 0) == 0 && (folder.size() == strlen(home) || folder[strlen(home)] == '/'))
        folder = "~" + folder.substr(strlen(home));
    return path.substr(slash + 1) + " \u2014 " + (folder.empty() ? "/" : folder);
}

void RebuildRecentMenu()
{
    MenuRef menu = GetMenuHandle(kRecentMenuID);
    if (!menu)
        return;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    const std::vector<std::string> paths = ReadRecentFiles();
    for (size_t i = 0; i < paths.size() && i < static_cast<size_t>(kMaxRecentFiles); i++)
        AppendMenuItemTextWithCFString(menu, MenuLabel(paths[i]), 0, RecentFileCommand(static_cast<int>(i)), nullptr);
    AppendMenuItemTextWithCFString(menu, KESTOVA_TR("MainMenu", "Clear Recent"), 0, FOUR_CHAR_CODE("clrr"), nullptr);
    if (paths.empty())
        DisableMenuCommand(menu, FOUR_CHAR_CODE("clrr"));
}

void NoteDocumentFile()
{
    if (!gDocument->haveFileName || gDocument->file.name.empty())
        return;
    const std::string path = FSSpecPath(SpecOf(gDocument->file));
    // Every command passes here: the settings are written only when the file changed.
    if (path == gApp.lastRecentFile)
        return;
    gApp.lastRecentFile = path;
    // Reopening the file at the top of the list (last week's file, from the file manager)
    // changes nothing: nothing to write, nothing to show anew.
    const std::vector<std::string> listed = ReadRecentFiles();
    const std::vector<std::string> updated = WithRecentFile(listed, path);
    if (updated == listed)
        return;
    WriteRecentFiles(updated);
    RebuildRecentMenu();
}

void OpenRecentFile(int index)
{
    std::vector<std::string> paths = ReadRecentFiles();
    if (index < 0 || index >= static_cast<int>(paths.size()))
        return;
    const std::string path = paths[index];
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        paths.erase(paths.begin() + index);
        WriteRecentFiles(paths);
        RebuildRecentMenu();
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening file"));
        return;
    }
    FSSpec location;
    if (FSMakeFSSpecFromPath(path, "/", &location) != noErr) {
        DoAlert(KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening file"));
        return;
    }
    if (SaveChangesIfWanted())
        DoOpenEmployee(*gDocument, &location);
}

void ClearRecentFiles()
{
    WriteRecentFiles({});
    // The open document stays out of the list until another file is opened or saved.
    gApp.lastRecentFile = gDocument->haveFileName ? FSSpecPath(SpecOf(gDocument->file)) : std::string();
    RebuildRecentMenu();
}
