# The feature rooms and the checks of the include rules.

# Finds the feature rooms below SRC_DIR: every folder holding a file whose
# name ends in "Feature.cpp" with one HORALUX_FEATURE(name). Sets ROOMS_VAR to
# their folder names, SOURCES_VAR to all their sources and the generated
# registration file GENERATED, which calls every room's registration.
function(horalux_find_features src_dir rooms_var sources_var generated)
  file(GLOB feature_files CONFIGURE_DEPENDS ${src_dir}/*/*Feature.cpp)
  list(SORT feature_files)
  set(rooms)
  set(sources)
  set(declarations "")
  set(calls "")
  foreach(file ${feature_files})
    # A changed registration file may name another room: read again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} macros REGEX "^HORALUX_FEATURE\\(")
    list(LENGTH macros count)
    if(NOT count EQUAL 1)
      message(FATAL_ERROR "${file} must register its room once with HORALUX_FEATURE(name), not ${count} times")
    endif()
    string(REGEX REPLACE "^HORALUX_FEATURE\\(([A-Za-z0-9_]+)\\).*" "\\1" name "${macros}")
    string(APPEND declarations "void HoraluxRegisterFeature_${name}(CCommandRegistry& registry);\n")
    string(APPEND calls "    HoraluxRegisterFeature_${name}(registry);\n")
    get_filename_component(dir ${file} DIRECTORY)
    get_filename_component(room ${dir} NAME)
    if(NOT room IN_LIST rooms)
      list(APPEND rooms ${room})
      file(GLOB room_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
      list(APPEND sources ${room_sources})
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${generated} CONTENT
"// Made by the build from the rooms' *Feature.cpp files (cmake/Features.cmake).
#include \"commands/Feature.h\"

${declarations}
void RegisterFeatures(CCommandRegistry& registry) {
${calls}}
" @ONLY)
  # Compiled alone: it is no room's.
  set_source_files_properties(${generated} PROPERTIES COMPILE_DEFINITIONS HORALUX_FEATURE_LIST=1)
  list(APPEND sources ${generated})
  set(${rooms_var} ${rooms} PARENT_SCOPE)
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()

# Fails the configuration when a file of SOURCES whose path matches
# ROOM_REGEX includes a header of a room matching FORBIDDEN (a regex of folder
# names).
function(horalux_check_includes sources room_regex forbidden)
  foreach(src ${sources})
    if(NOT src MATCHES "${room_regex}")
      continue()
    endif()
    file(STRINGS ${src} includes REGEX "^#include \"(${forbidden})/")
    if(includes)
      message(FATAL_ERROR "${src} includes a room above it: ${includes}")
    endif()
  endforeach()
endfunction()

# Fails the configuration when the files of ROOM include each other in a
# circle. A header and its sources (X.h, X.cpp, X_Part.cpp) are one unit; a
# unit depends on another when one of its files includes the other's header.
# Units that depend on nothing left are taken away until none remain; the
# ones that stay form a circle, or depend on one.
function(horalux_check_no_circle src_dir room)
  file(GLOB files ${src_dir}/${room}/*.cpp ${src_dir}/${room}/*.h)
  set(units)
  foreach(file ${files})
    get_filename_component(stem ${file} NAME_WE)
    string(REGEX REPLACE "_.*$" "" unit "${stem}")
    list(APPEND units ${unit})
    file(STRINGS ${file} includes REGEX "^#include \"${room}/[^\"]+\\.h\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"${room}/([^\"]+)\\.h\".*" "\\1" target "${line}")
      if(NOT target STREQUAL unit)
        list(APPEND deps_${unit} ${target})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES units)
  set(left ${units})
  while(TRUE)
    set(removed FALSE)
    foreach(unit ${left})
      set(open FALSE)
      foreach(dep ${deps_${unit}})
        if(dep IN_LIST left)
          set(open TRUE)
          break()
        endif()
      endforeach()
      if(NOT open)
        list(REMOVE_ITEM left ${unit})
        set(removed TRUE)
      endif()
    endforeach()
    if(NOT removed)
      break()
    endif()
  endwhile()
  list(SORT left)
  if(left)
    message(FATAL_ERROR "The files of src/${room} include each other in a circle: ${left}")
  endif()
endfunction()
