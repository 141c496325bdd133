#include "testing/TestInput.h"

#include <vector>

namespace
{
// The marker: the release of a key that no keyboard has, marked in its extra information.
const WORD kMarkerKey = VK_F24;
const ULONG_PTR kMarkerInfo = 0x5E771ED;
// Far beyond the time a marker takes.
const DWORD kMarkerResendMs = 1000;

bool s_markerSeen = false;

// Installed last, so it runs first: it takes the marker out and lets everything else pass.
LRESULT CALLBACK MarkerProbe(int code, WPARAM wParam, LPARAM lParam)
{
    const KBDLLHOOKSTRUCT* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && key->vkCode == kMarkerKey && key->dwExtraInfo == kMarkerInfo)
    {
        s_markerSeen = true;
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool QueueIsEmpty()
{
    return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0;
}

void SendMarker()
{
    INPUT marker{};
    marker.type = INPUT_KEYBOARD;
    marker.ki.wVk = kMarkerKey;
    marker.ki.dwFlags = KEYEVENTF_KEYUP;
    marker.ki.dwExtraInfo = kMarkerInfo;
    SendInput(1, &marker, sizeof marker);
}
} // namespace

bool SendInputSettled(const INPUT* inputs, UINT count, const MessageSeen& seen)
{
    s_markerSeen = false;
    HHOOK probe = SetWindowsHookExW(WH_KEYBOARD_LL, MarkerProbe, GetModuleHandleW(nullptr), 0);
    if (count)
        SendInput(count, const_cast<INPUT*>(inputs), sizeof(INPUT));
    // Wine now and then loses a marker on its way: another one follows it after a while.
    bool settled = false;
    const ULONGLONG giveUp = GetTickCount64() + kTestGiveUpMs;
    while (!settled && GetTickCount64() < giveUp)
    {
        SendMarker();
        settled = PumpUntil([] { return s_markerSeen && QueueIsEmpty(); }, kMarkerResendMs, seen);
    }
    UnhookWindowsHookEx(probe);
    return settled;
}

bool InputSettled()
{
    return SendInputSettled(nullptr, 0);
}

bool ReleaseHeldInput()
{
    struct Button
    {
        int key;
        DWORD release;
    };
    const Button buttons[] = {{VK_LBUTTON, MOUSEEVENTF_LEFTUP},
                              {VK_RBUTTON, MOUSEEVENTF_RIGHTUP},
                              {VK_MBUTTON, MOUSEEVENTF_MIDDLEUP},
                              {VK_XBUTTON1, MOUSEEVENTF_XUP},
                              {VK_XBUTTON2, MOUSEEVENTF_XUP}};
    std::vector<INPUT> releases;
    for (const Button& button : buttons)
        if (GetAsyncKeyState(button.key) & 0x8000)
        {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = button.release;
            input.mi.mouseData = button.key == VK_XBUTTON1 ? XBUTTON1 : button.key == VK_XBUTTON2 ? XBUTTON2 : 0;
            releases.push_back(input);
        }
    for (int key = VK_CANCEL; key <= VK_OEM_CLEAR; ++key)
        if (key != VK_MBUTTON && key != VK_XBUTTON1 && key != VK_XBUTTON2 && (GetAsyncKeyState(key) & 0x8000))
            releases.push_back(KeyStroke(static_cast<WORD>(key), true));
    return releases.empty() || SendInputSettled(releases.data(), static_cast<UINT>(releases.size()));
}

INPUT KeyStroke(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT AbsoluteMove(POINT point)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = point.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = point.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

bool SendMoveToSettled(POINT point)
{
    SetCursorPos(point.x, point.y);
    return SendInputSettled(AbsoluteMove(point));
}

bool TypeTextSettled(const wchar_t* text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t* c = text; *c; ++c)
        for (DWORD up : {0ul, static_cast<unsigned long>(KEYEVENTF_KEYUP)})
        {
            INPUT key = {};
            key.type = INPUT_KEYBOARD;
            key.ki.wScan = *c;
            key.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(key);
        }
    return SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size()));
}
