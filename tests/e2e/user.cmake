# A person's session with the installed program under Xvfb, driven by xdotool. The test
# installs the build into a temporary prefix itself; its screenshots stay in the build folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME e2e_user_session
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/user_session_test.py"
          --build "${CMAKE_BINARY_DIR}"
          --cmake "${CMAKE_COMMAND}"
          --screens "${CMAKE_BINARY_DIR}/e2e-user-screens")
set_tests_properties(e2e_user_session PROPERTIES TIMEOUT 900 LABELS e2e)
