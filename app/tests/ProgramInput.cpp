#include "app/tests/ProgramInput.h"

#include "app/tests/MainProgram.h"
#include "testing/TestInput.h"

#include <vector>

namespace app_test
{
namespace
{
bool SendAll(const std::vector<INPUT>& inputs)
{
    return SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size()));
}

// Left presses and releases, clicks times.
bool LeftClicks(int clicks)
{
    std::vector<INPUT> inputs(2 * clicks);
    for (size_t i = 0; i < inputs.size(); ++i)
    {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = i % 2 ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    }
    return SendAll(inputs);
}
} // namespace

bool ClickCenterOf(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    return LeftClicks(1);
}

bool ActivateSettled(HWND window)
{
    // The second repaint comes only after the thread's wait has read the window system's
    // events, the activation's among them.
    const HWND top = GetAncestor(window, GA_ROOT);
    return MainProgram::Activate(top) && MainProgram::TookInput(top) && MainProgram::TookInput(top);
}

bool ClickToFocus(HWND control)
{
    const DWORD thread = GetWindowThreadProcessId(control, nullptr);
    return ActivateSettled(control) && ClickCenterOf(control) && WaitFor([&] {
               GUITHREADINFO info = {sizeof info};
               return GetGUIThreadInfo(thread, &info) && info.hwndFocus == control;
           });
}

bool DoubleClickAt(HWND window, POINT point)
{
    return SendMoveToSettled(point) && MainProgram::TookInput(window) && LeftClicks(2);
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
