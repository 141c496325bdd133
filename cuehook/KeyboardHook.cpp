#include "cuehook/KeyboardHook.h"
#include "cuehook/CTrainingHotKeys.h"
#include "cuehook/CuehookApi.h"
#include "framework/AppGuardedHandler.h"
#include "framework/AppModule.h"
#include "framework/CInputHookThread.h"

#include <atomic>

namespace
{
// The hook runs on an input thread of its own: a busy user-interface thread cannot make
// Windows drop it. The window is set before the thread starts.
CInputHookThread g_hookThread;
std::atomic<HWND> g_hotKeyWindow{nullptr};
CTrainingHotKeys g_hotKeys;

// The command is posted: the hook never waits for the window, and Record runs a nested
// message loop of its own.
LRESULT CALLBACK TrainingHotKey(int code, WPARAM wParam, LPARAM lParam)
{
    return AppGuardedHook(L"training hot key", code, wParam, lParam, [&] {
        const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && key)
        {
            const WORD command = g_hotKeys.OnKey(wParam, key->vkCode);
            if (command)
                PostMessageW(g_hotKeyWindow, WM_COMMAND, command, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
}
} // namespace

BYTE SetTrainingRecordFlag(int flag)
{
    return g_hotKeys.SetRecordFlag(flag);
}

HWND GetTrainingHotKeyWindow()
{
    const HWND window = g_hotKeyWindow;
    return IsWindow(window) ? window : nullptr;
}

namespace HookCBTKeyboard
{
HRESULT InstallGlobalKeyboardProc(HWND notifyWindow, CString* error)
{
    // A second install would leave the first hook running and every hot key sent twice.
    UnInstallKeyboardProc();
    g_hotKeyWindow = notifyWindow;
    g_hotKeys.ForgetKeys();
    return CTrainingHotKeys::Install(
        [] {
            return g_hookThread.Start(AppGetCodeModule(), {{WH_KEYBOARD_LL, TrainingHotKey}});
        },
        error);
}

void UnInstallKeyboardProc()
{
    g_hookThread.Stop();
}
} // namespace HookCBTKeyboard
