#pragma once
// CFormView: a view made of a dialog template, as a child dialog (CDialogTemplate): its
// controls take the dialog manager's keyboard interface in the message loops (Tab, arrow
// keys, mnemonics), after the accelerators of the frame around it. Its values move
// through DoDataExchange as a dialog's do; OnInitialUpdate loads them into the controls.
//
// A form smaller than what it holds scrolls: its scroll bars reach the template's size,
// or further where a control lies beyond it, and the controls move with them (the bars,
// the wheel). A form whose controls moved or grew measures again (UpdateScrollSizes).
#include "framework/CDialogData.h"
#include "framework/CDialogTemplate.h"
#include "framework/CView.h"

class CFormView : public CView, public CDialogData
{
public:
    // The template of the resource module; its style becomes a child dialog's.
    explicit CFormView(UINT templateId) : m_template(templateId) {}
    ~CFormView() override;

    void OnInitialUpdate() override;
    HWND GetDlgItem(UINT id) const { return ::GetDlgItem(GetSafeHwnd(), static_cast<int>(id)); }

    // Measures what the form holds again and sets its scroll bars to it.
    void UpdateScrollSizes();
    // What the form held when it last measured, in its pixels: the template's size, grown
    // to take every control.
    SIZE GetContentSize() const { return m_content; }

protected:
    bool CreateViewWindow(HWND parent, UINT id, const RECT& rect, DWORD style) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND DataWindow() const override { return GetSafeHwnd(); }
    // The scroll bars for the content and the client area, and the view kept within both.
    void SetScrollBars();
    // Shows the content from the position on (kept within what the form holds).
    void ScrollTo(POINT position);
    // A scroll bar's request (SB_*) on bar SB_HORZ or SB_VERT.
    void OnScroll(int bar, UINT request);

    CDialogTemplate m_template;
    SIZE m_content = {0, 0};
    POINT m_position = {0, 0};
    bool m_settingBars = false;
};
