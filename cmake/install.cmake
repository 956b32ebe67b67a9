# What `cmake --install` puts where, and the Debian package made from it.

install(TARGETS folio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY book/ DESTINATION ${CMAKE_INSTALL_DATADIR}/folio/book
        REGEX "/\\.[^/]*$" EXCLUDE)
install(FILES README.md LICENSE NOTICE docs/writing-books.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The desktop: an entry that opens a folder or archive, its icon in every
# size of the hicolor theme, and the metadata software centres show.
set(FOLIO_APP_ID io.github.folio_viewer.folio)
install(FILES docs/desktop/${FOLIO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES docs/metainfo/${FOLIO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES docs/icons/folio.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FOLIO_APP_ID}.svg)
foreach(size 16 32 48 64 128 256)
  install(FILES docs/icons/folio-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${FOLIO_APP_ID}.png)
endforeach()

# Debian wants its own copyright file (machine-readable, with the fonts'
# notices) and a compressed changelog beside the documents; gzip -n keeps
# the file the same from one build to the next.
set(FOLIO_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${FOLIO_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${FOLIO_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
# The manual page goes compressed, as Debian has it.
set(FOLIO_MANUAL_GZ ${CMAKE_BINARY_DIR}/packaging/folio.1.gz)
add_custom_command(
  OUTPUT ${FOLIO_MANUAL_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/folio.1 > ${FOLIO_MANUAL_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/folio.1
  COMMENT "Compressing the manual page")
add_custom_target(folio_packaging_files ALL DEPENDS ${FOLIO_CHANGELOG_GZ} ${FOLIO_MANUAL_GZ})
install(FILES packaging/copyright ${FOLIO_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${FOLIO_MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME folio)
set(CPACK_PACKAGE_VENDOR "The folio developers")
set(CPACK_PACKAGE_CONTACT "The folio developers <folio@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The folio developers <folio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for illustrated electronic books of the MS-DOS era")
# CPack puts the summary first and indents each line of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "folio reads the illustrated electronic books that were sold on DOS
floppies: folders of plain-text page scripts painted on a 640x200
two-colour CGA screen, with a menu bar, phrase search, a go-to index,
scrolling and printable charts, a colour picker and a printed order form,
and the PC speaker's tunes.

Books are opened from a folder, from an archive (zip, lzh, 7z, tar, iso)
or from a FAT floppy or disk image, without unpacking. A sample book is
included. folio also runs without a window, from a script of keys, for
tests and for making pictures of pages.")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what the folio binary itself needs, so that a server that only
# reads, checks, renders and exports books gets no display stack. The
# modules' libraries (a window, archives, PDF, speech) are Recommends:
# worked out by dpkg-shlibdeps when the package is made (see
# packaging/dependencies.cmake.in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(FOLIO_PACKAGED_MODULES folio-window folio-archive folio-pdf folio-speech)
set(FOLIO_PNG_LIBRARY ${PNG_LIBRARY_RELEASE})
if(NOT FOLIO_PNG_LIBRARY)
  list(GET PNG_LIBRARIES 0 FOLIO_PNG_LIBRARY)
endif()
configure_file(packaging/dependencies.cmake.in ${CMAKE_BINARY_DIR}/packaging/dependencies.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/dependencies.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
