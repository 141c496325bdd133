#include "Info/InfoAudioPlaying.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/RecordFields.h"

InfoAudioPlaying::InfoAudioPlaying()
    : InfoAudioPlaying(InfoGlobalFunctions::GetAudioDirectory() + L"\\VellAudio.wav", 0, 0, false)
{
}

InfoAudioPlaying::InfoAudioPlaying(const CString& playFName, unsigned int playDuration, int playRepeat,
                                   bool playShowDlg)
    : PlayFName(playFName), PlayDuration(playDuration), PlayRepeat(playRepeat), PlayShowDlg(playShowDlg)
{
}

InfoAudioPlaying::InfoAudioPlaying(const InfoAudioPlaying& other) = default;
InfoAudioPlaying& InfoAudioPlaying::operator=(const InfoAudioPlaying& other) = default;
InfoAudioPlaying::~InfoAudioPlaying() = default;

bool InfoAudioPlaying::operator==(const InfoAudioPlaying& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoAudioPlaying>& InfoAudioPlaying::Fields()
{
    static const RecordFields<InfoAudioPlaying> fields{
        FieldOf<&InfoAudioPlaying::PlayFName>(L"PlayFName", {}, {L"filename", 1}),
        FieldOf<&InfoAudioPlaying::PlayDuration>(L"PlayDuration", {}, {L"duration", 2, 0}),
        FieldOf<&InfoAudioPlaying::PlayRepeat>(L"PlayRepeat", {}, {L"repeatnumber", 3, -1}),
        FieldOf<&InfoAudioPlaying::PlayShowDlg>(L"PlayShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 4}),
    };
    return fields;
}

RegistryValues InfoAudioPlaying::Values()
{
    return Fields().Values(L"AudioCapture", *this);
}

bool InfoAudioPlaying::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoAudioPlaying::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
