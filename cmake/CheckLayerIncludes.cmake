# Checks every #include of the layers' sources against the layer table of
# DESIGN.md: a file may include headers of its own layer and of the layers
# that its layer may use, and Qt headers only in the Qt layers. The link
# lines enforce the same order for libraries; this check covers headers,
# which an include path alone would let any layer reach.
#
#   cmake -DSOURCE_DIR=<repository root> -P cmake/CheckLayerIncludes.cmake
#
# Prints one line per violation ("<file>:<line>: <layer> may not include
# <header>") and fails if there is any.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayerIncludes: SOURCE_DIR is not set")
endif()

# Which layer a file belongs to: the first path prefix that matches.
set(layer_prefixes
  "numeric/=numeric"
  "catalogue/=catalogue"
  "model/=model"
  "pixels/=pixels"
  "assets/rendering/=text_rendering"
  "assets/AssetLibrary.=asset_resources"
  "assets/=asset_data"
  "diagram/=diagram"
  "program/Window=window"
  "program/LayoutScript=window"
  "program/=program"
  "ui/=ui"
  "web/src/=web_core")

# The layers each layer may include, its own included (DESIGN.md, "Layers";
# the browser edition's core is a front end of the plain-C++ layers).
set(plain numeric catalogue model pixels asset_data diagram window program)
set(may_numeric numeric)
set(may_catalogue numeric catalogue)
set(may_model numeric catalogue model)
set(may_pixels pixels)
set(may_asset_data pixels asset_data)
set(may_asset_resources asset_resources)
set(may_text_rendering asset_data pixels text_rendering)
set(may_diagram numeric catalogue model pixels asset_data diagram)
set(may_window window)
set(may_program numeric catalogue model pixels asset_data diagram window program)
set(may_ui ${plain} asset_resources ui)
set(may_web_core ${plain} web_core)
# The layers that may use Qt.
set(qt_layers asset_resources text_rendering ui)

function(layer_of path out)
  foreach(entry IN LISTS layer_prefixes)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 prefix)
    list(GET pair 1 layer)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(violations 0)
set(files "")
foreach(folder numeric catalogue model pixels assets diagram program ui web/src)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(NOT layer)
    continue()
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  # One list element per line; brackets and semicolons would group or split
  # list elements, and no include line needs them.
  file(READ ${SOURCE_DIR}/${file} content)
  string(REPLACE "[" "(" content "${content}")
  string(REPLACE "]" ")" content "${content}")
  string(REPLACE ";" "," content "${content}")
  string(REPLACE "\\" "/" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      # A name beside the including file is that file; otherwise it is
      # relative to the repository root.
      if(EXISTS ${SOURCE_DIR}/${dir}/${header} AND NOT EXISTS ${SOURCE_DIR}/${header})
        set(header "${dir}/${header}")
      endif()
      layer_of("${header}" used)
      if(used AND NOT used IN_LIST may_${layer})
        message("${file}:${number}: ${layer} may not include ${header} (${used})")
        math(EXPR violations "${violations} + 1")
      endif()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*(/[A-Za-z.]+)?)>")
      if(NOT layer IN_LIST qt_layers)
        message("${file}:${number}: ${layer} may not include <${CMAKE_MATCH_1}> (Qt)")
        math(EXPR violations "${violations} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) against the layer table")
endif()
list(LENGTH files count)
message(STATUS "Layer includes: ${count} files checked, no violation")
