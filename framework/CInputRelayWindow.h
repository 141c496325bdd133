#pragma once
// CInputRelayWindow: the hidden message-only window through which a CInputEventRelay
// reaches the thread that made it. Any thread may Wake it; the window then calls the
// deliverer on the window's own thread, when that thread next dispatches its messages.
// A deliverer may close the window from inside the call.
#include "framework/CWnd.h"

#include <functional>

class CInputRelayWindow : public CWnd
{
public:
    explicit CInputRelayWindow(std::function<void()> deliver) : m_deliver(std::move(deliver)) {}
    ~CInputRelayWindow() override { Close(); }

    // Makes the window on the calling thread; false when it cannot be made.
    bool Open();
    void Close();
    HWND GetWindow() const { return GetSafeHwnd(); }
    // Posts one delivery; false when the window is gone or the thread's queue is full.
    static bool Wake(HWND window);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<void()> m_deliver;
};
