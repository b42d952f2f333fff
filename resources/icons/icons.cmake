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
