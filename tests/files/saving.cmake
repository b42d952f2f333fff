# Saving and opening: round trips through the dialogs, the table of bad files and the quit
# paths in-process; the fault table for saving in child processes.

kestova_gui_test(saving
  files/save_round_trip_test.cpp
  files/open_bad_files_test.cpp
  files/save_on_quit_test.cpp
  files/long_year_test.cpp
  files/open_documents_event_test.cpp
  files/one_writer_test.cpp
)

# The preloaded library that makes one file-system call fail. It must not carry the
# sanitizers itself: it is loaded ahead of everything, into sanitized and plain children alike.
add_library(fault_shim SHARED files/fault_shim.cpp)
target_link_libraries(fault_shim PRIVATE ${CMAKE_DL_LIBS})
foreach(property COMPILE_OPTIONS LINK_OPTIONS)
  get_target_property(options fault_shim ${property})
  if(options)
    list(FILTER options EXCLUDE REGEX "sanitize")
    set_target_properties(fault_shim PROPERTIES ${property} "${options}")
  endif()
endforeach()

add_executable(fault_save_child files/fault_save_child.cpp)
target_link_libraries(fault_save_child PRIVATE kestova_app)

add_executable(test_save_faults files/fault_save_test.cpp)
target_link_libraries(test_save_faults PRIVATE kestova_core GTest::gtest_main)
add_dependencies(test_save_faults fault_shim fault_save_child)
target_compile_definitions(test_save_faults PRIVATE
  KESTOVA_FAULT_SHIM="$<TARGET_FILE:fault_shim>"
  KESTOVA_FAULT_CHILD="$<TARGET_FILE:fault_save_child>"
  KESTOVA_PROGRAM="$<TARGET_FILE:kestova-payroll>")
add_dependencies(test_save_faults kestova-payroll)
add_test(NAME save_faults COMMAND test_save_faults)
set_tests_properties(save_faults PROPERTIES TIMEOUT 300)

# Pay stubs as the user makes them, read back with the PDF tools; the print dialog is answered
# by the test, so it knows its class.
kestova_gui_test(pay_stubs files/pay_stubs_pdf_test.cpp files/cents_in_every_view_test.cpp
  files/pay_stub_details_test.cpp)
target_link_libraries(test_pay_stubs PRIVATE Qt6::PrintSupport)

# The exports' fault table: the real program's command-line exports, one fault each.
add_executable(test_export_faults files/export_faults_test.cpp)
target_link_libraries(test_export_faults PRIVATE GTest::gtest_main)
add_dependencies(test_export_faults fault_shim kestova-payroll make_year_files)
target_compile_definitions(test_export_faults PRIVATE
  KESTOVA_FAULT_SHIM="$<TARGET_FILE:fault_shim>"
  KESTOVA_PROGRAM="$<TARGET_FILE:kestova-payroll>"
  KESTOVA_MAKE_YEAR_FILES="$<TARGET_FILE:make_year_files>"
  KESTOVA_MODULES_SUBDIR="${KESTOVA_MODULES_SUBDIR}"
  KESTOVA_RESOURCES_SUBDIR="${KESTOVA_RESOURCES_SUBDIR}")
add_test(NAME export_faults COMMAND test_export_faults)
set_tests_properties(export_faults PROPERTIES TIMEOUT 300)

# What a file is, and the locks by which one program holds an employee file.
add_executable(test_file_holds files/file_holds_test.cpp)
target_link_libraries(test_file_holds PRIVATE kestova_files GTest::gtest_main)
target_include_directories(test_file_holds PRIVATE "${CMAKE_SOURCE_DIR}")
add_test(NAME file_holds COMMAND test_file_holds)
