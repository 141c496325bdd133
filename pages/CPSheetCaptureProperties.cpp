/*
 * Builds and drives the properties sheet's pages for the shown record type. CreatePages takes a
 * type's pages from one of two constexpr tables: screen destinations, which also get a duration
 * page at the end, and recordings and playings. A capture kind gets its item-list page, and any
 * other type gets no pages. The IProperties operations run over the pages in order through
 * ForEachPage, and only once CanOperate finds a window and a destination or operation type.
 * GetRecord builds a new record from the pages' copies: an operation's through
 * CombineCaptureRecord, and a destination's by cloning its first page's record and taking duration
 * and frequence from the last page.
 */
#include "pages/CPSheetCaptureProperties.h"

#include "Info/SaveParts.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "pages/CPPagePropsScClipboard.h"
#include "pages/CPPagePropsScCommonDuration.h"
#include "pages/CPPagePropsScDatabase.h"
#include "pages/CPPagePropsScEditor.h"
#include "pages/CPPagePropsScEmailFile.h"
#include "pages/CPPagePropsScEmailInfo.h"
#include "pages/CPPagePropsScFaxCoverPage.h"
#include "pages/CPPagePropsScFaxRecipient.h"
#include "pages/CPPagePropsScFiles.h"
#include "pages/CPPagePropsScIcqInfo.h"
#include "pages/CPPagePropsScIcqUser.h"
#include "pages/CPPagePropsScPrinter.h"
#include "pages/CPPagePropsScScreenSaver.h"
#include "pages/CPPagePropsScWallpaper.h"
#include "pages/CPPagePropsScWebFile.h"
#include "pages/CPPagePropsScWebUpload.h"
#include "pages/CPPagePropertiesCaptureType.h"
#include "pages/CPPagePropsAudioPlaying.h"
#include "pages/CPPagePropsAudioRecDevices.h"
#include "pages/CPPagePropsAudioRecFile.h"
#include "pages/CPPagePropsCbtPlaying.h"
#include "pages/CPPagePropsCbtPlayingLaunch.h"
#include "pages/CPPagePropsCbtRecEventFile.h"
#include "pages/CPPagePropsCbtRecSound.h"
#include "pages/CPPagePropsPresentationPlaying.h"
#include "pages/CPPagePropsPresentationRecordingDuration.h"
#include "pages/CPPagePropsPresentationRecordingFile.h"
#include "pages/CPPagePropsVideoPlaying.h"
#include "pages/CPPagePropsVideoRecAudio.h"
#include "pages/CPPagePropsVideoRecDevice.h"
#include "pages/CPPagePropsVideoRecFile.h"
#include "pages/CaptureRecordCombine.h"

