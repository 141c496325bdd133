# Configures the layer fixture three times: as it is (it must configure), with a link
# that reaches a layer above, and with a library in no layer (each must fail with the
# check's message).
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
message(STATUS "The layer check passes the fixture in order and stops both wrong links.")
