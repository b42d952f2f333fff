# The toolkit layer and one source file per window.
set(KESTOVA_UI_SOURCES
  ui/globals.cpp
  ui/toolkit_windows.cpp
  ui/toolkit_frame.cpp
  ui/toolkit_events.cpp
  ui/toolkit_controls.cpp
  ui/toolkit_tables.cpp
  ui/toolkit_modal.cpp
  ui/toolkit_menus.cpp
  ui/toolkit_timer.cpp
  ui/window_helpers.cpp
  ui/employee_info_window.cpp
  ui/new_employee_dialog.cpp
  ui/payroll_dialog.cpp
  ui/save_question_dialog.cpp
  ui/employer_dialog.cpp
)
