# The layers as an archive, from which a program takes only what it lacks.
set(layers core-objects messages-objects protocol-objects engine-objects game-objects backend-objects)
list(TRANSFORM layers REPLACE "(.+)" "$<FILTER:$<TARGET_OBJECTS:\\1>,EXCLUDE,[.]gch$>" OUTPUT_VARIABLE objects)
add_library(plain-layers STATIC EXCLUDE_FROM_ALL ${objects})
set_target_properties(plain-layers PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(plain-layers INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(plain-layers INTERFACE Lib::Bullet Lib::Crypto Lib::Curl Lib::ENet Lib::FFmpegHeaders Lib::Fmt
                      Lib::Fonts Lib::GL Lib::GTest Lib::HttpTestLibrary Lib::Icu Lib::Png Lib::Sdl Lib::Sodium Lib::Yaml
                      Lib::Zlib litehtml SQLiteCpp Lib::Sqlite Lib::Ssl Threads::Threads)

# add_instrumented_program(<name> SANITIZE <list> [OPTIONS <flag>...] LINK <item>... SOURCES <pattern>...
#                          [WHOLE <layer>...])
# A program outside the default build. Only its sources, given from the project's root, are compiled for the sanitizer,
# which spares building the whole game once more. A WHOLE layer comes in with every object but those compiled here, so
# that each of its components registers itself, which the archive would leave out unless something names it.
function(add_instrumented_program name)
    cmake_parse_arguments(PROGRAM "" "SANITIZE" "OPTIONS;LINK;SOURCES;WHOLE" ${ARGN})
    list(TRANSFORM PROGRAM_SOURCES REPLACE "[.]" "[.]" OUTPUT_VARIABLE compiled_here)
    list(TRANSFORM compiled_here REPLACE "[*]" ".*")
    list(TRANSFORM compiled_here REPLACE "(.+)" "/\\1[.]o$")
    list(JOIN compiled_here "|" compiled_here)
    list(TRANSFORM PROGRAM_WHOLE REPLACE "(.+)" "$<FILTER:$<TARGET_OBJECTS:\\1-objects>,EXCLUDE,[.]gch$|${compiled_here}>"
         OUTPUT_VARIABLE whole_layers)
    list(TRANSFORM PROGRAM_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
    list(FILTER sources EXCLUDE REGEX "/src/backend/(main|CommandLine|admin/OperatorCommands)\\.cpp$")
    add_executable(${name} EXCLUDE_FROM_ALL ${sources} ${whole_layers})
    target_compile_options(${name} PRIVATE -O0 -g1 -fsanitize=${PROGRAM_SANITIZE} ${PROGRAM_OPTIONS})
    target_precompile_headers(${name} PRIVATE <engine/core/Precompiled.h>)
    target_link_options(${name} PRIVATE -fsanitize=${PROGRAM_SANITIZE})
    target_link_libraries(${name} PRIVATE plain-layers ${PROGRAM_LINK})
    add_dependencies(${name} packed-content)
endfunction()
