# The browser build, made with Emscripten by scripts/web.sh: the viewer's
# layers as in every build, the web host in place of the window, and the
# page around them. Everything the page needs lands in the build folder,
# which any static file server can host.

# The web host: the only code that sees Emscripten.
file(GLOB FOLIO_WEB_SOURCES CONFIGURE_DEPENDS src/hosts/web/*.cpp)
# The key mapping has no library of its own: it is built with the hosts.
list(REMOVE_ITEM FOLIO_WEB_SOURCES ${PROJECT_SOURCE_DIR}/src/hosts/web/dom_key_press.cpp)
add_library(folio_web STATIC ${FOLIO_WEB_SOURCES})
# The browser asks the books room which folder of a zip is the book, as the
# desktop does.
target_link_libraries(folio_web PUBLIC folio_hosts folio_books)

set(FOLIO_WEB_PAGE ${PROJECT_SOURCE_DIR}/src/hosts/web/page)
set(FOLIO_WEB_LIBRARY ${PROJECT_SOURCE_DIR}/src/hosts/web/page_library.js)
add_executable(folio-web src/web_main.cpp)
target_link_libraries(folio-web PRIVATE folio_sessions folio_web)
set(FOLIO_WEB_OUTPUT ${PROJECT_BINARY_DIR} CACHE PATH "Where the page and the program go")
set_target_properties(folio-web PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FOLIO_WEB_OUTPUT}
                      LINK_DEPENDS "${FOLIO_WEB_LIBRARY}")
# Waits hand the thread back to the browser with Asyncify. The sample book
# is packed beside the program and put at /book before it starts; the page
# passes a book's folder as the argument, and starts the viewer again after
# it has ended, so the runtime stays.
target_link_options(folio-web PRIVATE
  -fexceptions
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['folio_page_wait']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','HEAPU8']"
  # The page asks the program which of a zip's entries make the book.
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_folio_archive_book_names']"
  -sINVOKE_RUN=0
  -sFORCE_FILESYSTEM
  --js-library ${FOLIO_WEB_LIBRARY}
  --preload-file ${PROJECT_SOURCE_DIR}/book@/book)

# The page around the program, and the zip reader it uses, which
# scripts/web.sh fetched with npm.
set(FOLIO_FFLATE "" CACHE FILEPATH "fflate's browser build (umd/index.js)")
# The desktop's icon serves as the page's and the installed app's.
set(FOLIO_WEB_PAGE_FILES index.html page.js book-store.js page.css service-worker.js manifest.webmanifest)
set(FOLIO_WEB_ICON_FILES favicon.ico folio.svg folio-128.png folio-256.png)
set(FOLIO_WEB_PAGE_COPIES)
foreach(file ${FOLIO_WEB_PAGE_FILES} ${FOLIO_WEB_ICON_FILES})
  if(file IN_LIST FOLIO_WEB_ICON_FILES)
    set(source ${PROJECT_SOURCE_DIR}/docs/icons/${file})
  else()
    set(source ${FOLIO_WEB_PAGE}/${file})
  endif()
  add_custom_command(OUTPUT ${FOLIO_WEB_OUTPUT}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${FOLIO_WEB_OUTPUT}/${file}
    DEPENDS ${source})
  list(APPEND FOLIO_WEB_PAGE_COPIES ${FOLIO_WEB_OUTPUT}/${file})
endforeach()
add_custom_command(OUTPUT ${FOLIO_WEB_OUTPUT}/fflate.js
  COMMAND ${CMAKE_COMMAND} -E copy ${FOLIO_FFLATE} ${FOLIO_WEB_OUTPUT}/fflate.js
  DEPENDS ${FOLIO_FFLATE})
add_custom_target(folio-web-page ALL DEPENDS ${FOLIO_WEB_PAGE_COPIES} ${FOLIO_WEB_OUTPUT}/fflate.js)
add_dependencies(folio-web folio-web-page)
