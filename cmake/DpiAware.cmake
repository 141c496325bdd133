# Every program, and every test program, carries the same application manifest: per-monitor
# DPI awareness, so that on a scaled display the points of low-level hooks, SetCursorPos,
# window rectangles and screen grabs share one space (physical pixels).
set(VELL_DPI_MANIFEST ${CMAKE_SOURCE_DIR}/framework/res/DpiAware.manifest)
set(VELL_DPI_MANIFEST_RC ${CMAKE_SOURCE_DIR}/framework/res/DpiAware.rc)
set_source_files_properties(${VELL_DPI_MANIFEST_RC} PROPERTIES OBJECT_DEPENDS ${VELL_DPI_MANIFEST})

# CONSOLE_DETACHED: a console program that nothing starts from a console (the job runner, which
# the Task Scheduler starts) gets the same manifest with the console allocation policy
# "detached": from Windows 11 24H2 on, such a start gives it no console at all, where older
# systems make one (a window, or a Windows Terminal window) that the program can only hide or
# let go once it runs. Started from a command prompt it still shares the prompt's console, and
# the prompt still waits for it.
function(vell_dpi_aware target)
    cmake_parse_arguments(M "CONSOLE_DETACHED" "" "" ${ARGN})
    if(NOT M_CONSOLE_DETACHED)
        target_sources(${target} PRIVATE ${VELL_DPI_MANIFEST_RC})
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELL_DPI_MANIFEST})
    file(READ ${VELL_DPI_MANIFEST} manifest)
    string(REPLACE "</windowsSettings>"
                   "  <consoleAllocationPolicy xmlns=\"http://schemas.microsoft.com/SMI/2024/WindowsSettings\">detached</consoleAllocationPolicy>\n    </windowsSettings>"
                   manifest "${manifest}")
    if(NOT manifest MATCHES "consoleAllocationPolicy")
        message(FATAL_ERROR "${VELL_DPI_MANIFEST} has no windowsSettings element for the console allocation policy.")
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest)
    file(CONFIGURE OUTPUT ${folder}/App.manifest CONTENT "${manifest}" @ONLY)
    file(CONFIGURE OUTPUT ${folder}/App.rc CONTENT "// The application manifest of ${target} (RT_MANIFEST, id 1).\n1 24 \"App.manifest\"\n")
    set_source_files_properties(${folder}/App.rc PROPERTIES OBJECT_DEPENDS ${folder}/App.manifest)
    target_sources(${target} PRIVATE ${folder}/App.rc)
endfunction()
