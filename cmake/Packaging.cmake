# The Debian package that `cpack -G DEB` makes from a build: everything `cmake --install`
# puts under the prefix, installed under /usr, with the licence and the changelog where
# Debian looks for them and the dependencies read off the executable.
set(KESTOVA_PACKAGE_CONTACT "Kestova Payroll developers <payroll@kestova.example>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestova-payroll)
set(CPACK_PACKAGE_VENDOR "The Kestova Payroll developers")
set(CPACK_PACKAGE_CONTACT "${KESTOVA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "payroll of one employee for one year")
set(CPACK_PACKAGE_DESCRIPTION [=[
Kestova Payroll keeps the payroll of one employee for one year, for household
employers and one-employee businesses: the employee's setup, up to 50 payments
with their federal withholding, social security and Medicare, the net pay of
each, and the year-to-date totals.

Each employee is kept in one employee file (.empy) of exactly 29,564 bytes,
the same file the Mac version of the program reads and writes.]=])
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, out of sight of the library dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# Debian's places for the licence, the changelog and the manual page; the last two
# compressed without a timestamp, so that two builds of the same source give the same package.
find_program(KESTOVA_GZIP gzip REQUIRED)
function(kestova_compressed source output)
  add_custom_command(OUTPUT "${output}"
    COMMAND "${KESTOVA_GZIP}" -9 -n -c "${source}" > "${output}"
    DEPENDS "${source}")
endfunction()
set(package_dir "${CMAKE_BINARY_DIR}/package")
file(MAKE_DIRECTORY "${package_dir}")
kestova_compressed("${CMAKE_SOURCE_DIR}/resources/package/changelog" "${package_dir}/changelog.gz")
kestova_compressed("${CMAKE_SOURCE_DIR}/resources/kestova-payroll.1" "${package_dir}/kestova-payroll.1.gz")
add_custom_target(kestova_package_files ALL DEPENDS "${package_dir}/changelog.gz" "${package_dir}/kestova-payroll.1.gz")
install(FILES "${CMAKE_SOURCE_DIR}/resources/package/copyright" "${package_dir}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kestova-payroll")
install(FILES "${package_dir}/kestova-payroll.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

include(CPack)
