#pragma once
// The three hook slots (CBT, recorder, player). A process keeps the slots it installed,
// with their targets, in its own memory: no process ever calls an address another process
// could have written. A slot is held by the thread that installed it, through the slot's
// mutex in the session (CSharedHookState), so that only one hook of each kind runs among
// the user's processes there; that thread removes it again. A holder (thread or process)
// that ends without removing it leaves the mutex abandoned and the slot free, as its
// hooks have ended with it. Which process holds a slot is shared too, for the CBT slot's
// window, and whether its hook takes events yet.
//
// This process's slots are written without a lock: one installer per hook kind is assumed.
#include "cuehook/CSharedHookState.h"
#include "cuehook/CuehookApi.h"

struct HookSlot
{
    HHOOK hook;                 // the system hook; null while a stand-in does its work
    int notifyMode;             // only the low two bits count: kHookNotifyWindow, kHookNotifyCallback
    HWND notifyWindow;          // window mode
    DWORD_PTR userValue;        // callback mode, passed back to the callback
    HookEventCallback callback; // callback mode
    DWORD ownerProcessId;       // this process while it holds the slot, else 0
    DWORD ownerThreadId;        // the installing thread, where the recorder takes its events
};

// This process's slot: empty unless this process installed it.
HookSlot& GetHookSlot(int index);
// The window of a CBT hook that another process installed in window mode; null when there
// is none, or what is shared names no window of the slot's holder.
HWND GetSharedCbtWindow();

// Stores the target of a slot. Window mode needs a window of the calling process;
// callback mode a callback.
HRESULT SetHookSlot(void* target, DWORD_PTR userValue, int notifyMode, int index);
// Claims a free slot for the calling thread, stores its target and installs its hook;
// refused with a text when a living holder has the slot or another user owns the shared
// state. The recorder installs the
// journal-record hook and the low-level hooks together and takes each event once, on the
// installing thread (see HookProcedures.h); the player is driven by the library's own
// playback driver where the system does not drive it.
HRESULT InstallHookSlot(int index, void* target, DWORD_PTR userValue, int notifyMode, CString* error);
// Removes the slot's hook and empties the slot, on the thread that installed it; 0 when
// nothing is installed.
HRESULT RemoveHookSlot(int index);

// The system called the journal-playback hook itself.
void NoteSystemPlayback();
// The playback stopped: releases the keys and buttons the playback driver pressed.
void ReleasePlaybackInput();
