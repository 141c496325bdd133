# The shipped programs and libraries take nothing from the test stand-ins (standins/) or
# the test helpers (testing/): configuring fails when one of them links such a target or
# depends on one, however far down its libraries. The tests link the stand-ins they drive.
# The lower layers are checked the same way against the layers above them.

# Appends to the caller's variable out the targets that target links or depends on.
function(_vell_target_children target out)
    set(children)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
        get_target_property(items ${target} ${property})
        if(items)
            foreach(item ${items})
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
                if(TARGET ${item})
                    list(APPEND children ${item})
                endif()
            endforeach()
        endif()
    endforeach()
    set(${out} ${children} PARENT_SCOPE)
endfunction()

# Sets the caller's variable out to the targets the roots reach through their links and
# dependencies, the roots included, imported targets left out.
function(_vell_reachable out)
    set(pending ${ARGN})
    set(seen)
    while(pending)
        list(POP_FRONT pending target)
        if(target IN_LIST seen)
            continue()
        endif()
        get_target_property(imported ${target} IMPORTED)
        if(imported)
            continue()
        endif()
        list(APPEND seen ${target})
        _vell_target_children(${target} children)
        list(APPEND pending ${children})
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(vell_check_product_links)
    _vell_reachable(reached ${ARGN})
    foreach(target ${reached})
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        if(folder MATCHES "^(standins|testing)(/|$)")
            message(FATAL_ERROR "The product reaches ${target} of ${folder}/, a test target.")
        endif()
    endforeach()
endfunction()

# vell_check_layer(target ABOVE higher...): configuring fails when target reaches one of
# the higher targets, however far down its libraries, so a layer never links one above it.
function(vell_check_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ABOVE)
    _vell_reachable(reached ${target})
    foreach(higher ${layer_ABOVE})
        if(higher IN_LIST reached)
            message(FATAL_ERROR "${target} reaches ${higher}, a target of a layer above it.")
        endif()
    endforeach()
endfunction()
