# The Qt-free core as static libraries with their public headers, a CMake
# package (find_package(Tarnwick) gives Tarnwick::core) and a pkg-config
# file. Only the headers a caller includes are installed: the platform
# layer's own headers stay behind.
include(CMakePackageConfigHelpers)

set(TARNWICK_PUBLIC_HEADERS
  fileclasses/clsFile.h
  fileclasses/colFiles.h
  fsutil/ts.h
  platform/mAPIConstants.h
  platform/runtime/Collection.h
  platform/runtime/DateText.h
  platform/runtime/DateValue.h
)
set(TARNWICK_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tarnwick)
foreach(header ${TARNWICK_PUBLIC_HEADERS})
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${TARNWICK_INCLUDEDIR}/${folder} COMPONENT Development)
endforeach()

set_target_properties(tarnwick_api PROPERTIES EXPORT_NAME api)
set_target_properties(tarnwick_platform PROPERTIES EXPORT_NAME platform)
set_target_properties(tarnwick_fsutil PROPERTIES EXPORT_NAME fsutil)
set_target_properties(tarnwick_fileclasses PROPERTIES EXPORT_NAME fileclasses)
set_target_properties(tarnwick_core PROPERTIES EXPORT_NAME core)
target_compile_features(tarnwick_core INTERFACE cxx_std_20)
install(TARGETS tarnwick_api tarnwick_platform tarnwick_fsutil tarnwick_fileclasses tarnwick_core
  EXPORT TarnwickTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  INCLUDES DESTINATION ${TARNWICK_INCLUDEDIR})

set(cmakedir ${CMAKE_INSTALL_LIBDIR}/cmake/Tarnwick)
install(EXPORT TarnwickTargets NAMESPACE Tarnwick:: DESTINATION ${cmakedir} COMPONENT Development)
configure_package_config_file(library/TarnwickConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/TarnwickConfig.cmake
  INSTALL_DESTINATION ${cmakedir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TarnwickConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TarnwickConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/TarnwickConfigVersion.cmake
  DESTINATION ${cmakedir} COMPONENT Development)

# The .pc file finds its prefix from where it lies, so that the install can move.
set(pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH TARNWICK_PC_TO_PREFIX /${pcdir} /)
configure_file(library/tarnwick.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarnwick.pc DESTINATION ${pcdir} COMPONENT Development)
