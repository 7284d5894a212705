# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop needs besides the program: the menu entry, the project file type, the
# icon in every size and the AppStream description; and the Debian package.
set(PM_DESKTOP_ID org.pennimore.Pennimore)
set(PM_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PM_ICON_SIZES 16 24 32 48 64 128 256)

configure_file(${PM_DESKTOP_DIR}/${PM_DESKTOP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/desktop/${PM_DESKTOP_ID}.metainfo.xml @ONLY)

install(FILES ${PM_DESKTOP_DIR}/${PM_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PM_DESKTOP_DIR}/pennimore-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME pennimore.xml)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${PM_DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PM_DESKTOP_DIR}/pennimore.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${PM_ICON_SIZES})
  install(FILES ${PM_DESKTOP_DIR}/icons/${size}x${size}/pennimore.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The Debian package: `cpack -G DEB` in the build folder (see README).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pennimore)
set(CPACK_PACKAGE_VENDOR "The Pennimore developers")
set(CPACK_PACKAGE_CONTACT "The Pennimore developers <${PM_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for web pages with a live preview")
set(CPACK_PACKAGE_DESCRIPTION
  "Pennimore is an editor for web pages, style sheets, scripts and program sources,\n\
with markup toolbars, element dialogs, projects, templates and a page preview.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PM_WEBSITE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
