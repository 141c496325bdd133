# The shipped programs and libraries take nothing from the test stand-ins (standins/) or
# the test helpers (testing/): configuring fails when one of them links such a target or
# depends on one, however far down its libraries. The tests link the stand-ins they drive.
# The layers are checked the same way against the layers above them.

# Appends to the caller's variable out the targets that target names in the properties
# (its links, its dependencies).
function(_vell_named_targets target out)
    set(children)
    foreach(property ${ARGN})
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

# Sets the caller's variable out to the absolute paths that an entry of a target's
# sources or include folders names, a relative one taken from the folder base. A
# generator expression may name a path anywhere in it, under any condition: each word
# in it that names an existing file or folder counts.
function(_vell_named_paths entry base out)
    if(NOT entry MATCHES "\\$<")
        get_filename_component(path "${entry}" ABSOLUTE BASE_DIR "${base}")
        set(${out} "${path}" PARENT_SCOPE)
        return()
    endif()
    set(paths)
    string(REGEX MATCHALL "[^$<>:,;]+" words "${entry}")
    foreach(word ${words})
        get_filename_component(path "${word}" ABSOLUTE BASE_DIR "${base}")
        if(EXISTS "${path}")
            list(APPEND paths "${path}")
        endif()
    endforeach()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# Sets the caller's variable out to the targets the roots reach through their links and
