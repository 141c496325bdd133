#include "cuehook/CSoundTrack.h"

#include "common/PathHelpers.h"

namespace
{
const wchar_t* const kEngineNotCreated = L"The audio engine of the sound track could not be created.";
} // namespace

CSoundTrack::CSoundTrack(SoundEngineFactory factory) : m_factory(std::move(factory)) {}

CSoundTrack::~CSoundTrack()
{
    Close();
}

void CSoundTrack::SetWavPath(const wchar_t* trainingFile)
{
    m_wavPath = trainingFile ? WithExtension(trainingFile, L".wav") : CString();
}

bool CSoundTrack::Close()
{
    if (!m_engine)
        return true;
    if (m_engine->IsRecording())
        return StopRecording();
    if (m_engine->IsPlaying())
        return StopPlaying();
    m_engine.reset();
    return true;
}

bool CSoundTrack::CreateEngine()
{
    m_engine = m_factory ? m_factory() : nullptr;
    if (!m_engine)
        m_errorText = kEngineNotCreated;
    return m_engine != nullptr;
}

bool CSoundTrack::StartRecording(const CString& device, const WAVEFORMATEX* format, const CString& inputPin)
{
    m_errorText.Empty();
    if (!Close())
        return false;
    if (!m_recordedFile.Create(m_wavPath, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME))
    {
        m_errorText.Format(L"The sound track '%s' cannot be recorded. System error: %s", m_wavPath.GetString(),
                           m_recordedFile.GetErrorText().GetString());
        return false;
    }
    if (CreateEngine() &&
        KeepIfStarted(m_engine->StartRecording(m_recordedFile.GetWritePath(), device, format, inputPin)))
        return true;
    m_recordedFile.Discard();
    return false;
}

bool CSoundTrack::StartPlaying()
{
    m_errorText.Empty();
    if (!Close() || !CreateEngine())
        return false;
    return KeepIfStarted(m_engine->StartPlaying(m_wavPath, 0));
}

bool CSoundTrack::KeepIfStarted(HRESULT started)
{
    if (Succeeded(started))
        return true;
    Release();
    return false;
}

bool CSoundTrack::StopAndRelease(HRESULT (ISoundTrackEngine::*stop)())
{
    if (!m_engine)
        return true;
    const bool stopped = Succeeded((m_engine.get()->*stop)());
    Release();
    return stopped;
}

void CSoundTrack::Release()
{
    m_errorText = m_engine->GetErrorText();
    m_engine.reset();
}

bool CSoundTrack::CallEngine(HRESULT (ISoundTrackEngine::*operation)())
{
    return !m_engine || Succeeded((m_engine.get()->*operation)());
}

bool CSoundTrack::StopRecording()
{
    return StopAndRelease(&ISoundTrackEngine::StopRecording);
}

bool CSoundTrack::PauseRecording()
{
    return CallEngine(&ISoundTrackEngine::PauseRecording);
}

bool CSoundTrack::ResumeRecording()
{
    return CallEngine(&ISoundTrackEngine::ResumeRecording);
}

bool CSoundTrack::StopPlaying()
{
    return StopAndRelease(&ISoundTrackEngine::StopPlaying);
}

bool CSoundTrack::PausePlaying()
{
    return CallEngine(&ISoundTrackEngine::PausePlaying);
}

bool CSoundTrack::ResumePlaying()
{
    return CallEngine(&ISoundTrackEngine::ResumePlaying);
}

HRESULT CSoundTrack::GetInputPinProperties(const InputPinValues& values)
{
    return m_engine ? m_engine->GetInputPinProperties(values) : 1;
}

CString CSoundTrack::GetErrorText() const
{
    if (m_engine)
        return m_engine->GetErrorText();
    return m_errorText;
}
