# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` installs; its files beside the program are made here.
set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/zentrel)

set(CPACK_PACKAGE_NAME zentrel)
set(CPACK_PACKAGE_CONTACT "Zentrel developers <dev@zentrel.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zentrel.example/3d/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a small software 3-D rendering pipeline turn a cube")
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # added to DEPENDS
# Qt's platform plugins, xcb among them: libqt6gui6 only recommends them, and
# without one the program cannot open any window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own platform for Wayland sessions, without which the program runs through
# XWayland, and Qt's own translations, without which its dialogs' buttons stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${package_doc})

# A package without a Debian revision is native and keeps its history in
# changelog.gz, compressed without a time stamp.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz
                   COMMAND gzip -9 -n -c changelog > changelog.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${package_doc})

include(CPack)
