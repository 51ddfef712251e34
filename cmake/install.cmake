# Installation as a desktop program (GNU layout) and the Debian package:
#   cmake --install build [--prefix DIR]      cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)

# One name for the desktop entry, the icon and the AppStream component.
set(TW_APP_ID org.tidewell.tidewell)
set(TW_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop)

install(TARGETS tidewell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${TW_DESKTOP_DIR}/${TW_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/${TW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/${TW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 32-pixel icon is the program's own; the larger ones are drawn for their sizes.
install(FILES resources/images/tidewell.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${TW_APP_ID}.png)
foreach(size 64 128 256)
  install(FILES resources/icons/tidewell-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TW_APP_ID}.png)
endforeach()
# The bundled font travels inside the program; its licence goes with it.
install(FILES resources/fonts/LICENSE-DejaVu.txt DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tidewell)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analyser of the past draws of the Lotto 6/49 lottery")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tidewell studies the results of past Lotto 6/49 draws through fixed-layout charts and tables: "
    "frequencies, trends, companion numbers, overdue ratings, patterns and skip lengths. "
    "It carries constructed sample data, not an official record of any lottery.")
set(CPACK_PACKAGE_CONTACT "Tidewell developers <tidewell@localhost>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries follow from the program itself; Qt's window-system plugins (X11 among
# them) are a package of their own that no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
