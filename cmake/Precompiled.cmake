# Precompiled headers. Every translation unit parses the Windows headers, and every test
# source GoogleTest's as well, which costs seconds a file: they are compiled once into two
# headers, one for the programs and libraries and one for the test programs and their
# support libraries, and every target reuses one of them. All targets share the root's
# compile definitions and options, which the headers are built with; a library's own
# macros (a DLL's export macro) are not used by these headers, so GCC accepts the shared
# header for it too, and -Winvalid-pch, which CMake adds, reports a header GCC rejects.
# The headers' dependency files bring the precompiled headers up to date when a header
# they include changes.
set(VELL_PCH_HEADERS <winsock2.h> <windows.h> <commctrl.h> <algorithm> <functional> <map> <memory> <string> <vector>)
set(VELL_TEST_PCH_HEADERS ${VELL_PCH_HEADERS} <gtest/gtest.h>)
# Test sources are compiled for the build's speed, not the code's: lightly optimised and
# without debug information (a failing test names its file and line itself). The
# products keep the build type's flags. The test header is built with the same options.
# Test targets are unity builds as well: their sources are compiled VELL_TEST_UNITY_BATCH
# at a time as one translation unit, so that the header, GoogleTest's templates and the
# helpers that the sources share are loaded and compiled once a batch, not once a file.
# (File-local names of two sources of one test target must therefore differ.) The
# products, and so the libraries the tests link, are compiled one source at a time.
# GCC takes an included source for a header and would warn of every test whose fixture
# lies in an anonymous namespace (-Wsubobject-linkage), which in a source is sound.
set(VELL_TEST_COMPILE_OPTIONS -O1 -g0 -Wno-subobject-linkage)
set(VELL_TEST_UNITY_BATCH 8)

set(_vell_pch_source ${CMAKE_BINARY_DIR}/vell_pch.cpp)
file(CONFIGURE OUTPUT ${_vell_pch_source} CONTENT "// Compiles the precompiled headers of the project.\n")

# Adds HOST, a target that only builds the precompiled header of HEADERS for others.
function(_vell_add_pch_host host)
    add_library(${host} OBJECT ${_vell_pch_source})
    target_precompile_headers(${host} PRIVATE ${ARGN})
endfunction()

# Appends to OUT every build target defined in DIR and the folders below it.
function(_vell_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        _vell_collect_targets(${sub} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets OUT to TRUE when TARGET links GoogleTest, itself or through the libraries it links
# (static libraries may link each other in a circle: each is looked at once).
function(_vell_links_gtest target out)
    set(pending ${target})
    set(seen "")
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(libs ${current} LINK_LIBRARIES)
        foreach(lib ${libs})
            if(lib STREQUAL "gtest")
                set(${out} TRUE PARENT_SCOPE)
                return()
            elseif(TARGET ${lib} AND NOT lib IN_LIST seen)
                list(APPEND seen ${lib})
                list(APPEND pending ${lib})
            endif()
        endforeach()
    endwhile()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# Lets every C++ target of the project reuse one of the two precompiled headers.
function(vell_precompile_targets)
    _vell_collect_targets(${CMAKE_SOURCE_DIR} targets)
    _vell_add_pch_host(vell_pch ${VELL_PCH_HEADERS})
    if(TARGET gtest)
        _vell_add_pch_host(vell_test_pch ${VELL_TEST_PCH_HEADERS})
        target_link_libraries(vell_test_pch PRIVATE gtest)
        target_compile_options(vell_test_pch PRIVATE ${VELL_TEST_COMPILE_OPTIONS})
    endif()
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        get_target_property(sources ${target} SOURCES)
        if(type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$" OR NOT sources MATCHES "\\.(cpp|cc)(;|$)"
           OR target MATCHES "^(gtest|gtest_main)$")
            continue()
        endif()
        _vell_links_gtest(${target} testing)
        if(testing)
            target_precompile_headers(${target} REUSE_FROM vell_test_pch)
            target_compile_options(${target} PRIVATE ${VELL_TEST_COMPILE_OPTIONS})
            # A test program marked VELL_FILE_BY_FILE compiles its sources one by one.
            get_target_property(byFile ${target} VELL_FILE_BY_FILE)
            if(NOT byFile)
                set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELL_TEST_UNITY_BATCH})
            endif()
        else()
            target_precompile_headers(${target} REUSE_FROM vell_pch)
        endif()
    endforeach()
endfunction()
