// The wizard's way and checks as plain functions: Next and Back on every path, each
// page check's cases with its exact text, and the names of tasks.
#include "VellWizSchTask/CTaskScheduler.h"
#include "VellWizSchTask/WizardChecks.h"
#include "VellWizSchTask/WizardPath.h"
#include "VellWizSchTask/WizardTask.h"
#include "VellWizSchTask/tests/WizardPageNames.h"
#include "common/PathValidation.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"

#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>

namespace
{
// Follows WizardNextPage from the introduction and returns every page visited, the introduction
// included. The walk ends at the finish page, at a negative answer, or once 20 pages are listed.
// The cap keeps a way that circles back from hanging the test; such a way then ends short of the
// finish, and the callers' checks report it.
std::vector<int> WalkNext(const WizardChoices& choices)
{
    std::vector<int> pages = {IDD_WIZ_INTRO};
    while (pages.back() != IDD_WIZ_FINISH && pages.size() < 20)
    {
        const int next = WizardNextPage(pages.back(), choices);
        // A negative next page means no page follows. The walk stops there, and the last page is
        // not the finish page.
        if (next < 0)
            break;
        pages.push_back(next);
    }
    return pages;
}

// Joins the pages' names, each followed by one space, so failures and comparisons show names
// rather than ids. An id with no entry in kWizardPages appears as its number.
std::string Text(const std::vector<int>& pages)
{
    std::string text;
    for (int page : pages)
        text += WizardPageText(page) + " ";
    return text;
}

// Every combination of the choices that decide the way.
std::vector<WizardChoices> AllChoices()
{
    std::vector<WizardChoices> all;
    // The triggerType values 0 through 4 are the ones the cases below map to the Once, Daily,
    // Weekly and Monthly pages: 0 Once, 1 Daily, 2 Weekly, and both 3 and 4 Monthly.
    for (int trigger = 0; trigger <= 4; ++trigger)
    {
        WizardChoices c;
        c.triggerType = trigger;
        // Screen capture (kind 1) with each of the eleven destination values from 7 to 17.
        for (int destination = 7; destination <= 17; ++destination)
        {
            // c carries over from one iteration to the next within a trigger, so captureKind is
            // set again here. It is not enough to set it once before the loop, because the loop
            // below changes it.
            c.captureKind = 1;
            c.destination = destination;
            all.push_back(c);
        }
        // Kinds 2 to 5 are tried once with every operation at its record value (18, 20, 22, 24)
        // and once at the other value (19, 21, 23, 25). Per trigger this gives 11 + 8 = 19
        // choices, or 95 over the five triggers. destination stays at 17 from the loop above.
        for (int record = 0; record <= 1; ++record)
            for (int kind = 2; kind <= 5; ++kind)
            {
                c.captureKind = kind;
                // All four operations are set together, so whichever kind is chosen reads its own
                // operation in the same record state.
                c.trainingOp = record ? 18 : 19;
                c.audioOp = record ? 20 : 21;
                c.videoOp = record ? 22 : 23;
                c.movieOp = record ? 24 : 25;
                all.push_back(c);
            }
    }
    return all;
}
} // namespace

TEST(WizardPathTest, EveryPathReachesTheFinishAndBackRetracesIt)
{
    for (const WizardChoices& c : AllChoices())
    {
        const std::vector<int> pages = WalkNext(c);
        // Each failure in this iteration then carries the names of the pages walked.
        SCOPED_TRACE(Text(pages));
        // ASSERT leaves the test at the first way that misses the finish, since the Back walk
        // below relies on the finish being last.
        ASSERT_EQ(IDD_WIZ_FINISH, pages.back());
        // Back from each page leads to the page before it, down to the introduction.
        for (size_t i = pages.size() - 1; i >= 1; --i)
            EXPECT_EQ(pages[i - 1], WizardBackPage(pages[i], c)) << "Back from " << pages[i];
    }
}

