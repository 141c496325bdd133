target_sources(common PRIVATE ${CMAKE_CURRENT_LIST_DIR}/CDibToolkit.cpp ${CMAKE_CURRENT_LIST_DIR}/CWndTransparent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VirtualScreen.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowBounds.cpp)
target_link_libraries(common PUBLIC gdi32 user32)
vell_add_test(graphics_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/CDibToolkitTest.cpp ${CMAKE_CURRENT_LIST_DIR}/tests/CWndTransparentTest.cpp
    LIBS common)
# The same grabs on a display of two monitors, the primary one at the right.
vell_add_test(graphics_two_monitor_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/TwoMonitorGrabTest.cpp
    LIBS common
    TWO_MONITORS)
