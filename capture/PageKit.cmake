# The page kit: the helpers that the capture pages and the tasks manager's wizard share,
# so that the tasks manager links them without the capture engine. The captions, icons
# and combo fillers of the record types with the capture tables behind them, the table of
# the screen-capture destinations and their records' operations, the address book, the
# device and audio-input lists, the database's extra columns and connection check, the
# company editor's lookup, the web upload address check, the ICQ contact list and the
# selection window that draws a rectangle. Its dialogs and texts are in
# pages/PageKit.rc, which pages/Pages.rc includes. It includes and links nothing of the
# engine: the engine links it.
add_library(capture_pagekit STATIC
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CaptureTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/destinations/DestinationTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/destinations/IcqApiAccess.cpp
    ${CMAKE_CURRENT_LIST_DIR}/destinations/CIcqContactList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/AddressBook.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CAudioInputLists.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CaptureDeviceSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CaptureUiHelpers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CDbColumnsListCtrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CDlgPickAddress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CDlgScDbExtraColumns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CNetworkServerCombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CNetworkServerListReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/CompanyEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/DatabaseConnectionCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/DbExtraColumn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pages/WebUploadAddress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection/CWndTransparentScSelection.cpp)
target_link_libraries(capture_pagekit PUBLIC Info common framework audio_engine icq_client
    advapi32 comctl32 gdi32 netapi32 user32)