// The ways of all choices together pass every named page and none other: a page whose
// name the way lost, or a number that names no page, shows here.
TEST(WizardPathTest, TheWaysOfAllChoicesPassEveryNamedPageAndNoOther)
{
    // The union of the pages on all 95 ways.
    std::set<int> reached;
    for (const WizardChoices& c : AllChoices())
        for (int page : WalkNext(c))
            reached.insert(page);
    std::set<int> named;
    // Every named page must lie on at least one way.
    for (const WizardPageName& page : kWizardPages)
    {
        named.insert(page.id);
        EXPECT_EQ(1u, reached.count(page.id)) << page.name << " lies on no way.";
    }
    // Every page on a way must have a name, so a stray id is caught.
    for (int page : reached)
        EXPECT_EQ(1u, named.count(page)) << "The way passes page " << page << ", which has no name.";
    // Two table entries with the same id collapse into one set element, which makes named smaller
    // than the table.
    EXPECT_EQ(std::size(kWizardPages), named.size()) << "Two names of the table are one page.";
    // A default-constructed WizardChoices is used because the two ends of the wizard should give
    // -1 whatever the choices are.
    const WizardChoices any;
    EXPECT_EQ(-1, WizardBackPage(IDD_WIZ_INTRO, any));
    EXPECT_EQ(-1, WizardNextPage(IDD_WIZ_FINISH, any));
}

TEST(WizardPathTest, PathsByKindOperationAndSchedule)
{
    struct Case
    {
        // op names the one operation under test. trigger picks the schedule page, as in
        // AllChoices.
        int kind, destination, op, trigger;
        std::vector<int> path; // after the introduction and the capture type
    };
    const Case cases[] = {
        {1, 7, 0, 2,
         {IDD_WIZ_SC_TYPE, IDD_WIZ_SC_FILE, IDD_WIZ_SC_DURATION, IDD_WIZ_SC_SELECTION, IDD_WIZ_NAME, IDD_WIZ_WEEKLY}},
        {1, 17, 0, 3,
         {IDD_WIZ_SC_TYPE, IDD_WIZ_SC_WEB_FILE, IDD_WIZ_SC_WEB_UPLOAD, IDD_WIZ_SC_DURATION, IDD_WIZ_SC_SELECTION,
          IDD_WIZ_NAME, IDD_WIZ_MONTHLY}},
        {1, 13, 0, 4,
         {IDD_WIZ_SC_TYPE, IDD_WIZ_SC_DATABASE, IDD_WIZ_SC_DURATION, IDD_WIZ_SC_SELECTION, IDD_WIZ_NAME,
          IDD_WIZ_MONTHLY}},
        {2, 0, 19, 0, {IDD_WIZ_CBT_TYPE, IDD_WIZ_CBT_PLAYING, IDD_WIZ_CBT_LAUNCH, IDD_WIZ_NAME, IDD_WIZ_ONCE}},
        {3, 0, 20, 1, {IDD_WIZ_AUDIO_TYPE, IDD_WIZ_AUDIO_RECORDING, IDD_WIZ_NAME, IDD_WIZ_DAILY}},
        {4, 0, 22, 1, {IDD_WIZ_VIDEO_TYPE, IDD_WIZ_VIDEO_NAME, IDD_WIZ_VIDEO_DEVICES, IDD_WIZ_NAME, IDD_WIZ_DAILY}},
        {5, 0, 24, 1,
         {IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_MOVIE_GENERAL, IDD_WIZ_MOVIE_DURATION, IDD_WIZ_PRESENTATION_SELECTION,
          IDD_WIZ_NAME, IDD_WIZ_DAILY}},
        {5, 0, 25, 1, {IDD_WIZ_PRESENTATION_TYPE, IDD_WIZ_MOVIE_PLAYING, IDD_WIZ_NAME, IDD_WIZ_DAILY}},
    };
    for (const Case& k : cases)
    {
        WizardChoices c;
        c.captureKind = k.kind;
        c.destination = k.destination;
        // The operations not under test keep their record values. For example, op 25 gives movieOp
        // 25, trainingOp 18 and audioOp 20.
        c.trainingOp = k.op == 19 ? 19 : 18;
        c.audioOp = k.op == 21 ? 21 : 20;
        c.movieOp = k.op == 25 ? 25 : 24;
        c.triggerType = k.trigger;
        // Every expected way starts with the introduction and the capture type, and ends with the
        // credentials and the finish. Only the middle part differs between cases.
        std::vector<int> path = {IDD_WIZ_INTRO, IDD_WIZ_CAPTURE_TYPE};
        path.insert(path.end(), k.path.begin(), k.path.end());
        path.insert(path.end(), {IDD_WIZ_CREDENTIALS, IDD_WIZ_FINISH});
        // Comparing text rather than ids means a mismatch prints both ways by page name.
        EXPECT_EQ(Text(path), Text(WalkNext(c)));
    }
}

