# Configures the layer fixture three times: as it is (it must configure), with a link
# that reaches a layer above, and with a library in no layer (each must fail with the
# check's message). Then configures a copy of the include fixture three times: as it is,
# with a header of the low layer that includes one of the high layer, and with one that
# includes a file of no layer.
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

set(cases indirect unlayered)
set(messages "base reaches top, a target of a layer above it." "stray belongs to no layer")
foreach(case expected IN ZIP_LISTS cases messages)
    configure_fixture(${case} result output)
    string(FIND "${output}" "${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "With the ${case} link the configure should fail with \"${expected}\"; "
                            "it ended with ${result}:\n${output}")
    endif()
endforeach()

# Copies the include fixture to a fresh folder, appends wrong_include to its low header
# and configures it.
function(configure_include_fixture case wrong_include out_result out_output)
    set(copy ${WORK}/includes-${case})
    file(REMOVE_RECURSE ${copy})
    file(COPY ${INCLUDE_FIXTURE}/ DESTINATION ${copy}/src)
    file(APPEND ${copy}/src/low/Low.h "${wrong_include}")
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${copy}/src -B ${copy}/build -G ${GENERATOR}
                            -D CHECKS=${CHECKS}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

configure_include_fixture(none "" result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The include fixture in order failed to configure:\n${output}")
endif()

set(cases upward unlayered)
set(includes "#include \"high/High.h\"\n" "#include \"stray/Stray.h\"\n")
set(messages "low/Low.h includes high/High.h, a file of layer high above its own layer low."
             "low/Low.h includes stray/Stray.h, a file of no layer.")
foreach(case include expected IN ZIP_LISTS cases includes messages)
    configure_include_fixture(${case} "${include}" result output)
    string(REGEX REPLACE "[ \n]+" " " output_flat "${output}")
    string(FIND "${output_flat}" "${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "With the ${case} include the configure should fail with \"${expected}\"; "
                            "it ended with ${result}:\n${output}")
    endif()
endforeach()
message(STATUS "The layer check passes both fixtures in order and stops both wrong links and "
               "both wrong includes.")
