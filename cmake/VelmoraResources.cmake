# Module resources: files packed into a ZIP archive that is appended to a
# shared object after it is linked, where the resource layer finds them.

if(NOT TARGET pack_archive)
  add_executable(pack_archive ${CMAKE_SOURCE_DIR}/resources/tools/pack_archive.cpp)
  target_link_libraries(pack_archive PRIVATE PkgConfig::MINIZIP ZLIB::ZLIB)
  set_target_properties(pack_archive PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endif()

# The pictures of the sample medium and of the module (resources/pictures),
# drawn from shapes; the committed PNGs are its output.
if(NOT TARGET draw_pictures)
  find_package(PNG REQUIRED)
  add_executable(draw_pictures ${CMAKE_SOURCE_DIR}/resources/tools/draw_pictures.cpp)
  target_link_libraries(draw_pictures PRIVATE PNG::PNG)
  set_target_properties(draw_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endif()

# velmora_append_resources(TARGET <shared object> [DIR <folder>...]
#                          [FILES <name>=<path>...] [DEPENDS <target or file>...])
# Every file below a DIR folder is stored under its path relative to that
# folder; FILES stores single files under the names given (a FILES name
# replaces a folder's file of the same name). The target is linked again when
# a packed file changes, so the archive never goes stale; DEPENDS names the
# targets or files that make generated inputs (for example the catalogues).
function(velmora_append_resources)
  cmake_parse_arguments(ARG "" "TARGET" "DIR;FILES;DEPENDS" ${ARGN})
  if(NOT ARG_TARGET)
    message(FATAL_ERROR "velmora_append_resources: TARGET is required")
  endif()
  # Test programs come and go with their source files; a folder that packs
  # resources for one must still configure while that file is absent.
  if(NOT TARGET ${ARG_TARGET})
    message(STATUS "velmora_append_resources: no target ${ARG_TARGET}, nothing packed")
    return()
  endif()
  set(args)
  set(inputs)
  foreach(dir ${ARG_DIR})
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND args --dir ${dir})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*)
    list(APPEND inputs ${found})
  endforeach()
  foreach(entry ${ARG_FILES})
    string(FIND "${entry}" "=" eq)
    if(eq LESS 1)
      message(FATAL_ERROR "velmora_append_resources: FILES entries are <name>=<path>: ${entry}")
    endif()
    math(EXPR from "${eq} + 1")
    string(SUBSTRING "${entry}" ${from} -1 path)
    list(APPEND args --file ${entry})
    list(APPEND inputs ${path})
  endforeach()
  foreach(dep ${ARG_DEPENDS})
    if(TARGET ${dep})
      add_dependencies(${ARG_TARGET} ${dep})
    else()
      list(APPEND inputs ${dep})
    endif()
  endforeach()
  add_dependencies(${ARG_TARGET} pack_archive)
  if(inputs)
    set_property(TARGET ${ARG_TARGET} APPEND PROPERTY LINK_DEPENDS ${inputs})
  endif()
  add_custom_command(TARGET ${ARG_TARGET} POST_BUILD
    COMMAND $<TARGET_FILE:pack_archive> $<TARGET_FILE:${ARG_TARGET}> ${args}
    COMMENT "Appending resources to ${ARG_TARGET}"
    VERBATIM)
endfunction()