// Back from the duration page is decided by the destination held at the time of the call, not by
// one chosen earlier.
TEST(WizardPathTest, TheDurationPageFollowsTheDestinationChosenNow)
{
    WizardChoices c;
    c.destination = 7;
    // Destination 7 leads back to the file page.
    EXPECT_EQ(IDD_WIZ_SC_FILE, WizardBackPage(IDD_WIZ_SC_DURATION, c));
    c.destination = 9; // the user went back and chose e-mail
    EXPECT_EQ(IDD_WIZ_SC_EMAIL, WizardBackPage(IDD_WIZ_SC_DURATION, c));
    // Next from the screen type page also follows the current destination, here to the e-mail
    // page.
    EXPECT_EQ(IDD_WIZ_SC_EMAIL, WizardNextPage(IDD_WIZ_SC_TYPE, c));
    // With no capture kind chosen, there is no page after the capture type page.
    c.captureKind = 0;
    EXPECT_EQ(-1, WizardNextPage(IDD_WIZ_CAPTURE_TYPE, c)) << "no kind set";
}

// rgfMonths is a bit per month (0x1 January, 0x2 February, 0x8 April). The day passes when at
// least one selected month has it. Day 29 passes for February alone, and day 31 passes for January
// with April because January has 31 days. Day 31 fails for February with April, since neither
// month has it.
TEST(WizardChecksTest, MonthlyScheduleNeedsAMonthAndADayThatExistsInIt)
{
    struct Case
    {
        WORD months;
        int day;
        const wchar_t* message; // empty: passes
    };
    const wchar_t* noMonth = L"There is no month selected. Please provide at least one month.";
    const Case cases[] = {
        {0x0, 1, noMonth},
        {0x2, 30, L"The day of the month to run is set to 30. This day is not valid for the month(s) selected, so the "
                  L"task will not run."},
        {0x2, 29, L""},
        {0x2 | 0x8, 31, L"The day of the month to run is set to 31. This day is not valid for the month(s) selected, "
                        L"so the task will not run."},
        {0x1 | 0x8, 31, L""},
        {0x8, 30, L""},
    };
    for (const Case& c : cases)
    {
        TASK_TRIGGER trigger = {};
        trigger.TriggerType = TASK_TIME_TRIGGER_MONTHLYDATE;
        trigger.Type.MonthlyDate.rgfMonths = c.months;
        CString message;
        // An empty expected message means the check must pass and leave message empty.
        EXPECT_EQ(c.message[0] == 0, CheckMonthly(trigger, c.day, message)) << c.months << " " << c.day;
        EXPECT_EQ(CString(c.message), message);
    }
    // For a by-weekday monthly trigger the day of the month is not checked, but at least one month
    // is still required.
    TASK_TRIGGER byWeekday = {};
    byWeekday.TriggerType = TASK_TIME_TRIGGER_MONTHLYDOW;
    byWeekday.Type.MonthlyDOW.rgfMonths = 0x2;
    CString message;
    EXPECT_TRUE(CheckMonthly(byWeekday, 31, message)) << "the day of the month is not used by weekday";
    byWeekday.Type.MonthlyDOW.rgfMonths = 0;
    // With no month selected, the same no-month message is given for the weekday form.
    EXPECT_FALSE(CheckMonthly(byWeekday, 1, message));
    EXPECT_EQ(CString(noMonth), message);
}

