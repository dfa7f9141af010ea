# Cross-building for 64-bit Windows with Debian's mingw-w64, posix thread
# model: Qt's threads need std::thread, which the win32 model lacks.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GUIDE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GUIDE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GUIDE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GUIDE_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${GUIDE_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GUIDE_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw sysroot and the prefixes named in
# CMAKE_PREFIX_PATH; programs run during the build are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${GUIDE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Prefixes of the cross-built libraries (Qt, ICU) are searched as roots too.
set(GUIDE_WIN_PREFIX "" CACHE STRING "Prefixes of cross-built libraries")
list(APPEND CMAKE_FIND_ROOT_PATH ${GUIDE_WIN_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GUIDE_WIN_PREFIX)
