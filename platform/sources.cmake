# Our stand-ins for the system services that are not the window toolkit. The file operations
# and the reading of the settings file need no Qt: the command-line exports use them without it.
set(KESTOVA_PLATFORM_FILES_SOURCES
  platform/file_kinds.cpp
  platform/files.cpp
  platform/settings_file.cpp
  platform/recovery_folder.cpp
  platform/language.cpp
)
set(KESTOVA_PLATFORM_SOURCES
  platform/bundle.cpp
  platform/folders.cpp
  platform/globals.cpp
  platform/navigation.cpp
  platform/apple_events.cpp
  platform/browser.cpp
  platform/settings.cpp
  platform/documents.cpp
  platform/translation.cpp
)
