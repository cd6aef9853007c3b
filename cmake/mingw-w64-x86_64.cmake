# Cross-builds the Windows programs with Debian's mingw-w64 (x86-64, POSIX
# threads, so std::thread and std::mutex work) and runs them under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNWICK_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNWICK_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNWICK_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNWICK_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TARNWICK_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run times and the thread library go into each program, so
# that it needs nothing beyond Windows itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Every program (tests included) runs under Wine, in a prefix inside the
# build folder; cmake/Wine.cmake sets the emulator once the folder is known.
set(TARNWICK_RUN_UNDER_WINE ON)
