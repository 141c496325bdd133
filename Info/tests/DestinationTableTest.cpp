#include "Info/DestinationTable.h"

#include "Info/InfoScClipboard.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoScWeb.h"
#include "Info/RecordFieldVisitor.h"
#include "Info/SaveParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
// A record of the class with its own duration and frequency, copied and timed through
// the row of its type: a row paired with another record class gives another type.
template <class Record> void ExpectRowHandles(int duration, int frequency)
{
    Record record;
    record.Duration = duration;
    record.Frequence = frequency;
    SCOPED_TRACE(record.GetType());
    const std::unique_ptr<SendParam> copy = CopyDestinationRecord(record);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(record.GetType(), copy->GetType());
    EXPECT_TRUE(static_cast<const Record&>(*copy) == record);
    const DestinationTiming timing = GetDestinationTiming(record);
    EXPECT_EQ(duration, timing.duration);
    EXPECT_EQ(frequency, timing.frequency);
    EXPECT_EQ(record.GetType(), DestinationOf(record.GetType()).type);
}
} // namespace

TEST(DestinationTableTest, EachRowCopiesAndTimesTheRecordOfItsType)
{
    ExpectRowHandles<InfoScFile>(1, 2);
    ExpectRowHandles<InfoScEditor>(3, 4);
    ExpectRowHandles<InfoScEmail>(5, 6);
    ExpectRowHandles<InfoScIcq>(7, 8);
    ExpectRowHandles<InfoScPrinter>(9, 10);
    ExpectRowHandles<InfoScFax>(11, 12);
    ExpectRowHandles<InfoScDatabase>(13, 14);
    ExpectRowHandles<InfoScClipboard>(15, 16);
    ExpectRowHandles<InfoScScreenSaver>(17, 18);
    ExpectRowHandles<InfoScWallpaper>(19, 20);
    ExpectRowHandles<InfoScWeb>(21, 22);
}

TEST(DestinationTableTest, OtherTypesHaveNoRow)
{
    const int others[] = {0, SP_MOVIE_CAPTURE, SP_SC_FILE - 1, SP_SC_WEB + 1, SP_SC_SETTINGS};
    for (int type : others)
        EXPECT_EQ(nullptr, FindDestination(type)) << type;
    InfoScSettings settings;
    EXPECT_EQ(nullptr, CopyDestinationRecord(settings));
    const DestinationTiming timing = GetDestinationTiming(settings);
    EXPECT_EQ(0, timing.duration);
    EXPECT_EQ(0, timing.frequency);
}

namespace
{
// The element names a record hands to the configuration file's walker.
class ElementNames : public RecordFieldVisitor
{
public:
    void Text(const wchar_t* element, CString&) override { names.push_back(element); }
    void Flag(const wchar_t* element, bool&) override { names.push_back(element); }
    bool Number(const wchar_t* element, long long&, long long, long long) override
    {
        names.push_back(element);
        return false;
    }
    bool Has(const wchar_t* name) const { return std::find(names.begin(), names.end(), name) != names.end(); }

    std::vector<std::wstring> names;
};
} // namespace

// What the pages, the configuration file and Find do to a record knowing only its row.
TEST(DestinationTableTest, EachRowMakesComparesCopiesByPartAndFlagsARecordOfItsType)
{
    for (const DestinationEntry& row : kDestinationTable)
    {
        SCOPED_TRACE(row.type);
        const std::unique_ptr<SendParam> record = row.create();
        ASSERT_EQ(row.type, record->GetType());
        row.setDisplayFlag(*record, false);
        EXPECT_FALSE(record->IsDisplayFlagOn());
        row.setDisplayFlag(*record, true);
        EXPECT_TRUE(record->IsDisplayFlagOn());

        const std::unique_ptr<SendParam> edited = row.clone(*record);
        EXPECT_TRUE(row.equals(*edited, *record));
        row.duration(*edited) = 120;
        row.frequence(*edited) = 7;
        row.setDisplayFlag(*edited, false);
        EXPECT_FALSE(row.equals(*edited, *record));
        // The timing part carries duration and frequency alone; the show-dialog part the flag.
        row.copyPart(*edited, *record, PART_TIMING);
        EXPECT_EQ(120, row.duration(*record));
        EXPECT_EQ(7, row.frequence(*record));
        EXPECT_TRUE(record->IsDisplayFlagOn());
        row.copyPart(*edited, *record, PART_SHOW_DIALOG);
        EXPECT_TRUE(row.equals(*edited, *record));

        const std::unique_ptr<SendParam> fresh = row.create();
        EXPECT_FALSE(row.equals(*edited, *fresh));
        row.assign(*fresh, *edited);
        EXPECT_TRUE(row.equals(*edited, *fresh));

        ElementNames elements;
        row.visitFields(elements, *record);
        EXPECT_TRUE(elements.Has(L"showdlg") && elements.Has(L"duration") && elements.Has(L"frequency"));
    }
}

