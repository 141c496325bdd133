# Capture core: the destination interface and the file destination. The capture tables,
# the destination table and the web upload address check are in the page kit; their tests
# are here.

target_sources(capture PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CImageBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CImageFile.cpp)
target_link_libraries(capture PUBLIC advapi32 kernel32)

vell_add_test(core_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/CaptureTablesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/DestinationTableTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/WebUploadAddressTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/CImageBaseTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/CRecordDestinationTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/tests/CImageFileTest.cpp
    LIBS capture)
