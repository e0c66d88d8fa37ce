# Included by cpack (CPACK_PROJECT_CONFIG_FILE), with LUMIKID_BINARIES (the
# program, the tool and our libraries in the build folder) and
# LUMIKID_SHLIBDEPS_DIR set: adds the packages of the shared libraries they
# link to the Debian package's Depends, as dpkg-shlibdeps names them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# dpkg-shlibdeps wants to run in a source package: an empty one will do.
file(MAKE_DIRECTORY ${LUMIKID_SHLIBDEPS_DIR}/debian)
file(TOUCH ${LUMIKID_SHLIBDEPS_DIR}/debian/control)
list(GET LUMIKID_BINARIES 0 program)
get_filename_component(private ${program} DIRECTORY)
execute_process(
  COMMAND dpkg-shlibdeps -O -l${private} ${LUMIKID_BINARIES}
  WORKING_DIRECTORY ${LUMIKID_SHLIBDEPS_DIR}
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE output
  ERROR_VARIABLE messages
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR NOT output MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${messages}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
