# End-to-end tests on a private desktop (X with a window manager, or Wayland), reading the
# windows through the accessibility bus as a screen reader does (tests/e2e/desktop.py and a11y.py).
include("${CMAKE_CURRENT_LIST_DIR}/a11y_python.cmake")

function(kestova_desktop_test name script)
  add_test(NAME ${name}
    COMMAND "${KESTOVA_A11Y_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/${script}"
            --build "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
            --make-file "$<TARGET_FILE:make_employee_file>"
            --screens "${CMAKE_BINARY_DIR}/e2e-screens/${name}" ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS e2e)
endfunction()

# The installed program started as a file manager starts it, on a bare X server.
# Two files on the command line: the last one stays open, and its name is the frame's title.
kestova_desktop_test(e2e_two_files_last_one_open installed_program_test.py
  --title "second — Kestova Payroll" first second)
# Nothing to open: the untitled document, ended by SIGTERM at once.
kestova_desktop_test(e2e_start_and_terminate installed_program_test.py --title "Untitled — Kestova Payroll")

kestova_desktop_test(e2e_menus menus_test.py)
kestova_desktop_test(e2e_summary_read summary_test.py)
kestova_desktop_test(e2e_form_w4 form_w4_test.py)
kestova_desktop_test(e2e_help help_test.py --version "${PROJECT_VERSION}")
# The register's scenarios side by side, each on a desktop of its own.
foreach(scenario three fifty none)
  kestova_desktop_test(e2e_register_${scenario} register_test.py --scenario ${scenario})
endforeach()
# The installed program on Wayland (a headless Weston) and on X11 (Xvfb without a window manager).
foreach(platform wayland xcb)
  kestova_desktop_test(e2e_summary_on_${platform} window_system_test.py --platform ${platform})
endforeach()
kestova_desktop_test(e2e_one_writer one_writer_test.py)
# Every figure and label within its window and the screen, and no text cut: twice the scale, a
# large font, and every text 40 % longer.
foreach(case scale font long)
  kestova_desktop_test(e2e_fits_screen_${case} fits_screen_test.py --case ${case}
    --lrelease "$<TARGET_FILE:Qt6::lrelease>" --source "${CMAKE_SOURCE_DIR}" --text-room "$<TARGET_FILE:text_room>"
    --make-households "$<TARGET_FILE:make_household_files>")
endforeach()
