# kurvix_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# Builds a Qt Test executable and registers it with CTest on the offscreen platform.
function(kurvix_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test test_support ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    # German, the program's own language, unless a test chooses another; settings kept apart from the
    # user's.
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=de_DE.UTF-8;LC_ALL=;XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config"
        TIMEOUT 300)
endfunction()
