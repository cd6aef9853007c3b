# The Windows downloads in dist/: a portable zip (the programs, a short
# README and the licence, writing nothing outside its folder), an installer
# for the current user (an MSI made with wixl), and SHA256SUMS for both.
# With an owner's code-signing certificate (scripts/sign-windows.sh) every
# program and the installer are signed.
#
# The build folder also gets an unsigned installer of its own in ALL, for the
# installer tests under Wine.
set(TARNWICK_DIST_NAME tarnwick-${PROJECT_VERSION}-win64)
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(windows_packaging ${CMAKE_CURRENT_LIST_DIR})
set(programs tarnwick.exe tarnwick-find.exe frame_demo.exe)

# ---- The build number ------------------------------------------------------------
# Every build's version grows, so that a rebuilt installer replaces the one
# before it: major.minor.<build>, the build number being the count of commits
# in the project's history (Windows Installer compares only the first three
# fields of a version, the third up to 65535). A build outside git takes 0;
# TARNWICK_BUILD_NUMBER sets it by hand. The count is taken at configure
# time, and each commit makes CMake configure again.
set(TARNWICK_BUILD_NUMBER "" CACHE STRING "Build number of the Windows programs and installer (empty: the commit count)")
set(build_number "${TARNWICK_BUILD_NUMBER}")
if(build_number STREQUAL "")
  find_package(Git QUIET)
  set(status 1)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE build_number RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  endif()
  if(NOT status EQUAL 0)
    message(WARNING "Not a git checkout: the Windows build number is 0 (set TARNWICK_BUILD_NUMBER)")
    set(build_number 0)
  endif()
endif()
if(NOT build_number MATCHES "^[0-9]+$" OR build_number GREATER 65535)
  message(FATAL_ERROR "TARNWICK_BUILD_NUMBER must be a number from 0 to 65535, not '${build_number}'")
endif()
set(TARNWICK_MSI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${build_number})

# ---- Version resources -----------------------------------------------------------
# Each program says what it is, who made it, its licence and its version.
# ProductVersion is the text the program names itself with: tarnwick.exe
# "1.00", tarnwick-find.exe its --version.
set(TARNWICK_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${build_number},0")
set(TARNWICK_FILE_VERSION ${TARNWICK_MSI_VERSION}.0)
function(tarnwick_version_resource target description product_version)
  set(TARNWICK_RC_NAME ${target})
  set(TARNWICK_RC_FILE ${target}.exe)
  set(TARNWICK_RC_DESCRIPTION ${description})
  set(TARNWICK_RC_PRODUCT_VERSION ${product_version})
  configure_file(${windows_packaging}/version.rc.in ${package_dir}/version/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${package_dir}/version/${target}.rc)
endfunction()
tarnwick_version_resource(tarnwick "Tarnwick file finder" "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}0")
tarnwick_version_resource(tarnwick-find "Tarnwick file finder for the command line" ${PROJECT_VERSION})
tarnwick_version_resource(frame_demo "Tarnwick etched frame control samples" ${PROJECT_VERSION})

# ---- The staged files --------------------------------------------------------------
# The README and the licence with Windows' line ends, so that every editor
# shows their lines.
configure_file(${windows_packaging}/README.txt.in ${package_dir}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${package_dir}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)

# The stripped programs, the README and the licence, as the zip holds them.
set(stage ${package_dir}/stage)
set(documents README.txt LICENSE.txt)
list(TRANSFORM programs PREPEND ${stage}/ OUTPUT_VARIABLE staged)
list(TRANSFORM documents PREPEND ${package_dir}/ OUTPUT_VARIABLE document_sources)
list(TRANSFORM documents PREPEND ${stage}/ OUTPUT_VARIABLE staged_documents)
add_custom_command(OUTPUT ${staged} ${staged_documents}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarnwick> $<TARGET_FILE:tarnwick-find> $<TARGET_FILE:frame_demo>
          ${document_sources} ${stage}/
  COMMAND ${CMAKE_STRIP} ${staged}
  DEPENDS tarnwick tarnwick-find frame_demo ${document_sources}
  VERBATIM)
# Other targets use these files through this one, never side by side with it.
add_custom_target(windows_stage ALL DEPENDS ${staged} ${staged_documents})

find_program(TARNWICK_WIXL wixl)
find_program(TARNWICK_MSIBUILD msibuild)
if(NOT TARNWICK_WIXL OR NOT TARNWICK_MSIBUILD)
  message(WARNING "No wixl or msibuild (Debian packages wixl and msitools): no installer")
  return()
endif()

set(make_msi ${windows_packaging}/make-msi.sh)
set(TARNWICK_TEST_MSI ${package_dir}/${TARNWICK_DIST_NAME}.msi)
add_custom_command(OUTPUT ${TARNWICK_TEST_MSI}
  COMMAND ${make_msi} ${stage} ${TARNWICK_MSI_VERSION} ${TARNWICK_TEST_MSI}
  DEPENDS ${staged} ${staged_documents} ${make_msi} ${windows_packaging}/tarnwick.wxs
          ${PROJECT_SOURCE_DIR}/app/win32/tarnwick.ico
  COMMENT "Making the installer for the tests"
  VERBATIM)
add_custom_target(windows_test_msi ALL DEPENDS ${TARNWICK_TEST_MSI})
add_dependencies(windows_test_msi windows_stage)

# make windows: signs copies when the owner's certificate is given, then
# packs; dist/ holds a complete set or none (make-dist.sh).
add_custom_target(windows_dist
  COMMAND ${windows_packaging}/make-dist.sh ${stage} ${PROJECT_SOURCE_DIR}/dist ${TARNWICK_DIST_NAME} ${TARNWICK_MSI_VERSION}
  COMMENT "Packing dist/${TARNWICK_DIST_NAME}.zip and .msi"
  VERBATIM)
add_dependencies(windows_dist windows_stage)
