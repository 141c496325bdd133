#include "VellWizSchTask/CWizTaskVideoPlaying.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskVideoPlaying::CWizTaskVideoPlaying(const WizardWay& way, InfoVideoPlaying& record)
    : CWizTaskPlayingPage(
          way, IDD_WIZ_VIDEO_PLAYING, IDS_WIZ_VIDEO_PLAYING_TITLE, IDS_WIZ_VIDEO_PLAYING_SUBTITLE,
          {IDC_WZ_VIDEO_PLAY_FILE, IDC_WZ_VIDEO_PLAY_BROWSE, IDC_WZ_VIDEO_PLAY_HOURS, IDC_WZ_VIDEO_PLAY_MINUTES,
           IDC_WZ_VIDEO_PLAY_SECONDS, IDC_WZ_VIDEO_PLAY_REPEAT, IDC_VIDEO_PLAY_SPIN, IDC_WZ_VIDEO_PLAY_LEFT, IDC_WZ_VIDEO_PLAY_TOP,
           IDC_WZ_VIDEO_PLAY_WIDTH, IDC_WZ_VIDEO_PLAY_HEIGHT, IDC_WZ_VIDEO_PLAY_NORMAL, IDC_WZ_VIDEO_PLAY_AUDIO},
          {record.PlayFName, record.PlayDuration, record.PlayRepeat, &record.PlayWndLeft, &record.PlayWndTop,
           &record.PlayWndWidth, &record.PlayWndHeight, &record.PlayAudio},
          kVideoMedia)
{
}
