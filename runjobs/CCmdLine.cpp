#include "runjobs/CCmdLine.h"

#include "Info/DestinationTable.h"

namespace
{
// Makes the manager and gives it the job's record as its recording or its playing.
template <class Manager, class Recording, class Playing>
void MakeMediaManager(std::unique_ptr<Manager>& manager, const CJobLine& line)
{
    manager = std::make_unique<Manager>();
    if (line.IsRecord())
        manager->GetRecording() = static_cast<const Recording&>(*line.GetRecord());
    else
        manager->GetPlaying() = static_cast<const Playing&>(*line.GetRecord());
}
} // namespace

CCmdLine::CCmdLine(int argc, const wchar_t* const* argv, bool validate) : CJobLine(argc, argv, validate)
{
    MakeManager();
}

CCmdLine::~CCmdLine() = default;

void CCmdLine::MakeManager()
{
    switch (GetKind())
    {
    case JobKind::Screen:
        MakeScreenManager();
        break;
    case JobKind::Training:
        MakeMediaManager<CJobCBTManager, InfoCBTRecording, InfoCBTPlaying>(m_cbtManager, *this);
        break;
    case JobKind::Audio:
        MakeMediaManager<CJobAudioManager, InfoAudioRecording, InfoAudioPlaying>(m_audioManager, *this);
        break;
    case JobKind::Video:
        MakeMediaManager<CJobVideoManager, InfoVideoRecording, InfoVideoPlaying>(m_videoManager, *this);
        break;
    case JobKind::Movie:
        MakeMediaManager<CJobPresentationManager, InfoPresentationRecording, InfoPresentationPlaying>(
            m_presentationManager, *this);
        break;
    case JobKind::None:
        break;
    }
}

// The screen manager's one destination: its record, and settings with only its flag on.
void CCmdLine::MakeScreenManager()
{
    m_screenManager = std::make_unique<CJobScreenCaptureManager>();
    CJobScreenCaptureManager& manager = *m_screenManager;
    const SendParam& record = *GetRecord();
    manager.SetRecord(record);
    InfoScSettings settings;
    settings.Clear();
    settings.*DestinationOf(record.GetType()).flag = true;
    manager.SetSettings(settings);
    manager.SetSelection(GetSelectionPoints(), static_cast<EnumScreenCaptureType>(GetSelectionType()),
                         GetSelectionText());
    manager.SetCaptureCursor(GetCaptureCursor());
}
