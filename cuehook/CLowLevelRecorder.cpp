#include "cuehook/CLowLevelRecorder.h"
#include "framework/AppGuardedHandler.h"
#include "framework/AppModule.h"

namespace
{
// How far a stamp may lie ahead of the tick count read when the hook receives the event:
// the tick count advances in steps of up to 16 ms, the stamps to the millisecond.
const DWORD kTickSlack = 32;

// The window that has the keyboard focus, in whichever program it is.
HWND FocusWindow()
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(0, &info) && info.hwndFocus)
        return info.hwndFocus;
    return GetForegroundWindow();
}
} // namespace

CLowLevelRecorder* CLowLevelRecorder::s_installed = nullptr;

CLowLevelRecorder::CLowLevelRecorder() : m_hooks([this](const EVENTMSG& event) { Dispatch(event); })
{
}

CLowLevelRecorder::~CLowLevelRecorder()
{
    // Nothing is dispatched any more: the library may be unloading.
    m_hooks.Stop();
    if (s_installed == this)
        s_installed = nullptr;
}

bool CLowLevelRecorder::Install(Dispatcher dispatch)
{
    m_hooks.Stop();
    m_dispatch = dispatch;
    m_lastTime = GetTickCount();
    s_installed = this;
    if (m_hooks.Start(AppGetCodeModule(), {{WH_KEYBOARD_LL, KeyboardProc}, {WH_MOUSE_LL, MouseProc}}))
        return true;
    s_installed = nullptr;
    return false;
}

void CLowLevelRecorder::Uninstall()
{
    if (m_dispatching)
        m_hooks.Stop();
    else
        m_hooks.Finish();
    if (s_installed == this)
        s_installed = nullptr;
}

EVENTMSG CLowLevelRecorder::FromKeyboard(WPARAM message, const KBDLLHOOKSTRUCT& key)
{
    const bool extended = (key.flags & LLKHF_EXTENDED) != 0;
    EVENTMSG event{};
    event.message = static_cast<UINT>(message);
    event.paramL = (key.vkCode & 0xFF) | ((key.scanCode & 0xFF) << 8) | (extended ? 0x10000 : 0);
    event.paramH = 1 | (extended ? 0x8000 : 0);
    event.time = key.time;
    event.hwnd = FocusWindow();
    return event;
}

EVENTMSG CLowLevelRecorder::FromMouse(WPARAM message, const MSLLHOOKSTRUCT& mouse)
{
    EVENTMSG event{};
    event.message = static_cast<UINT>(message);
    event.paramL = static_cast<UINT>(mouse.pt.x);
    event.paramH = static_cast<UINT>(mouse.pt.y);
    event.time = mouse.time;
    event.hwnd = WindowFromPoint(mouse.pt);
    return event;
}

DWORD CLowLevelRecorder::OrderedTime(DWORD stamped, DWORD received, DWORD previous)
{
    DWORD time = stamped;
    if (static_cast<LONG>(time - received) > static_cast<LONG>(kTickSlack))
        time = received;
    if (static_cast<LONG>(time - previous) < 0)
        time = previous;
    return time;
}

LRESULT CALLBACK CLowLevelRecorder::KeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    return AppGuardedHook(L"recorder's keyboard", code, wParam, lParam, [&] {
        if (code == HC_ACTION && lParam && s_installed)
            s_installed->Take(FromKeyboard(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
}

LRESULT CALLBACK CLowLevelRecorder::MouseProc(int code, WPARAM wParam, LPARAM lParam)
{
    return AppGuardedHook(L"recorder's mouse", code, wParam, lParam, [&] {
        if (code == HC_ACTION && lParam && s_installed)
            s_installed->Take(FromMouse(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    });
}

void CLowLevelRecorder::Take(EVENTMSG event)
{
    event.time = OrderedTime(event.time, GetTickCount(), m_lastTime);
    m_lastTime = event.time;
    m_hooks.Post(event);
}

void CLowLevelRecorder::Dispatch(const EVENTMSG& event)
{
    if (!m_dispatch)
        return;
    const bool outer = !m_dispatching;
    m_dispatching = true;
    m_dispatch(HC_ACTION, reinterpret_cast<LPARAM>(&event));
    if (outer)
        m_dispatching = false;
}
