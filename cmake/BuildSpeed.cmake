# ./test.sh compiles the sources four times over (debug, sanitizers, the
# package, the fuzzers) on small shared machines. Much of that time went into
# parsing the same Qt and GoogleTest headers again for every file and linking
# debug programs; these settings keep it affordable.

option(HORALUX_UNITY "Compile each library in a few batches of its sources" ON)
option(HORALUX_PCH "Parse GoogleTest's header once for all core tests" ON)

# lld links the many debug test programs in a fraction of ld.bfd's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld HORALUX_HAVE_LLD)
if(HORALUX_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Each folder of a target compiled as one file. A name at file scope (in an
# anonymous namespace, a static variable or function) must then be unique
# within its folder, not only within its file; a new folder is a batch of its
# own by itself. CMake's own unity build names the sources by absolute paths,
# which would make every clone's batches new to the compiler cache; these name
# them relative to the target's include folder INCLUDE_DIR. A source with
# properties of its own (defines, options) is compiled alone.
function(horalux_unity target include_dir)
  if(NOT HORALUX_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(groups)
  foreach(source ${sources})
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(defines ${source} COMPILE_DEFINITIONS)
    get_source_file_property(options ${source} COMPILE_OPTIONS)
    if(defines OR options)
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${include_dir} OUTPUT_VARIABLE relative)
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" group)
    list(APPEND groups ${group})
    string(APPEND content_${group} "#include \"${relative}\"\n")
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group ${groups})
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/${group}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${content_${group}}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
endfunction()

# Precompiled headers: TARGET gets HEADERS of its own; every target in REUSERS
# uses TARGET's copy (their flags match). Used for GoogleTest only. Qt's widget
# and test headers precompiled with debug information come to 250 MB, and
# loading them cost each GUI test as much as parsing what it includes (under
# the sanitizers: 6.1 s with, 7.0 s without) and its empty moc file 4.5 s
# more; a GUI test includes <QTest> rather than the whole <QtTest> module
# instead, which saved 1.8 s of its 8.7 s. The library's folders, compiled as
# one file each, parse their headers once anyway.
function(horalux_pch target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;REUSERS")
  if(NOT HORALUX_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  foreach(reuser ${ARG_REUSERS})
    target_precompile_headers(${reuser} REUSE_FROM ${target})
  endforeach()
endfunction()