namespace
{
// The fold calls push_back on each page in argument order, moving it, because unique_ptrs cannot
// be copied out of a braced list.
template <class... Page> CPSheetCaptureBase::Pages MakePages(std::unique_ptr<Page>... pages)
{
    CPSheetCaptureBase::Pages list;
    (list.push_back(std::move(pages)), ...);
    return list;
}

// The pages of the classes, in that order, on the host.
template <class... Page> CPSheetCaptureBase::Pages PagesOf(ICapturePageHost& host)
{
    // Every page is built on the same host; for example, PagesOf<A, B> yields {A(host), B(host)}.
    return MakePages(std::make_unique<Page>(host)...);
}

// Pairs a record type with a function that builds its pages, so the tables can stay constexpr and
// be searched by type.
struct RecordPages
{
    EnumSendParam type;
    // The pages of the record type (a destination's own: its duration page follows them).
    CPSheetCaptureBase::Pages (*make)(ICapturePageHost& host);
};

// Each screen destination's pages, one entry per row of the destination table.
constexpr RecordPages kDestinationPages[] = {
    {SP_SC_FILE, &PagesOf<CPPagePropsScFiles>},
    {SP_SC_EDITOR, &PagesOf<CPPagePropsScEditor>},
    {SP_SC_EMAIL, &PagesOf<CPPagePropsScEmailInfo, CPPagePropsScEmailFile>},
    {SP_SC_ICQ, &PagesOf<CPPagePropsScIcqUser, CPPagePropsScIcqInfo>},
    {SP_SC_PRINTER, &PagesOf<CPPagePropsScPrinter>},
    {SP_SC_FAX, &PagesOf<CPPagePropsScFaxRecipient, CPPagePropsScFaxCoverPage>},
    {SP_SC_DATABASE, &PagesOf<CPPagePropsScDatabase>},
    {SP_SC_CLIPBOARD, &PagesOf<CPPagePropsScClipboard>},
    {SP_SC_SCREENSAVER, &PagesOf<CPPagePropsScScreenSaver>},
    {SP_SC_WALLPAPER, &PagesOf<CPPagePropsScWallpaper>},
    {SP_SC_WEB, &PagesOf<CPPagePropsScWebFile, CPPagePropsScWebUpload>},
};
// FollowsDestinationRows is checked at compile time, so the build fails whenever it rejects this
// table.
static_assert(FollowsDestinationRows(kDestinationPages), "the properties lack the pages of a screen destination");

// The pages of each recording and playing, one entry per operation of the capture-kind
// table.
constexpr RecordPages kOperationPages[] = {
    {SP_CBT_RECORDING, &PagesOf<CPPagePropsCbtRecEventFile, CPPagePropsCbtRecSound>},
    {SP_CBT_PLAYING, &PagesOf<CPPagePropsCbtPlaying, CPPagePropsCbtPlayingLaunch>},
    {SP_AUDIO_RECORDING, &PagesOf<CPPagePropsAudioRecFile, CPPagePropsAudioRecDevices>},
    {SP_AUDIO_PLAYING, &PagesOf<CPPagePropsAudioPlaying>},
    {SP_VIDEO_RECORDING, &PagesOf<CPPagePropsVideoRecFile, CPPagePropsVideoRecDevice, CPPagePropsVideoRecAudio>},
    {SP_VIDEO_PLAYING, &PagesOf<CPPagePropsVideoPlaying>},
    {SP_PRESENTATION_RECORDING,
     &PagesOf<CPPagePropsPresentationRecordingFile, CPPagePropsPresentationRecordingDuration>},
    {SP_PRESENTATION_PLAYING, &PagesOf<CPPagePropsPresentationPlaying>},
};
// Checked the same way against the capture-kind table's operations.
static_assert(FollowsOperationRows(kOperationPages), "the properties lack the pages of a recording or playing");
} // namespace

CPSheetCaptureProperties::CPSheetCaptureProperties(ICapturePageHost& host) : CPSheetCaptureBase(host)
{
    // Starts on the file destination with its first page current.
    ShowPages(SP_SC_FILE, 0, true);
}

CPSheetCaptureBase::Pages CPSheetCaptureProperties::CreatePages(int type)
{
    // Destinations are tried first; for example, SP_SC_EMAIL yields its info page, its file page
    // and the appended duration page, three in all.
    if (const RecordPages* destination = DestinationEntryIn(kDestinationPages, type))
    {
        Pages pages = destination->make(Host());
        pages.push_back(std::make_unique<CPPagePropsScCommonDuration>(Host(), static_cast<EnumSendParam>(type)));
        return pages;
    }
    if (const RecordPages* operation = OperationEntryIn(kOperationPages, type))
        return operation->make(Host());
    // A kind itself shows the list of its items.
    if (FindCaptureKind(type))
        return MakePages(std::make_unique<CPPagePropertiesCaptureType>(Host(), type));
    // A type found in no table gets an empty page list.
    return {};
}

CPPagePropsBase* CPSheetCaptureProperties::GetRecordPage(int index) const
{
    // Null both for an index out of range and for a page that is not a CPPagePropsBase.
    return index >= 0 && index < static_cast<int>(GetPages().size())
               ? dynamic_cast<CPPagePropsBase*>(GetPages()[static_cast<size_t>(index)].get())
               : nullptr;
}

bool CPSheetCaptureProperties::CanOperate() const
{
    // A destination's or a recording's or playing's pages, not a kind's.
    const int type = GetShownType();
    // Needs the sheet's window and a destination or operation type; a kind and an unknown type
    // both fail.
    return GetSafeHwnd() && (FindDestination(type) || FindKindOperation(type));
}

// Returns stop as soon as a page answers stop, else !stop after every page, skipping pages that
// are not record pages. With stop true this means any page; with stop false it means every page.
// For example, answers true, false, true with stop false return false at the second page, and the
// third page is never called.
template <class Operation> bool CPSheetCaptureProperties::ForEachPage(Operation operation, bool stop)
{
    for (size_t i = 0; i < GetPages().size(); ++i)
        if (CPPagePropsBase* page = GetRecordPage(static_cast<int>(i)))
            if (operation(*page) == stop)
                return stop;
    return !stop;
}

