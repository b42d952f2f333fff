# Recovery copies: their stored layout without Qt; the copies following the document, the
# question at start, signals and logout in-process; the fault table in child processes.

add_executable(test_recovery_format files/recovery_format_test.cpp)
target_link_libraries(test_recovery_format PRIVATE kestova_core GTest::gtest_main)
target_include_directories(test_recovery_format PRIVATE "${CMAKE_SOURCE_DIR}")
add_test(NAME recovery_format COMMAND test_recovery_format)

kestova_gui_test(recovery app/recovery_test.cpp)
