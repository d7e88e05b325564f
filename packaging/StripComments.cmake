# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the files it is about to package: takes the compilers' version notes (.comment) out
# of every program and library, as Debian's own packages leave them out.
file(GLOB_RECURSE candidates "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS candidates)
    if(IS_SYMLINK "${file}" OR IS_DIRECTORY "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND objcopy --remove-section=.comment "${file}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "objcopy could not take .comment out of ${file}")
        endif()
    endif()
endforeach()
