# The Windows downloads in dist/: a portable zip (the programs and a short
# README, writing nothing outside its folder), an installer for the current
# user (an MSI made with wixl), and SHA256SUMS for both. With an owner's
# code-signing certificate (scripts/sign-windows.sh) every program and the
# installer are signed.
#
# The build folder also gets an unsigned installer of its own in ALL, for the
# installer tests under Wine.
set(TARNWICK_DIST_NAME tarnwick-${PROJECT_VERSION}-win64)
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(programs tarnwick.exe tarnwick-find.exe frame_demo.exe)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${package_dir}/README.txt @ONLY)

# The stripped programs and the README, as the zip holds them.
set(stage ${package_dir}/stage)
list(TRANSFORM programs PREPEND ${stage}/ OUTPUT_VARIABLE staged)
add_custom_command(OUTPUT ${staged} ${stage}/README.txt
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tarnwick> $<TARGET_FILE:tarnwick-find> $<TARGET_FILE:frame_demo>
          ${package_dir}/README.txt ${stage}/
  COMMAND ${CMAKE_STRIP} ${staged}
  DEPENDS tarnwick tarnwick-find frame_demo ${package_dir}/README.txt
  VERBATIM)
# Other targets use these files through this one, never side by side with it.
add_custom_target(windows_stage ALL DEPENDS ${staged} ${stage}/README.txt)

find_program(TARNWICK_WIXL wixl)
find_program(TARNWICK_MSIBUILD msibuild)
if(NOT TARNWICK_WIXL OR NOT TARNWICK_MSIBUILD)
  message(WARNING "No wixl or msibuild (Debian packages wixl and msitools): no installer")
  return()
endif()

set(make_msi ${CMAKE_CURRENT_LIST_DIR}/make-msi.sh)
set(TARNWICK_TEST_MSI ${package_dir}/${TARNWICK_DIST_NAME}.msi)
add_custom_command(OUTPUT ${TARNWICK_TEST_MSI}
  COMMAND ${make_msi} ${stage} ${PROJECT_VERSION} ${TARNWICK_TEST_MSI}
  DEPENDS ${staged} ${stage}/README.txt ${make_msi} ${CMAKE_CURRENT_LIST_DIR}/tarnwick.wxs
          ${PROJECT_SOURCE_DIR}/app/win32/tarnwick.ico
  COMMENT "Making the installer for the tests"
  VERBATIM)
add_custom_target(windows_test_msi ALL DEPENDS ${TARNWICK_TEST_MSI})
add_dependencies(windows_test_msi windows_stage)

# make windows: signs copies when the owner's certificate is given, then packs.
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(dist_stage ${package_dir}/dist/${TARNWICK_DIST_NAME})
list(TRANSFORM programs PREPEND ${dist_stage}/ OUTPUT_VARIABLE dist_programs)
set(sign ${PROJECT_SOURCE_DIR}/scripts/sign-windows.sh)
add_custom_target(windows_dist
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}/dist
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_stage} ${dist}
  COMMAND ${CMAKE_COMMAND} -E copy ${staged} ${stage}/README.txt ${dist_stage}/
  COMMAND ${sign} ${dist_programs}
  COMMAND ${CMAKE_COMMAND} -E chdir ${package_dir}/dist
          ${CMAKE_COMMAND} -E tar cf ${dist}/${TARNWICK_DIST_NAME}.zip --format=zip ${TARNWICK_DIST_NAME}
  COMMAND ${make_msi} ${dist_stage} ${PROJECT_VERSION} ${dist}/${TARNWICK_DIST_NAME}.msi
  COMMAND ${sign} ${dist}/${TARNWICK_DIST_NAME}.msi
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${dist} -DNAME=${TARNWICK_DIST_NAME}
          -P ${CMAKE_CURRENT_LIST_DIR}/Checksums.cmake
  COMMENT "Packing dist/${TARNWICK_DIST_NAME}.zip and .msi"
  VERBATIM)
add_dependencies(windows_dist windows_stage)
