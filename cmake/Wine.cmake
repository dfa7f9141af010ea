# A Windows build made on Linux runs its tests under Wine: CTest starts every
# test program through wine-run.sh, which gives it a Wine prefix of the build's
# own, the folders of the DLLs it loads and the Qt variables it reads.
find_program(GUIDE_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine REQUIRED)
find_program(GUIDE_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine /usr/lib64/wine REQUIRED)

# Windows paths through the drive Z:, which Wine maps to the root.
set(GUIDE_WINEPATH "")
foreach(dir ${GUIDE_DLL_DIRS})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND GUIDE_WINEPATH "${dir}")
endforeach()

set(GUIDE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
