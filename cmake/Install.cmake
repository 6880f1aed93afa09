# Installing and packaging. The program and the engine's own rules put the
# binaries in place (bin, and lib/tallimark found through the run path); here
# the desktop integration, the documents and the Debian package.

set(TALLIMARK_APP_ID example.tallimark.Tallimark)
install(FILES ${PROJECT_SOURCE_DIR}/app/${TALLIMARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page comes with the command-line mode.
if(EXISTS ${PROJECT_SOURCE_DIR}/docs/tallimark.1)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/tallimark.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
# Debian keeps a package's licence under this name; other systems read it as well.
install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallimark RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallimark)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallimark
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")

# `cpack --preset ci` in a built tree makes tallimark_<version>_<arch>.deb.
set(CPACK_VERBATIM_VARIABLES ON)  # the description holds quotes
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimark)
set(CPACK_PACKAGE_VENDOR "Tallimark Software")
set(CPACK_PACKAGE_CONTACT "Tallimark Software <sales@tallimark.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "true-to-scale ruler for any drawing scale")
# Debian wraps the long description itself only badly: lines of at most 72.
set(CPACK_PACKAGE_DESCRIPTION [=[Tallimark makes a ruler for a printed drawing of any scale. Type a
dimension written on the drawing (6000, 6m, 19' 6") and the length it
measures on the paper (42.5, 1 1/2"); Tallimark works out the scale,
refuses scales beyond 1:2500, draws a metric, feet-and-inches or
decimal-feet ruler sheet in a zoomable view and prints it at true size.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tallimark.example/")
# Printing goes through the print server; the program runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened when the first printer is asked, so the link does not name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2")
# The engine library is the package's own, in its private folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/lib/tallimark)  # inside the staged tree
include(CPack)
