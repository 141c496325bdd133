/*
 * Sets up the movie playing page with its dialog and header, the movie controls in Items order,
 * the movie playing record's fields and the video media. Every window field is given, so the page
 * shows and checks the playback window and its sound.
 */
#include "VellWizSchTask/CWizTaskPresentationPlayingGeneral.h"

#include "VellWizSchTask/TaskWizardResources.h"

CWizTaskPresentationPlayingGeneral::CWizTaskPresentationPlayingGeneral(const WizardWay& way,
                                                                       InfoPresentationPlaying& record)
    : CWizTaskPlayingPage(
          way, IDD_WIZ_MOVIE_PLAYING, IDS_WIZ_MOVIE_PLAYING_TITLE, IDS_WIZ_MOVIE_PLAYING_SUBTITLE,
          {IDC_WZ_MOVIE_PLAY_FILE, IDC_WZ_MOVIE_PLAY_BROWSE, IDC_WZ_MOVIE_PLAY_HOURS, IDC_WZ_MOVIE_PLAY_MINUTES,
           IDC_WZ_MOVIE_PLAY_SECONDS, IDC_WZ_MOVIE_PLAY_REPEAT, IDC_MOVIE_PLAY_SPIN, IDC_WZ_MOVIE_PLAY_LEFT, IDC_WZ_MOVIE_PLAY_TOP,
           IDC_WZ_MOVIE_PLAY_WIDTH, IDC_WZ_MOVIE_PLAY_HEIGHT, IDC_WZ_MOVIE_PLAY_NORMAL, IDC_WZ_MOVIE_PLAY_AUDIO},
          {record.PlayFName, record.PlayDuration, record.PlayRepeat, &record.PlayWndLeft, &record.PlayWndTop,
           &record.PlayWndWidth, &record.PlayWndHeight, &record.PlayAudio},
          kVideoMedia)
{
}
