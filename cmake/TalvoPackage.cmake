# Install rules and the CMake package TalvoGUIToolkit: target TalvoGUIToolkit::TalvoGUIToolkit, usable from an
# install (CMAKE_PREFIX_PATH=<prefix>) and from a build tree (TalvoGUIToolkit_DIR=<build>).
include(CMakePackageConfigHelpers)

set(TALVO_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/TalvoGUIToolkit")
set(TALVO_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/TalvoGUIToolkit")
set(TALVO_INSTALL_PLUGINDIR "${CMAKE_INSTALL_LIBDIR}/qt5/plugins" CACHE STRING
    "Qt plugin folder, relative to the prefix, that receives designer/libTalvoGuiPlugin.so")

set_target_properties(VandiBase PROPERTIES EXPORT_NAME VandiBase)
install(TARGETS TalvoGUIToolkit VandiBase EXPORT TalvoGUIToolkitTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${TALVO_INSTALL_INCLUDEDIR})

# Public headers are every header below src/ but the internal *_p.h and the Designer plugin's, so a new
# class installs without a change here. Includes stay rooted at src/: "Widgets/ArbaricSetting.h".
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${TALVO_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h"
    PATTERN "*_p.h" EXCLUDE
    PATTERN "designer" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/platform/VandiBase/KolmFormatLog.h
    DESTINATION ${TALVO_INSTALL_INCLUDEDIR}/VandiBase)

# Placeholders of the resources a host supplies (docs/resources.md): resources.qrc with its files in their
# folders, so the installed .qrc compiles as it is and the host replaces the pictures one by one.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/TalvoGUIToolkit/resources)

if(TARGET TalvoGuiPlugin)
    file(RELATIVE_PATH plugin_to_libdir "/${TALVO_INSTALL_PLUGINDIR}/designer" "/${CMAKE_INSTALL_LIBDIR}")
    set_target_properties(TalvoGuiPlugin PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_libdir}")
    install(TARGETS TalvoGuiPlugin LIBRARY DESTINATION ${TALVO_INSTALL_PLUGINDIR}/designer)
endif()

# The package asks for the Qt modules the library links publicly, which are those its public headers use.
set(TALVO_PUBLIC_QT_MODULES)
get_target_property(talvo_interface_libraries TalvoGUIToolkit INTERFACE_LINK_LIBRARIES)
foreach(library IN LISTS talvo_interface_libraries)
    if(library MATCHES "^Qt5::(.+)$")
        list(APPEND TALVO_PUBLIC_QT_MODULES ${CMAKE_MATCH_1})
    endif()
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TalvoGUIToolkitConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TalvoGUIToolkitConfig.cmake
    INSTALL_DESTINATION ${TALVO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TalvoGUIToolkitConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TalvoGUIToolkitConfig.cmake ${PROJECT_BINARY_DIR}/TalvoGUIToolkitConfigVersion.cmake
    DESTINATION ${TALVO_INSTALL_CMAKEDIR})
install(EXPORT TalvoGUIToolkitTargets NAMESPACE TalvoGUIToolkit:: DESTINATION ${TALVO_INSTALL_CMAKEDIR})
export(EXPORT TalvoGUIToolkitTargets NAMESPACE TalvoGUIToolkit::
    FILE ${PROJECT_BINARY_DIR}/TalvoGUIToolkitTargets.cmake)
