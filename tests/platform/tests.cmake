# The platform layer: the kinds of file, the dialogs that honour them, and the safe replace.
kestova_gui_test(platform
  platform/file_kinds_test.cpp
  platform/navigation_test.cpp
  platform/safe_replace_test.cpp
  platform/translation_test.cpp
)
target_compile_definitions(test_platform PRIVATE KESTOVA_SOURCE_RESOURCES="${CMAKE_SOURCE_DIR}/resources")
