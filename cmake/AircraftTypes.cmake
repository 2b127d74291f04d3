# The supplied aircraft types are built from text and lie beside the programs.
set(typeSource ${PROJECT_SOURCE_DIR}/supplied/aircraft_types.txt)

add_custom_command(
    OUTPUT ${KOVA_BIN}/ATYPES.DAT
    COMMAND kovatool types ${typeSource}
    WORKING_DIRECTORY ${KOVA_BIN}
    DEPENDS kovatool ${typeSource}
    COMMENT "Building the aircraft types"
    VERBATIM)
add_custom_target(aircraft_types ALL DEPENDS ${KOVA_BIN}/ATYPES.DAT)
add_dependencies(programs aircraft_types)
install(FILES ${KOVA_BIN}/ATYPES.DAT DESTINATION bin)
