#include "app/tests/ProgramInput.h"

#include "app/tests/MainProgram.h"
#include "testing/TestInput.h"

#include <cstdio>
#include <string>
#include <vector>

namespace app_test
{
namespace
{
bool SendAll(const std::vector<INPUT>& inputs)
{
    return SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size()));
}

// Left presses and releases at the screen point, clicks times. Each event carries the point:
// under Wine a window's thread that reads a late pointer event of the X server (the pointer's
// entry into a new window, at the place it was before) moves the cursor there, and a press
// without a place of its own would land where that put it.
bool LeftClicksAt(POINT point, int clicks)
{
    std::vector<INPUT> inputs(2 * clicks, AbsoluteMove(point));
    for (size_t i = 0; i < inputs.size(); ++i)
        inputs[i].mi.dwFlags |= i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    return SendAll(inputs);
}

// The window's handle, class and id, and those of its parents.
std::string WindowName(HWND window)
{
    std::string name;
    for (HWND w = window; w; w = (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) ? GetParent(w) : nullptr)
    {
        wchar_t className[64] = L"";
        GetClassNameW(w, className, 64);
        char one[160];
        snprintf(one, sizeof one, "%s%p (%ls, id %ld)", name.empty() ? "" : " in ", static_cast<void*>(w), className,
                 static_cast<long>(GetWindowLongPtrW(w, GWLP_ID)));
        name += one;
    }
    return name.empty() ? "none" : name;
}

// Where the input of the window's thread is: to tell why a step that waits for it failed.
std::string InputState(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    POINT cursor = {};
    GetCursorPos(&cursor);
    GUITHREADINFO info = {sizeof info};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    char where[200];
    snprintf(where, sizeof where, " at %ld,%ld-%ld,%ld, visible %d, cursor at %ld,%ld", r.left, r.top, r.right, r.bottom,
             IsWindowVisible(window), cursor.x, cursor.y);
    return "window " + WindowName(window) + where + ", under the cursor " + WindowName(WindowFromPoint(cursor)) +
           ", foreground " + WindowName(GetForegroundWindow()) + ", its thread's active " +
           WindowName(info.hwndActive) + ", focus " + WindowName(info.hwndFocus) + ", capture " +
           WindowName(info.hwndCapture);
}
} // namespace

bool ClickCenterOf(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    const POINT center = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SetCursorPos(center.x, center.y);
    return LeftClicksAt(center, 1);
}

::testing::AssertionResult ActivateSettled(HWND window)
{
    const HWND top = GetAncestor(window, GA_ROOT);
    if (!MainProgram::Activate(top))
        return ::testing::AssertionFailure() << "the window never became active; " << InputState(window);
    // The second repaint comes only after the thread's wait has read the window system's
    // events, the activation's among them.
    if (!MainProgram::TookInput(top) || !MainProgram::TookInput(top))
        return ::testing::AssertionFailure() << "the active window's thread never repainted; " << InputState(window);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClickToFocus(HWND control)
{
    if (::testing::AssertionResult active = ActivateSettled(control); !active)
        return active;
    if (!ClickCenterOf(control))
        return ::testing::AssertionFailure() << "the click did not pass the hooks";
    const DWORD thread = GetWindowThreadProcessId(control, nullptr);
    const bool focused = WaitFor([&] {
        GUITHREADINFO info = {sizeof info};
        return GetGUIThreadInfo(thread, &info) && info.hwndFocus == control;
    });
    if (!focused)
        return ::testing::AssertionFailure() << "the click gave the control no focus; " << InputState(control);
    return ::testing::AssertionSuccess();
}

bool DoubleClickAt(HWND window, POINT point)
{
    return SendMoveToSettled(point) && MainProgram::TookInput(window) && LeftClicksAt(point, 2);
}

bool PressTogether(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        inputs.push_back(KeyStroke(key, false));
    for (auto it = keys.end(); it != keys.begin();)
        inputs.push_back(KeyStroke(*--it, true));
    return SendAll(inputs);
}

bool PressInTurn(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys)
    {
        inputs.push_back(KeyStroke(key, false));
        inputs.push_back(KeyStroke(key, true));
    }
    return SendAll(inputs);
}

bool PressTrainingHotKey(HWND window)
{
    if (!ActivateSettled(window))
        return false;
    const WORD keys[][2] = {{VK_CONTROL, 0}, {VK_SHIFT, 0}, {VK_F9, 0}, {VK_F9, KEYEVENTF_KEYUP},
                            {VK_SHIFT, KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    INPUT inputs[6] = {};
    for (int i = 0; i < 6; ++i)
    {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = keys[i][0];
        inputs[i].ki.dwFlags = keys[i][1];
    }
    return SendInput(6, inputs, sizeof inputs[0]) == 6;
}

bool MoveUntil(const std::function<bool()>& done, DWORD limitMs)
{
    int step = 0;
    return WaitFor([&] {
        INPUT move = {};
        move.type = INPUT_MOUSE;
        move.mi.dx = (step++ % 2) ? 5 : -5;
        move.mi.dwFlags = MOUSEEVENTF_MOVE;
        SendInput(1, &move, sizeof move);
        return done();
    }, limitMs);
}
} // namespace app_test