# dependencies, the roots included, imported targets left out (but not what they link).
function(_vell_reachable out)
    set(pending ${ARGN})
    set(seen)
    set(reached)
    while(pending)
        list(POP_FRONT pending target)
        if(target IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${target})
        # An imported target is no target of the project, but what it links is reached
        # through it.
        get_target_property(imported ${target} IMPORTED)
        if(NOT imported)
            list(APPEND reached ${target})
        endif()
        _vell_named_targets(${target} children LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
        list(APPEND pending ${children})
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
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

# vell_layer(name [USES layer...] TARGETS target...): declares a layer, the layers it may
# use directly and the targets it holds. Layers are declared once, each after the layers
# it uses, so the graph has no cycle. A target may reach the targets of its own layer and
# of every layer its layer uses, directly or through the layers those use; siblings that
# neither uses keep apart.
function(vell_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;TARGETS")
    get_property(declared GLOBAL PROPERTY VELL_LAYERS)
    if(name IN_LIST declared)
        message(FATAL_ERROR "Layer ${name} is declared twice.")
    endif()
    set(closure)
    foreach(used ${arg_USES})
        if(NOT used IN_LIST declared)
            message(FATAL_ERROR "Layer ${name} uses ${used}, which is not declared before it.")
        endif()
        get_property(below GLOBAL PROPERTY VELL_LAYER_USES_${used})
        list(APPEND closure ${used} ${below})
    endforeach()
    list(REMOVE_DUPLICATES closure)
    set_property(GLOBAL PROPERTY VELL_LAYER_USES_${name} ${closure})
    set_property(GLOBAL APPEND PROPERTY VELL_LAYERS ${name})
    foreach(target ${arg_TARGETS})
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

# Sets the caller's variable out to how layer own may reach layer other: "own" (the same
# layer), "uses" (a layer it uses, however far down), "above" (a layer that uses it) or
# "apart" (neither uses the other).
function(_vell_layer_relation own other out)
    get_property(uses GLOBAL PROPERTY VELL_LAYER_USES_${own})
    get_property(used_by GLOBAL PROPERTY VELL_LAYER_USES_${other})
    if(own STREQUAL other)
        set(relation own)
    elseif(other IN_LIST uses)
        set(relation uses)
    elseif(own IN_LIST used_by)
        set(relation above)
    else()
        set(relation apart)
    endif()
    set(${out} ${relation} PARENT_SCOPE)
endfunction()

# vell_check_layers(product...): configuring fails when a target of the layer table
# reaches, however far down its libraries, a target of a layer its own layer does not
# use, or when one of the products or a library they reach is in no layer (custom
# targets, and the test stand-ins and helpers that vell_check_product_links keeps out,
# excepted).
function(vell_check_layers)
    _vell_reachable(reached ${ARGN})
    foreach(target ${reached})
        get_property(layer GLOBAL PROPERTY VELL_LAYER_OF_${target})
        get_target_property(type ${target} TYPE)
        get_target_property(folder ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        if(NOT layer AND NOT type STREQUAL "UTILITY" AND NOT folder MATCHES "^(standins|testing)(/|$)")
            message(FATAL_ERROR "${target} belongs to no layer: declare it with vell_layer.")
        endif()
    endforeach()
    get_property(targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    foreach(target ${targets})
        get_property(own GLOBAL PROPERTY VELL_LAYER_OF_${target})
        _vell_reachable(below ${target})
        foreach(lower ${below})
            get_property(layer GLOBAL PROPERTY VELL_LAYER_OF_${lower})
            if(NOT layer)
                continue()
            endif()
            _vell_layer_relation(${own} ${layer} relation)
            if(relation STREQUAL "above")
                message(FATAL_ERROR "${target} reaches ${lower}, a target of a layer above it.")
            elseif(relation STREQUAL "apart")
                message(FATAL_ERROR "${target} reaches ${lower}, a target of layer ${layer}, "
                                    "which its layer ${own} does not use.")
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

# Sets the caller's variable out to the layer of the library that owns the file path
# (relative to root), or to nothing when no layered library's folder holds it.
function(_vell_layer_of_file path out)
    _vell_owning_folder(${path} folder)
    if(folder)
        set(${out} ${_vell_layer_of_folder_${folder}} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# Sets, in the caller's scope, _vell_layer_of_folder_<folder> to the layer of each folder
# (relative to root) that a layered library is declared in, and folders to the list of
# them. A library's folder holds the files in it and its subfolders that no other
# library's folder holds.
macro(_vell_map_layer_folders root)
    get_property(_vell_targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    set(folders)
    foreach(_vell_target ${_vell_targets})
        get_target_property(_vell_dir ${_vell_target} SOURCE_DIR)
        file(RELATIVE_PATH _vell_folder ${root} ${_vell_dir})
        if(NOT _vell_folder OR _vell_folder MATCHES "^\\.\\.")
            continue()
        endif()
        get_property(_vell_layer GLOBAL PROPERTY VELL_LAYER_OF_${_vell_target})
        if(DEFINED _vell_layer_of_folder_${_vell_folder}
           AND NOT _vell_layer_of_folder_${_vell_folder} STREQUAL _vell_layer)
            message(FATAL_ERROR "${_vell_folder}/ holds targets of two layers.")
        endif()
        set(_vell_layer_of_folder_${_vell_folder} ${_vell_layer})
        list(APPEND folders ${_vell_folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
endmacro()

# vell_check_includes(root): configuring fails when a source or header of a layered
# library includes a file of a layer its own layer does not use, or a file of a folder of
# no layer (the test stand-ins and helpers, say). A library's folder is the one it is
# declared in, its tests/ and bench/ left out. An include, quoted or in angle brackets,
# names a project file when it is a path from root, or (quoted) from the including file's
# folder; those that name neither are system headers. So that no other name reaches a
# project file, configuring fails as well when a layered library adds an include folder
# of a layer its own layer does not use, or of no layer.
function(vell_check_includes root)
    _vell_map_layer_folders(${root})
    foreach(folder ${folders})
        set(own ${_vell_layer_of_folder_${folder}})
        file(GLOB_RECURSE files RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.cpp
                                                 ${root}/${folder}/*.c ${root}/${folder}/*.rc)
        foreach(file ${files})
            if(file MATCHES "/(tests|bench)/")
                continue()
            endif()
            get_filename_component(here ${file} DIRECTORY)
            file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
            foreach(line ${lines})
                string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
                if(line MATCHES "include[ \t]*\"" AND EXISTS ${root}/${here}/${included})
                    file(RELATIVE_PATH included ${root} ${root}/${here}/${included})
                elseif(NOT EXISTS ${root}/${included} OR IS_DIRECTORY ${root}/${included})
                    continue()
                endif()
                _vell_layer_of_file(${included} layer)
                if(NOT layer)
                    message(FATAL_ERROR "${file} includes ${included}, a file of no layer.")
                endif()
                _vell_layer_relation(${own} ${layer} relation)
                if(relation STREQUAL "above")
                    message(FATAL_ERROR "${file} includes ${included}, a file of layer ${layer} "
                                        "above its own layer ${own}.")
                elseif(relation STREQUAL "apart")
                    message(FATAL_ERROR "${file} includes ${included}, a file of layer ${layer}, "
                                        "which its own layer ${own} does not use.")
                endif()
            endforeach()
        endforeach()
    endforeach()
    # An include folder would let a name that is no path from root or from the including
    # file's folder reach a file of another layer: a layered library adds only root, a
    # folder of its own layer or of a layer it uses, or a folder the build makes.
    get_property(targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    foreach(target ${targets})
        get_property(own GLOBAL PROPERTY VELL_LAYER_OF_${target})
        get_target_property(dir ${target} SOURCE_DIR)
        foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
            get_target_property(entries ${target} ${property})
            if(NOT entries)
                continue()
            endif()
            foreach(entry ${entries})
                _vell_named_paths("${entry}" "${dir}" paths)
                foreach(path ${paths})
                    string(FIND "${path}/" "${CMAKE_BINARY_DIR}/" in_build)
                    file(RELATIVE_PATH folder ${root} ${path})
                    if(NOT folder OR in_build EQUAL 0 OR folder MATCHES "^\\.\\./")
                        continue()
                    endif()
                    _vell_layer_of_file(${folder}/. layer)
                    if(NOT layer)
                        message(FATAL_ERROR "${target} adds the include folder ${folder}, a folder of no layer.")
                    endif()
                    _vell_layer_relation(${own} ${layer} relation)
                    if(relation STREQUAL "above")
                        message(FATAL_ERROR "${target} adds the include folder ${folder}, a folder of layer "
                                            "${layer} above its own layer ${own}.")
                    elseif(relation STREQUAL "apart")
                        message(FATAL_ERROR "${target} adds the include folder ${folder}, a folder of layer "
                                            "${layer}, which its own layer ${own} does not use.")
                    endif()
                endforeach()
            endforeach()
        endforeach()
    endforeach()
endfunction()

# Appends to the caller's variable out the absolute paths of the files that a property
# of target (its sources, or its interface sources) names, and of the sources of each
# object library whose objects it names.
function(_vell_named_files target property out)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(entries ${target} ${property})
    set(files)
    if(entries)
        foreach(entry ${entries})
            _vell_named_paths("${entry}" "${dir}" paths)
            foreach(path ${paths})
                if(NOT IS_DIRECTORY "${path}")
                    list(APPEND files "${path}")
                endif()
            endforeach()
            string(REGEX MATCHALL "\\$<TARGET_OBJECTS:[^>]+>" objects "${entry}")
            foreach(object ${objects})
                string(REGEX REPLACE "^\\$<TARGET_OBJECTS:(.+)>$" "\\1" library "${object}")
                if(TARGET ${library})
                    _vell_named_files(${library} SOURCES compiled)
                    list(APPEND files ${compiled})
                endif()
            endforeach()
        endforeach()
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Sets the caller's variable out to the absolute paths of the files target compiles: its
# sources, the objects of the object libraries it names there, and the interface sources
# of itself and of the targets it links, however far down their interfaces.
function(_vell_compiled_files target out)
    _vell_named_files(${target} SOURCES files)
    _vell_named_targets(${target} pending LINK_LIBRARIES)
    list(PREPEND pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending linked)
        if(linked IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${linked})
        _vell_named_files(${linked} INTERFACE_SOURCES interface)
        list(APPEND files ${interface})
        _vell_named_targets(${linked} children INTERFACE_LINK_LIBRARIES)
        list(APPEND pending ${children})
    endwhile()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# vell_check_sources(root): configuring fails when a layered library compiles a file of
# another layer's folder: code of any other layer, which belongs to that layer's library
# and reaches this one through its link, or a resource script of a layer its own layer
# does not use (a program compiles the resource scripts of the libraries below it, as
# resources do not come through a static library); or a file of the tree that lies in no
# layer's folder. A library compiles its sources, named under a condition or not, an
# object library's objects it names, and the interface sources of what it links. Files
# the build makes are left out.
function(vell_check_sources root)
    _vell_map_layer_folders(${root})
    get_property(targets GLOBAL PROPERTY VELL_LAYER_TARGETS)
    foreach(target ${targets})
        get_property(own GLOBAL PROPERTY VELL_LAYER_OF_${target})
        _vell_compiled_files(${target} paths)
        foreach(path ${paths})
            string(FIND "${path}/" "${CMAKE_BINARY_DIR}/" in_build)
            file(RELATIVE_PATH file ${root} ${path})
            if(in_build EQUAL 0 OR file MATCHES "^\\.\\./")
                continue()
            endif()
            _vell_layer_of_file(${file} layer)
            if(NOT layer)
                message(FATAL_ERROR "${target} compiles ${file}, a file of no layer.")
            endif()
            _vell_layer_relation(${own} ${layer} relation)
            if(NOT relation STREQUAL "own" AND (NOT relation STREQUAL "uses" OR NOT file MATCHES "\\.rc$"))
                message(FATAL_ERROR "${target} of layer ${own} compiles ${file}, a file of layer ${layer}.")
            endif()
        endforeach()
    endforeach()
endfunction()
