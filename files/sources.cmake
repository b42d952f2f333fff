# The employee file layout (standard library only), and saving and opening over the platform.
set(KESTOVA_LAYOUT_SOURCES
  files/employee_file.cpp
  files/exports.cpp
  files/pay_stub_document.cpp
)
set(KESTOVA_FILES_SOURCES
  files/globals.cpp
  files/save_employee.cpp
  files/load_employee.cpp
  files/file_alerts.cpp
)
