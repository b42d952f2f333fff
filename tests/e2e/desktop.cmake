# End-to-end tests on a private X desktop with a window manager, reading the windows through
# the accessibility bus as a screen reader does (tests/e2e/desktop.py and a11y.py).
include("${CMAKE_CURRENT_LIST_DIR}/a11y_python.cmake")

function(kestova_desktop_test name script)
  add_test(NAME ${name}
    COMMAND "${KESTOVA_A11Y_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/${script}"
            --build "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
            --make-file "$<TARGET_FILE:make_employee_file>"
            --screens "${CMAKE_BINARY_DIR}/e2e-screens/${name}" ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS e2e)
endfunction()

kestova_desktop_test(e2e_menus menus_test.py)
kestova_desktop_test(e2e_summary_read summary_test.py)
kestova_desktop_test(e2e_help help_test.py --version "${PROJECT_VERSION}")
kestova_desktop_test(e2e_register register_test.py)
