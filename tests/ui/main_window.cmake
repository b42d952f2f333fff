# The main window as the user meets it: its menus, what a screen reader reads of every window,
# dialogs and alerts that behave like dialogs, files handed over that cannot be opened, help,
# the payment register.
kestova_gui_test(main_window ui/main_menu_test.cpp ui/accessibility_test.cpp ui/dialog_layout_test.cpp
  ui/handed_over_files_test.cpp ui/help_test.cpp ui/payment_register_test.cpp)
target_compile_definitions(test_main_window PRIVATE KESTOVA_TEST_VERSION="${PROJECT_VERSION}")

# The definitions the program reads are its sources without their layout whitespace.
add_test(NAME built_definitions
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/built_definitions_test.py"
          "${PROJECT_SOURCE_DIR}/resources/Resources" "${KESTOVA_BUILD_RESOURCES}/Resources")
add_test(NAME built_definitions_self_test
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/built_definitions_test.py" --self-test)
