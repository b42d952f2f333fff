kestova_gui_test(dialogs ui/employee_dialog_test.cpp ui/employee_setup_test.cpp ui/payroll_dialog_test.cpp ui/payment_details_dialog_test.cpp
  ui/save_question_test.cpp ui/payment_like_last_test.cpp ui/later_payments_test.cpp)
kestova_gui_test(dispatch app/dispatch_test.cpp)
kestova_gui_test(employer ui/employer_dialog_test.cpp platform/settings_test.cpp)
kestova_gui_test(gross_from_net ui/gross_from_net_test.cpp)
kestova_gui_test(year_end ui/year_end_window_test.cpp)
# Undo and Redo through the frame's keys and menu, with Qt's own key simulation.
find_package(Qt6 REQUIRED COMPONENTS Test)
kestova_gui_test(undo ui/undo_test.cpp)
target_link_libraries(test_undo PRIVATE Qt6::Test)
kestova_gui_test(household_window ui/household_window_test.cpp)
kestova_gui_test(next_year ui/next_year_test.cpp)
kestova_gui_test(text_limits ui/text_limits_test.cpp)
