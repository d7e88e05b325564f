# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPLUGIN=<module> -DMARK=<regex> -DBAD=<regex> -DBINARIES=<program>|<other>|… -P check_module_libraries.cmake
# Fails when one of the binaries needs a library matching BAD by its dynamic section, that is, loads
# it at every start: the libraries only a module of the program (video, sound) may bring. The module
# must need a library matching MARK: so the check is seen to read the dynamic section as it should.
find_program(READELF readelf REQUIRED)

function(needed_libraries file result)
    execute_process(COMMAND ${READELF} -d ${file} OUTPUT_VARIABLE section RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "readelf -d ${file} failed")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" lines "${section}")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" name "${line}")
        list(APPEND names ${name})
    endforeach()
    set(${result} ${names} PARENT_SCOPE)
endfunction()

needed_libraries(${PLUGIN} plugin_needs)
list(FILTER plugin_needs INCLUDE REGEX "${MARK}")
if(NOT plugin_needs)
    message(FATAL_ERROR "the module ${PLUGIN} needs nothing matching ${MARK}: the check reads nothing")
endif()

string(REPLACE "|" ";" binaries "${BINARIES}")
set(bad "")
foreach(binary IN LISTS binaries)
    needed_libraries(${binary} needs)
    list(FILTER needs INCLUDE REGEX "${BAD}")
    if(needs)
        list(APPEND bad "${binary} needs ${needs}")
    endif()
endforeach()
if(bad)
    list(JOIN bad "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "nothing matching ${BAD} in ${binaries}")
