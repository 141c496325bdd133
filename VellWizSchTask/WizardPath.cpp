#include "VellWizSchTask/WizardPath.h"

#include "Info/DestinationTable.h"

#include <cstddef>

namespace
{
// Pages whose neighbours never change: page, Back, Next.
struct FixedPage
{
    int key; // the page
    int back;
    int next;
};

const FixedPage kFixedPages[] = {
    {671, 670, 782}, {672, 670, 782}, {673, 670, 782}, {675, 670, 782}, {676, 670, 782}, {677, 670, 782},
    {679, 670, 782}, {681, 670, 782}, {683, 670, 782}, {777, 670, 778}, {778, 777, 782}, {780, 670, 782},
    {685, 782, 689}, {702, 704, 689}, {703, 704, 776}, {776, 703, 689}, {709, 707, 689}, {708, 707, 689},
    {739, 737, 740}, {740, 739, 689}, {738, 737, 689}, {772, 771, 773}, {773, 772, 775}, {775, 773, 689},
    {774, 771, 689}, {690, 689, 694}, {691, 689, 694}, {692, 689, 694}, {693, 689, 694}, {694, -1, 688},
    {688, 694, -1},  {666, -1, 665},
};

struct DestinationPageOf
{
    EnumSendParam type;
    int page;
};

// The first page of each screen destination, one entry per row of the destination table.
constexpr DestinationPageOf kDestinationPages[] = {
    {SP_SC_FILE, 671},        {SP_SC_EDITOR, 676},    {SP_SC_EMAIL, 679},    {SP_SC_ICQ, 681},
    {SP_SC_PRINTER, 675},     {SP_SC_FAX, 677},       {SP_SC_DATABASE, 780}, {SP_SC_CLIPBOARD, 683},
    {SP_SC_SCREENSAVER, 672}, {SP_SC_WALLPAPER, 673}, {SP_SC_WEB, 777},
};
static_assert(FollowsDestinationRows(kDestinationPages), "the wizard lacks the page of a screen destination");

// The table's entry of the key; null when it has none.
template <class Entry, std::size_t N> const Entry* FindEntry(const Entry (&table)[N], int key)
{
    for (const Entry& entry : table)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

// A kind's way: its type page, the choice of its recording or playing, and the first and
// last capture pages of each (screen capture: its last page only, after its destinations).
struct KindWay
{
    CaptureType kind;
    int WizardChoices::*operation;
    int typePage;
    int recordingFirst, recordingLast;
    int playingFirst, playingLast;
};

// One way per row of the capture-kind table.
constexpr KindWay kKindWays[] = {
    {CT_SCREEN, nullptr, 670, -1, 685, -1, 685},
    {CT_TRAINING, &WizardChoices::trainingOp, 704, 702, 702, 703, 776},
    {CT_AUDIO, &WizardChoices::audioOp, 707, 709, 709, 708, 708},
    {CT_VIDEO, &WizardChoices::videoOp, 737, 739, 740, 738, 738},
    {CT_MOVIE, &WizardChoices::movieOp, 771, 772, 775, 774, 774},
};
static_assert(FollowsCaptureKindRows(kKindWays), "the wizard lacks the way of a capture kind");

const KindWay* FindWay(int kind)
{
    return CaptureKindEntryIn(kKindWays, kind);
}

// The way of the kind whose type page that is; null for another page.
const KindWay* WayFromTypePage(int page)
{
    for (const KindWay& way : kKindWays)
        if (way.typePage == page)
            return &way;
    return nullptr;
}

// Whether the choices take the recording of the way's kind (screen capture: always).
bool ChoosesRecording(const KindWay& way, const WizardChoices& c)
{
    return !way.operation || c.*way.operation == CaptureKindOf(way.kind).recording.type;
}

// The first page of a kind: its type page.
int KindPage(int kind)
{
    const KindWay* way = FindWay(kind);
    return way ? way->typePage : -1;
}

// The last capture page of the kind's way, before the Name page.
int LastCapturePage(const WizardChoices& c)
{
    const KindWay* way = FindWay(c.captureKind);
    if (!way)
        return -1;
    return ChoosesRecording(*way, c) ? way->recordingLast : way->playingLast;
}

int SchedulePage(int triggerType)
{
    switch (triggerType)
    {
    case 0:
        return 693;
    case 1:
        return 690;
    case 2:
        return 691;
    case 3:
    case 4:
        return 692;
    default:
        return -1;
    }
}
} // namespace

int DestinationPage(int destination)
{
    const DestinationPageOf* entry = DestinationEntryIn(kDestinationPages, destination);
    return entry ? entry->page : -1;
}

int WizardNextPage(int page, const WizardChoices& c)
{
    switch (page)
    {
    case kPageCaptureType:
        return KindPage(c.captureKind);
    case kPageScType:
        return DestinationPage(c.destination);
    case kPageScDuration:
        return kPageScSelection;
    case kPageName:
        return SchedulePage(c.triggerType);
    default:
        break;
    }
    if (const KindWay* way = WayFromTypePage(page))
        return ChoosesRecording(*way, c) ? way->recordingFirst : way->playingFirst;
    const FixedPage* fixed = FindEntry(kFixedPages, page);
    return fixed ? fixed->next : -1;
}

int WizardBackPage(int page, const WizardChoices& c)
{
    switch (page)
    {
    case kPageCaptureType:
        return kPageIntro;
    case kPageScDuration:
        // The web destination's way reaches the duration page from its second page.
        return c.destination == SP_SC_WEB ? 778 : DestinationPage(c.destination);
    case kPageName:
        return LastCapturePage(c);
    case kPageCredentials:
        return SchedulePage(c.triggerType);
    default:
        break;
    }
    if (WayFromTypePage(page))
        return kPageCaptureType;
    const FixedPage* fixed = FindEntry(kFixedPages, page);
    return fixed ? fixed->back : -1;
}

int ChosenOperation(const WizardChoices& c)
{
    const KindWay* way = FindWay(c.captureKind);
    return way && way->operation ? c.*way->operation : 0;
}
