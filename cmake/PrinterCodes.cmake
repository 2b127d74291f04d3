# The printer codes for printers that take plain text are built from text and lie beside the programs.
set(codeSource ${PROJECT_SOURCE_DIR}/supplied/printer_codes.txt)

add_custom_command(
    OUTPUT ${KOVA_BIN}/PRTCODES.TXT
    COMMAND kovatool codes PRTCODES.TXT ${codeSource}
    WORKING_DIRECTORY ${KOVA_BIN}
    DEPENDS kovatool ${codeSource}
    COMMENT "Building the printer codes"
    VERBATIM)
add_custom_target(printer_codes ALL DEPENDS ${KOVA_BIN}/PRTCODES.TXT)
add_dependencies(programs printer_codes)
install(FILES ${KOVA_BIN}/PRTCODES.TXT DESTINATION bin)
