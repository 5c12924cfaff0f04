# Desktop integration and the Debian package.
#
# `cmake --install` puts the desktop entry, the icon, the pyramid file's type
# and the AppStream metadata beside the two programs, all named after the
# AppStream id, and the licence, the changelog, the README and docs/ in the
# documentation folder; `cpack -G DEB` in the build folder packs the same
# files into a .deb for /usr.

set(BRAKMOOR_APP_ID io.github.brakmoor.leveleditor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BRAKMOOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BRAKMOOR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BRAKMOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${BRAKMOOR_APP_ID}.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# The documentation folder as Debian lays it out: the machine-readable
# copyright file, the changelog compressed without a time stamp, the README
# and docs/.
set(BRAKMOOR_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${BRAKMOOR_CHANGELOG}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${BRAKMOOR_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(changelog ALL DEPENDS ${BRAKMOOR_CHANGELOG})
add_dependencies(installable changelog)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${BRAKMOOR_CHANGELOG} ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brakmoor-editor)

set(BRAKMOOR_PACKAGE_MAINTAINER "Brakmoor Level Editor developers <brakmoor-editor@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The package needs only the two programs: cpack packs what the build has
# made and does not build the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brakmoor-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brakmoor Level Editor developers")
set(CPACK_PACKAGE_CONTACT "${BRAKMOOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Level editor for the rooms of the Atari 800 game Brakmoor")
set(CPACK_PACKAGE_DESCRIPTION [=[A desktop editor for the 101 rooms of the pyramid of the Atari 800 game
Brakmoor, and brakmoor-cli, its headless companion. Each room is edited as
an ordered list of the game's own drawing instructions, with a tile preview.
The pyramid is saved as a JSON file and exported into a copy of the original
game file, which gives a playable game.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRAKMOOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps. The rest is what
# the editor loads at run time: the Arial-sized font of its rulers and
# selector (Liberation Sans), a sans-serif font for its widgets (on a system
# with only Liberation fonts, fontconfig would give them Liberation Mono), and
# Qt's SVG icon engine, which draws its icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libqt6svg6")
# Qt's own catalogues, so that the standard buttons of the dialogs (Yes, No,
# Save, Cancel) speak the language of the editor's own texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
