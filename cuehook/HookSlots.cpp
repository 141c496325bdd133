#include "cuehook/HookSlots.h"
#include "cuehook/CLowLevelRecorder.h"
#include "cuehook/CPlaybackCancelKeys.h"
#include "cuehook/CPlaybackDriver.h"
#include "cuehook/HookProcedures.h"
#include "cuehook/LibraryStore.h"
#include "framework/AppModule.h"
#include "framework/CFile.h"
#include "framework/Handles.h"

namespace
{
HookSlot g_slots[kHookSlotCount];

// The session's shared state, opened at the first use rather than while the library loads.
struct SharedState
{
    SharedState() { failure = state.Open() ? 0 : GetLastError(); }
    CSharedHookState state;
    DWORD failure;
};

SharedState& Shared()
{
    static SharedState shared;
    return shared;
}

// The mutexes of the slots this process holds, each owned by the slot's installing thread.
CKernelHandle g_slotMutexes[kHookSlotCount];

// The stand-ins of this process.
CLowLevelRecorder g_lowLevelRecorder;
CPlaybackDriver g_playbackDriver;
CPlaybackCancelKeys g_cancelKeys;

// Time the system gets to call an installed playback hook before the driver plays.
const UINT kPlaybackGraceMs = 100;

const wchar_t* const kSlotBusyTexts[kHookSlotCount] = {
    L"The CBT hook cannot be installed due to a unknown error.",
    L"The recording hook cannot be installed due to a unknown error.",
    L"The playing hook cannot be installed due to a unknown error.",
};

bool IsPlaybackPaused()
{
    return GetLibraryStore().IsPlayingPaused();
}

bool IsValidSlot(int index)
{
    return index >= 0 && index < kHookSlotCount;
}

// Takes the slot's mutex for the calling thread unless a living holder owns it: the
// mutex is free, or abandoned by a holder (thread or process) that ended without giving
// the slot up, whatever process has its id by now.
bool TakeSlotMutex(HANDLE mutex)
{
    const DWORD waited = WaitForSingleObject(mutex, 0);
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

bool IsWindowOfThisProcess(HWND window)
{
    DWORD processId = 0;
    return window && IsWindow(window) && GetWindowThreadProcessId(window, &processId) &&
           processId == GetCurrentProcessId();
}

bool IsOwnedHere(const HookSlot& slot)
{
    return slot.ownerProcessId == GetCurrentProcessId();
}

// Empties the slot, and gives up the claim on it that this process shared.
void ZeroSlot(int index, SharedHookData& shared)
{
    g_slots[index] = HookSlot{};
    if (g_slotMutexes[index])
        ReleaseMutex(g_slotMutexes[index]);
    g_slotMutexes[index].Reset();
    SharedSlotOwner& owner = shared.owners[index];
    if (owner.processId != GetCurrentProcessId())
        return;
    owner = SharedSlotOwner{};
    if (index == kCbtSlot)
        shared.cbtNotifyWindow = 0;
}

// Takes the slot whose mutex the calling thread owns now.
void Claim(int index, SharedHookData& shared, HANDLE mutex)
{
    HookSlot& slot = g_slots[index];
    g_slotMutexes[index].Reset(mutex);
    slot.ownerProcessId = GetCurrentProcessId();
    slot.ownerThreadId = GetCurrentThreadId();
    shared.owners[index] = SharedSlotOwner{slot.ownerProcessId};
    if (index == kCbtSlot && (slot.notifyMode & 3) == kHookNotifyWindow)
        shared.cbtNotifyWindow = reinterpret_cast<UINT_PTR>(slot.notifyWindow);
}

// Installs the slot's hook, or its stand-in; false with the reason in GetLastError.
bool InstallSlotHook(int index, HookSlot& slot)
{
    switch (index)
    {
    case kCbtSlot:
        slot.hook = SetWindowsHookExW(WH_CBT, CbtHookProc, AppGetCodeModule(), 0);
        return slot.hook != nullptr;
    case kRecorderSlot: {
        slot.hook = SetWindowsHookExW(WH_JOURNALRECORD, RecorderHookProc, AppGetCodeModule(), 0);
        const bool lowLevel = g_lowLevelRecorder.Install(DispatchLowLevelEvent);
        StartRecorderSource(!lowLevel);
        return slot.hook || lowLevel;
    }
    default: // kPlayerSlot: the driver plays whether or not the system takes the hook
        slot.hook = SetWindowsHookExW(WH_JOURNALPLAYBACK, PlayerHookProc, AppGetCodeModule(), 0);
        // Without its hook the playback still runs; it then ends only by its own end or a stop.
        g_cancelKeys.Start(CancelPlaybackFromKeyboard);
        g_playbackDriver.Start(DispatchPlayerEvent, IsPlaybackPaused, slot.hook ? kPlaybackGraceMs : 0);
        return true;
    }
}

void StopStandIn(int index)
{
    if (index == kRecorderSlot)
        g_lowLevelRecorder.Uninstall();
    else if (index == kPlayerSlot)
    {
        g_cancelKeys.Stop();
        g_playbackDriver.Stop();
    }
}

void SetError(CString* error, const CString& text)
{
    if (error)
        *error = text;
}

// The text for the failure in *error; the failure as an HRESULT.
HRESULT Failure(DWORD failure, const CString& text, CString* error)
{
    SetError(error, text);
    return HRESULT_FROM_WIN32(failure);
}
} // namespace

HookSlot& GetHookSlot(int index)
{
    return g_slots[index];
}

HWND GetSharedCbtWindow()
{
    const SharedHookData* shared = Shared().state.Get();
    if (!shared)
        return nullptr;
    const DWORD holder = shared->owners[kCbtSlot].processId;
    const HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(shared->cbtNotifyWindow));
    DWORD processId = 0;
    return holder && IsWindow(window) && GetWindowThreadProcessId(window, &processId) && processId == holder ? window
                                                                                                             : nullptr;
}

