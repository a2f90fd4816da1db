# brn_embed(<out.cpp> <symbol> <file>...): compiles the files' joined bytes into the program as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>_size;
set(BRN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BrnEmbedRun.cmake)
function(brn_embed out symbol)
  list(JOIN ARGN "|" joined)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DIN=${joined}" -DOUT=${out} -DSYMBOL=${symbol} -P ${BRN_EMBED_SCRIPT}
    DEPENDS ${ARGN} ${BRN_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
endfunction()