TEST(WizardChecksTest, WeeklyDurationAndSelectionChecks)
{
    CString message;
    // An empty mask of days fails.
    EXPECT_FALSE(CheckWeeklyDays(0, message));
    EXPECT_EQ(CString(L"There is no day selected. Please provide at least one day."), message);
    EXPECT_TRUE(CheckWeeklyDays(TASK_SUNDAY, message));

    const CString missing = L"The duration parameter is missing and it is required for processing the current task.";
    const CString notLonger = L"The duration value cannot be smaller than or equal to the frequence value.";
    struct DurationCase
    {
        int duration, frequence;
        const CString* message;
    };
    // A duration of 0 or below is reported as missing. A duration of 10 with a frequence of 10 or
    // 20 fails, while 10 with 2 passes.
    const DurationCase durations[] = {{0, 1, &missing}, {-5, 0, &missing}, {1, 50, nullptr},
                                      {10, 10, &notLonger}, {10, 20, &notLonger}, {10, 2, nullptr}};
    for (const DurationCase& c : durations)
    {
        // message is shared by all cases, so each expected empty message also requires the check
        // to clear the text left by the case before.
        EXPECT_EQ(c.message == nullptr, CheckDuration(c.duration, c.frequence, message)) << c.duration;
        EXPECT_EQ(c.message ? *c.message : CString(), message);
    }

    const CString noText = L"No selection text provided. Please enter the specific data for the screen capture "
                           L"selection type chosen.";
    const CString invalid = L"The selection text contains invalid characters or empty coordinates. Please enter "
                            L"numerical data points delimited by comma (ex. 50,50,75,60,240,233).";
    const CString threePoints = L"The current selection requires at least 3 points (6 screen coordinate values "
                                L"delimited by comma). Please correct.";
    const CString fourValues = L"The current selection requires 4 coordinates delimited by comma (rectangle: left, "
                               L"top, right, bottom). Please correct.";
    const CString leftOfPrimary = L"The selection lies on a monitor left of or above the primary one, where screen "
                                  L"coordinates are below zero. The points of a task are digits and commas only, so "
                                  L"they cannot reach there: please select on the primary monitor or on one right of "
                                  L"or below it.";
    struct SelectionCase
    {
        int type;
        const wchar_t* text;
        const CString* message;
    };
    // Type 0 needs at least six values: four values fail and six pass for type 1. Types 2 and 3
    // need exactly four values. Type 3 reports a letter as invalid before it counts the values.
    // Type 4 needs some text of any kind. Types 5 and 6 pass with none.
    const SelectionCase selections[] = {
        {0, L"", &noText},           {0, L"1,1,5,5", &threePoints},  {1, L"1,1,5,5,9,1", nullptr},
        {2, L"0,0,10", &fourValues}, {2, L"0,0,10,10", nullptr},     {3, L"0,0,a,10", &invalid},
        {3, L"0,0,1,1,2,2", &fourValues}, {4, L"", &noText},         {4, L"Untitled - Notepad", nullptr},
        {5, L"", nullptr},           {6, L"", nullptr},
        // Points drawn with "Use Mouse" on a monitor left of or above the primary one.
        {2, L"-1500,200,-1100,500", &leftOfPrimary},
        {0, L"10,-20,30,40,50,60", &leftOfPrimary},
        {2, L"0,-,10,10", &invalid},
        {2, L"0,0-1,10,10", &invalid},
    };
    for (const SelectionCase& c : selections)
    {
        // A negative coordinate gets its own message. A minus that does not begin a number, as in
        // "0,-" or "0-1", counts as an invalid character.
        EXPECT_EQ(c.message == nullptr, CheckSelection(c.type, c.text, message)) << c.type;
        EXPECT_EQ(c.message ? *c.message : CString(), message);
    }
}

