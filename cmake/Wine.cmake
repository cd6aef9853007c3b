# Windows programs built here run under Wine: ctest, test discovery and
# tarnwick_wine_command() all go through cmake/wine-run.sh with a prefix of
# this build folder's own (never the user's ~/.wine).
set(TARNWICK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(TARNWICK_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARNWICK_WINE_RUN} ${TARNWICK_WINE_PREFIX})

# The prefix is made once, before any test program is listed: its first boot
# takes longer than listing a program's tests may.
add_custom_command(OUTPUT ${TARNWICK_WINE_PREFIX}/system.reg
  COMMAND ${TARNWICK_WINE_RUN} ${TARNWICK_WINE_PREFIX} --version
  COMMENT "Making the Wine prefix"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${TARNWICK_WINE_PREFIX}/system.reg)

# The command line that runs a program under Wine; DISPLAY starts a virtual
# X display when none is set, for window tests.
#   tarnwick_wine_command(OUT_VAR [DISPLAY])
function(tarnwick_wine_command out)
  cmake_parse_arguments(ARG "DISPLAY" "" "" ${ARGN})
  set(command ${TARNWICK_WINE_RUN} ${TARNWICK_WINE_PREFIX})
  if(ARG_DISPLAY)
    list(APPEND command --display)
  endif()
  set(${out} ${command} PARENT_SCOPE)
endfunction()
