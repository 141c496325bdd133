// The job line read on its own: this program links the job-line library and the
// settings records only, no capture manager.
#include "joblines/CJobLine.h"
#include "joblines/MediaJobLine.h"
#include "joblines/ScreenJobLine.h"

#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoScFile.h"
#include "Info/InfoVideoPlaying.h"
#include "testing/CStringPrinter.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace
{
// The line's arguments, the program first, split at '|'.
std::vector<CString> Split(const wchar_t* line)
{
    std::vector<CString> args = {L"VellRunJobs.exe"};
    CString rest = line;
    for (int bar = rest.Find(L'|'); bar >= 0; bar = rest.Find(L'|'))
    {
        args.push_back(rest.Left(bar));
        rest = rest.Mid(bar + 1);
    }
    args.push_back(rest);
    return args;
}

std::unique_ptr<CJobLine> Read(const wchar_t* line, bool validate)
{
    const std::vector<CString> args = Split(line);
    std::vector<const wchar_t*> argv;
    for (const CString& arg : args)
        argv.push_back(arg);
    return std::make_unique<CJobLine>(static_cast<int>(argv.size()), argv.data(), validate);
}

// The flags of one line, as its description gives them, in order.
std::vector<const JobFlag*> LineFlags(int type)
{
    std::vector<const JobFlag*> flags;
    const auto add = [&flags](FlagList list) {
        for (int i = 0; i < list.count; ++i)
            flags.push_back(&list.items[i]);
    };
    if (const DestinationLine* destination = FindDestinationLine(type))
    {
        EXPECT_EQ(type, destination->type);
        flags = {&kDestinationFlag, &kSelectionTypeFlag, &kSizeFlag};
        add(destination->flags);
        add(ScreenTailFlags());
    }
    else if (const MediaKindLine* kind = FindMediaKindLine(type))
    {
        flags = {&kind->typeFlag};
        add(type == kind->recording.type ? kind->recording.flags : kind->playing.flags);
    }
    return flags;
}

template <class Record> bool Equals(const CJobLine& line, const Record& expected)
{
    const SendParam* record = line.GetRecord();
    return record && record->GetType() == expected.GetType() && static_cast<const Record&>(*record) == expected;
}
} // namespace

TEST(JobLineTest, EachKindIsReadIntoItsRecord)
{
    struct Case
    {
        const wchar_t* line;
        JobKind kind;
        bool record;
        std::function<bool(const CJobLine&)> equals;
    };
    const Case cases[] = {
        {L"-type|vellumor_sc|-esParam|7|-escType|2|-size|\"1,2,30,40\"|-file|\"shot\"|-path|C:\\caps|-imgType|4|"
         L"-overwrite|2|-duration|5|-freq|1|-captCursor|1",
         JobKind::Screen, true,
         [](const CJobLine& l) { return Equals(l, InfoScFile(L"shot", L"C:\\caps", FT_PNG, true, false, 5, 1)); }},
        {L"-type|VELLUMOR_CBT|-cbtType|2|-file|lesson.vtf|-sound|1|-repeat|3|-skipMouse|01|-skipKb|1|-duration|9",
         JobKind::Training, false,
         [](const CJobLine& l) {
             return Equals(l, InfoCBTPlaying(L"lesson.vtf", true, 3, false, true, 9, false, L"", L"", 0, 0, 0, 0, 0));
         }},
        {L"-type|VELLUMOR_AUDIO|-audioType|1|-file|take|-path|C:\\rec|-fileType|0|-overwrite|1|-device|Mic|"
         L"-format|PCM|-pinName|Capture|-duration|10",
         JobKind::Audio, true,
         [](const CJobLine& l) {
             return Equals(l, InfoAudioRecording(L"take", L"C:\\rec", AFT_WAV, true, L"Mic", L"PCM", L"Capture", 10,
                                                 false, false));
         }},
        {L"-type|VELLUMOR_VIDEO|-videoType|0|-file|clip.avi|-repeat|1|-duration|0|-left|5|-top|6|-width|640|"
         L"-height|480|-audio|1",
         JobKind::Video, false,
         [](const CJobLine& l) {
             return Equals(l, InfoVideoPlaying(L"clip.avi", 0, 1, false, true, 5, 6, 640, 480));
         }},
        {L"-type|VELLUMOR_PRESENTATION|-presType|1|-file|demo|-path|C:\\rec|-fileType|0|-overwrite|1|-duration|30|"
         L"-freq|2|-framesRate|5|-escType|4|-size|\"Untitled - Notepad\"|-captCursor|1",
         JobKind::Movie, true,
         [](const CJobLine& l) {
             return Equals(l, InfoPresentationRecording(L"demo", L"C:\\rec", PFT_AVI, true, 30, 2, 5, false)) &&
                    l.GetSelectionType() == SCT_WINDOW && l.GetSelectionText() == L"Untitled - Notepad" &&
                    l.GetSelectionPoints().GetSize() == 0 && l.GetCaptureCursor();
         }},
        {L"-type|VELLUMOR_OTHER", JobKind::None, false, [](const CJobLine& l) { return l.GetRecord() == nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.line).ToAnsi());
        try
        {
            const std::unique_ptr<CJobLine> line = Read(c.line, false);
            EXPECT_EQ(c.kind, line->GetKind());
            EXPECT_EQ(c.record, line->IsRecord());
            EXPECT_TRUE(c.equals(*line));
        }
        catch (const CString& error)
        {
            ADD_FAILURE() << "refused: " << error.ToAnsi(CP_UTF8);
        }
    }
}

