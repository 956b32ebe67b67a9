# The Debian packages that hold the libraries a module links (`ARGN`, as
# pkg-config found them), for folio to name when a module is installed and
# its libraries are not; empty where dpkg cannot tell.
function(folio_library_packages out)
  set(packages "")
  find_program(FOLIO_DPKG dpkg)
  foreach(library ${ARGN})
    if(NOT FOLIO_DPKG OR NOT library MATCHES "\\.so$")
      continue()
    endif()
    file(REAL_PATH ${library} file)
    execute_process(COMMAND ${FOLIO_DPKG} -S ${file} OUTPUT_VARIABLE owner ERROR_QUIET
                    RESULT_VARIABLE failed)
    if(failed EQUAL 0 AND owner MATCHES "^([^:,]+)")
      list(APPEND packages ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES packages)
  list(JOIN packages " " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
folio_library_packages(FOLIO_WINDOW_PACKAGES ${SDL2_LINK_LIBRARIES} ${X11_LINK_LIBRARIES}
                       ${DBUS_LINK_LIBRARIES})
folio_library_packages(FOLIO_ARCHIVE_PACKAGES ${LIBARCHIVE_LINK_LIBRARIES})
folio_library_packages(FOLIO_PDF_PACKAGES ${CAIRO_LINK_LIBRARIES})
folio_library_packages(FOLIO_SPEECH_PACKAGES ${SPEECHD_LINK_LIBRARIES})
target_compile_definitions(folio_sessions PRIVATE
                           FOLIO_WINDOW_PACKAGES="${FOLIO_WINDOW_PACKAGES}"
                           FOLIO_ARCHIVE_PACKAGES="${FOLIO_ARCHIVE_PACKAGES}"
                           FOLIO_PDF_PACKAGES="${FOLIO_PDF_PACKAGES}"
                           FOLIO_SPEECH_PACKAGES="${FOLIO_SPEECH_PACKAGES}")
