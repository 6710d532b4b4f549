# The host build: a native Linux build of this tree (the default preset's
# build/) whose programs the cross builds' tests compare with, since their own
# cannot run here as they are. Only ML_HOST_BUILD is set (the presets windows,
# web and arm64 pass it); every path into it is derived here, so that all three
# find the same programs the same way.
#
# The native build gathers those programs in one target, ml_host_tools, for a
# cross build to ask of it (./test.sh does before each cross stage).
if(CMAKE_CROSSCOMPILING)
  set(ML_HOST_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "A native Linux build of this tree, whose programs the cross builds' tests compare with")
  set(ML_HOST_RENDER ${ML_HOST_BUILD}/muller-lyer-render)
  set(ML_HOST_REPLAY_WINDOW ${ML_HOST_BUILD}/tests/e2e/replay_window)
  set(ML_HOST_CONTROL_TABLE ${ML_HOST_BUILD}/tests/e2e/control_table)
  set(ML_HOST_DRAW_PASS_TIME ${ML_HOST_BUILD}/bench/draw_pass_time)
endif()

# ml_add_host_tools(): in a native build, after every folder is added, the
# target that builds what the paths above name.
function(ml_add_host_tools)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  add_custom_target(ml_host_tools)
  foreach(tool muller-lyer-render replay_window control_table draw_pass_time)
    if(TARGET ${tool})
      add_dependencies(ml_host_tools ${tool})
    endif()
  endforeach()
endfunction()
