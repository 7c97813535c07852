# ctest: the install holds only public headers that compile alone, and examples/host builds and runs
# against a staging install, against the build tree and through add_subdirectory.
set(check_package ${PROJECT_SOURCE_DIR}/scripts/check-package)
set(package_work ${PROJECT_BINARY_DIR}/package-check)
set(package_stage ${package_work}/stage)
# The host links the sanitizer runtimes when the library carries them.
get_directory_property(host_link_options DIRECTORY ${PROJECT_SOURCE_DIR} LINK_OPTIONS)
list(JOIN host_link_options " " host_link_flags)
# The host and the headers compile under the warnings the project's own code does.
set(host_cxx_flags "-Wall -Wextra")
if(TALVO_WARNINGS_AS_ERRORS)
    string(APPEND host_cxx_flags " -Werror")
endif()

add_test(NAME package_install COMMAND ${check_package} install ${PROJECT_BINARY_DIR} ${package_stage})
set_tests_properties(package_install PROPERTIES FIXTURES_SETUP TalvoStage
    ENVIRONMENT "TALVO_RCC=$<TARGET_FILE:Qt5::rcc>")
add_test(NAME package_headers COMMAND ${check_package} headers ${package_stage} ${package_work}/headers)
set_tests_properties(package_headers PROPERTIES FIXTURES_REQUIRED TalvoStage
    ENVIRONMENT "TALVO_HOST_CXX_FLAGS=${host_cxx_flags}")
# The build through add_subdirectory sits beside this build, as deep below the sources, so that it
# compiles the library with the same relative paths and takes it from the compiler cache.
set(package_work_add-subdirectory ${PROJECT_BINARY_DIR}-host)
foreach(how find-package build-tree add-subdirectory)
    if(NOT DEFINED package_work_${how})
        set(package_work_${how} ${package_work}/${how})
    endif()
    add_test(NAME host_${how}
        COMMAND ${check_package} host ${how} ${package_work_${how}} ${PROJECT_BINARY_DIR} ${package_stage})
    set_tests_properties(host_${how} PROPERTIES
        ENVIRONMENT "TALVO_HOST_LINK_FLAGS=${host_link_flags};TALVO_HOST_CXX_FLAGS=${host_cxx_flags};ASAN_OPTIONS=detect_leaks=0")
endforeach()
set_tests_properties(host_find-package PROPERTIES FIXTURES_REQUIRED TalvoStage)
set_tests_properties(package_install package_headers host_find-package host_build-tree host_add-subdirectory
    PROPERTIES LABELS package TIMEOUT 600)
