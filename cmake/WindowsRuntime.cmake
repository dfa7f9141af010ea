# The folders of the DLLs a Windows program of this build loads: the Qt and ICU
# it was built against and the compiler's runtime. The tests find them there,
# and the zip takes its copies from there.
get_filename_component(GUIDE_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
get_filename_component(GUIDE_ICU_PREFIX "${ICU_INCLUDE_DIR}/.." ABSOLUTE)
set(GUIDE_DLL_DIRS ${GUIDE_QT_PREFIX}/bin ${GUIDE_ICU_PREFIX}/bin ${GUIDE_ICU_PREFIX}/lib)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    get_filename_component(dir "${found}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND GUIDE_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES GUIDE_DLL_DIRS)
