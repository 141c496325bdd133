#include "runjobs/CJobScreenCapture.h"

#include "Info/DestinationTable.h"
#include "joblines/JobKind.h"

namespace
{
// The order in which the destination whose name starts a failure is chosen.
constexpr auto kCaptionOrder = DestinationOrder(&DestinationRanks::caption);
} // namespace

CString CJobScreenCapture::StartFailure(bool record)
{
    const CString captureFailure = m_manager->TakeCaptureFailure();
    return captureFailure.IsEmpty() ? FailurePrefix(record) + m_manager->GetErrorText() : captureFailure;
}

CString CJobScreenCapture::FailurePrefix(bool)
{
    CString caption = JobKindPrefix(JobKind::Screen);
    if (m_manager->IsCaptureInProgress() && m_manager->GetDuration() >= 1)
        caption += L"Recording ";
    const InfoScSettings& settings = m_manager->GetSettings();
    for (EnumSendParam type : kCaptionOrder)
    {
        const DestinationEntry& destination = DestinationOf(type);
        if (settings.*destination.flag)
            return caption + destination.name + L": ";
    }
    return caption;
}

CString CJobScreenCapture::Finish(bool)
{
    if (m_manager->IsCaptureInProgress())
        m_manager->Stop();
    return CString();
}