bool CPSheetCaptureProperties::IsModified()
{
    // True as soon as one page differs from the live record.
    return CanOperate() && ForEachPage([](IProperties& page) { return page.IsModified(); }, true);
}

bool CPSheetCaptureProperties::Validate()
{
    // Stops at the first failing page, so the user is told about at most one bad value.
    return CanOperate() && ForEachPage([](IProperties& page) { return page.Validate(); }, false);
}

bool CPSheetCaptureProperties::Apply()
{
    // Stops at the first page whose save fails and reports false; the pages before it have already
    // written their fields.
    if (!CanOperate() || !ForEachPage([](IProperties& page) { return page.Apply(); }, false))
        return false;
    // Each page's copy takes in the fields the other pages have just applied.
    if (GetPages().size() >= 2)
        ForEachPage([](IProperties& page) { return page.Reset(false); }, false);
    // When there are fewer than two pages, the refresh is skipped because no other page has
    // applied anything.
    return true;
}

bool CPSheetCaptureProperties::Reset(bool reload)
{
    if (!CanOperate())
        return false;
    // The interface's Reset answers true, so every page is visited; the loop's result is not used.
    ForEachPage([reload](IProperties& page) { return page.Reset(reload); }, false);
    return true;
}

bool CPSheetCaptureProperties::SetDisplayFlag(bool show)
{
    return CanOperate() && ForEachPage([show](IProperties& page) { return page.SetDisplayFlag(show); }, false);
}

bool CPSheetCaptureProperties::CheckNumberRanges()
{
    // Inverted guard: with nothing to check, the ranges count as held; otherwise the check stops
    // at the first page out of range.
    return !CanOperate() || ForEachPage([](CPPagePropsBase& page) { return page.CheckNumberRanges(); }, false);
}

bool CPSheetCaptureProperties::Save()
{
    // Every page validates before any page applies, so a failed check writes nothing.
    return Validate() && Apply();
}

SendParam* CPSheetCaptureProperties::GetRecord()
{
    if (CanOperate() && FindKindOperation(GetShownType()))
    {
        // One entry per page, null for a page without a record; CombineCaptureRecord rejects any
        // null and checks the page count itself.
        std::vector<SendParam*> records;
        for (int i = 0; i < static_cast<int>(GetPages().size()); ++i)
            records.push_back(GetRecordPage(i) ? GetRecordPage(i)->GetRecord() : nullptr);
        return CombineCaptureRecord(GetShownType(), records);
    }
    const DestinationEntry* destination = FindDestination(GetShownType());
    // A destination needs at least its own page plus the duration page.
    if (!CanOperate() || !destination || GetPages().size() < 2)
        return nullptr;
    SendParam* first = GetRecordPage(0)->GetRecord();
    // The duration page is the last one, because CreatePages always appends it after the
    // destination's own pages.
    SendParam* timing = GetRecordPage(static_cast<int>(GetPages().size()) - 1)->GetRecord();
    if (!first || !timing)
        return nullptr;
    // The clone is owned here until it is released to the caller.
    std::unique_ptr<SendParam> record = destination->clone(*first);
    // The second page of a two-page destination edits the fields of its own part.
    if (GetPages().size() == 3)
        if (SendParam* second = GetRecordPage(1)->GetRecord())
            destination->copyPart(*second, *record, PART_SECOND_OF_TWO);
    // Duration and frequence come from the duration page alone, replacing what the first page's
    // copy held.
    destination->duration(*record) = destination->duration(*timing);
    destination->frequence(*record) = destination->frequence(*timing);
    // Ownership passes to the caller, as the header states.
    return record.release();
}

void CPSheetCaptureProperties::RefreshIcqInfoPage(const ICQAPI_User* user)
{
    // Only when the ICQ destination is shown and the sheet has a window; its information page is
    // the second one, after the user page.
    if (GetShownType() != SP_SC_ICQ || !GetSafeHwnd())
        return;
    // The cast yields null if page 1 is of another class, and then nothing is shown.
    if (auto* info = dynamic_cast<CPPagePropsScIcqInfo*>(GetRecordPage(1)))
        info->ShowUserInfo(user);
}
