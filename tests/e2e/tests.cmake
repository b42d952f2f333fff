# What the end-to-end tests make their employee files with (see desktop.cmake for the tests).

add_executable(make_employee_file e2e/make_employee_file.cpp)
target_link_libraries(make_employee_file PRIVATE kestova_core)

# What the fit tests measure the texts with: the toolkit, in the program's surroundings.
add_executable(text_room e2e/text_room.cpp)
target_link_libraries(text_room PRIVATE Qt6::Widgets)
