# Cross build for 32-bit Windows, the shipping build, with Debian's mingw-w64
# (posix threads). No emulator: this kernel cannot run 32-bit code, so the
# tests are built here but not run.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(PAXTE_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
