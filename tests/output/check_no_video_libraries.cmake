# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPLUGIN=<video plugin> -DBINARIES=<program>|<other>|… -P check_no_video_libraries.cmake
# Fails when one of the binaries needs a library of FFmpeg's (libavcodec, libavformat …) by its
# dynamic section, that is, loads it at every start. The video plugin must need libavcodec: so the
# check is seen to read the dynamic section as it should.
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
list(FILTER plugin_needs INCLUDE REGEX "^libavcodec\\.")
if(NOT plugin_needs)
    message(FATAL_ERROR "the video plugin ${PLUGIN} does not need libavcodec: the check reads nothing")
endif()

string(REPLACE "|" ";" binaries "${BINARIES}")
set(bad "")
foreach(binary IN LISTS binaries)
    needed_libraries(${binary} needs)
    list(FILTER needs INCLUDE REGEX "^lib(av|sw)[a-z]*\\.")
    if(needs)
        list(APPEND bad "${binary} needs ${needs}")
    endif()
endforeach()
if(bad)
    list(JOIN bad "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "no video library in ${binaries}")
