#pragma once
// CPPagePropsScWebFile: the image-file page of the web server destination (the local image file).
#include "pages/CPPagePropsScImageFile.h"

class CPPagePropsScWebFile : public CPPagePropsScImageFile
{
public:
    explicit CPPagePropsScWebFile(ICapturePageHost& host);

protected:
    Fields RecordFields() override;
};
