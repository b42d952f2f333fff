# The Python that reads the accessibility bus, for every e2e test that does: python3-pyatspi is
# installed for Debian's own python3, and another python3 first on the PATH may not see it.
include_guard(DIRECTORY)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KESTOVA_A11Y_PYTHON "${Python3_EXECUTABLE}")
foreach(candidate "${Python3_EXECUTABLE}" /usr/bin/python3)
  execute_process(COMMAND "${candidate}" -c "import pyatspi" RESULT_VARIABLE found OUTPUT_QUIET ERROR_QUIET)
  if(found EQUAL 0)
    set(KESTOVA_A11Y_PYTHON "${candidate}")
    break()
  endif()
endforeach()
