#pragma once
// CInputRelayWindow: the hidden message-only window through which a CInputEventRelay
// reaches the thread that made it. Any thread may Wake it; the window's procedure then
// calls the deliverer on the window's own thread, when that thread next dispatches its
// messages. A deliverer may close the window from inside the call.
#include <windows.h>

#include <functional>

class CInputRelayWindow
{
public:
    explicit CInputRelayWindow(std::function<void()> deliver) : m_deliver(std::move(deliver)) {}
    ~CInputRelayWindow() { Close(); }
    CInputRelayWindow(const CInputRelayWindow&) = delete;
    CInputRelayWindow& operator=(const CInputRelayWindow&) = delete;

    // Makes the window on the calling thread with a class of module; false when it
    // cannot be made.
    bool Open(HINSTANCE module);
    void Close();
    HWND GetWindow() const { return m_window; }
    // Posts one delivery; false when the window is gone or the thread's queue is full.
    static bool Wake(HWND window);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<void()> m_deliver;
    HINSTANCE m_module = nullptr;
    HWND m_window = nullptr;
};