TEST(WizardChecksTest, ATrainingPlaybackTakesOnlyAnExistingTrainingFile)
{
    TestFolder folder;
    // Every tested name except other.vtf exists, so the results below come from the extension
    // check, not from a missing file.
    for (const wchar_t* name : {L"lesson.VTF", L"lesson.vtf", L"lesson.cbt", L"lesson"})
        ASSERT_TRUE(WriteFileBytes(folder / name, "x"));
    const CString wrongExtension = L"Invalid training file extension. A training file extension should be .vtf.";
    const CString missing = L"Training file does not exist.";
    struct Case
    {
        CString path;
        const CString* message;
    };
    // The .vtf extension is matched without regard to case. A name with no extension fails as a
    // wrong extension. An empty path and a folder both give the not-exists message.
    const Case cases[] = {
        {folder / L"lesson.VTF", nullptr},
        {folder / L"lesson.vtf", nullptr},
        {folder / L"lesson.cbt", &wrongExtension},
        {folder / L"lesson", &wrongExtension},
        {folder / L"other.vtf", &missing},
        {L"", &missing},
        // A folder is no training file, whatever its name.
        {folder.Path(), &missing},
    };
    for (const Case& c : cases)
    {
        CString message;
        EXPECT_EQ(c.message == nullptr, CheckTrainingFile(c.path, message)) << c.path.ToAnsi(CP_UTF8);
        EXPECT_EQ(c.message ? *c.message : CString(), message);
    }
}

