# The stored layouts of the employee file and of a recovery copy (standard library only), and
# saving, opening and the recovery copies over the platform.
set(KESTOVA_LAYOUT_SOURCES
  files/employee_file.cpp
  files/recovery_format.cpp
)
set(KESTOVA_FILES_SOURCES
  files/globals.cpp
  files/save_employee.cpp
  files/load_employee.cpp
  files/file_alerts.cpp
  files/recovery.cpp
)
