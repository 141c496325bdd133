/*
 * Binds the movie playing page to its dialog by giving the shared player-window page its control
 * ids, its registry value and the sizes its normal-size switch remembers.
 */
#include "pages/CPPagePropsPresentationPlaying.h"

#include "pages/MediaPagesIds.h"

namespace
{
// The order follows PlayerWindowItems' fields: file, browse, hours, minutes, seconds, repeat and
// its spin, audio, left, top, width, height, the switch and the two size labels.
const PlayerWindowItems kItems = {IDC_MOVIE_PLAY_FILE,   IDC_MOVIE_PLAY_BROWSE,      IDC_MOVIE_PLAY_HOURS,
                                  IDC_MOVIE_PLAY_MINUTES, IDC_MOVIE_PLAY_SECONDS,    IDC_MOVIE_PLAY_REPEAT,
                                  IDC_MOVIE_PLAY_REPEAT_SPIN, IDC_MOVIE_PLAY_AUDIO,  IDC_MOVIE_PLAY_LEFT,
                                  IDC_MOVIE_PLAY_TOP,    IDC_MOVIE_PLAY_WIDTH,       IDC_MOVIE_PLAY_HEIGHT,
                                  IDC_MOVIE_PLAY_NORMAL, IDC_MOVIE_PLAY_WIDTH_LABEL, IDC_MOVIE_PLAY_HEIGHT_LABEL};
// The size texts every movie playing page of the run puts back.
CPPagePropsCaptureBase::RememberedSize g_remembered;
} // namespace

// true makes Apply read the controls before it gives out and saves the copy.
CPPagePropsPresentationPlaying::CPPagePropsPresentationPlaying(ICapturePageHost& host)
    : CPPagePropsPlayerWindow(host, IDD_PROPS_MOVIE_PLAYING, SP_PRESENTATION_PLAYING, true, kItems, L"PresNormalSize",
                              g_remembered)
{
}
