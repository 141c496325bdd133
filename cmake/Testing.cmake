# GoogleTest built from Debian's sources with the cross compiler; every test program
# runs under Wine in a display slot of its own (a virtual display, a Wine prefix and its
# wineserver, prepared by scripts/test.sh in the build tree), through
# cmake/run-wine-test.sh.
option(VELL_BUILD_TESTS "Build the test programs" ON)
set(VELL_SLOTS_DIR ${CMAKE_BINARY_DIR}/slots CACHE PATH "Display slots of the test runs")

set(VELL_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's source folder (Debian's googletest package)")

if(VELL_BUILD_TESTS)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        message(FATAL_ERROR "The test programs run under Wine, and wine64 was not found in /usr/lib/wine: "
                            "install Debian's wine64 package, or configure with -DVELL_BUILD_TESTS=OFF.")
    endif()
    if(NOT EXISTS ${VELL_GOOGLETEST_DIR}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest's sources were not found in ${VELL_GOOGLETEST_DIR}: install Debian's "
                            "googletest package or set VELL_GOOGLETEST_DIR.")
    endif()
    enable_testing()
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VELL_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# Parses the arguments of the declaration COMMAND of the test target NAME into PREFIX_...
# (cmake_parse_arguments), and returns from the declaration when the tests are not built.
macro(_vell_test_arguments command prefix options single multi)
    if(NOT VELL_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(${prefix} "${options}" "${single}" "${multi}" ${ARGN})
    if(${prefix}_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${name}: unknown arguments of ${command}: ${${prefix}_UNPARSED_ARGUMENTS}.")
    endif()
endmacro()

# vell_add_test_support(NAME SOURCES ... [LIBS ...])
# A test-support library: helpers that several test programs share, compiled once and
# linked by each program that needs them (vell_add_test's LIBS). It links the shared
# test helpers (testmain) and LIBS for its users, so it is compiled as the test programs
# are (cmake/Precompiled.cmake). Test-only: no product reaches it.
function(vell_add_test_support name)
    _vell_test_arguments(vell_add_test_support S "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${S_SOURCES})
    target_link_libraries(${name} PUBLIC ${S_LIBS} testmain)
endfunction()

# vell_add_test(NAME SOURCES ... LIBS ... [PEERS ...] [CHECK script] [TIMEOUT s]
#               [SHARDS n] [LOCKS name ...] [UNMANAGED_WINDOWS] [TWO_MONITORS])
# One ctest entry per test program, run by cmake/run-wine-test.sh under Wine in a
# display slot of its own: ctest hands the slots out as the resource "display", so as
# many programs run at once as there are slots, and none shares a desktop, an input
# state, a registry or a prefix's files with another. PEERS names the servers the
# program talks to: smtp, ftp, odbc, printer, audio (see run-wine-test.sh; the printer
# is the one state all slots share: its programs take the lock vell_printer; each
# program has a sound server of its own). CHECK is a script (a path like those of
# SOURCES) that checks what the program left behind once it has passed. TIMEOUT
# (default 300 s) bounds the program; ctest stops the whole entry VELL_TEST_TEARDOWN
# seconds later, which leaves the runner time to start and stop the peers, to report
# the time-out and to clean the slot.
# SHARDS n: the program's tests are split over n ctest entries, NAME/1 to NAME/n (through
# GoogleTest's sharding), which run side by side in slots of their own: a program much
# longer than the others would otherwise run alone at the end of every test run.
# LOCKS names what the program shares with others outside its slot and root: programs
# with one lock in common run one at a time. (What a program writes beside itself is its
# own: the runner starts it from a folder of its own.)
# UNMANAGED_WINDOWS: Wine keeps the program's windows itself (no window manager), so
# hiding or destroying an activated window costs no two-second wait; for programs whose
# windows the code under test activates.
# TWO_MONITORS: the program runs on a display of two monitors of its own instead of the
# slot's one: a monitor of 1920x1080 at the left of the primary one of 1280x1080, so that
# the virtual screen runs from (-1920, 0) to (1280, 1080) (the runner's --monitors 2).
set(VELL_TEST_PEERS smtp ftp odbc printer audio)
set(VELL_TEST_TEARDOWN 60)
function(vell_add_test name)
    _vell_test_arguments(vell_add_test T "UNMANAGED_WINDOWS;TWO_MONITORS" "TIMEOUT;CHECK;SHARDS" "SOURCES;LIBS;PEERS;LOCKS"
                         ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    if(NOT T_SHARDS)
        set(T_SHARDS 1)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} testmain)
    vell_dpi_aware(${name})

    set(runner --slots ${VELL_SLOTS_DIR} --timeout ${T_TIMEOUT})
    foreach(peer ${T_PEERS})
        if(NOT peer IN_LIST VELL_TEST_PEERS)
            message(FATAL_ERROR "${name}: unknown peer \"${peer}\" (known: ${VELL_TEST_PEERS}).")
        endif()
        list(APPEND runner --peer ${peer})
    endforeach()
    if(T_UNMANAGED_WINDOWS)
        list(APPEND runner --windows unmanaged)
    endif()
    if(T_TWO_MONITORS)
        list(APPEND runner --monitors 2)
    endif()
    if(T_CHECK)
        get_filename_component(check ${T_CHECK} ABSOLUTE)
        list(APPEND runner --check ${check})
    endif()
    math(EXPR limit "${T_TIMEOUT} + ${VELL_TEST_TEARDOWN}")
    foreach(shard RANGE 1 ${T_SHARDS})
        if(T_SHARDS EQUAL 1)
            set(test ${name})
        else()
            set(test ${name}/${shard})
        endif()
        add_test(NAME ${test}
                 COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/run-wine-test.sh ${runner} $<TARGET_FILE:${name}>)
        # 77: the runner skipped the program, as a peer it needs is left out of this run.
        # The longest programs start first (ctest runs the costliest first; without the
        # figures of an earlier run it takes COST), so that none is left to run alone at
        # the end. A program's time-out is a fair measure of its length.
        set_tests_properties(${test} PROPERTIES TIMEOUT ${limit} SKIP_RETURN_CODE 77 RESOURCE_GROUPS display:1
                                                COST ${T_TIMEOUT})
        if(T_SHARDS GREATER 1)
            math(EXPR index "${shard} - 1")
            set_tests_properties(${test} PROPERTIES ENVIRONMENT
                                 "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${index}")
        endif()
        set(locks ${T_LOCKS})
        if("printer" IN_LIST T_PEERS)
            list(APPEND locks vell_printer)
        endif()
        if(locks)
            set_tests_properties(${test} PROPERTIES RESOURCE_LOCK "${locks}")
        endif()
    endforeach()
endfunction()
