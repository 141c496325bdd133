#include "framework/CWaitCursor.h"

namespace
{
// The begins not yet ended, and the cursor shown before the first. The cursor belongs to
// a thread's input state, so each thread keeps its own count.
struct WaitCursorState
{
    int count = 0;
    HCURSOR restore = nullptr;
};

WaitCursorState& State()
{
    thread_local WaitCursorState state;
    return state;
}
} // namespace

void AppBeginWaitCursor()
{
    WaitCursorState& state = State();
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    if (state.count++ == 0)
        state.restore = previous;
}

void AppEndWaitCursor()
{
    WaitCursorState& state = State();
    if (state.count == 0)
        return;
    if (--state.count == 0)
        SetCursor(state.restore);
}
