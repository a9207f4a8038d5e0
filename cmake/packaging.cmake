# Install rules and the Debian package ("cpack -G DEB" in the build folder).
# The package carries what Debian asks of every package: the licence as a
# machine-readable copyright file, and the changelog (in Debian's format) and
# the manual pages compressed with gzip. Expects QUORVEL_PROGRAMS and
# QUORVEL_MAN_PAGES.

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "quorvel maintainers")
# The maintainer is whoever builds and hands out the package, so it is a
# setting of the build, not of the sources. Its first value is the builder's
# own identity, as Debian's tools find it (DEBFULLNAME and DEBEMAIL) or as git
# knows it; without either the package names the developers, without address.
set(QUORVEL_BUILDER_CONTACT "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(QUORVEL_BUILDER_CONTACT "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_program(QUORVEL_GIT git)
  if(QUORVEL_GIT)
    execute_process(COMMAND ${QUORVEL_GIT} config user.name WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE builder_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${QUORVEL_GIT} config user.email WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE builder_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(builder_name AND builder_email)
      set(QUORVEL_BUILDER_CONTACT "${builder_name} <${builder_email}>")
    endif()
  endif()
endif()
set(QUORVEL_PACKAGE_CONTACT "${QUORVEL_BUILDER_CONTACT}" CACHE STRING
  "Maintainer named by the Debian package, as \"Name <address>\" (empty: quorvel developers, no address)")
if(QUORVEL_PACKAGE_CONTACT STREQUAL "")
  set(CPACK_PACKAGE_CONTACT "quorvel developers")
else()
  set(CPACK_PACKAGE_CONTACT "${QUORVEL_PACKAGE_CONTACT}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "turn electronic-structure output into a ball-and-stick scene and movie")
set(CPACK_PACKAGE_DESCRIPTION
  "quorvel reads the text output of an atomistic electronic-structure calculation\n(structure, cell, solvation surface, optimisation steps, vibration modes)\nand writes a scene file and a movie file for a ball-and-stick viewer;\nquorvel-svg draws them as SVG pictures and animations, and quorvel-html\nwrites them as one offline web page to turn, pick and play in a browser.")

find_program(QUORVEL_GZIP gzip REQUIRED)
set(QUORVEL_DOC_DIR share/doc/${PROJECT_NAME})

# Compresses `source` into the build tree as `name`.gz and installs it into
# `destination`. Best compression and no name
# or time stamp in the gzip header, so that every build gives the same bytes.
function(quorvel_install_gzipped source destination name)
  set(plain ${PROJECT_BINARY_DIR}/gzipped/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${QUORVEL_GZIP} -9 -n -f ${plain}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${plain}.gz)
  install(FILES ${plain}.gz DESTINATION ${destination})
endfunction()

install(TARGETS ${QUORVEL_PROGRAMS} RUNTIME DESTINATION bin)
foreach(page IN LISTS QUORVEL_MAN_PAGES)
  string(REGEX MATCH "[1-9]$" section ${page})
  quorvel_install_gzipped(${PROJECT_SOURCE_DIR}/${page} share/man/man${section} ${page})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
quorvel_debian_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/changelog)
quorvel_install_gzipped(${PROJECT_BINARY_DIR}/changelog ${QUORVEL_DOC_DIR} changelog)

# The copyright file is made from LICENSE, so the two cannot differ: the
# holder from its copyright line, and the licence text from "Redistribution"
# on, indented by one blank with " ." for an empty line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([0-9]+), ([^\n]+)")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR, HOLDER\"")
endif()
set(QUORVEL_COPYRIGHT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
string(FIND "${licence}" "Redistribution" text_start)
string(SUBSTRING "${licence}" ${text_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " QUORVEL_LICENCE_TEXT " ${licence_text}")
# quorvel-html carries three.js inside it: its holder and licence (MIT, which
# Debian calls Expat) come from the licence file bundled beside it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/third_party/three/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/third_party/three/LICENSE three_licence)
if(NOT three_licence MATCHES "Copyright © ([0-9-]+) ([^\n]+)")
  message(FATAL_ERROR "third_party/three/LICENSE has no line \"Copyright © YEARS HOLDER\"")
endif()
set(QUORVEL_THREE_COPYRIGHT "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
string(FIND "${three_licence}" "Permission" text_start)
string(SUBSTRING "${three_licence}" ${text_start} -1 three_text)
string(STRIP "${three_text}" three_text)
string(REPLACE "\n\n" "\n.\n" three_text "${three_text}")
string(REPLACE "\n" "\n " QUORVEL_THREE_LICENCE_TEXT " ${three_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${QUORVEL_DOC_DIR})

set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6")
endif()
include(CPack)
