# Cross-build of the plain-C++ layers (numeric up to program, and their tests)
# for 64-bit Windows with MinGW-w64 (posix threads), run under Wine:
#   g++-mingw-w64-x86-64-posix, wine64 (tools/dev.sh installs them).
# Qt for Windows is not available here: configure with
# -DSTERNWIPPE_CORE_ONLY=ON and GoogleTest built from its sources
# (-DSTERNWIPPE_GTEST_SOURCE_DIR=/usr/src/googletest); CMakePresets.json
# has the presets.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and winpthread linked in: each .exe runs on its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Wine in a prefix of this build tree, quiet, without asking to install
# Mono or Gecko when it creates the prefix (cmake/wine/run_under_wine.sh,
# which also starts Wine again when it ended before the program ran).
# Without recommends the Debian package wine64 has no /usr/bin/wine; its
# loader is in /usr/lib/wine.
find_program(STERNWIPPE_WINE64 NAMES wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${CMAKE_CURRENT_LIST_DIR}/../wine/run_under_wine.sh ${CMAKE_BINARY_DIR}/wineprefix
         ${STERNWIPPE_WINE64})
