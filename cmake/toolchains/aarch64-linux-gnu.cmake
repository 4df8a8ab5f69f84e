# Cross-build for Debian 12 arm64 (aarch64) on an x86-64 Debian host, with
# Debian's multiarch packages (tools/dev.sh installs them):
#   g++-aarch64-linux-gnu, qt6-base-dev:arm64, libgtest-dev:arm64, ...
# The arm64 libraries live beside the host's in /usr/lib/aarch64-linux-gnu,
# so the "sysroot" is the host's root. Qt's code generators (moc, rcc) are
# the host's. Test programs run under qemu-user: CTest and
# gtest_discover_tests put the emulator in front of every target they run
# (the kernel's binfmt_misc is not relied on).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Programs come from the host, libraries, headers and CMake packages from
# the arm64 multiarch folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/include/x86_64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The emulator needs no QEMU_LD_PREFIX: the arm64 dynamic loader and
# libraries are where an arm64 system has them.
find_program(STERNWIPPE_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${STERNWIPPE_QEMU_AARCH64})
