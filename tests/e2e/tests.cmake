# End-to-end: the installed program, started under Xvfb as a user's file manager starts it.

add_executable(make_employee_file e2e/make_employee_file.cpp)
target_link_libraries(make_employee_file PRIVATE kestova_core)

function(kestova_e2e_test name expected_title)
  add_test(NAME ${name}
    COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/e2e/installed_program.sh"
      "${CMAKE_COMMAND}" "${CMAKE_BINARY_DIR}" "$<TARGET_FILE:make_employee_file>"
      "${expected_title}" ${ARGN})
  # The script waits for the window without a limit of its own; this bounds the whole test.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

# Two files on the command line: the last one stays open, and its name is the frame's title.
kestova_e2e_test(e2e_two_files_last_one_open "second — Kestova Payroll" first second)
# Nothing to open: the untitled document, ended by SIGTERM at once.
kestova_e2e_test(e2e_start_and_terminate "Untitled — Kestova Payroll")
