# The stored layouts of the employee file and of a recovery copy (standard library only), and
# saving, opening and the recovery copies over the platform.
set(KESTOVA_LAYOUT_SOURCES
  files/employee_file.cpp
  files/employee_extension.cpp
  files/recovery_format.cpp
  files/household_file.cpp
)
# Reading an employee file, every file failure in words and the employer of an employee file,
# with none of Qt: the window and the command line share them.
set(KESTOVA_FILE_READING_SOURCES
  files/read_employee_file.cpp
  files/file_alerts.cpp
  files/read_household.cpp
  files/household_employer.cpp
)
set(KESTOVA_FILES_SOURCES
  files/globals.cpp
  files/save_employee.cpp
  files/load_employee.cpp
  files/recovery.cpp
  files/file_identity.cpp
  files/file_hold.cpp
)
