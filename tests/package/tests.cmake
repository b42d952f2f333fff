# The Debian package: built with CPack into a scratch folder, unpacked, checked and given to
# lintian. The desktop entry is checked with the desktop's own validator.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME package
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_LIST_DIR}/package_test.py"
          --cpack "${CMAKE_CPACK_COMMAND}" --build "${CMAKE_BINARY_DIR}" --version "${PROJECT_VERSION}"
          --screenshots "${CMAKE_SOURCE_DIR}/resources/screenshots" --build-type "${CMAKE_BUILD_TYPE}")
set_tests_properties(package PROPERTIES TIMEOUT 300 LABELS package)

find_program(KESTOVA_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME desktop_entry
  COMMAND "${KESTOVA_DESKTOP_FILE_VALIDATE}" "${CMAKE_SOURCE_DIR}/resources/kestova-payroll.desktop")
set_tests_properties(desktop_entry PROPERTIES LABELS package)

# The software-centre metadata as the build makes it, with the pedantic hints counted too.
find_program(KESTOVA_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME metainfo
  COMMAND "${KESTOVA_APPSTREAMCLI}" validate --pedantic --no-net --strict
          "${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/metainfo/com.kestova.payroll.metainfo.xml")
set_tests_properties(metainfo PROPERTIES LABELS package)
