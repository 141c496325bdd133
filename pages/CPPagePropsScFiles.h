#pragma once
// CPPagePropsScFiles: the image-file page of the file destination.
#include "pages/CPPagePropsScImageFile.h"

class CPPagePropsScFiles : public CPPagePropsScImageFile
{
public:
    explicit CPPagePropsScFiles(ICapturePageHost& host);

protected:
    Fields RecordFields() override;
};
