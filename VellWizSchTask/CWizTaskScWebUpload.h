#pragma once
// CWizTaskScWebUpload: the second wizard page of the web server destination: the server
// the image file is uploaded to (type, host, user, password, folder, port), in the
// destination's record that the web file page edits too. Next checks that they make an address.
#include "Info/InfoScWeb.h"
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskScWebUpload : public CWizTaskPage
{
public:
    CWizTaskScWebUpload(const WizardWay& way, InfoScWeb& record);

protected:
    BOOL OnInitDialog() override;
    bool CheckNext() override;

private:
    InfoScWeb& m_record;
};
