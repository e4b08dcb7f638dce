# Installation (cmake --install) and the Debian package (cpack -G DEB).
#
# Included at the end of the top-level CMakeLists.txt so that every program
# target already exists. The layout follows GNUInstallDirs; the program finds
# its help file and read-me relative to its own folder (bin/ -> ../share/),
# see model/install/InstallPaths.h, so bin and share must stay siblings.
include(GNUInstallDirs)

set(ORVET_PACKAGE_NAME orvet-duna)
set(ORVET_DATA_DIR "${CMAKE_INSTALL_DATAROOTDIR}/${ORVET_PACKAGE_NAME}")
set(ORVET_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/${ORVET_PACKAGE_NAME}")
set(ORVET_APP_ID io.github.orvetduna.OrvetDuna)
set(ORVET_PACKAGE_MAINTAINER "ORVET-DUNA developers <orvetduna@users.noreply.github.com>"
    CACHE STRING "Maintainer named in the Debian package")

file(RELATIVE_PATH _orvet_bin_to_share "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_DATAROOTDIR}")
if(NOT _orvet_bin_to_share STREQUAL "../share")
  message(WARNING "CMAKE_INSTALL_BINDIR (${CMAKE_INSTALL_BINDIR}) and CMAKE_INSTALL_DATAROOTDIR "
                  "(${CMAKE_INSTALL_DATAROOTDIR}) are not bin and share: the installed program will not "
                  "find its help file and read-me.")
endif()

# Programs.
install(TARGETS orvet-duna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET orvet-duna-cli)
  install(TARGETS orvet-duna-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Help and documentation.
install(FILES ${PROJECT_SOURCE_DIR}/resources/orvet-duna.hlp DESTINATION ${ORVET_DATA_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/Readme.txt ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${ORVET_DOC_DIR})

# Desktop integration: menu entry, software-centre metadata, the design
# file type and the icon in every drawn size.
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/orvet-duna.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/${ORVET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/orvet-duna.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/orvet-duna.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/png/orvet-duna-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME orvet-duna.png)
endforeach()

# Man pages and the changelog go in compressed, as Debian requires; man and
# zless read them either way. Every page in man/ is installed, so a program
# that brings its page needs no change here.
file(GLOB _orvet_man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
set(_orvet_compressed)
foreach(page IN LISTS _orvet_man_pages)
  get_filename_component(name ${page} NAME)
  set(gz ${PROJECT_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${page} -DOUTPUT=${gz} -P ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
    DEPENDS ${page} ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
    VERBATIM)
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND _orvet_compressed ${gz})
endforeach()

# The Debian changelog doubles as the release history of a plain install.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
set(_orvet_changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${_orvet_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_BINARY_DIR}/debian/changelog -DOUTPUT=${_orvet_changelog_gz}
          -P ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake
  VERBATIM)
list(APPEND _orvet_compressed ${_orvet_changelog_gz})
install(FILES ${_orvet_changelog_gz} DESTINATION ${ORVET_DOC_DIR})

add_custom_target(orvet-compressed-docs ALL DEPENDS ${_orvet_compressed})

# The Debian package. Library dependencies come from dpkg-shlibdeps; the
# version is the program's, without a Debian revision (a native package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVET_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ORVET-DUNA developers")
set(CPACK_PACKAGE_CONTACT "${ORVET_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvetduna.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "feed-line lengths for phased antenna arrays")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/resources/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVET_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Cyrillic captions need one of these fonts; the Readme command
# asks xdg-open to show the read-me.
# nec2c: the NEC-2 engine the element impedances can come from, run as a
# process; without it only those commands say what to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-dejavu-core, xdg-utils, nec2c")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
