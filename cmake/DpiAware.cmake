# Every program, and every test program, carries the same application manifest: per-monitor
# DPI awareness, so that on a scaled display the points of low-level hooks, SetCursorPos,
# window rectangles and screen grabs share one space (physical pixels).
set(VELL_DPI_MANIFEST_RC ${CMAKE_SOURCE_DIR}/framework/res/DpiAware.rc)
set_source_files_properties(${VELL_DPI_MANIFEST_RC} PROPERTIES
                            OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/framework/res/DpiAware.manifest)

function(vell_dpi_aware target)
    target_sources(${target} PRIVATE ${VELL_DPI_MANIFEST_RC})
endfunction()
