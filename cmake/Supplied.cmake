# The files supplied beside the programs that kovatool builds from text.

# kova_supplied(<target> <file> <source> <kovatool words>...): the tool, given the words and then the source,
# writes the file in the programs' directory.
function(kova_supplied target file source)
    add_custom_command(
        OUTPUT ${KOVA_BIN}/${file}
        COMMAND kovatool ${ARGN} ${source}
        WORKING_DIRECTORY ${KOVA_BIN}
        DEPENDS kovatool ${source}
        COMMENT "Building ${file}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${KOVA_BIN}/${file})
    add_dependencies(programs ${target})
    install(FILES ${KOVA_BIN}/${file} DESTINATION bin)
endfunction()

kova_supplied(aircraft_types ATYPES.DAT ${PROJECT_SOURCE_DIR}/supplied/aircraft_types.txt types)
kova_supplied(printer_codes PRTCODES.TXT ${PROJECT_SOURCE_DIR}/supplied/printer_codes.txt codes PRTCODES.TXT)
