/*
 * Holds how a video capture is played back: the file, duration, repeat count, dialog and audio
 * flags, and the playback window's position and size. One static field table drives equality, load
 * and save. Values takes the subkey as an argument; load and save here both pass kSubKey.
 */
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/RecordFields.h"

namespace
{
const wchar_t* const kSubKey = L"VideoCapture";
}

// Default record: VellVideo.avi in the video directory, duration 0, repeat 0, no dialog, audio on,
// and a 320 by 240 window at (100, 100).
InfoVideoPlaying::InfoVideoPlaying()
    : InfoVideoPlaying(InfoGlobalFunctions::GetVideoDirectory() + L"\\VellVideo.avi", 0, 0, false, true, 100, 100, 320,
                       240)
{
}

InfoVideoPlaying::InfoVideoPlaying(const CString& playFName, unsigned int playDuration, int playRepeat,
                                   bool playShowDlg, bool playAudio, int playWndLeft, int playWndTop, int playWndWidth,
                                   int playWndHeight)
    : PlayFName(playFName), PlayDuration(playDuration), PlayRepeat(playRepeat), PlayShowDlg(playShowDlg),
      PlayAudio(playAudio), PlayWndLeft(playWndLeft), PlayWndTop(playWndTop), PlayWndWidth(playWndWidth),
      PlayWndHeight(playWndHeight)
{
}

InfoVideoPlaying::InfoVideoPlaying(const InfoVideoPlaying& other) = default;
InfoVideoPlaying& InfoVideoPlaying::operator=(const InfoVideoPlaying& other) = default;
InfoVideoPlaying::~InfoVideoPlaying() = default;

bool InfoVideoPlaying::operator==(const InfoVideoPlaying& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoVideoPlaying>& InfoVideoPlaying::Fields()
{
    // Only PlayShowDlg is given a save part (PART_SHOW_DIALOG); the other entries list none.
    // PlayRepeat's lower bound is -1, where the other bounded fields start at 0.
    static const RecordFields<InfoVideoPlaying> fields{
        FieldOf<&InfoVideoPlaying::PlayFName>(L"PlayFName", {}, {L"filename", 1}),
        FieldOf<&InfoVideoPlaying::PlayDuration>(L"PlayDuration", {}, {L"duration", 2, 0}),
        FieldOf<&InfoVideoPlaying::PlayRepeat>(L"PlayRepeat", {}, {L"repeatnumber", 3, -1}),
        FieldOf<&InfoVideoPlaying::PlayShowDlg>(L"PlayShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 4}),
        FieldOf<&InfoVideoPlaying::PlayAudio>(L"PlayAudio", {}, {L"audio", 5}),
        FieldOf<&InfoVideoPlaying::PlayWndLeft>(L"PlayWndLeft", {}, {L"wndleft", 6}),
        FieldOf<&InfoVideoPlaying::PlayWndTop>(L"PlayWndTop", {}, {L"wndtop", 7}),
        FieldOf<&InfoVideoPlaying::PlayWndWidth>(L"PlayWndWidth", {}, {L"wndwidth", 8, 0}),
        FieldOf<&InfoVideoPlaying::PlayWndHeight>(L"PlayWndHeight", {}, {L"wndheight", 9, 0}),
    };
    return fields;
}

RegistryValues InfoVideoPlaying::Values(const wchar_t* subKey)
{
    return Fields().Values(subKey, *this);
}

bool InfoVideoPlaying::LoadFromRegistry()
{
    // Load's result is returned unchanged.
    return Values(kSubKey).Load();
}

bool InfoVideoPlaying::SaveToRegistry(unsigned int part)
{
    return Values(kSubKey).Save(part);
}