TEST(WizardChecksTest, ALaunchedProgramIsNoneOrAnExistingExecutable)
{
    TestFolder folder;
    // An upper-case .EXE is accepted, and an empty program means none and passes.
    ASSERT_TRUE(WriteFileBytes(folder / L"notepad.EXE", "MZ"));
    ASSERT_TRUE(WriteFileBytes(folder / L"notes.txt", "x"));
    const CString wrongExtension = L"Invalid file extension. The file's extension for this operation should be '.exe'. ";
    // The not-exists message quotes the full path as given.
    const CString missing = L"The file '" + folder / L"gone.exe" + L"' does not exist.";
    struct Case
    {
        CString program;
        const CString* message;
        UINT icon;
    };
    const Case cases[] = {
        {folder / L"notepad.EXE", nullptr, MB_ICONEXCLAMATION},
        {L"", nullptr, MB_ICONEXCLAMATION},
        {folder / L"gone.exe", &missing, MB_ICONINFORMATION},
        {folder / L"notes.txt", &wrongExtension, MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases)
    {
        CString message;
        UINT icon = 0;
        EXPECT_EQ(c.message == nullptr, CheckLaunchProgram(c.program, message, icon)) << c.program.ToAnsi(CP_UTF8);
        EXPECT_EQ(c.message ? *c.message : CString(), message);
        // The icon is only compared for failing cases.
        if (c.message)
        {
            EXPECT_EQ(c.icon, icon);
        }
    }
}

// The audio input of the recording pages and the preview window's least size.
TEST(WizardChecksTest, AudioInputAndWindowSizeChecks)
{
    const CString device = L"Audio input device is missing.";
    const CString format = L"Audio input format is missing.";
    const CString pin = L"Audio input pin is missing.";
    struct InputCase
    {
        const wchar_t *device, *format, *pin;
        bool deviceAndFormat;
        AudioInputLack lack;
        const CString* message;
    };
    // The device is checked first, then the format, then the pin: when all three are empty the
    // device is reported. Both an empty device and <ERROR> count as a missing device, and <ERROR>
    // as the format counts as a missing format.
    const InputCase inputs[] = {
        {L"Mic", L"f", L"In", true, AudioInputLack::None, nullptr},
        {L"", L"f", L"In", true, AudioInputLack::Device, &device},
        {L"<ERROR>", L"f", L"In", true, AudioInputLack::Device, &device},
        {L"", L"", L"", true, AudioInputLack::Device, &device},
        {L"Mic", L"<ERROR>", L"In", true, AudioInputLack::Format, &format},
        {L"Mic", L"f", L"", true, AudioInputLack::Pin, &pin},
        // Without the device and format (a training recording without sound) the pin
        // is still required; a failed device query is then no reason to stay.
        {L"<ERROR>", L"", L"", false, AudioInputLack::Pin, &pin},
        {L"<ERROR>", L"", L"In", false, AudioInputLack::None, nullptr},
    };
    // Shared between the two loops, so a passing case must also leave message empty.
    CString message;
    for (const InputCase& c : inputs)
    {
        EXPECT_EQ(c.lack, CheckAudioInput(c.device, c.format, c.pin, c.deviceAndFormat, message)) << c.device;
        EXPECT_EQ(c.message ? *c.message : CString(), message);
    }

    const CString width = L"The window's width cannot be less than 200 pixels.";
    const CString height = L"The window's height cannot be less than 120 pixels.";
    struct SizeCase
    {
        int width, height, tooSmall;
        const CString* message;
    };
    // Width is checked before height, so 0 by 0 reports the width (1). Height alone too small
    // gives 2, and exactly 200 by 120 passes with 0.
    const SizeCase sizes[] = {{199, 120, 1, &width}, {200, 119, 2, &height}, {0, 0, 1, &width}, {200, 120, 0, nullptr}};
    for (const SizeCase& c : sizes)
    {
        EXPECT_EQ(c.tooSmall, CheckWindowSize(c.width, c.height, message)) << c.width << "x" << c.height;
        EXPECT_EQ(c.message ? *c.message : CString(), message);
    }
}

TEST(WizardChecksTest, SummarySentences)
{
    // The first argument is the capture kind and the second whether the operation records. For
    // kind 3 it switches the wording between playback and capture.
    EXPECT_EQ(CString(L"which will perform an audio playback operation."), OperationSentence(3, false));
    EXPECT_EQ(CString(L"which will perform an audio capture operation."), OperationSentence(3, true));
    EXPECT_EQ(CString(L"which will perform a screen capture operation."), OperationSentence(1, false));
    EXPECT_EQ(CString(L"which will perform a training playback operation."), OperationSentence(2, false));
    EXPECT_EQ(CString(L"which will perform a movie capture operation."), OperationSentence(5, true));
    TASK_TRIGGER trigger = {};
    trigger.wStartHour = 7;
    trigger.wStartMinute = 5;
    trigger.wBeginMonth = 10;
    trigger.wBeginDay = 1;
    trigger.wBeginYear = 2030;
    // The hour is not padded, while the minute, month and day take two digits. Month comes before
    // day, so 7, 5, October 1, 2030 reads 7:05 on 10/01/2030.
    EXPECT_EQ(CString(L"At 7:05 on 10/01/2030"), ScheduleSentence(trigger));
}

// The finish reads the task record alone: the schedule page's task that the Name page's
// type chose, and the job line of the chosen record with its own selection.
TEST(WizardTaskTest, TheFinishTakesTheChosenScheduleAndTheChosenRecordWithItsSelection)
{
    WizardTask task;
    task.once.comment = L"once";
    task.daily.comment = L"daily";
    task.weekly.comment = L"weekly";
    task.monthly.comment = L"monthly";
    // Each record gets a distinct comment, so the record that ScheduleSentence picks can be told
    // apart.
    const struct
    {
        TASK_TRIGGER_TYPE type;
        const wchar_t* page;
    } kSchedules[] = {{TASK_TIME_TRIGGER_ONCE, L"once"},
                      {TASK_TIME_TRIGGER_DAILY, L"daily"},
                      {TASK_TIME_TRIGGER_WEEKLY, L"weekly"},
                      {TASK_TIME_TRIGGER_MONTHLYDATE, L"monthly"},
                      {TASK_TIME_TRIGGER_MONTHLYDOW, L"monthly"},
                      {TASK_EVENT_TRIGGER_AT_LOGON, L""}};
    // Both monthly trigger types share the monthly record. A logon trigger gets a record whose
    // comment is empty.
    for (const auto& c : kSchedules)
    {
        task.named.trigger.TriggerType = c.type;
        // Choices() takes triggerType from the Name page's trigger, so the way follows the type
        // chosen there.
        EXPECT_EQ(static_cast<int>(c.type), task.Choices().triggerType);
        EXPECT_EQ(CString(c.page), task.ScheduleRecord().comment) << c.type;
    }

    // The two selections differ, so the job line shows which one it took.
    task.screenSelection.selectionText = L"9,9,90,90";
    task.movieSelection.selectionText = L"1,2,30,40";
    task.duration = 60;
    task.frequence = 5;
    task.choices.captureKind = CT_MOVIE;
    task.choices.movieOp = SP_PRESENTATION_RECORDING;
    const CString movie = task.JobLine();
    // Find returning 0 means the job line begins with the type switch.
    EXPECT_EQ(0, movie.Find(L"-type VELLUMOR_PRESENTATION")) << movie.ToAnsi(CP_UTF8);
    EXPECT_NE(-1, movie.Find(L"1,2,30,40")) << movie.ToAnsi(CP_UTF8);
    EXPECT_EQ(-1, movie.Find(L"9,9,90,90")) << movie.ToAnsi(CP_UTF8);
    task.choices.captureKind = CT_SCREEN;
    task.choices.destination = SP_SC_CLIPBOARD;
    const CString screen = task.JobLine();
    EXPECT_EQ(0, screen.Find(L"-type VELLUMOR_SC")) << screen.ToAnsi(CP_UTF8);
    EXPECT_NE(-1, screen.Find(L"9,9,90,90")) << screen.ToAnsi(CP_UTF8);
    // With no capture kind there is no job line.
    task.choices.captureKind = 0;
    EXPECT_TRUE(task.JobLine().IsEmpty());
}

// The device-name rule reads a name as typed (the system drops only its trailing
// blanks), and a work item's ".job" is taken off only when the name ends in it.
TEST(TaskNamesTest, DeviceNamesAreReadAsTypedAndOnlyAJobExtensionIsTakenOff)
{
    // Trailing blanks are dropped, so "aux  " is reserved, but a leading blank keeps " aux" valid.
    // An extension does not help, so "aux.txt" is still reserved. lpt2 is reserved although the
    // message lists only lpt1. A name of blanks only counts as no name.
    const wchar_t kDevice[] = L"File/directory name is a reserved device name (aux, con, lpt1, prn).";
    const struct
    {
        const wchar_t* name;
        const wchar_t* error;
    } kNames[] = {
        {L"AUX", kDevice},     {L"con", kDevice},    {L"Lpt1", kDevice},     {L"prn", kDevice},
        {L"aux  ", kDevice},   {L" aux", L""},       {L"aux.txt", kDevice},  {L"auxiliary", L""},
        {L"lpt2", kDevice},    {L" ", L"Please provide a file name."},
    };
    for (const auto& c : kNames)
    {
        SCOPED_TRACE(CString(c.name).ToAnsi(CP_UTF8));
        CString error;
        EXPECT_EQ(*c.error == L'\0', ValidateTaskFileName(c.name, error));
        EXPECT_EQ(CString(c.error), error);
    }
    // The main program's check still reads the trimmed name.
    CString error;
    // ValidateFileName trims both ends, so " aux" fails there.
    EXPECT_FALSE(ValidateFileName(L" aux", error));
    EXPECT_EQ(CString(kDevice), error);

    // Only a trailing ".job" is removed, without regard to case. "job" without a dot and ".jobs"
    // stay as they are, and ".job" alone leaves an empty name.
    const wchar_t* const kWorkItems[][2] = {
        {L"Shot.job", L"Shot"},       {L"Shot.JOB", L"Shot"}, {L"a.b.job", L"a.b"}, {L"Shot", L"Shot"},
        {L"Shot.jobs", L"Shot.jobs"}, {L"job", L"job"},       {L"abc", L"abc"},     {L".job", L""},
    };
    for (const auto& item : kWorkItems)
        EXPECT_EQ(CString(item[1]), CTaskScheduler::TaskNameOf(item[0])) << CString(item[0]).ToAnsi(CP_UTF8);
}
