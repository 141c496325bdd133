#pragma once
// CAppCaptureDialogs: the main program's answer to the capture managers' dialogs: the
// properties dialog of the record a capture is about to use, and the selection-type and
// frame-rate dialogs. The properties dialog serves the page host the owner hands in (the
// main window); without one it answers IDCANCEL.
#include "capture/selection/ICaptureDialogs.h"

class ICapturePageHost;

class CAppCaptureDialogs : public ICaptureDialogs
{
public:
    void SetPageHost(ICapturePageHost* host) { m_pageHost = host; }

    int EditProperties(SendParam& record, HWND parent) override;
    int ChooseSelection(EnumSendParam recordType, EnumScreenCaptureType& type, std::vector<POINT>& points,
                        CString& windowName, HWND parent) override;
    int ChooseFrameRate(bool& useFrameRate, int& frameRate, HWND parent) override;

private:
    ICapturePageHost* m_pageHost = nullptr;
};