HRESULT SetHookSlot(void* target, DWORD_PTR userValue, int notifyMode, int index)
{
    if (!IsValidSlot(index))
        return E_INVALIDARG;
    HookSlot& slot = GetHookSlot(index);
    switch (notifyMode & 3)
    {
    case kHookNotifyWindow: {
        HWND window = static_cast<HWND>(target);
        if (!IsWindowOfThisProcess(window))
            return HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE);
        slot.notifyWindow = window;
        break;
    }
    case kHookNotifyCallback:
        if (!target)
            return HRESULT_FROM_WIN32(ERROR_INVALID_FUNCTION);
        slot.callback = reinterpret_cast<HookEventCallback>(target);
        slot.userValue = userValue;
        break;
    default:
        return HRESULT_FROM_WIN32(ERROR_HOOK_NOT_INSTALLED);
    }
    slot.notifyMode = notifyMode;
    return S_OK;
}

HRESULT InstallHookSlot(int index, void* target, DWORD_PTR userValue, int notifyMode, CString* error)
{
    SetError(error, CString());
    if (!IsValidSlot(index))
        return E_INVALIDARG;
    SharedHookData* shared = Shared().state.Get();
    if (!shared)
        return Failure(Shared().failure, Shared().state.GetErrorText(), error);
    HookSlot& slot = GetHookSlot(index);
    if (IsOwnedHere(slot))
        return Failure(ERROR_NOT_SUPPORTED, kSlotBusyTexts[index], error);
    CString text;
    CKernelHandle mutex(Shared().state.CreateSlotMutex(index, text));
    if (!mutex)
        return Failure(GetLastError(), text, error);
    if (!TakeSlotMutex(mutex))
        return Failure(ERROR_NOT_SUPPORTED, kSlotBusyTexts[index], error);
    const HRESULT hr = SetHookSlot(target, userValue, notifyMode, index);
    if (hr != S_OK)
    {
        ReleaseMutex(mutex);
        return hr;
    }
    // The slot is complete before the hook exists, so the first hook call finds its target.
    Claim(index, *shared, mutex.Release());
    if (InstallSlotHook(index, slot))
    {
        shared->owners[index].hookRuns = 1;
        return S_OK;
    }
    const DWORD failure = GetLastError();
    ZeroSlot(index, *shared);
    return Failure(failure, CFile::FormatSystemError(failure), error);
}

HRESULT RemoveHookSlot(int index)
{
    if (!IsValidSlot(index))
        return E_INVALIDARG;
    HookSlot& slot = GetHookSlot(index);
    if (slot.hook && !UnhookWindowsHookEx(slot.hook))
    {
        // A hook the system has dropped already is as good as removed.
        const DWORD failure = GetLastError();
        if (failure != ERROR_INVALID_HOOK_HANDLE)
            return HRESULT_FROM_WIN32(failure);
    }
    if (!IsOwnedHere(slot))
        return S_OK;
    StopStandIn(index);
    ZeroSlot(index, *Shared().state.Get()); // held here, so the shared state is open
    return S_OK;
}

void NoteSystemPlayback()
{
    g_playbackDriver.OnSystemPlayback();
}

void ReleasePlaybackInput()
{
    g_playbackDriver.ReleaseHeldInput();
}
