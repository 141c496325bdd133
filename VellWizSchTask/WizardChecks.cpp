#include "VellWizSchTask/WizardChecks.h"

#include "Info/CaptureKindTable.h"
#include "Info/InfoGlobalFunctions.h"

#include "common/PathHelpers.h"
#include "common/ScreenCaptureTypes.h"
#include "common/TextHelpers.h"

namespace
{
// Months of 31 days: January, March, May, July, August, October, December.
const WORD kLongMonths = 0x1 | 0x4 | 0x10 | 0x40 | 0x80 | 0x200 | 0x800;
const WORD kFebruary = 0x2;

bool Fail(const wchar_t* text, CString& message)
{
    message = text;
    return false;
}

// Whether the text is numbers delimited by comma, one of them below zero at least: the
// points of a shape drawn on a monitor left of or above the primary one.
bool HasNegativeCoordinates(const CString& text)
{
    CArray<CString> pieces;
    SplitString(text, L",", pieces, false);
    bool negative = false;
    for (const CString& piece : pieces)
    {
        const size_t digitsFrom = piece.Left(1) == L"-" ? 1 : 0;
        const std::wstring& number = piece.str();
        if (number.size() == digitsFrom || number.find_first_not_of(L"0123456789", digitsFrom) != std::wstring::npos)
            return false;
        negative = negative || digitsFrom == 1;
    }
    return negative;
}

// Whether the file's extension, compared in any case, is extension (with its dot).
bool HasExtension(const CString& path, const wchar_t* extension)
{
    CString name, found, folder;
    SplitPath(path, name, found, folder);
    return found.CompareNoCase(extension) == 0;
}
} // namespace

bool CheckWeeklyDays(WORD daysOfTheWeek, CString& message)
{
    message.Empty();
    return daysOfTheWeek != 0 || Fail(L"There is no day selected. Please provide at least one day.", message);
}

bool CheckMonthly(const TASK_TRIGGER& trigger, int dayOfMonth, CString& message)
{
    message.Empty();
    const WORD months = trigger.TriggerType == TASK_TIME_TRIGGER_MONTHLYDOW ? trigger.Type.MonthlyDOW.rgfMonths
                                                                            : trigger.Type.MonthlyDate.rgfMonths;
    if (months == 0)
        return Fail(L"There is no month selected. Please provide at least one month.", message);
    if (trigger.TriggerType != TASK_TIME_TRIGGER_MONTHLYDATE)
        return true;
    const bool februaryOnly = months == kFebruary;
    if ((februaryOnly && dayOfMonth > 29) || (dayOfMonth == 31 && (months & kLongMonths) == 0))
    {
        message.Format(L"The day of the month to run is set to %d. This day is not valid for the month(s) selected, "
                       L"so the task will not run.",
                       dayOfMonth);
        return false;
    }
    return true;
}

bool CheckDuration(int duration, int frequence, CString& message)
{
    message.Empty();
    if (duration <= 0)
        return Fail(L"The duration parameter is missing and it is required for processing the current task.",
                    message);
    if (duration > 1 && duration <= frequence)
        return Fail(L"The duration value cannot be smaller than or equal to the frequence value.", message);
    return true;
}

AudioInputLack CheckAudioInput(const CString& device, const CString& format, const CString& pin,
                               bool deviceAndFormat, CString& message)
{
    message.Empty();
    auto missing = [](const CString& value) { return value.IsEmpty() || value == L"<ERROR>"; };
    if (deviceAndFormat && missing(device))
        return Fail(L"Audio input device is missing.", message), AudioInputLack::Device;
    if (deviceAndFormat && missing(format))
        return Fail(L"Audio input format is missing.", message), AudioInputLack::Format;
    if (pin.IsEmpty())
        return Fail(L"Audio input pin is missing.", message), AudioInputLack::Pin;
    return AudioInputLack::None;
}

