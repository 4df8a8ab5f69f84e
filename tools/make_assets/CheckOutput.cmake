# The test make_assets.OutputIsTheCommittedFiles: runs the generator into a
# folder of its own and compares every file it writes with the committed one
# (assets/pictures or assets/data), byte for byte.
#   cmake -DGENERATOR=<make_assets> -DROOT=<repository root> -DOUT=<folder> -P CheckOutput.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${GENERATOR}" "${ROOT}" "${OUT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_assets failed (${status}):\n${output}")
endif()
file(GLOB written RELATIVE "${OUT}" "${OUT}/*")
if(NOT written)
  message(FATAL_ERROR "make_assets wrote nothing into ${OUT}")
endif()
set(differing)
foreach(name IN LISTS written)
  set(committed)
  foreach(dir assets/pictures assets/data)
    if(EXISTS "${ROOT}/${dir}/${name}")
      set(committed "${ROOT}/${dir}/${name}")
    endif()
  endforeach()
  if(NOT committed)
    list(APPEND differing "${name} (not committed)")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${committed}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${name}")
  endif()
endforeach()
list(LENGTH written count)
if(differing)
  list(JOIN differing ", " list)
  message(FATAL_ERROR "Of ${count} generated files, these differ from the committed ones: ${list}. "
                      "Draw them again with the target regenerate_assets and commit them.")
endif()
message(STATUS "All ${count} generated files equal the committed ones")
