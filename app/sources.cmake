# The application shell. The alerts and the shell's state are a library of their own: every
# layer may report through them, and they sit on the toolkit.
set(KESTOVA_ALERTS_SOURCES
  app/alerts.cpp
  app/globals.cpp
)
# The command line, with none of Qt: it is what the program runs before it loads any.
set(KESTOVA_COMMAND_LINE_SOURCES
  app/command_line.cpp
  app/desktop_module.cpp
)
set(KESTOVA_APP_SOURCES
  app/dispatch.cpp
  app/edit_commands.cpp
  app/next_year.cpp
  app/apple_event_handlers.cpp
  app/startup.cpp
  app/unsaved_changes.cpp
  app/recent_files.cpp
  app/recovery.cpp
)
