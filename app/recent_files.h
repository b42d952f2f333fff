// File > Open Recent: the employee files last opened or saved, newest first, kept in the
// user's settings, and the commands that open one of them or clear the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kMaxRecentFiles = 10;
constexpr int16_t kRecentMenuID = 101;

// `paths` with `path` first, an earlier mention of it dropped, cut to kMaxRecentFiles.
std::vector<std::string> WithRecentFile(std::vector<std::string> paths, const std::string& path);
// The command of the item for the list's `index`-th file ("rcn0" to "rcn9"); and back, -1
// for any other command.
uint32_t RecentFileCommand(int index);
int RecentFileIndex(uint32_t commandID);

// After every command and handed-over file: when the document's file is another than the one
// last put first, it goes first now.
void NoteDocumentFile();
// Fills the Open Recent menu from the list; "Clear Recent" last, disabled when the list is empty.
void RebuildRecentMenu();
// Opens the list's `index`-th file as a handed-over file is opened, after the save question.
// A file that is no longer there is dropped from the list, with the open error's alert.
void OpenRecentFile(int index);
void ClearRecentFiles();
