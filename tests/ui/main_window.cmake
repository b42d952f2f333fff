# The main window as the user meets it: its menus, what a screen reader reads of every window.
kestova_gui_test(main_window ui/main_menu_test.cpp ui/accessibility_test.cpp)
