# pack_content(<target> PACKER <program> OUT <folder> SOURCES <folder>...)
# Packs the source folders, given from the project's root, in the default build. The packer must have been linked with
# every component that they name.
function(pack_content name)
    cmake_parse_arguments(PACK "" "PACKER;OUT" "SOURCES" ${ARGN})
    list(TRANSFORM PACK_SOURCES REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/\\1/*" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    # The list is an input too, so that deleting a file packs again.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}.files)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${files}" @ONLY)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
    set(settings ${CMAKE_SOURCE_DIR}/config/settings.yaml)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${PACK_PACKER} ${PACK_SOURCES} --out ${PACK_OUT}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${settings} ${PACK_OUT}/config/settings.yaml
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${PACK_PACKER} ${files} ${listing} ${settings}
                       WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                       COMMENT "Packing ${name}"
                       VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()
