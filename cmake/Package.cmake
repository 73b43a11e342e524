# `package`: the release archive of this build, holding the program (no
# viewer, no step lists), and on Linux a short README.txt on adding it to the
# menu: paxte-0.02-win32.zip, paxte-0.02-win64.zip or paxte-0.02-linux.tar.gz
# in the build folder.
include_guard(GLOBAL)

if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(archive paxte-${PAXTE_RELEASE}-win32.zip)
  set(format --format=zip)
elseif(WIN32)
  set(archive paxte-${PAXTE_RELEASE}-win64.zip)
  set(format --format=zip)
else()
  set(archive paxte-${PAXTE_RELEASE}-linux.tar.gz)
  set(format --format=gnutar)
endif()

set(flags cf)
set(contents $<TARGET_FILE_NAME:paxte>)
if(NOT WIN32)
  set(flags czf)
  # How to start it from the desktop's menu, for players who use no terminal.
  # The step lists it names are the editions' (cmake/Editions.cmake).
  configure_file(${PROJECT_SOURCE_DIR}/app/README-linux.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY)
  list(APPEND contents README.txt)
endif()
add_custom_target(package
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/${archive}
  COMMAND ${CMAKE_COMMAND} -E tar ${flags} ${CMAKE_BINARY_DIR}/${archive} ${format}
          ${contents}
  WORKING_DIRECTORY $<TARGET_FILE_DIR:paxte>
  DEPENDS paxte
  COMMENT "Packing ${archive}"
  VERBATIM)
