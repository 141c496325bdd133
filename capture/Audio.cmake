# The audio manager: the capture engine's audio recording and playing, over the audio
# engine (audio/).
set(_audio ${CMAKE_CURRENT_LIST_DIR}/audio)
target_sources(capture PRIVATE ${_audio}/CAudioManager.cpp)
target_link_libraries(capture PUBLIC audio_engine)

vell_add_test(audio_manager_tests
    SOURCES
        ${_audio}/tests/AudioManagerRecordingTest.cpp
        ${_audio}/tests/CAudioManagerTest.cpp
    LIBS capture audio_test_support winmm
    PEERS audio
    TIMEOUT 120)
