# The installed program on Wayland (a headless Weston) and on X11 (Xvfb), read through the
# accessibility bus. Debian's python3-pyatspi is for Debian's own interpreter, which a python3
# found first on the PATH may not be.
find_program(KESTOVA_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
foreach(platform wayland xcb)
  add_test(NAME e2e_summary_on_${platform}
    COMMAND "${KESTOVA_SYSTEM_PYTHON3}" "${CMAKE_CURRENT_LIST_DIR}/window_system_test.py"
            --platform ${platform} --build "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
            --make-file "$<TARGET_FILE:make_employee_file>"
            --screens "${CMAKE_BINARY_DIR}/e2e-${platform}-screens")
  set_tests_properties(e2e_summary_on_${platform} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
