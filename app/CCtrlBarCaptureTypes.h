#pragma once
// CCtrlBarCaptureTypes: the "Capture Types" docking bar: a sizing bar with a caption that
// the capture-type tree fills. F1 inside it opens the help file.
#include "capture/controller/CTreeCtrlCaptureTypes.h"
#include "framework/CSizingControlBarCF.h"
#include "framework/Handles.h"

class CCtrlBarCaptureTypes : public CSizingControlBarCF
{
public:
    static const UINT kTreeId = 100;

    CCtrlBarCaptureTypes(CLocalController& controller, IControllerHost* host);

    // The bar, then its tree (client edge, the default GUI font at the bar's DPI) and the tree's tips on
    // top; false when the bar, the tree or the font cannot be made.
    bool Create(const wchar_t* title, HWND parent, UINT id, DWORD style) override;

    CTreeCtrlCaptureTypes& GetTree() { return m_tree; }
    void Refresh();
    bool SelectRecordType(int recordType, int page, bool select, bool force);

    // The sizes, and the child's font, follow the new DPI.
    void OnDpiChanged(UINT oldDpi, UINT newDpi) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTreeCtrlCaptureTypes m_tree;
    CGdiHandle<HFONT> m_font;
};
