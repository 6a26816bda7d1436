# SPDX-License-Identifier: GPL-3.0-or-later
# Installing ZORBIN as a desktop program. The program folder ${ZORBIN_INSTALL_PROGRAM_DIR}
# holds the executable (app/) with its sounds, icons and help beside it (assets/); here
# come the launcher in bin, the desktop entry, the menu icon and the Debian package.

# The maker's addresses: the About box links to them and the package names them.
set(ZORBIN_MAIL_ADDRESS "zorbin@example.org" CACHE STRING "The maker's e-mail address (About box, package maintainer)")
set(ZORBIN_HOME_PAGE "https://zorbin.example.org/ja/" CACHE STRING "The maker's home page (About box, package homepage)")
# How software centres know the program: its reverse-DNS id, and where the pictures of
# docs/ are published.
set(ZORBIN_APPSTREAM_ID "org.example.zorbin" CACHE STRING "The program's AppStream id (reverse DNS of the maker's domain)")
set(ZORBIN_SCREENSHOTS_URL "${ZORBIN_HOME_PAGE}docs/" CACHE STRING "Where the pictures of docs/ are published (ends with /)")

# The launcher is a relative symbolic link: the program resolves it and finds its files
# beside its real place.
file(RELATIVE_PATH ZORBIN_LAUNCHER_TARGET /${CMAKE_INSTALL_BINDIR} /${ZORBIN_INSTALL_PROGRAM_DIR}/zorbin)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ${ZORBIN_LAUNCHER_TARGET} ${CMAKE_BINARY_DIR}/launcher/zorbin SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/launcher/zorbin DESTINATION ${CMAKE_INSTALL_BINDIR})

# The releases of NEWS.md for the package's change log and the AppStream data.
include(${CMAKE_CURRENT_LIST_DIR}/News.cmake)
zorbin_news(${PROJECT_SOURCE_DIR}/NEWS.md "ZORBIN <${ZORBIN_MAIL_ADDRESS}>")

install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/zorbin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/zorbin.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${ZORBIN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${ZORBIN_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual pages of the program and of the classroom's command, compressed as Debian keeps
# them (no time stamp inside).
find_program(ZORBIN_GZIP gzip REQUIRED)
foreach(page zorbin zorbin-classroom)
  configure_file(${PROJECT_SOURCE_DIR}/assets/man/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.1.gz
    COMMAND ${ZORBIN_GZIP} -9nkf ${CMAKE_BINARY_DIR}/man/${page}.1
    DEPENDS ${CMAKE_BINARY_DIR}/man/${page}.1)
  list(APPEND ZORBIN_MANUAL_PAGES ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
add_custom_target(zorbin_manual ALL DEPENDS ${ZORBIN_MANUAL_PAGES})
install(FILES ${ZORBIN_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's copyright statement and change log, where Debian keeps them.
set(ZORBIN_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zorbin)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${ZORBIN_GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog)
add_custom_target(zorbin_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${ZORBIN_PACKAGE_DOC_DIR})
# What lintian reports of the package and is so on purpose, each with its reason.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/zorbin.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorbin)
# The menu icon: the program's icon drawing and its 48 and 256 pixel renderings.
set(ZORBIN_ICON_THEME_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(ZORBIN_ICONS ${PROJECT_SOURCE_DIR}/assets/icons)
install(FILES ${ZORBIN_ICONS}/zorbin.svg DESTINATION ${ZORBIN_ICON_THEME_DIR}/scalable/apps)
install(FILES ${ZORBIN_ICONS}/zorbin-48.png DESTINATION ${ZORBIN_ICON_THEME_DIR}/48x48/apps RENAME zorbin.png)
install(FILES ${ZORBIN_ICONS}/zorbin.png DESTINATION ${ZORBIN_ICON_THEME_DIR}/256x256/apps)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zorbin)
set(CPACK_PACKAGE_VENDOR ZORBIN)
set(CPACK_PACKAGE_CONTACT "ZORBIN <${ZORBIN_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic drills for learners (ぞるびん)")
set(CPACK_PACKAGE_DESCRIPTION "ZORBIN lays out sheets of addition, subtraction, multiplication,\n\
division, consumption-tax and 9x9 multiplication-table problems, marks each\n\
answer, times the work and keeps a log of the last 25 results. All text is\n\
Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZORBIN <${ZORBIN_MAIL_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZORBIN_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries come from dpkg-shlibdeps; the fonts, the SVG picture plugins, the platform
# plugins, the SQLite driver of the learning history and the URL opener are loaded at run
# time and named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-liberation, libqt6svg6, qt6-qpa-plugins, libqt6sql6-sqlite")
# With Qt's Wayland plugin the program can also run as a Wayland client of its own (README).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libqt6sql6-psql, qt6-wayland")
# zorbin-classroom makes learners' client certificates with openssl, and the classroom's
# server is a PostgreSQL of the school's.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "openssl, postgresql")
include(CPack)
