# Warnings are errors only on request (TARNWICK_WERROR), and the optimised
# build of the file that GCC 12 once warned about passes even then.
# Run with -DSOURCE_DIR=... -DWORK_DIR=...
function(configure dir)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -G "Unix Makefiles" -S ${SOURCE_DIR} -B ${dir} -DCMAKE_BUILD_TYPE=Release
            -DTARNWICK_BUILD_UI=OFF -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF ${ARGN}
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring ${dir} failed")
  endif()
endfunction()

function(expect_werror dir wanted)
  file(READ ${dir}/platform/CMakeFiles/tarnwick_platform.dir/flags.make flags)
  string(FIND "${flags}" "-Werror" at)
  if(wanted AND at EQUAL -1)
    message(FATAL_ERROR "TARNWICK_WERROR=ON compiles without -Werror")
  elseif(NOT wanted AND NOT at EQUAL -1)
    message(FATAL_ERROR "a plain build compiles with -Werror")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
configure(${WORK_DIR}/plain)
expect_werror(${WORK_DIR}/plain FALSE)
configure(${WORK_DIR}/strict -DTARNWICK_WERROR=ON)
expect_werror(${WORK_DIR}/strict TRUE)
execute_process(COMMAND make -C ${WORK_DIR}/strict/platform posix/LongPath.cpp.o RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the optimised build fails with warnings as errors:\n${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
