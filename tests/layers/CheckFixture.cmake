# The layer check against a small tree with known violations: it must fail
# and name exactly these, and nothing in the allowed files.
#   cmake -DCHECK=<CheckLayerIncludes.cmake> -DFIXTURE=<fixture folder> -P CheckFixture.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with violations:\n${out}${err}")
endif()
set(expected
  "diagram/UsesProgram.h:4: diagram may not include program/Program.h (program)"
  "numeric/UsesQt.cpp:3: numeric may not include <QString> (Qt)"
  "assets/AssetData.h:3: asset_data may not include assets/AssetLibrary.h (asset_resources)"
  "program/Beside.cpp:3: program may not include ui/Window.h (ui)")
string(REGEX MATCHALL "[^\n]* may not include [^\n]*" found "${err}")
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "Expected:\n${expected}\nFound:\n${found}\nOutput:\n${err}")
endif()
list(LENGTH found n)
message(STATUS "The check names the fixture's ${n} violations and nothing else")
