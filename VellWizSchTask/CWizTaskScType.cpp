#include "VellWizSchTask/CWizTaskScType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"
#include "vocabulary/IcqApiAccess.h"
#include "framework/AppMessageBox.h"

CWizTaskScType::CWizTaskScType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_SC_TYPE, IDS_WIZ_SC_TYPE_TITLE, IDS_WIZ_SC_TYPE_SUBTITLE, IDC_SC_TYPE_LIST,
                       CT_SCREEN, choice)
{
}

bool CWizTaskScType::CheckNext()
{
    if (Value() != SP_SC_ICQ)
        return true;
    int version = 0;
    if (!InitIcqApi(&version))
    {
        AppMessageBox(IDS_WIZ_ICQ_MISSING, MB_OK, GetSheetWindow());
        return false;
    }
    return AppMessageBox(IDS_WIZ_ICQ_WARNING, MB_YESNO | MB_ICONQUESTION, GetSheetWindow()) == IDYES;
}
