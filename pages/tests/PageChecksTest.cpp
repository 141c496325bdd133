// The checks of the destination pages: what the user types (real key presses), the exact
// message, its icon, and where the focus goes.
#include "Info/InfoScDatabase.h"
#include "Info/InfoVideoRecording.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScWeb.h"
#include "pages/MediaPagesIds.h"
#include "pages/PagesIds.h"
#include "pages/tests/PageHostFixture.h"
#include "testing/CStringPrinter.h"

namespace
{
// One validation scenario: prepare changes the live record, typed text goes into the control by
// real key presses, every box is answered with answer, and the last box and the focus are then
// compared.
struct CheckCase
{
    const char* name;
    EnumSendParam type;
    int page;
    // The live record before the pages are shown.
    void (*prepare)(SendParam& live);
    // Typed into the control (0: nothing typed).
    UINT control;
    const wchar_t* typed;
    // The answer to every box (the question of a missing folder too).
    int answer;
    // The last message shown; null when every check passes.
    const wchar_t* message;
    // Compared with the box type masked by MB_ICONMASK; kNoIcon (0) means the box carried no icon
    // bits.
    UINT icon;
    // The control that has the focus afterwards; 0 when the check leaves it.
    UINT focus;
};

// gtest calls this overload to print a case, so failure output shows its name instead of the
// struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

// prepare is called for every case, so cases with nothing to prepare still need this function and
// cannot use null.
void Nothing(SendParam&) {}
// With a frequency of 10, a typed duration of 10 is refused and 11 passes, so the duration must be
// strictly larger.
void FrequenceTen(SendParam& live)
{
    static_cast<InfoScFile&>(live).Frequence = 10;
}
// Turns the cover page on so its name field is enabled and a missing file is checked.
void CoverPageOn(SendParam& live)
{
    static_cast<InfoScFax&>(live).UseCoverPage = true;
}
// A password with an empty login name is refused.
void PasswordOnly(SendParam& live)
{
    static_cast<InfoScWeb&>(live).Pwd = L"secret";
}
// The file is missing, but UseCoverPage keeps MakeValid's false, so the name is not checked and
// the case passes.
void UnusedMissingCoverPage(SendParam& live)
{
    static_cast<InfoScFax&>(live).CoverPageName = L"C:\\none.cov";
}
// A UID of 0 is treated as no user selected.
void NoIcqUser(SendParam& live)
{
    static_cast<InfoScIcq&>(live).UID = 0;
}
void PreviewOn(SendParam& live)
{
    static_cast<InfoVideoRecording&>(live).RecPreview = true;
}
// A width of 10 passes while the preview is off; the PreviewOn case types 10 with the preview on
// and gets the 200-pixel message.
void SmallPreviewOff(SendParam& live)
{
    static_cast<InfoVideoRecording&>(live).RecPreview = false;
    static_cast<InfoVideoRecording&>(live).RecWndWidth = 10;
}
// MakeValid adds one extra column; emptying the list produces the "at least one more column"
// message without any typing.
void NoExtraColumns(SendParam& live)
{
    static_cast<InfoScDatabase&>(live).ExtraColInfo.Empty();
}

const UINT kNoIcon = 0;
const UINT kExclamation = MB_ICONEXCLAMATION;
const UINT kInformation = MB_ICONINFORMATION;

// The boundary pairs show the limits: width 199 is refused and 200 passes, height 119 is refused
// and 120 passes. Upper-case extensions pass, as does an application name of three blanks. IDNO
// declines creating a missing folder, so the path message follows; the audio case quotes only the
// folder part, with its trailing backslash.
const CheckCase kChecks[] = {
    {"duration equal to frequency", SP_SC_FILE, 1, FrequenceTen, IDC_DURATION_SECONDS, L"10", IDOK,
     L"The duration value cannot be smaller than the frequence value.", kNoIcon, IDC_FREQUENCE},
    {"duration above frequency", SP_SC_FILE, 1, FrequenceTen, IDC_DURATION_SECONDS, L"11", IDOK, nullptr, 0, 0},
    {"reserved character in the file name", SP_SC_FILE, 0, Nothing, IDC_FILE_NAME, L"a|b", IDOK,
     // The name check's own text, which quotes the double quote with a backslash.
     L"File/directory name contains reserved characters (<>:\\\"/|?*).", kExclamation, IDC_FILE_NAME},
    {"missing folder not created", SP_SC_FILE, 0, Nothing, IDC_FILE_PATH, L"C:\\no such folder", IDNO,
     L"The path 'C:\\no such folder' does not exist.", kExclamation, IDC_FILE_PATH},
    {"missing editor", SP_SC_EDITOR, 0, Nothing, IDC_EDITOR_LOCATION, L"C:\\missing.exe", IDOK,
     L"Editor file does not exist.", kInformation, IDC_EDITOR_LOCATION},
    {"empty printer driver", SP_SC_PRINTER, 0, Nothing, IDC_PRINTER_DRIVER, L"", IDOK,
     L"The Driver Name field is empty. Please enter a valid driver name.", kExclamation, IDC_PRINTER_DRIVER},
    {"empty mail sender", SP_SC_EMAIL, 0, Nothing, IDC_MAIL_FROM, L"", IDOK,
     L"Sender email address is missing. This field cannot be empty. Please correct.", kNoIcon, IDC_MAIL_FROM},
    {"empty fax number", SP_SC_FAX, 0, Nothing, IDC_FAX_NUMBER, L"", IDOK, L"The fax number is missing. Please correct.",
     kInformation, IDC_FAX_NUMBER},
    {"missing cover page in use", SP_SC_FAX, 1, CoverPageOn, IDC_FAX_COVER_NAME, L"C:\\none.cov", IDOK,
     L"Cover page file does not exist.", kInformation, IDC_FAX_COVER_NAME},
    {"missing cover page not used", SP_SC_FAX, 1, UnusedMissingCoverPage, 0, nullptr, IDOK, nullptr, 0, 0},
    {"host with a blank", SP_SC_WEB, 1, Nothing, IDC_WEB_HOST, L"bad host", IDOK, L"Invalid parsed URL 'ftp://bad host'.",
     kExclamation, IDC_WEB_HOST},
    {"password without login", SP_SC_WEB, 1, PasswordOnly, IDC_WEB_USER, L"", IDOK, L"The login user name is missing.",
     kExclamation, IDC_WEB_USER},
    {"empty connection string", SP_SC_DATABASE, 0, Nothing, IDC_DB_CONNECTION, L"", IDOK,
     L"The database connection string is missing.", kExclamation, IDC_DB_CONNECTION},
    {"no extra column", SP_SC_DATABASE, 0, NoExtraColumns, 0, nullptr, IDOK,
     L"Extra column data is missing. This capture type requires at least one more column data.", kExclamation, 0},
    {"empty screen saver name", SP_SC_SCREENSAVER, 0, Nothing, IDC_SAVER_NAME, L"", IDOK,
     L"Please provide a file name.", kExclamation, IDC_SAVER_NAME},
    {"no ICQ user", SP_SC_ICQ, 0, NoIcqUser, 0, nullptr, IDOK, L"No ICQ user selected.", kExclamation, 0},
    {"empty audio file name", SP_AUDIO_RECORDING, 0, Nothing, IDC_AUDIO_REC_NAME, L"", IDOK,
     L"Please provide a file name.", kExclamation, IDC_AUDIO_REC_NAME},
    {"training file in capitals", SP_CBT_PLAYING, 0, Nothing, IDC_CBT_PLAY_FILE, L"C:\\A.VTF", IDOK, nullptr, 0, 0},
    {"training file of another type", SP_CBT_PLAYING, 0, Nothing, IDC_CBT_PLAY_FILE, L"C:\\a.wav", IDOK,
     L"Invalid training file extension. A training file extension should be .vtf.", kExclamation, IDC_CBT_PLAY_FILE},
    {"audio file in capitals", SP_AUDIO_PLAYING, 0, Nothing, IDC_AUDIO_PLAY_FILE, L"C:\\A.AIFF", IDOK, nullptr, 0, 0},
    {"audio file of another type", SP_AUDIO_PLAYING, 0, Nothing, IDC_AUDIO_PLAY_FILE, L"C:\\a.avi", IDOK,
     L"Invalid audio file extension. An audio file extension shoud be .wav, .mpa, .mp2, .mp3, .au, .aif, .aiff or "
     L".snd.",
     kExclamation, IDC_AUDIO_PLAY_FILE},
    {"audio folder not created", SP_AUDIO_PLAYING, 0, Nothing, IDC_AUDIO_PLAY_FILE, L"C:\\no such folder\\a.wav", IDNO,
     L"The path 'C:\\no such folder\\' does not exist.", kExclamation, IDC_AUDIO_PLAY_FILE},
    {"video file in capitals", SP_VIDEO_PLAYING, 0, Nothing, IDC_VIDEO_PLAY_FILE, L"C:\\A.MPEG", IDOK, nullptr, 0, 0},
    {"video file of another type", SP_VIDEO_PLAYING, 0, Nothing, IDC_VIDEO_PLAY_FILE, L"C:\\a.wav", IDOK,
     L"Invalid video file extension for current operation. A video file extension shoud be .avi, .gt, .mov, .mpg, "
     L".mpeg or .m1v.",
     kExclamation, IDC_VIDEO_PLAY_FILE},
    {"player width 199", SP_VIDEO_PLAYING, 0, Nothing, IDC_VIDEO_PLAY_WIDTH, L"199", IDOK,
     L"The window's width cannot be less than 200 pixels.", kExclamation, IDC_VIDEO_PLAY_WIDTH},
    {"player width 200", SP_VIDEO_PLAYING, 0, Nothing, IDC_VIDEO_PLAY_WIDTH, L"200", IDOK, nullptr, 0, 0},
    {"player height 119", SP_PRESENTATION_PLAYING, 0, Nothing, IDC_MOVIE_PLAY_HEIGHT, L"119", IDOK,
     L"The window's height cannot be less than 120 pixels.", kExclamation, IDC_MOVIE_PLAY_HEIGHT},
    {"player height 120", SP_PRESENTATION_PLAYING, 0, Nothing, IDC_MOVIE_PLAY_HEIGHT, L"120", IDOK, nullptr, 0, 0},
    {"small preview while off", SP_VIDEO_RECORDING, 1, SmallPreviewOff, 0, nullptr, IDOK, nullptr, 0, 0},
    {"small preview while on", SP_VIDEO_RECORDING, 1, PreviewOn, IDC_VIDEO_PREVIEW_WIDTH, L"10", IDOK,
     L"The window's width cannot be less than 200 pixels.", kExclamation, IDC_VIDEO_PREVIEW_WIDTH},
    {"missing application", SP_CBT_PLAYING, 1, Nothing, IDC_LAUNCH_APP, L"C:\\missing.exe", IDOK,
     L"The file 'C:\\missing.exe' does not exist.", kInformation, IDC_LAUNCH_APP},
    {"application not a program", SP_CBT_PLAYING, 1, Nothing, IDC_LAUNCH_APP, L"C:\\windows\\win.ini", IDOK,
     L"Invalid file extension. The file's extension for this operation should be '.exe'. ", kExclamation,
     IDC_LAUNCH_APP},
    {"application of blanks", SP_CBT_PLAYING, 1, Nothing, IDC_LAUNCH_APP, L"   ", IDOK, nullptr, 0, 0},
};

class PageChecksTest : public PageHostTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(PageChecksTest, TypedValueIsCheckedWithItsMessageIconAndFocus)
{
    const CheckCase& c = GetParam();
    MakeValid(c.type);
    // prepare runs after MakeValid, so it changes one field of an otherwise valid record, and
    // before Show, so the pages display the changed value.
    c.prepare(Live(c.type));
    Show(c.type);
    // The page is activated and the host brought forward so the typed keys reach the control.
    m_sheet->SetActivePage(c.page);
    SetForegroundWindow(m_host);
    // A control of 0 means nothing is typed; those cases test only what prepare left in the
    // record.
    if (c.control)
        TypeInto(Item(c.page, c.control), c.typed);
    // Created after typing, so only the boxes shown by Validate are recorded, each answered with
    // c.answer.
    MessageBoxRecorder boxes(c.answer);

    const bool passed = m_sheet->Validate();
    // A null message means the check must pass without showing any box, a question included.
    if (!c.message)
    {
        EXPECT_TRUE(passed);
        EXPECT_TRUE(boxes.boxes.empty());
        return;
    }
    EXPECT_FALSE(passed);
    ASSERT_FALSE(boxes.boxes.empty());
    // The last box is compared because the missing-folder cases first ask a question before
    // showing the message.
    EXPECT_EQ(CString(c.message), boxes.boxes.back().text);
    EXPECT_EQ(c.icon, boxes.boxes.back().type & MB_ICONMASK);
    // Focus is compared only when the case names a control; cases without one leave the focus
    // unchecked.
    if (c.focus)
    {
        EXPECT_EQ(Item(c.page, c.focus), GetFocus());
    }
    // A check writes nothing.
    EXPECT_TRUE(m_sheet->IsModified() || !c.control);
}

INSTANTIATE_TEST_SUITE_P(Checks, PageChecksTest, ::testing::ValuesIn(kChecks));
} // namespace
