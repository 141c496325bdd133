#pragma once
// CPPagePropsScEditor: the graphic editor destination's page: the editor program and the image type handed to it. "Select" is offered only when the registry names the company's own editor.
#include "pages/CPPagePropsScBase.h"

class CPPagePropsScEditor : public CPPagePropsScBase
{
public:
    explicit CPPagePropsScEditor(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;

private:
    CTtEdit m_location;
};
