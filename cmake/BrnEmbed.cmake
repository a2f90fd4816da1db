# brn_embed(<out.cpp> <symbol> <file>): compiles a file's bytes into the program as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>_size;
set(BRN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/BrnEmbedRun.cmake)
function(brn_embed out symbol file)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol} -P ${BRN_EMBED_SCRIPT}
    DEPENDS ${file} ${BRN_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
endfunction()
