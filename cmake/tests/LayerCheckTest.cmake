# Configures the layer fixture as it is (it must configure), with a link that reaches a
# layer above (through a generator expression, or through an imported target), with a
# library in no layer and with a link to a sibling layer (each must fail with the check's
# message). Then configures a copy of the include fixture as it is, and with one wrong
# include each: a header of the low layer that includes one of the high layer (quoted,
# and in angle brackets), one that includes a file of no layer, and a header of the high
# layer that includes one of its sibling side; with one wrong include folder each: of a
# layer above, of a sibling (under a generator expression), of no layer; and with one
# wrong source each: the low library compiles a file of the high layer's folder (named
# as it is, or as an object library's objects) or of its sibling's (under a condition),
# the high library a header of the low layer's (named as it is, or as an interface source
# of the low library it links).
function(configure_fixture case out_result out_output)
    file(REMOVE_RECURSE ${WORK}/${case})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK}/${case} -G ${GENERATOR}
                            -D WRONG_LINK=${case}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

configure_fixture(none result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The fixture in order failed to configure:\n${output}")
endif()

set(cases indirect imported unlayered sibling)
set(messages "base reaches top, a target of a layer above it." "base reaches top, a target of a layer above it."
             "stray belongs to no layer"
             "middle reaches side, a target of layer side, which its layer mid does not use.")
foreach(case expected IN ZIP_LISTS cases messages)
    configure_fixture(${case} result output)
    # CMake wraps a long message over several lines.
    string(REGEX REPLACE "[ \n]+" " " output_flat "${output}")
    string(FIND "${output_flat}" "${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "With the ${case} link the configure should fail with \"${expected}\"; "
                            "it ended with ${result}:\n${output}")
    endif()
endforeach()

# Copies the include fixture to a fresh folder, appends wrong_text to the fixture's file
# (a header, or a CMakeLists.txt) and configures it.
function(configure_include_fixture case file wrong_text out_result out_output)
    set(copy ${WORK}/includes-${case})
    file(REMOVE_RECURSE ${copy})
    file(COPY ${INCLUDE_FIXTURE}/ DESTINATION ${copy}/src)
    file(APPEND ${copy}/src/${file} "${wrong_text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy}/src -B ${copy}/build -G ${GENERATOR}
                            -D CHECKS=${CHECKS}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

configure_include_fixture(none low/Low.h "" result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The include fixture in order failed to configure:\n${output}")
endif()

set(cases upward angled unlayered sibling folder-above folder-sibling folder-unlayered
          compiled-above compiled-below compiled-conditional compiled-objects compiled-interface)
set(files low/Low.h low/Low.h low/Low.h high/High.h low/CMakeLists.txt high/CMakeLists.txt
          low/CMakeLists.txt low/CMakeLists.txt high/CMakeLists.txt low/CMakeLists.txt high/CMakeLists.txt
          low/CMakeLists.txt)
set(texts "#include \"high/High.h\"\n" "#include <high/High.h>\n"
          "#include \"stray/Stray.h\"\n" "#include \"side/Side.h\"\n"
          "target_include_directories(low INTERFACE \${CMAKE_SOURCE_DIR}/high)\n"
          "target_include_directories(high INTERFACE \$<BUILD_INTERFACE:\${CMAKE_SOURCE_DIR}/side>)\n"
          "target_include_directories(low INTERFACE \${CMAKE_SOURCE_DIR}/stray)\n"
          "target_sources(low PRIVATE \${CMAKE_SOURCE_DIR}/high/High.h)\n"
          "target_sources(high PRIVATE \${CMAKE_SOURCE_DIR}/low/LowDetail.h)\n"
          "target_sources(low PRIVATE \$<\$<BOOL:ON>:\${CMAKE_SOURCE_DIR}/side/Side.h>)\n"
          "add_library(high_objects OBJECT High.h)\ntarget_sources(low PRIVATE \$<TARGET_OBJECTS:high_objects>)\n"
          "target_sources(low INTERFACE \${CMAKE_SOURCE_DIR}/low/Low.h)\n")
set(messages "low/Low.h includes high/High.h, a file of layer high above its own layer low."
             "low/Low.h includes high/High.h, a file of layer high above its own layer low."
             "low/Low.h includes stray/Stray.h, a file of no layer."
             "high/High.h includes side/Side.h, a file of layer side, which its own layer high does not use."
             "low adds the include folder high, a folder of layer high above its own layer low."
             "high adds the include folder side, a folder of layer side, which its own layer high does not use."
             "low adds the include folder stray, a folder of no layer."
             "low of layer low compiles high/High.h, a file of layer high."
             "high of layer high compiles low/LowDetail.h, a file of layer low."
             "low of layer low compiles side/Side.h, a file of layer side."
             "low of layer low compiles high/High.h, a file of layer high."
             "high of layer high compiles low/Low.h, a file of layer low.")
foreach(case file text expected IN ZIP_LISTS cases files texts messages)
    configure_include_fixture(${case} ${file} "${text}" result output)
    string(REGEX REPLACE "[ \n]+" " " output_flat "${output}")
    string(FIND "${output_flat}" "${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "With the ${case} case the configure should fail with \"${expected}\"; "
                            "it ended with ${result}:\n${output}")
    endif()
endforeach()
message(STATUS "The layer check passes both fixtures in order and stops every wrong link, "
               "every wrong include and every wrong source.")
