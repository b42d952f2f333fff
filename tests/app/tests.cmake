kestova_gui_test(timer app/timer_test.cpp)
