#include "pages/CaptureRecordCombine.h"

#include "Info/CaptureKindTable.h"
#include "Info/SaveParts.h"

#include <memory>

namespace
{
// The save parts that the pages after the first edit, in page order.
struct LaterPages
{
    EnumSendParam type;
    unsigned int parts[2];
    std::size_t count;
};

// One entry per recording and playing of the capture-kind table.
constexpr LaterPages kLaterPages[] = {
    {SP_CBT_RECORDING, {PART_SECOND_PAGE}, 1},
    {SP_CBT_PLAYING, {PART_SECOND_PAGE}, 1},
    {SP_AUDIO_RECORDING, {PART_SECOND_PAGE}, 1},
    {SP_AUDIO_PLAYING, {}, 0},
    {SP_VIDEO_RECORDING, {PART_SECOND_PAGE, PART_THIRD_PAGE}, 2},
    {SP_VIDEO_PLAYING, {}, 0},
    {SP_PRESENTATION_RECORDING, {PART_SECOND_PAGE}, 1},
    {SP_PRESENTATION_PLAYING, {}, 0},
};
static_assert(FollowsOperationRows(kLaterPages), "the pages of a recording or playing are not known");
} // namespace

SendParam* CombineCaptureRecord(int type, const std::vector<SendParam*>& pages)
{
    for (SendParam* page : pages)
        if (!page)
            return nullptr;
    const KindOperation* operation = FindKindOperation(type);
    const LaterPages* later = OperationEntryIn(kLaterPages, type);
    if (!operation || pages.size() != later->count + 1)
        return nullptr;
    // The first page's record with each later page's part taken from that page: every
    // page edits exactly the fields of its part.
    std::unique_ptr<SendParam> record = operation->clone(*pages[0]);
    for (std::size_t i = 0; i < later->count; ++i)
        operation->copyPart(*pages[i + 1], *record, later->parts[i]);
    return record.release();
}

bool AssignCaptureRecord(SendParam& target, const SendParam& source)
{
    const KindOperation* operation = FindKindOperation(target.GetType());
    if (!operation || target.GetType() != source.GetType())
        return false;
    operation->assign(target, source);
    return true;
}
