# Our stand-ins for the system services that are not the window toolkit.
set(KESTOVA_PLATFORM_SOURCES
  platform/bundle.cpp
  platform/folders.cpp
  platform/file_kinds.cpp
  platform/files.cpp
  platform/navigation.cpp
  platform/apple_events.cpp
  platform/browser.cpp
  platform/settings.cpp
  platform/documents.cpp
)
