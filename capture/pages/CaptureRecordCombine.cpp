#include "capture/pages/CaptureRecordCombine.h"

#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "Info/RecordFields.h"

#include <initializer_list>

namespace
{
template <class R> const R& Page(const std::vector<SendParam*>& pages, size_t index)
{
    return static_cast<const R&>(*pages[index]);
}

// The first page's record with each later page's save part (in page order) taken from
// that page: every page edits exactly the fields of its part. Null for another number
// of pages.
template <class R> SendParam* Combined(const std::vector<SendParam*>& pages, std::initializer_list<unsigned> laterParts)
{
    if (pages.size() != laterParts.size() + 1)
        return nullptr;
    R* record = new R(Page<R>(pages, 0));
    size_t index = 1;
    for (unsigned part : laterParts)
        R::Fields().CopyPart(Page<R>(pages, index++), *record, part);
    return record;
}

template <class R> bool Assign(SendParam& target, const SendParam& source)
{
    static_cast<R&>(target) = static_cast<const R&>(source);
    return true;
}
} // namespace

SendParam* CombineCaptureRecord(int type, const std::vector<SendParam*>& pages)
{
    for (SendParam* page : pages)
        if (!page)
            return nullptr;
    switch (type)
    {
    case SP_CBT_RECORDING:
        return Combined<InfoCBTRecording>(pages, {3});
    case SP_CBT_PLAYING:
        return Combined<InfoCBTPlaying>(pages, {3});
    case SP_AUDIO_RECORDING:
        return Combined<InfoAudioRecording>(pages, {3});
    case SP_AUDIO_PLAYING:
        return Combined<InfoAudioPlaying>(pages, {});
    case SP_VIDEO_RECORDING:
        return Combined<InfoVideoRecording>(pages, {3, 4});
    case SP_VIDEO_PLAYING:
        return Combined<InfoVideoPlaying>(pages, {});
    case SP_PRESENTATION_RECORDING:
        return Combined<InfoPresentationRecording>(pages, {3});
    case SP_PRESENTATION_PLAYING:
        return Combined<InfoPresentationPlaying>(pages, {});
    default:
        return nullptr;
    }
}

bool AssignCaptureRecord(SendParam& target, const SendParam& source)
{
    if (target.GetType() != source.GetType())
        return false;
    switch (target.GetType())
    {
    case SP_CBT_RECORDING:
        return Assign<InfoCBTRecording>(target, source);
    case SP_CBT_PLAYING:
        return Assign<InfoCBTPlaying>(target, source);
    case SP_AUDIO_RECORDING:
        return Assign<InfoAudioRecording>(target, source);
    case SP_AUDIO_PLAYING:
        return Assign<InfoAudioPlaying>(target, source);
    case SP_VIDEO_RECORDING:
        return Assign<InfoVideoRecording>(target, source);
    case SP_VIDEO_PLAYING:
        return Assign<InfoVideoPlaying>(target, source);
    case SP_PRESENTATION_RECORDING:
        return Assign<InfoPresentationRecording>(target, source);
    case SP_PRESENTATION_PLAYING:
        return Assign<InfoPresentationPlaying>(target, source);
    default:
        return false;
    }
}
