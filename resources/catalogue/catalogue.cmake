# Builds the message catalogues from the sources in this folder (included by
# core/CMakeLists.txt, after core_common is defined):
#
# - the built-in English table, compiled into core_common;
# - ${VELMORA_CATALOGUE_DIR}, laid out as the module's archive wants it:
#     locales                          the language list
#     gen_bootmenu_dynamic.msg         empty: the answer for a language
#                                      without a folder of its own
#     <code>/gen_bootmenu_dynamic.msg  one per translation <code>.txt
#   made by the target velmora_catalogues, which packing steps depend on.

set(catalogue_sources ${CMAKE_SOURCE_DIR}/resources/catalogue)
set(VELMORA_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/generated/catalogues CACHE INTERNAL
    "Folder of the generated catalogue files, packed into the module's archive")

add_executable(make_catalogue
  ${CMAKE_SOURCE_DIR}/resources/tools/make_catalogue.cpp
  ${CMAKE_SOURCE_DIR}/resources/tools/make_catalogue_source.cpp
  ${CMAKE_SOURCE_DIR}/core/common/message_catalogue_table.cpp)
set_target_properties(make_catalogue PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(builtin_table ${CMAKE_BINARY_DIR}/generated/core/common/builtin_catalogue.cpp)
add_custom_command(OUTPUT ${builtin_table}
  COMMAND make_catalogue --source ${catalogue_sources}/en.txt --builtin ${builtin_table}
  DEPENDS make_catalogue ${catalogue_sources}/en.txt
  COMMENT "Built-in English catalogue"
  VERBATIM)
target_sources(core_common PRIVATE ${builtin_table})

set(catalogue_outputs ${VELMORA_CATALOGUE_DIR}/locales ${VELMORA_CATALOGUE_DIR}/gen_bootmenu_dynamic.msg)
add_custom_command(OUTPUT ${VELMORA_CATALOGUE_DIR}/locales
  COMMAND make_catalogue --locales ${catalogue_sources}/locales.txt --list ${VELMORA_CATALOGUE_DIR}/locales
  DEPENDS make_catalogue ${catalogue_sources}/locales.txt
  VERBATIM)
add_custom_command(OUTPUT ${VELMORA_CATALOGUE_DIR}/gen_bootmenu_dynamic.msg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_CATALOGUE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_CATALOGUE_DIR}/gen_bootmenu_dynamic.msg
  VERBATIM)

file(GLOB translations CONFIGURE_DEPENDS ${catalogue_sources}/*.txt)
list(FILTER translations EXCLUDE REGEX "/(en|locales)\\.txt$")
set(VELMORA_CATALOGUE_LANGUAGES "" CACHE INTERNAL "Languages with a catalogue file")
set(languages)
foreach(translation ${translations})
  get_filename_component(code ${translation} NAME_WE)
  # The code names the catalogue's folder in the archive and must be one the
  # resource layer accepts.
  if(NOT code MATCHES "^[A-Za-z0-9_-]+$")
    message(FATAL_ERROR "catalogue source ${translation}: not a language code")
  endif()
  set(output ${VELMORA_CATALOGUE_DIR}/${code}/gen_bootmenu_dynamic.msg)
  add_custom_command(OUTPUT ${output}
    COMMAND make_catalogue --source ${catalogue_sources}/en.txt --source ${translation} --msg ${output}
    DEPENDS make_catalogue ${catalogue_sources}/en.txt ${translation}
    COMMENT "Catalogue ${code}"
    VERBATIM)
  list(APPEND catalogue_outputs ${output})
  list(APPEND languages ${code})
endforeach()
set(VELMORA_CATALOGUE_LANGUAGES "${languages}" CACHE INTERNAL "Languages with a catalogue file")
set_property(GLOBAL PROPERTY VELMORA_CATALOGUE_FILES ${catalogue_outputs})

add_custom_target(velmora_catalogues ALL DEPENDS ${catalogue_outputs})

# velmora_append_catalogues(TARGET <program or module> [DIR <folder>...]):
# appends the build's catalogue files to the target's archive under the
# names the module's archive gives them, so a test program reads the
# languages as the module does; the files below each DIR join the same
# archive (see velmora_append_resources).
function(velmora_append_catalogues)
  cmake_parse_arguments(ARG "" "TARGET" "DIR" ${ARGN})
  get_property(files GLOBAL PROPERTY VELMORA_CATALOGUE_FILES)
  set(entries)
  foreach(file ${files})
    file(RELATIVE_PATH name ${VELMORA_CATALOGUE_DIR} ${file})
    list(APPEND entries "${name}=${file}")
  endforeach()
  velmora_append_resources(TARGET ${ARG_TARGET} DIR ${ARG_DIR} FILES ${entries} DEPENDS velmora_catalogues)
endfunction()