int CheckWindowSize(int width, int height, CString& message)
{
    const int kMinimumWidth = 200;
    const int kMinimumHeight = 120;
    message.Empty();
    if (width < kMinimumWidth)
    {
        message.Format(L"The window's width cannot be less than %d pixels.", kMinimumWidth);
        return 1;
    }
    if (height < kMinimumHeight)
    {
        message.Format(L"The window's height cannot be less than %d pixels.", kMinimumHeight);
        return 2;
    }
    return 0;
}

bool CheckSelection(int selectionType, const CString& text, CString& message)
{
    message.Empty();
    const bool needsNoText = selectionType == SCT_ACTIVE_WINDOW || selectionType == SCT_DESKTOP;
    if (text.IsEmpty() && !needsNoText)
        return Fail(L"No selection text provided. Please enter the specific data for the screen capture selection "
                    L"type chosen.",
                    message);
    CArray<POINT> points;
    if (selectionType < SCT_WINDOW && HasNegativeCoordinates(text))
        return Fail(L"The selection lies on a monitor left of or above the primary one, where screen coordinates "
                    L"are below zero. The points of a task are digits and commas only, so they cannot reach there: "
                    L"please select on the primary monitor or on one right of or below it.",
                    message);
    if (!ParseNumberList(text, L",", points) && selectionType < SCT_WINDOW)
        return Fail(L"The selection text contains invalid characters or empty coordinates. Please enter numerical "
                    L"data points delimited by comma (ex. 50,50,75,60,240,233).",
                    message);
    if (selectionType <= SCT_POLYGON && points.GetSize() < 3)
        return Fail(L"The current selection requires at least 3 points (6 screen coordinate values delimited by "
                    L"comma). Please correct.",
                    message);
    if ((selectionType == SCT_RECTANGLE || selectionType == SCT_ELLIPSE) && points.GetSize() != 2)
        return Fail(L"The current selection requires 4 coordinates delimited by comma (rectangle: left, top, right, "
                    L"bottom). Please correct.",
                    message);
    return true;
}

bool CheckTrainingFile(const CString& path, CString& message)
{
    message.Empty();
    if (!FileExists(path))
        return Fail(L"Training file does not exist.", message);
    if (!HasExtension(path, InfoGlobalFunctions::GetTrainingFileExtension()))
    {
        message.Format(L"Invalid training file extension. A training file extension should be %s.",
                       InfoGlobalFunctions::GetTrainingFileExtension().GetString());
        return false;
    }
    return true;
}

bool CheckLaunchProgram(const CString& program, CString& message, UINT& icon)
{
    message.Empty();
    icon = MB_ICONEXCLAMATION;
    if (program.IsEmpty())
        return true;
    if (!FileExists(program))
    {
        icon = MB_ICONINFORMATION;
        message.Format(L"The file '%s' does not exist.", program.GetString());
        return false;
    }
    if (!HasExtension(program, L".exe"))
    {
        message.Format(L"Invalid file extension. The file's extension for this operation should be '%s'. ", L".exe");
        return false;
    }
    return true;
}

CString OperationSentence(int captureKind, bool record)
{
    const CaptureKindEntry* kind = FindCaptureKind(captureKind);
    if (!kind)
        return CString();
    // "Audio Capture", "Audio Playback"; screen capture only records.
    CString operation = record || !kind->recordModeValue ? CString(kind->name) : CString(kind->word) + L" Playback";
    operation.MakeLower();
    const bool vowel = CString(L"aeiou").Find(operation.Left(1)) >= 0;
    CString sentence;
    sentence.Format(vowel ? L"which will perform an %s operation." : L"which will perform a %s operation.",
                    operation.GetString());
    return sentence;
}

CString ScheduleSentence(const TASK_TRIGGER& t)
{
    CString sentence;
    sentence.Format(L"At %d:%.2d on %d/%.2d/%d", t.wStartHour, t.wStartMinute, t.wBeginMonth, t.wBeginDay,
                    t.wBeginYear);
    return sentence;
}
