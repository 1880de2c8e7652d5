# velmora_embed_files(OUTPUT <source> HEADER <include> FILES <file>...)
# Writes <source> at build time: for each file a constant byte array and a
# definition `const FXKBuiltinImage <stem> = {bytes, size};`, the record the
# header named by HEADER declares. The source is written again when a file
# changes.
set(VELMORA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_files.cmake)

function(velmora_embed_files)
  cmake_parse_arguments(ARG "" "OUTPUT;HEADER" "FILES" ${ARGN})
  string(REPLACE ";" "|" files "${ARG_FILES}")
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ARG_OUTPUT} -DHEADER=${ARG_HEADER} "-DFILES=${files}"
            -P ${VELMORA_EMBED_SCRIPT}
    DEPENDS ${ARG_FILES} ${VELMORA_EMBED_SCRIPT}
    COMMENT "Embedding ${ARG_OUTPUT}"
    VERBATIM)
endfunction()
