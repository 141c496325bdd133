#pragma once
// The wave writer that recordings reach only by its class id, that of the "WAV Dest"
// filter: the system's when one is registered, else the audio engine's own
// (VellWavDest.dll beside the program, registered for the current user).
#include <windows.h>

// {3C78B8E2-6C4D-11D1-ADE2-0000F8754B99}
const CLSID CLSID_WavDest = {0x3c78b8e2, 0x6c4d, 0x11d1, {0xad, 0xe2, 0x00, 0x00, 0xf8, 0x75, 0x4b, 0x99}};
constexpr wchar_t kWavDestName[] = L"WAV Dest";
// The audio engine's wave writer, in the program's folder.
constexpr wchar_t kWavDestModule[] = L"VellWavDest.dll";
