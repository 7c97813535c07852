# ctest: the install holds only public headers that compile alone, and examples/host builds and runs
# against a staging install, against the build tree and through add_subdirectory.
set(check_package ${PROJECT_SOURCE_DIR}/scripts/check-package)
set(package_work ${PROJECT_BINARY_DIR}/package-check)
set(package_stage ${package_work}/stage)
# The host links the sanitizer runtimes when the library carries them.
get_directory_property(host_link_options DIRECTORY ${PROJECT_SOURCE_DIR} LINK_OPTIONS)
list(JOIN host_link_options " " host_link_flags)

add_test(NAME package_install COMMAND ${check_package} install ${PROJECT_BINARY_DIR} ${package_stage})
set_tests_properties(package_install PROPERTIES FIXTURES_SETUP TalvoStage)
add_test(NAME package_headers COMMAND ${check_package} headers ${package_stage} ${package_work}/headers)
set_tests_properties(package_headers PROPERTIES FIXTURES_REQUIRED TalvoStage)
foreach(how find-package build-tree add-subdirectory)
    add_test(NAME host_${how}
        COMMAND ${check_package} host ${how} ${package_work}/${how} ${PROJECT_BINARY_DIR} ${package_stage})
    set_tests_properties(host_${how} PROPERTIES
        ENVIRONMENT "TALVO_HOST_LINK_FLAGS=${host_link_flags};ASAN_OPTIONS=detect_leaks=0")
endforeach()
set_tests_properties(host_find-package PROPERTIES FIXTURES_REQUIRED TalvoStage)
set_tests_properties(package_install package_headers host_find-package host_build-tree host_add-subdirectory
    PROPERTIES LABELS package TIMEOUT 600)
