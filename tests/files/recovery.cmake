# Recovery copies: their stored layout without Qt; the copies following the document, the
# question at start, signals and logout in-process; the fault table in child processes.

add_executable(test_recovery_format files/recovery_format_test.cpp)
target_link_libraries(test_recovery_format PRIVATE kestova_core GTest::gtest_main)
target_include_directories(test_recovery_format PRIVATE "${CMAKE_SOURCE_DIR}")
add_test(NAME recovery_format COMMAND test_recovery_format)

kestova_gui_test(recovery app/recovery_test.cpp)

# A whole program run from the command line's steps, and the fault table that kills, starves
# and signals it.
add_executable(recovery_child app/recovery_child.cpp)
target_link_libraries(recovery_child PRIVATE kestova_gui_test_support)
add_dependencies(recovery_child kestova_resources)

add_executable(test_recovery_processes app/recovery_process_test.cpp)
target_link_libraries(test_recovery_processes PRIVATE kestova_core GTest::gtest_main)
target_include_directories(test_recovery_processes PRIVATE "${CMAKE_SOURCE_DIR}")
add_dependencies(test_recovery_processes fault_shim recovery_child)
target_compile_definitions(test_recovery_processes PRIVATE
  KESTOVA_FAULT_SHIM="$<TARGET_FILE:fault_shim>"
  KESTOVA_RECOVERY_CHILD="$<TARGET_FILE:recovery_child>")
add_test(NAME recovery_processes COMMAND test_recovery_processes)
set_tests_properties(recovery_processes PROPERTIES TIMEOUT 300)

# Under Xvfb with a window manager: a payment typed, SIGKILL, Recover, Save, byte for byte the
# file a Save before the kill writes; SIGTERM within a second. Screenshots stay in the build folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME e2e_recovery_session
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/e2e/recovery_session_test.py"
          --build "${CMAKE_BINARY_DIR}"
          --cmake "${CMAKE_COMMAND}"
          --screens "${CMAKE_BINARY_DIR}/e2e-recovery-screens")
set_tests_properties(e2e_recovery_session PROPERTIES TIMEOUT 900 LABELS e2e)
