# The presets that CI builds turn warnings into errors; a release build keeps
# them warnings, so that a newer compiler's new warning cannot stop it.
option(GUIDE_WARNINGS_AS_ERRORS "Treat compiler warnings in the project's targets as errors" OFF)

# Warnings are set per target, never directory-wide.
function(guide_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive-
            $<$<BOOL:${GUIDE_WARNINGS_AS_ERRORS}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
            -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
            -Wimplicit-fallthrough $<$<BOOL:${GUIDE_WARNINGS_AS_ERRORS}>:-Werror>)
    endif()
endfunction()

# Under Wine a path from the root names the current drive's folder, and a test
# may change to a folder on another drive: the source tree is reached through
# Z:, Wine's drive for the root.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(GUIDE_TEST_ROOT "Z:")
else()
    set(GUIDE_TEST_ROOT "")
endif()

# For a target whose own sources declare no QObject and include no form: Qt's
# code generators would scan them for nothing.
function(guide_skip_qt_generators target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# A QtTest executable registered with CTest. Tests run headless; the ones that
# need a real X server start their own.
function(guide_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_compile_definitions(${name} PRIVATE
        GUIDE_TEST_DATA="${GUIDE_TEST_ROOT}${PROJECT_SOURCE_DIR}/tests/data"
        GUIDE_SAMPLE_DB="${GUIDE_TEST_ROOT}${PROJECT_SOURCE_DIR}/samples/db")
    guide_set_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(WIN32 AND CMAKE_CROSSCOMPILING)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()
