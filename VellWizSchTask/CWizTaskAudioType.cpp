#include "VellWizSchTask/CWizTaskAudioType.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "Info/InfoEnums.h"

CWizTaskAudioType::CWizTaskAudioType(const WizardWay& way, int& choice)
    : CWizTaskTypePage(way, IDD_WIZ_AUDIO_TYPE, IDS_WIZ_AUDIO_TYPE_TITLE, IDS_WIZ_AUDIO_TYPE_SUBTITLE,
                       IDC_AUDIO_TYPE_LIST, CT_AUDIO, choice)
{
}
