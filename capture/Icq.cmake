# ICQ destination: the picture sent to an ICQ user through the ICQ API library, loaded at
# run time (the tests get the stand-in of standins/icq). The library's caller's side, the
# API's access and the contact list are in the page kit (pagekit/).

target_sources(capture PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CImageICQ.cpp)
target_link_libraries(capture PUBLIC user32)

# The test program talks to the ICQ client built beside it, with the client's folder
# moved into a fresh folder of the test.
vell_add_test(icq_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/CImageICQTest.cpp
    LIBS capture)
if(TARGET icq_tests)
    add_dependencies(icq_tests ICQMAPI)
endif()
