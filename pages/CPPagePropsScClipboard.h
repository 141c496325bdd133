#pragma once
// CPPagePropsScClipboard: the clipboard destination's page: the bitmap format put on the
// clipboard.
#include "pages/CPPagePropsScBase.h"

class CPPagePropsScClipboard : public CPPagePropsScBase
{
public:
    explicit CPPagePropsScClipboard(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
};
