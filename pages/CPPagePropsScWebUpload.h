#pragma once
// CPPagePropsScWebUpload: the web server destination's upload page: the server type, host, login, password, folder on the server and port. The address they make must parse as an internet address.
#include "pages/CPPagePropsScBase.h"

class CPPagePropsScWebUpload : public CPPagePropsScBase
{
public:
    explicit CPPagePropsScWebUpload(ICapturePageHost& host);

protected:
    void InitControls() override;
    void RecordToControls() override;
    void ReadControls() override;
    bool Check() override;

private:
    CNumberEdit m_port;
};
