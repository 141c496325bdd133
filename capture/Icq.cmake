# ICQ destination: the picture sent to an ICQ user through the ICQ API library, loaded at
# run time (the tests get the stand-in of standins/icq). The API's access and the contact
# list are in the page kit; their tests are here.

# The caller's side of the ICQ API library.
add_library(icq_client STATIC
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CIcqApiLibrary.cpp)
target_link_libraries(icq_client PUBLIC common advapi32)

target_sources(capture PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CImageICQ.cpp)
target_link_libraries(capture PUBLIC icq_client user32)

# The test program talks to the ICQ client built beside it, with the client's folder
# moved into a fresh folder of the test.
vell_add_test(icq_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/CImageICQTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/CIcqContactListTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/CIcqApiLibraryTest.cpp
    LIBS capture)
if(TARGET icq_tests)
    add_dependencies(icq_tests ICQMAPI VellPlantedLibrary)
endif()
