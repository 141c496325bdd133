// The library's start in each process: the store's sound track is created.
#include "cuehook/CSoundTrackAudioEngine.h"
#include "cuehook/KeyboardHook.h"
#include "cuehook/LibraryStore.h"

namespace
{
CEventManager g_store;
}

CEventManager& GetLibraryStore()
{
    return g_store;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    // Each recording or playback of the sound track gets an engine of its own that reports
    // to the window the training hot keys were last bound to when it is made.
    if (reason == DLL_PROCESS_ATTACH)
        g_store.CreateSoundTrack([] { return std::make_unique<CSoundTrackAudioEngine>(GetTrainingHotKeyWindow()); });
    return TRUE;
}
