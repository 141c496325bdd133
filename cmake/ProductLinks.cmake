# The shipped programs and libraries take nothing from the test stand-ins (standins/) or
# the test helpers (testing/): configuring fails when one of them links such a target or
# depends on one, however far down its libraries. The tests link the stand-ins they drive.
# The layers are checked the same way against the layers above them.

# Appends to the caller's variable out the targets that target links or depends on.
function(_vell_target_children target out)
    set(children)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
        get_target_property(items ${target} ${property})
        if(items)
            foreach(item ${items})
                # A generator expression may name a target anywhere in it, under any
                # condition: each name in it that is a target counts.
                string(REGEX MATCHALL "[A-Za-z0-9_.+-]+" names "${item}")
                foreach(name ${names})
                    if(TARGET ${name})
                        list(APPEND children ${name})
                    endif()
                endforeach()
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

# vell_layer(name target...): declares the next layer up and the targets it holds. Layers
# are declared once, lowest first; a target may reach the targets of its own layer and of
# the layers below it.
function(vell_layer name)
    set_property(GLOBAL APPEND PROPERTY VELL_LAYERS ${name})
    foreach(target ${ARGN})
        if(NOT TARGET ${target})
            message(FATAL_ERROR "Layer ${name} names ${target}, which is no target.")
        endif()
        get_property(known GLOBAL PROPERTY VELL_LAYER_OF_${target})
        if(known)
            message(FATAL_ERROR "${target} is declared in layer ${known} and again in layer ${name}.")
        endif()
        set_property(GLOBAL PROPERTY VELL_LAYER_OF_${target} ${name})
        set_property(GLOBAL APPEND PROPERTY VELL_LAYER_TARGETS ${target})
    endforeach()
endfunction()

# Sets the caller's variable out to the position of target's layer, counted from the
# lowest, or to -1 when target is in no layer.
function(_vell_layer_index target out)
    get_property(layer GLOBAL PROPERTY VELL_LAYER_OF_${target})
    get_property(layers GLOBAL PROPERTY VELL_LAYERS)
    list(FIND layers "${layer}" index)
    set(${out} ${index} PARENT_SCOPE)
endfunction()

# vell_check_layers(product...): configuring fails when a target of the layer table
# reaches, however far down its libraries, a target of a layer above its own, or when
# one of the products or a library they reach is in no layer (custom targets, and the
# test stand-ins and helpers that vell_check_product_links keeps out, excepted).
function(vell_check_layers)
    _vell_reachable(reached ${ARGN})
    foreach(target ${reached})
        _vell_layer_index(${target} index)
        get_target_property(type ${target} TYPE)
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        if(index EQUAL -1 AND NOT type STREQUAL "UTILITY" AND NOT folder MATCHES "^(standins|testing)(/|$)")
            message(FATAL_ERROR "${target} belongs to no layer: declare it with vell_layer.")
        endif()
    endforeach()
    get_property(targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    foreach(target ${targets})
        _vell_layer_index(${target} own)
        _vell_reachable(below ${target})
        foreach(lower ${below})
            _vell_layer_index(${lower} index)
            if(index GREATER own)
                message(FATAL_ERROR "${target} reaches ${lower}, a target of a layer above it.")
            endif()
        endforeach()
    endforeach()
endfunction()

# Sets the caller's variable out to the folder, relative to root, of the library that
# owns the file path (relative to root): the deepest folder above it that is a layered
# library's folder, or nothing.
function(_vell_owning_folder path out)
    get_filename_component(folder "${path}" DIRECTORY)
    while(folder AND NOT DEFINED _vell_layer_of_folder_${folder})
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# vell_check_includes(root): configuring fails when a source or header of a layered
# library includes a file of a layer above its own, or a file of a folder of no layer
# (the test stand-ins and helpers, say). A library's folder is the one it is declared in;
# it holds the files in it and its subfolders that no other library's folder holds, its
# tests/ and bench/ left out. Quoted includes name a path from root, or from the
# including file's folder; those that name neither are system headers.
function(vell_check_includes root)
    get_property(targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    get_property(layers GLOBAL PROPERTY VELL_LAYERS)
    set(folders)
    foreach(target ${targets})
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${root} ${dir})
        if(NOT folder OR folder MATCHES "^\\.\\.")
            continue()
        endif()
        _vell_layer_index(${target} index)
        if(DEFINED _vell_layer_of_folder_${folder} AND NOT _vell_layer_of_folder_${folder} EQUAL index)
            message(FATAL_ERROR "${folder}/ holds targets of two layers.")
        endif()
        set(_vell_layer_of_folder_${folder} ${index})
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        set(own ${_vell_layer_of_folder_${folder}})
        list(GET layers ${own} own_name)
        file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp
                                                 ${root}/${folder}/*.c ${root}/${folder}/*.rc)
        foreach(file ${files})
            _vell_owning_folder(${file} owner)
            if(NOT owner STREQUAL folder OR file MATCHES "/(tests|bench)/")
                continue()
            endif()
            get_filename_component(here ${file} DIRECTORY)
            file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
            foreach(line ${lines})
                string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
                if(EXISTS ${root}/${here}/${included})
                    file(RELATIVE_PATH included ${root} ${root}/${here}/${included})
                elseif(NOT EXISTS ${root}/${included})
                    continue()
                endif()
                _vell_owning_folder(${included} target_folder)
                if(NOT target_folder)
                    message(FATAL_ERROR "${file} includes ${included}, a file of no layer.")
                endif()
                set(index ${_vell_layer_of_folder_${target_folder}})
                if(index GREATER own)
                    list(GET layers ${index} name)
                    message(FATAL_ERROR "${file} includes ${included}, a file of layer ${name} "
                                        "above its own layer ${own_name}.")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
