# The toolkit layer and one source file per window.
set(KESTOVA_UI_SOURCES
  ui/toolkit.cpp
  ui/window_helpers.cpp
  ui/employee_info_window.cpp
  ui/new_employee_dialog.cpp
  ui/payroll_dialog.cpp
  ui/save_question_dialog.cpp
)
