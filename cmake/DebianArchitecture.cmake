# The Debian architecture of the target and how `file` names its machine:
#   STERNWIPPE_DEB_ARCHITECTURE   amd64, arm64
#   STERNWIPPE_ELF_MACHINE        x86-64, ARM aarch64
# (CPack would ask dpkg for the host's architecture, which is wrong for a
# cross-build.)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(STERNWIPPE_DEB_ARCHITECTURE amd64)
  set(STERNWIPPE_ELF_MACHINE "x86-64")
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(STERNWIPPE_DEB_ARCHITECTURE arm64)
  set(STERNWIPPE_ELF_MACHINE "ARM aarch64")
else()
  message(FATAL_ERROR "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}")
endif()
