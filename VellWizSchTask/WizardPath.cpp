#include "VellWizSchTask/WizardPath.h"

#include "VellWizSchTask/TaskWizardResources.h"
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
    {IDD_WIZ_SC_FILE, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_SCREENSAVER, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_WALLPAPER, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_PRINTER, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_EDITOR, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_FAX, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_EMAIL, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_ICQ, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_CLIPBOARD, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_WEB_FILE, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_WEB_UPLOAD},
    {IDD_WIZ_SC_WEB_UPLOAD, IDD_WIZ_SC_WEB_FILE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_DATABASE, IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DURATION},
    {IDD_WIZ_SC_SELECTION, IDD_WIZ_SC_DURATION, IDD_WIZ_NAME},
    {IDD_WIZ_CBT_RECORDING, IDD_WIZ_CBT_TYPE, IDD_WIZ_NAME},
    {IDD_WIZ_CBT_PLAYING, IDD_WIZ_CBT_TYPE, IDD_WIZ_CBT_LAUNCH},
    {IDD_WIZ_CBT_LAUNCH, IDD_WIZ_CBT_PLAYING, IDD_WIZ_NAME},
    {IDD_WIZ_AUDIO_RECORDING, IDD_WIZ_AUDIO_TYPE, IDD_WIZ_NAME},
    {IDD_WIZ_AUDIO_PLAYING, IDD_WIZ_AUDIO_TYPE, IDD_WIZ_NAME},
    {IDD_WIZ_VIDEO_NAME, IDD_WIZ_VIDEO_TYPE, IDD_WIZ_VIDEO_DEVICES},
    {IDD_WIZ_VIDEO_DEVICES, IDD_WIZ_VIDEO_NAME, IDD_WIZ_NAME},
    {IDD_WIZ_VIDEO_PLAYING, IDD_WIZ_VIDEO_TYPE, IDD_WIZ_NAME},
    {IDD_WIZ_MOVIE_GENERAL, IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_MOVIE_DURATION},
    {IDD_WIZ_MOVIE_DURATION, IDD_WIZ_MOVIE_GENERAL, IDD_WIZ_PRESENTATION_SELECTION},
    {IDD_WIZ_PRESENTATION_SELECTION, IDD_WIZ_MOVIE_DURATION, IDD_WIZ_NAME},
    {IDD_WIZ_MOVIE_PLAYING, IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_NAME},
    {IDD_WIZ_DAILY, IDD_WIZ_NAME, IDD_WIZ_CREDENTIALS},
    {IDD_WIZ_WEEKLY, IDD_WIZ_NAME, IDD_WIZ_CREDENTIALS},
    {IDD_WIZ_MONTHLY, IDD_WIZ_NAME, IDD_WIZ_CREDENTIALS},
    {IDD_WIZ_ONCE, IDD_WIZ_NAME, IDD_WIZ_CREDENTIALS},
    {IDD_WIZ_CREDENTIALS, -1, IDD_WIZ_FINISH},
    {IDD_WIZ_FINISH, IDD_WIZ_CREDENTIALS, -1},
    {IDD_WIZ_INTRO, -1, IDD_WIZ_CAPTURE_TYPE},
};

struct DestinationPageOf
{
    EnumSendParam type;
    int page;
};

// The first page of each screen destination, one entry per row of the destination table.
constexpr DestinationPageOf kDestinationPages[] = {
    {SP_SC_FILE, IDD_WIZ_SC_FILE},
    {SP_SC_EDITOR, IDD_WIZ_SC_EDITOR},
    {SP_SC_EMAIL, IDD_WIZ_SC_EMAIL},
    {SP_SC_ICQ, IDD_WIZ_SC_ICQ},
    {SP_SC_PRINTER, IDD_WIZ_SC_PRINTER},
    {SP_SC_FAX, IDD_WIZ_SC_FAX},
    {SP_SC_DATABASE, IDD_WIZ_SC_DATABASE},
    {SP_SC_CLIPBOARD, IDD_WIZ_SC_CLIPBOARD},
    {SP_SC_SCREENSAVER, IDD_WIZ_SC_SCREENSAVER},
    {SP_SC_WALLPAPER, IDD_WIZ_SC_WALLPAPER},
    {SP_SC_WEB, IDD_WIZ_SC_WEB_FILE},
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
    {CT_SCREEN, nullptr, IDD_WIZ_SC_TYPE, -1, IDD_WIZ_SC_SELECTION, -1, IDD_WIZ_SC_SELECTION},
    {CT_TRAINING, &WizardChoices::trainingOp, IDD_WIZ_CBT_TYPE, IDD_WIZ_CBT_RECORDING, IDD_WIZ_CBT_RECORDING,
     IDD_WIZ_CBT_PLAYING, IDD_WIZ_CBT_LAUNCH},
    {CT_AUDIO, &WizardChoices::audioOp, IDD_WIZ_AUDIO_TYPE, IDD_WIZ_AUDIO_RECORDING, IDD_WIZ_AUDIO_RECORDING,
     IDD_WIZ_AUDIO_PLAYING, IDD_WIZ_AUDIO_PLAYING},
    {CT_VIDEO, &WizardChoices::videoOp, IDD_WIZ_VIDEO_TYPE, IDD_WIZ_VIDEO_NAME, IDD_WIZ_VIDEO_DEVICES,
     IDD_WIZ_VIDEO_PLAYING, IDD_WIZ_VIDEO_PLAYING},
    {CT_MOVIE, &WizardChoices::movieOp, IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_MOVIE_GENERAL,
     IDD_WIZ_PRESENTATION_SELECTION, IDD_WIZ_MOVIE_PLAYING, IDD_WIZ_MOVIE_PLAYING},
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
        return IDD_WIZ_ONCE;
    case 1:
        return IDD_WIZ_DAILY;
    case 2:
        return IDD_WIZ_WEEKLY;
    case 3:
    case 4:
        return IDD_WIZ_MONTHLY;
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
    case IDD_WIZ_CAPTURE_TYPE:
        return KindPage(c.captureKind);
    case IDD_WIZ_SC_TYPE:
        return DestinationPage(c.destination);
    case IDD_WIZ_SC_DURATION:
        return IDD_WIZ_SC_SELECTION;
    case IDD_WIZ_NAME:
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
    case IDD_WIZ_CAPTURE_TYPE:
        return IDD_WIZ_INTRO;
    case IDD_WIZ_SC_DURATION:
        // The web destination's way reaches the duration page from its second page.
        return c.destination == SP_SC_WEB ? IDD_WIZ_SC_WEB_UPLOAD : DestinationPage(c.destination);
    case IDD_WIZ_NAME:
        return LastCapturePage(c);
    case IDD_WIZ_CREDENTIALS:
        return SchedulePage(c.triggerType);
    default:
        break;
    }
    if (WayFromTypePage(page))
        return IDD_WIZ_CAPTURE_TYPE;
    const FixedPage* fixed = FindEntry(kFixedPages, page);
    return fixed ? fixed->back : -1;
}

int ChosenOperation(const WizardChoices& c)
{
    const KindWay* way = FindWay(c.captureKind);
    return way && way->operation ? c.*way->operation : 0;
}
