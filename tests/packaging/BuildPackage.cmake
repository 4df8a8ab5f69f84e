# Builds the Debian package from the already-built tree with CPack and
# unpacks it into a fresh root, for the package tests.
#
#   cmake -DCPACK=<cpack> -DBUILD_DIR=<build tree> -DOUT_DIR=<dir> -P BuildPackage.cmake
#
# Leaves OUT_DIR/sternwippe.deb and OUT_DIR/root/ (the unpacked package).
cmake_minimum_required(VERSION 3.25)

foreach(var CPACK BUILD_DIR OUT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildPackage.cmake needs -D${var}=...")
  endif()
endforeach()

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-deb and dpkg-shlibdeps are needed (package dpkg-dev; tools/dev.sh installs it)")
endif()

file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/cpack)

execute_process(
  COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${OUT_DIR}/cpack
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc})")
endif()

file(GLOB debs ${OUT_DIR}/cpack/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack should make exactly one .deb, made: ${debs}")
endif()
file(COPY_FILE ${debs} ${OUT_DIR}/sternwippe.deb)

execute_process(
  COMMAND ${DPKG_DEB} -x ${OUT_DIR}/sternwippe.deb ${OUT_DIR}/root
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${rc}): ${out}")
endif()
message("Unpacked ${debs} into ${OUT_DIR}/root")