// The two pages of a two-page destination each edit their own part of the record.
TEST(DestinationTableTest, TheTwoPartsOfTheWebRecordAreItsFileAndItsServer)
{
    InfoScWeb edited;
    edited.FName = L"Shot";
    edited.HostAddress = L"ftp://files.example.com";
    edited.Pwd = L"secret";
    const DestinationEntry& row = DestinationOf(SP_SC_WEB);

    InfoScWeb fileOnly;
    row.copyPart(edited, fileOnly, PART_FIRST_OF_TWO);
    EXPECT_EQ(edited.FName, fileOnly.FName);
    EXPECT_NE(edited.HostAddress, fileOnly.HostAddress);

    InfoScWeb serverOnly;
    row.copyPart(edited, serverOnly, PART_SECOND_OF_TWO);
    EXPECT_EQ(edited.HostAddress, serverOnly.HostAddress);
    EXPECT_EQ(edited.Pwd, serverOnly.Pwd);
    EXPECT_NE(edited.FName, serverOnly.FName);
}

// The configuration file and Find take the program's record, or the stored one when the
// program holds none of that type.
TEST(DestinationTableTest, AMemberTakesTheLiveRecordOrElseTheStoredOne)
{
    InfoScClipboard saved;
    saved.LoadFromRegistry();
    InfoScClipboard stored(FT_GIF, true, 30, 3);
    ASSERT_TRUE(stored.SaveToRegistry(PART_ALL));
    const DestinationEntry& row = DestinationOf(SP_SC_CLIPBOARD);
    const InfoScClipboard live(FT_PNG, false, 60, 6);
    const InfoScFile otherType;

    InfoScClipboard member;
    TakeLiveOrStoredRecord(row, &live, member);
    EXPECT_EQ(live, member);
    TakeLiveOrStoredRecord(row, nullptr, member);
    EXPECT_EQ(stored, member);
    member = live;
    TakeLiveOrStoredRecord(row, &otherType, member);
    EXPECT_EQ(stored, member);

    saved.SaveToRegistry(PART_ALL);
}

// The orders the program visits the destinations in that follow no rule of their own:
// the start shows the dialogs in this order, the run joins the failures in it, the
// first destination of the duration order decides a timed capture, and the
// configuration file lists the records in the file order.
TEST(DestinationTableTest, EachRankGivesItsVisitingOrder)
{
    using Order = std::array<EnumSendParam, kDestinationCount>;
    const struct
    {
        const char* name;
        int DestinationRanks::*rank;
        Order order;
    } cases[] = {
        {"run", &DestinationRanks::run,
         {SP_SC_FILE, SP_SC_PRINTER, SP_SC_FAX, SP_SC_EDITOR, SP_SC_EMAIL, SP_SC_ICQ, SP_SC_CLIPBOARD, SP_SC_DATABASE,
          SP_SC_SCREENSAVER, SP_SC_WALLPAPER, SP_SC_WEB}},
        {"duration", &DestinationRanks::duration,
         {SP_SC_FILE, SP_SC_PRINTER, SP_SC_ICQ, SP_SC_SCREENSAVER, SP_SC_WALLPAPER, SP_SC_WEB, SP_SC_CLIPBOARD,
          SP_SC_DATABASE, SP_SC_EDITOR, SP_SC_FAX, SP_SC_EMAIL}},
        {"start", &DestinationRanks::start,
         {SP_SC_SCREENSAVER, SP_SC_PRINTER, SP_SC_ICQ, SP_SC_FILE, SP_SC_FAX, SP_SC_EMAIL, SP_SC_EDITOR, SP_SC_DATABASE,
          SP_SC_CLIPBOARD, SP_SC_WEB, SP_SC_WALLPAPER}},
        {"file", &DestinationRanks::file,
         {SP_SC_FILE, SP_SC_FAX, SP_SC_EDITOR, SP_SC_EMAIL, SP_SC_ICQ, SP_SC_CLIPBOARD, SP_SC_PRINTER, SP_SC_SCREENSAVER,
          SP_SC_WALLPAPER, SP_SC_WEB, SP_SC_DATABASE}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.order, DestinationOrder(c.rank)) << c.name;
}

// The tree and the type lists show the destinations alphabetically by name; the first
// one a job sends to, alphabetically by its job name, names the job's failures.
TEST(DestinationTableTest, TheTreeAndCaptionOrdersAreAlphabetical)
{
    const auto expectSorted = [](int DestinationRanks::*rank, const wchar_t* DestinationEntry::*text) {
        std::vector<std::wstring> texts;
        for (EnumSendParam type : DestinationOrder(rank))
            texts.push_back(DestinationOf(type).*text);
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    };
    expectSorted(&DestinationRanks::tree, &DestinationEntry::name);
    expectSorted(&DestinationRanks::caption, &DestinationEntry::jobName);
}
