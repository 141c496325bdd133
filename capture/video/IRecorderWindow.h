#pragma once
// IRecorderWindow: what the video recorder's parts (its graph, its Devices menu) ask of
// the recorder window.
#include "common/SystemHelpers.h"
#include "framework/CString.h"

#include <windows.h>

class IRecorderWindow
{
public:
    // The window that owns the video, receives the graph's events and is repainted when a
    // graph stops or pauses.
    virtual HWND VideoOwner() const = 0;
    // The part of that window's client area that the video takes.
    virtual RECT VideoArea() const = 0;
    // Fits the window to a video picture of that size.
    virtual void ResizeToVideo(int width, int height) = 0;
    // A failure's text becomes the error text; shown to the user when show is set.
    virtual void ReportFailure(const CString& text, bool show) = 0;
    // The file that a capture writes; the user is asked for one when there is none.
    virtual CString CaptureFileToWrite() = 0;

    // Reports format with the code's text in its %s.
    void ReportHr(const wchar_t* format, HRESULT hr, bool show = false)
    {
        CString text;
        text.Format(format, GetHResultText(hr).GetString());
        ReportFailure(text, show);
    }

protected:
    ~IRecorderWindow() = default;
};
