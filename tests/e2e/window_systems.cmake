# The installed program on Wayland (a headless Weston) and on X11 (Xvfb), read through the
# accessibility bus.
include("${CMAKE_CURRENT_LIST_DIR}/a11y_python.cmake")
foreach(platform wayland xcb)
  add_test(NAME e2e_summary_on_${platform}
    COMMAND "${KESTOVA_A11Y_PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/window_system_test.py"
            --platform ${platform} --build "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
            --make-file "$<TARGET_FILE:make_employee_file>"
            --screens "${CMAKE_BINARY_DIR}/e2e-${platform}-screens")
  set_tests_properties(e2e_summary_on_${platform} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
