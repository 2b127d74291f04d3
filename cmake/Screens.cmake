# The screen library is built from screens/*.txt and lies beside the programs.
file(GLOB screenSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/screens/*.txt)

# Rewritten only when a source comes or goes, which no time stamp would show.
file(CONFIGURE OUTPUT screen_sources.list CONTENT "${screenSources}")

add_custom_command(
    OUTPUT ${KOVA_BIN}/kova.hlp
    COMMAND kovatool screens ${KOVA_BIN}/kova.hlp ${screenSources}
    DEPENDS kovatool ${screenSources} ${PROJECT_BINARY_DIR}/screen_sources.list
    COMMENT "Building the screen library"
    VERBATIM)
add_custom_target(screen_library ALL DEPENDS ${KOVA_BIN}/kova.hlp)
add_dependencies(programs screen_library)
install(FILES ${KOVA_BIN}/kova.hlp DESTINATION bin)
