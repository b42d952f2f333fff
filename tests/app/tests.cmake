kestova_gui_test(timer app/timer_test.cpp)

# The command-line exports of the real program, read back with Python's csv module and the
# PDF tools.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_executable(make_year_files app/make_year_files.cpp)
target_link_libraries(make_year_files PRIVATE kestova_core)
add_test(NAME command_line
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/command_line_test.py"
          --program "$<TARGET_FILE:kestova-payroll>" --maker "$<TARGET_FILE:make_year_files>"
          --locales "${KESTOVA_TEST_LOCALES}")
set_tests_properties(command_line PROPERTIES TIMEOUT 300)

# Pay stubs from the command line, read back with the PDF tools.
add_test(NAME pay_stubs_command_line
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/pay_stubs_command_line_test.py"
          --program "$<TARGET_FILE:kestova-payroll>" --maker "$<TARGET_FILE:make_year_files>")
set_tests_properties(pay_stubs_command_line PROPERTIES TIMEOUT 300)
# What the command-line exports may write over, standard output and the options.
add_test(NAME outputs_command_line
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/outputs_command_line_test.py"
          --program "$<TARGET_FILE:kestova-payroll>" --maker "$<TARGET_FILE:make_year_files>")
set_tests_properties(outputs_command_line PROPERTIES TIMEOUT 300)
kestova_gui_test(recent_files app/recent_files_test.cpp app/dropped_files_test.cpp)

# The window icon's pixels built into the desktop module, against the PNGs of the drawing.
add_executable(test_window_icon app/window_icon_test.cpp)
target_link_libraries(test_window_icon PRIVATE kestova_window_icon Qt6::Gui GTest::gtest_main)
target_compile_definitions(test_window_icon PRIVATE KESTOVA_TEST_ICONS="${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/icons/hicolor")
add_dependencies(test_window_icon kestova_icons)
add_test(NAME window_icon COMMAND test_window_icon)

# The household's forms from the command line: the hand-worked households as files.
add_executable(make_household_files app/make_household_files.cpp)
target_link_libraries(make_household_files PRIVATE kestova_core)
add_test(NAME household_command_line
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/household_command_line_test.py"
          --program "$<TARGET_FILE:kestova-payroll>" --maker "$<TARGET_FILE:make_household_files>")
set_tests_properties(household_command_line PROPERTIES TIMEOUT 300)