// Grammar errors are refused whether or not the line is checked; a check's failure
// only with the check.
TEST(JobLineTest, RefusesWithTheMessageOfTheFirstError)
{
    const wchar_t* const kUnreadablePoints =
        L"-type|VELLUMOR_SC|-esParam|14|-escType|2|-size|\"-100,0,200,200\"|-imgType|0|-duration|1|-freq|1";
    struct Case
    {
        const wchar_t* line;
        bool validate;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"-kind|VELLUMOR_SC", false, L"Task  *Unknown*  Capture type flag (-type) is missing."},
        {L"-type|VELLUMOR_SC|-esParam|18|-escType|6|-size|x", false,
         L"Task  Screen  Invalid Screen Capture type (File, Printer, etc)."},
        {L"-type|VELLUMOR_SC|-esParam|14|-escType|6|-size||-imgType|2|-duration|1|-freq|1", true,
         L"Task  Screen  Clipboard: Invalid format (expected BMP/DIB)."},
        {L"-type|VELLUMOR_AUDIO|-audioType|0|-file|C:\\none\\missing.wav|-repeat|1|-duration|0", true,
         L"Task  Audio  Playing: Audio file 'C:\\none\\missing.wav' does not exist."},
        {L"-type|VELLUMOR_PRESENTATION|-presType|1|-file|demo|-path|C:\\rec|-fileType|0|-overwrite|1|"
         L"-duration|30|-freq|2|-framesRate|5|-escType|7|-size||-captCursor|1",
         false, L"Task  Movie  Invalid Screen Capture selection type (Free Hand, Polygon, etc)."},
        // Points that cannot be read are not read as no points; negative ones included.
        {kUnreadablePoints, true,
         L"Task  Screen  The points in -size cannot be read: \"-100,0,200,200\". Write them as whole numbers of "
         L"digits alone, separated by commas (x,y,x,y,...)."},
        {L"-type|VELLUMOR_PRESENTATION|-presType|1|-file|demo|-path|C:\\rec|-fileType|0|-overwrite|1|"
         L"-duration|30|-freq|2|-framesRate|5|-escType|0|-size|\"10,10;20,20;5,30\"|-captCursor|1",
         true,
         L"Task  Movie  The points in -size cannot be read: \"10,10;20,20;5,30\". Write them as whole numbers of "
         L"digits alone, separated by commas (x,y,x,y,...)."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.line).ToAnsi());
        try
        {
            Read(c.line, c.validate);
            ADD_FAILURE() << "accepted";
        }
        catch (const CString& error)
        {
            EXPECT_EQ(CString(c.message), error);
        }
    }
    // The tasks manager reads such a line back unchecked, for its wizard to show.
    EXPECT_NO_THROW(Read(kUnreadablePoints, false));
}

// The reader finds a flag by its name ignoring case, and the writer writes every flag of
// a description from its member: a name twice in a line, or a flag without a member,
// would write a line the reader takes for another.
TEST(JobLineTest, EveryLineNamesEachOfItsFlagsOnceAndEachMemberFlagHasItsMember)
{
    for (int type = SP_SC_FILE; type <= SP_PRESENTATION_PLAYING; ++type)
    {
        SCOPED_TRACE(type);
        const std::vector<const JobFlag*> flags = LineFlags(type);
        ASSERT_GT(flags.size(), 1u) << "no description";
        std::set<std::wstring> names;
        for (const JobFlag* flag : flags)
        {
            CString name = flag->name;
            name.MakeLower();
            EXPECT_TRUE(names.insert(name.GetString()).second) << CString(flag->name).ToAnsi();
        }
        // The first flag picks the destination or the step; every other stands for a member.
        EXPECT_EQ(nullptr, flags.front()->get);
        for (size_t i = 1; i < flags.size(); ++i)
            EXPECT_TRUE(flags[i]->set && flags[i]->get) << CString(flags[i]->name).ToAnsi();
    }
}
