# The application icon in the hicolor theme: the drawing itself, and PNGs of the usual sizes
# rendered from it at build time, so that the drawing is the only copy anyone edits. The
# build tree gets the same share/icons as the install tree, where the program finds them.
find_program(KESTOVA_RSVG_CONVERT rsvg-convert REQUIRED)
set(KESTOVA_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KESTOVA_BUILD_ICONS "${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/icons/hicolor")
set(drawing "${CMAKE_CURRENT_LIST_DIR}/kestova-payroll.svg")
set(rendered "${KESTOVA_BUILD_ICONS}/scalable/apps/kestova-payroll.svg")
add_custom_command(OUTPUT "${rendered}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${drawing}" "${rendered}"
  DEPENDS "${drawing}")
foreach(size IN LISTS KESTOVA_ICON_SIZES)
  set(png "${KESTOVA_BUILD_ICONS}/${size}x${size}/apps/kestova-payroll.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTOVA_BUILD_ICONS}/${size}x${size}/apps"
    COMMAND "${KESTOVA_RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${drawing}"
    DEPENDS "${drawing}"
    VERBATIM)
  list(APPEND rendered "${png}")
endforeach()
add_custom_target(kestova_icons ALL DEPENDS ${rendered})
add_dependencies(kestova_resources kestova_icons)
install(DIRECTORY "${KESTOVA_BUILD_ICONS}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")

# The window icon: the PNGs of the sizes a window manager takes, decoded here once into the
# pixels that the desktop module sets at start (app/window_icon.h).
set(KESTOVA_WINDOW_ICON_SIZES 16 24 32 48 64)
add_executable(kestova-icon-pixels "${CMAKE_CURRENT_LIST_DIR}/icon_pixels.cpp")
target_link_libraries(kestova-icon-pixels PRIVATE Qt6::Gui)
set_target_properties(kestova-icon-pixels PROPERTIES AUTOMOC OFF)
set(window_icon_pixels "${CMAKE_BINARY_DIR}/generated/window_icon_pixels.cpp")
set(window_icon_arguments "")
set(window_icon_pngs "")
foreach(size IN LISTS KESTOVA_WINDOW_ICON_SIZES)
  set(png "${KESTOVA_BUILD_ICONS}/${size}x${size}/apps/kestova-payroll.png")
  list(APPEND window_icon_arguments "${size}=${png}")
  list(APPEND window_icon_pngs "${png}")
endforeach()
add_custom_command(OUTPUT "${window_icon_pixels}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
  COMMAND kestova-icon-pixels "${window_icon_pixels}" ${window_icon_arguments}
  DEPENDS kestova-icon-pixels ${window_icon_pngs}
  VERBATIM)
add_library(kestova_window_icon STATIC "${window_icon_pixels}")
target_include_directories(kestova_window_icon PUBLIC "${PROJECT_SOURCE_DIR}")
set_target_properties(kestova_window_icon PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
