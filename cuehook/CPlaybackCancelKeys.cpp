#include "cuehook/CPlaybackCancelKeys.h"
#include "framework/AppGuardedHandler.h"
#include "framework/AppModule.h"

CPlaybackCancelKeys* CPlaybackCancelKeys::s_started = nullptr;

CPlaybackCancelKeys::CPlaybackCancelKeys()
    : m_hooks([this](DWORD) {
          if (m_onCancel)
              m_onCancel();
      })
{
}

bool CPlaybackCancelKeys::Start(CancelHandler onCancel)
{
    Stop();
    m_onCancel = onCancel;
    s_started = this;
    if (m_hooks.Start(AppGetCodeModule(), {{WH_KEYBOARD_LL, KeyboardProc}}))
        return true;
    s_started = nullptr;
    return false;
}

void CPlaybackCancelKeys::Stop()
{
    m_hooks.Stop();
    if (s_started == this)
        s_started = nullptr;
}

bool CPlaybackCancelKeys::IsCancelPress(WPARAM message, const KBDLLHOOKSTRUCT& key)
{
    const bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool cancelKey = key.vkCode == VK_CANCEL || key.vkCode == VK_ESCAPE;
    return press && cancelKey && !(key.flags & LLKHF_INJECTED);
}

LRESULT CALLBACK CPlaybackCancelKeys::KeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    return AppGuardedHook(L"playback cancel key", code, wParam, lParam, [&] {
        const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && key && s_started && IsCancelPress(wParam, *key))
            s_started->m_hooks.Post(key->vkCode);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
}
