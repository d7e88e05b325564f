# SPDX-License-Identifier: GPL-3.0-or-later
# kurvix_add_test(<name> [WIDGET_FREE] SOURCES <files...> LIBRARIES <targets...>)
# Builds a Qt Test executable and registers it with CTest on the offscreen platform. A WIDGET_FREE test
# links only what it names and Qt Test, without the shared test support (which brings the widgets): it
# shows that the code it tests needs no more.
function(kurvix_add_test name)
    cmake_parse_arguments(ARG "WIDGET_FREE" "" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    if(NOT ARG_WIDGET_FREE)
        target_link_libraries(${name} PRIVATE test_support)
    endif()
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    if(WIN32)
        # A console program, so that its report reaches CTest, with settings of its own.
        set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE OFF)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/windows/TestSettings.cpp)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    kurvix_test_environment(${name})
endfunction()

# kurvix_test_environment(<test> [<VARIABLE=value>...])
# The environment every test runs in: the offscreen platform, German, the program's own language,
# unless a test chooses another, and settings kept apart from the user's and from every other test's,
# which may run at the same time and remember a value of its own under the same key. A test adds its own
# variables here (or with APPEND PROPERTY ENVIRONMENT_MODIFICATION "NAME=set:value"); they change
# only what they name.
function(kurvix_test_environment test)
    set(changes
        QT_QPA_PLATFORM=set:offscreen
        LANG=set:de_DE.UTF-8
        LC_ALL=unset:
        XDG_CONFIG_HOME=set:${PROJECT_BINARY_DIR}/test-config/${test})
    foreach(variable IN LISTS ARGN)
        string(REPLACE "=" "=set:" change "${variable}")
        list(APPEND changes "${change}")
    endforeach()
    set_tests_properties(${test} PROPERTIES ENVIRONMENT_MODIFICATION "${changes}" TIMEOUT 300)
endfunction()
