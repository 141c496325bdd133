#pragma once
// CInputWatch: the mouse and keyboard watch of this process (HkVellApi.h states what it
// does). The hooks run on an input thread of their own, since Windows drops a low-level
// hook whose thread is too busy to answer in time. The hook procedures only decide and
// queue: the notify window gets its mouse messages on the watching thread after the hook
// has returned (CRelayedInputHooks), and the key reports are posted.
//
// Threads: the calls come from the watching thread; the settings they change are atomic
// for the hook procedures to read. The right button's state is written by the hooks and
// read by the watching thread; the kept buttons, the reported key and the modifiers
// belong to the hook procedures alone.
#include "common/ScreenCaptureTypes.h"
#include "framework/CModifierKeys.h"
#include "framework/CRelayedInputHooks.h"

#include <atomic>

class CInputWatch
{
public:
    CInputWatch();
    CInputWatch(const CInputWatch&) = delete;
    CInputWatch& operator=(const CInputWatch&) = delete;
    // Removes the hooks: their procedures must not outlive the library.
    ~CInputWatch();

    void StartWatch();
    void StopWatch();
    void StartNotify(HWND window) { m_notifyWindow = window; }
    void StopNotify() { m_notifyWindow = nullptr; }
    bool IsRightButtonHeld() const { return m_watching && m_rightButtonHeld; }
    void SetCapturing(bool capturing) { m_capturing = capturing; }
    void SetSelecting(bool selecting) { m_selecting = selecting; }
    void SetRepeatHotKey(int index);
    void SetSelectionType(int type);

private:
    struct MouseEvent
    {
        UINT message;
        MSLLHOOKSTRUCT event;
    };

    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam);
    // Each returns true when the event is kept from the other windows.
    bool OnMouse(UINT message, const MSLLHOOKSTRUCT& event);
    bool OnKey(UINT message, DWORD virtualKey);
    bool ForwardsMouse(UINT message) const;
    // Sends a queued mouse event to the notify window when the watch still forwards it:
    // a window that ended the capture meanwhile gets no more events.
    void DeliverMouse(UINT message, const MSLLHOOKSTRUCT& event);
    // Posts WM_CAPTURE_ENDED for the press of the key.
    void ReportKey(DWORD virtualKey, LPARAM repeat);

    // The watch whose hooks are installed, for the hook procedures: set before the input
    // thread starts, cleared after it ended.
    static CInputWatch* s_watching;

    CRelayedInputHooks<MouseEvent> m_hooks;
    bool m_watching = false;
    std::atomic<HWND> m_notifyWindow{nullptr};
    std::atomic<bool> m_rightButtonHeld{false};
    std::atomic<bool> m_capturing{false};
    std::atomic<bool> m_selecting{false};
    std::atomic<int> m_repeatHotKey{0};
    std::atomic<int> m_selectionType{SCT_RECTANGLE};
    CModifierKeys m_modifiers;
    // The buttons (MK_LBUTTON, MK_RBUTTON, MK_MBUTTON) whose press was kept.
    UINT m_keptButtons = 0;
    // The key whose press was reported, so that its auto-repeat reports nothing; 0: none.
    DWORD m_reportedKey = 0;
};
