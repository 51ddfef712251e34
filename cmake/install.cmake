# Installation as a desktop program (GNU layout) and the Debian package:
#   cmake --install build [--prefix DIR]      cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)

# One name for the desktop entry, the icon and the AppStream component.
set(TW_APP_ID org.tidewell.tidewell)
set(TW_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop)

# The program is installed stripped, as the package holds it: the debug information
# stays in the build folder.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS tidewell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop in the program's private folder, where `tidewell` looks for it.
install(TARGETS tidewell_desktop RUNTIME DESTINATION ${TW_DESKTOP_PROGRAM_DIR})
# The print module in the program's private library folder, where the program looks for it.
install(TARGETS tidewell_print LIBRARY DESTINATION ${TW_PRIVATE_LIBDIR})
install(FILES ${TW_DESKTOP_DIR}/${TW_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${TW_DESKTOP_DIR}/${TW_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/${TW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/${TW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The 32-pixel icon is the program's own; the larger ones are drawn for their sizes.
install(FILES resources/images/tidewell.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${TW_APP_ID}.png)
foreach(size 48 64 128 256)
  install(FILES resources/icons/tidewell-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TW_APP_ID}.png)
endforeach()
# The licences of the program and of the bundled font that travels inside it, in Debian's
# machine-readable form, and the changelog compressed as Debian keeps it.
set(TW_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tidewell)
install(FILES resources/package/copyright DESTINATION ${TW_DOC_DIR})
# The manual page is written from the program's command table, so it lists what --help lists.
set(TW_MANUAL_PAGE ${CMAKE_CURRENT_BINARY_DIR}/generated/tidewell.1)
add_custom_command(OUTPUT ${TW_MANUAL_PAGE}
                   COMMAND make_manual_page ${TW_RELEASE_DATE} ${TW_MANUAL_PAGE}
                   DEPENDS make_manual_page COMMENT "Writing the manual page tidewell(1)" VERBATIM)
# The changelog and the manual page are kept compressed, as Debian keeps them.
foreach(doc ${CMAKE_CURRENT_SOURCE_DIR}/resources/package/changelog ${TW_MANUAL_PAGE})
  get_filename_component(name ${doc} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/generated/${name}.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND gzip -9nc ${doc} > ${gz}
                     DEPENDS ${doc} VERBATIM)
  list(APPEND TW_COMPRESSED_DOCS ${gz})
endforeach()
add_custom_target(tw_compressed_docs ALL DEPENDS ${TW_COMPRESSED_DOCS})
# So that an install after building the program alone finds them.
add_dependencies(tidewell tw_compressed_docs)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/changelog.gz DESTINATION ${TW_DOC_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/generated/tidewell.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analyser of the past draws of the Lotto 6/49 lottery")
# Lines of at most 80 characters, as the package's description is shown.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tidewell studies the results of past Lotto 6/49 draws through fixed-layout\n"
    "charts and tables: frequencies over recent periods, a number's regression\n"
    "trend, companion numbers, overdue ratings, patterns, skip lengths,\n"
    "frequencies up to a picked date, a number's running trend, random tickets,\n"
    "and the entry or correction of draws. A randomness check, a ticket check,\n"
    "pairs and draw shapes set what was drawn against what chance alone makes.\n"
    "It carries constructed sample data, not an official record of any lottery.")
# The same name and address as the changelog's entries.
set(CPACK_PACKAGE_CONTACT "Tidewell developers <developers@tidewell.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries follow from the program itself; Qt's window-system plugins (X11 among
# them) are a package of their own that no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
