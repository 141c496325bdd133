# All modules share one C++ runtime (libstdc++, libgcc, winpthread) as DLLs over the
# system C runtime, so memory and strings allocated in one module can be freed in another.
# They are copied without their debug information: libstdc++ as Debian ships it is twelve
# times its stripped size, all of it mapped by every program at start.
set(VELL_RUNTIME_DLLS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _vell_stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_vell_gcc_dir ${_vell_stdcxx} DIRECTORY)
file(MAKE_DIRECTORY ${VELL_BIN_DIR})
foreach(dll ${VELL_RUNTIME_DLLS})
    find_file(_vell_dll_${dll} ${dll}
              PATHS ${_vell_gcc_dir} /usr/x86_64-w64-mingw32/lib
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT _vell_dll_${dll})
        message(FATAL_ERROR "Runtime DLL ${dll} not found")
    endif()
    set(stripped ${CMAKE_BINARY_DIR}/runtime/${dll})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/runtime)
    execute_process(COMMAND ${CMAKE_OBJCOPY} --strip-unneeded ${_vell_dll_${dll}} ${stripped}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Runtime DLL ${dll} could not be copied stripped.")
    endif()
    # A DLL that is already there is left untouched, so configuring again does not
    # rewrite what a running program has loaded.
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${stripped} ${VELL_BIN_DIR}/${dll})
endforeach()

# vell_ship(target), in the target's own folder: what ships carries no debug information.
# After each link the target's debug information moves to TARGET_FILE.debug beside it,
# and the target keeps a debug link to that file, so a debugger or a backtrace still
# finds names and lines.
function(vell_ship target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-unneeded --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
                $<TARGET_FILE_NAME:${target}>
        WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
        VERBATIM)
    set_property(TARGET ${target} PROPERTY VELL_SHIPPED TRUE)
endfunction()

# vell_check_shipped(target...): configuring fails when one of the targets is not stripped.
function(vell_check_shipped)
    foreach(target ${ARGN})
        get_target_property(shipped ${target} VELL_SHIPPED)
        if(NOT shipped)
            message(FATAL_ERROR "${target} ships, but its folder does not call vell_ship(${target}).")
        endif()
    endforeach()
endfunction()
