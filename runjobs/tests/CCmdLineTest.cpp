/*
 * Tests the job command-line parser by building argument lines from complete templates, parsing
 * them with or without validation, and comparing the kind, record, selection and manager it fills,
 * or the exact text it throws. A fixture makes a per-process temporary folder holding the files
 * the valid lines name, so existence checks pass, and removes it after each test. Line edits
 * arguments by their flag, so each case states only its change to a complete line. The parse-only
 * mode (validate false) must accept what only validation refuses, and must create no folder.
 */
#include "runjobs/CCmdLine.h"
#include "runjobs/CJobMediaCapture.h"
#include "runjobs/CJobScreenCapture.h"
#include "runjobs/CJobTrainingCapture.h"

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
#include "common/PathValidation.h"
#include "testing/CStringPrinter.h"
#include "testing/RemoveTestTree.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// The manager the line made, as the job of its kind holds it.
template <class Job> auto& ManagerOf(const CCmdLine& line)
{
    // A reference dynamic_cast throws std::bad_cast when the line made a job of another kind, so a
    // wrong kind ends the test with an exception rather than a wrong read.
    return dynamic_cast<Job&>(*line.GetJob()).GetManager();
}
using AudioJob = CJobMediaCapture<CJobAudioManager>;
using VideoJob = CJobMediaCapture<CJobVideoManager>;
using MovieJob = CJobMediaCapture<CJobPresentationManager>;

// The folder of this test run, without a trailing separator.
const CString& TestDir()
{
    // Built once for the process: the process ID keeps separate runs of the test program in
    // separate folders. GetTempPathW's result ends in a separator, so the format adds none: a temp
    // path "C:\T\" and process 42 give "C:\T\vell_cmdline_42".
    static const CString dir = [] {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        CString path;
        path.Format(L"%svell_cmdline_%lu", temp, GetCurrentProcessId());
        return path;
    }();
    return dir;
}

CString Dir(const wchar_t* relative)
{
    // Callers pass the relative part with its leading separator: "\\out" gives the test folder
    // followed by "\\out".
    return TestDir() + relative;
}

// A folder that cannot be created: its parent is a file.
CString Blocked()
{
    // SetUp writes editor.exe as a file, so a folder cannot be made beneath it and validation
    // reports the path as missing.
    return Dir(L"\\editor.exe\\sub");
}

CString Expand(CString text)
{
    // Replaces every "{dir}", so the line templates and the expected texts can name the test
    // folder before it is known.
    text.Replace(L"{dir}", TestDir());
    return text;
}

bool FolderExists(const CString& path)
{
    // A missing path gives INVALID_FILE_ATTRIBUTES; a file that exists there has no directory bit
    // and reads as not a folder.
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A job's arguments, written as one text with "|" between arguments and {dir} for the
// test folder; the program comes first.
class Line
{
public:
    explicit Line(const wchar_t* text)
    {
        // The program name comes first, so Resize and the argument counts in the cases count it
        // too.
        m_args.push_back(L"VellRunJobs.exe");
        std::wstring rest = Expand(text).str();
        // Splits at each "|". An empty field, as in "-size||", becomes an empty argument. A
        // trailing bar gives a last empty argument, since start then equals the size, which the <=
        // allows. An empty text gives no argument, so Line(L"") holds the program alone. Example:
        // "a|b" pushes "a", then start 2 finds no bar, takes "b" and ends at start 4.
        for (size_t start = 0; !rest.empty() && start <= rest.size();)
        {
            size_t end = rest.find(L'|', start);
            end = end == std::wstring::npos ? rest.size() : end;
            m_args.push_back(CString(rest.substr(start, end - start)));
            start = end + 1;
        }
    }

    // Sets the value after the flag.
    Line& Set(const wchar_t* flag, const CString& value)
    {
        // at() throws std::out_of_range when the flag is missing, because IndexOf then returns the
        // size after recording a failure. It also throws when the flag is the last argument.
        // Either way nothing is written past the end.
        m_args.at(IndexOf(flag) + 1) = value;
        return *this;
    }
    // Replaces the argument itself (a flag or the type word).
    Line& Replace(const wchar_t* argument, const wchar_t* with)
    {
        m_args.at(IndexOf(argument)) = with;
        return *this;
    }
    // The flag gets a name the parser does not know, so the case sees the original flag as
    // missing.
    Line& Rename(const wchar_t* flag) { return Replace(flag, L"-wrong"); }
    // Cuts the line to argc arguments, or pads it with "x".
    Line& Resize(int argc)
    {
        // Growing pads with "x", so a count can be reached without valid values; shrinking drops
        // the tail, values and flags alike.
        m_args.resize(static_cast<size_t>(argc), L"x");
        return *this;
    }

    std::unique_ptr<CCmdLine> Parse(bool validate) const
    {
        // argv points into the CStrings held in m_args, through CString's conversion to a const
        // wchar_t*, so m_args must stay unchanged while it is parsed.
        std::vector<const wchar_t*> argv;
        for (const CString& arg : m_args)
            argv.push_back(arg);
        // validate false is the parse-only mode: the record is filled, but names, paths, files and
        // values are not checked, and no folder is made.
        return std::make_unique<CCmdLine>(static_cast<int>(argv.size()), argv.data(), validate);
    }

    std::string Text() const
    {
        // Each argument is followed by a space, and the result is converted to UTF-8 for gtest's
        // failure messages and traces.
        CString text;
        for (const CString& arg : m_args)
            text += arg + L' ';
        return text.ToAnsi(CP_UTF8);
    }

private:
    size_t IndexOf(const wchar_t* argument) const
    {
        // Starts at 1 so the program name never matches. The match is exact, so a flag already
        // renamed or upper-cased is not found under its old spelling.
        for (size_t i = 1; i < m_args.size(); ++i)
            if (m_args[i] == argument)
                return i;
        ADD_FAILURE() << "no argument " << CString(argument).ToAnsi() << " in " << Text();
        // One past the last index: Replace's at() throws at it, and Set's index one further does
        // too, after the failure above is recorded.
        return m_args.size();
    }

    std::vector<CString> m_args;
};

// A desktop capture to a destination, complete with its tail: duration 5, frequency 1.
std::wstring ScreenLine(const wchar_t* sendParam, const wchar_t* flags)
{
    // Builds the fixed head and tail around a destination's own flags. -size is empty: escType 6
    // reads as SCT_DESKTOP (checked in the first valid case), which takes no points. -duration 5
    // and -freq 1 are the last two values of each expected record.
    return std::wstring(L"-type|VELLUMOR_SC|-esParam|") + sendParam + L"|-escType|6|-size||" + flags +
           L"|-duration|5|-freq|1|-captCursor|1";
}

// One complete line for each destination, each with its own -esParam value; the cases copy a line
// and then edit the copy.
struct ScreenLines
{
    std::wstring file = ScreenLine(L"7", L"-file|shot|-path|{dir}\\out|-imgType|4|-overwrite|1");
    std::wstring editor = ScreenLine(L"8", L"-editorPath|{dir}\\editor.exe|-imgType|2");
    std::wstring email = ScreenLine(L"9", L"-server|smtp.local|-from|a@x|-to|b@x|-cc||-subject|s|-body|b|"
                                          L"-imgAttached|1|-imgType|2");
    std::wstring icq = ScreenLine(L"10", L"-UID|12345|-imgType|4");
    std::wstring printer =
        ScreenLine(L"11", L"-prtName|PDF|-drvName|cups|-portName|cups-pdf:/|-orient|2|-numCopies|999");
    std::wstring fax = ScreenLine(L"12", L"-svrName|fax|-recipNum|555|-recipName|Ann|-recipComp|Co|"
                                         L"-recipDepart|R&D|-note|n|-subject|s|-covPgName|{dir}\\cover.cov|"
                                         L"-useCovPg|1");
    std::wstring database = ScreenLine(L"13", L"-connStr|DSN=x|-table|shots|-blobCol|img|-extraCol|a,b");
    std::wstring clipboard = ScreenLine(L"14", L"-imgType|1");
    std::wstring screenSaver = ScreenLine(L"15", L"-name|pic|-createUnique|1|-makeCurrent|1");
    std::wstring wallpaper = ScreenLine(L"16", L"-name|wall|-createUnique|0|-displayType|2");
    std::wstring web = ScreenLine(L"17", L"-webSvr|0|-hostAddr|ftp.local|-port|21|-login|me|-pwd|pw|"
                                         L"-webPath|/images|-file|shot|-path|{dir}\\web|-imgType|4|-overwrite|0");
};

// Complete training, audio, video and movie lines, each in a recording or playing form; the launch
// form adds an application's path, command line, delay and window to the training playing.
const wchar_t kTrainingRec[] = L"-type|VELLUMOR_CBT|-cbtType|1|-file|lesson|-path|{dir}\\rec|-overwrite|1|-sound|1|"
                               L"-device|Mic|-format|PCM|-pinName|Capture|-skipMouse|1|-skipKb|0|-duration|0";
const wchar_t kTrainingPlay[] = L"-type|VELLUMOR_CBT|-cbtType|0|-file|{dir}\\lesson.cbt|-sound|1|-repeat|3|"
                                L"-skipMouse|0|-skipKb|1|-duration|0";
const wchar_t kTrainingPlayLaunch[] = L"-type|VELLUMOR_CBT|-cbtType|0|-file|{dir}\\lesson.cbt|-sound|1|-repeat|3|"
                                      L"-skipMouse|0|-skipKb|1|-duration|0|-appToLaunch|\"C:\\app.exe\"|"
                                      L"-cmdLine|/x|-left|10|-top|20|-width|300|-height|200|-delayTime|5";
const wchar_t kAudioRec[] = L"-type|VELLUMOR_AUDIO|-audioType|1|-file|take|-path|{dir}\\rec|-fileType|0|"
                            L"-overwrite|1|-device|Mic|-format|PCM 44kHz|-pinName|Capture|-duration|10";
const wchar_t kAudioPlay[] = L"-type|VELLUMOR_AUDIO|-audioType|0|-file|{dir}\\sound.wav|-repeat|2|-duration|0";
const wchar_t kVideoRec[] = L"-type|VELLUMOR_VIDEO|-videoType|1|-file|clip|-path|{dir}\\rec|-fileType|0|"
                            L"-overwrite|0|-duration|7|-videoDevice|Cam|-framesRate|25|-preview|1|-left|1|-top|2|"
                            L"-width|320|-height|240|-audio|0|-audioDevice|Mic|-audioFormat|PCM|"
                            L"-audioPinName|Capture";
const wchar_t kVideoPlay[] = L"-type|VELLUMOR_VIDEO|-videoType|0|-file|{dir}\\clip.avi|-repeat|1|-duration|0|"
                             L"-left|5|-top|6|-width|640|-height|480|-audio|1";
const wchar_t kMovieRec[] = L"-type|VELLUMOR_PRESENTATION|-presType|1|-file|demo|-path|{dir}\\rec|-fileType|0|"
                            L"-overwrite|1|-duration|30|-freq|2|-framesRate|5|-escType|2|-size|0,0,100,80|"
                            L"-captCursor|1";
const wchar_t kMoviePlay[] = L"-type|VELLUMOR_PRESENTATION|-presType|0|-file|{dir}\\movie.avi|-repeat|1|"
                             L"-duration|0|-left|5|-top|6|-width|640|-height|480|-audio|1";

template <class Record> void ExpectRecord(const CCmdLine& line, const Record& expected)
{
    // An ASSERT_* in a void helper returns only from the helper: the later checks are skipped, and
    // the failure stays recorded for the test.
    const SendParam* record = line.GetRecord();
    ASSERT_NE(nullptr, record);
    ASSERT_EQ(expected.GetType(), record->GetType());
    // The type is compared first, so the static_cast to the expected record class is done only on
    // a record of that type.
    EXPECT_TRUE(static_cast<const Record&>(*record) == expected);
}

// A screen job: its record, and settings with that one destination on.
template <class Record>
void ExpectScreenJob(const CCmdLine& line, bool InfoScSettings::*destination, const Record& expected)
{
    EXPECT_EQ(JobKind::Screen, line.GetKind());
    EXPECT_TRUE(line.IsRecord());
    EXPECT_EQ(expected.GetType(), line.GetSendParam());
    // Cleared and then given only the expected destination: the manager's settings must match
    // exactly, so any other destination switched on fails the case.
    InfoScSettings settings;
    settings.Clear();
    settings.*destination = true;
    EXPECT_TRUE(ManagerOf<CJobScreenCapture>(line).GetSettings() == settings);
    ExpectRecord(line, expected);
}

void WriteFile(const CString& path)
{
    // Creates an empty file, which is enough for the existence checks validation makes.
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    CloseHandle(file);
}

struct ValidCase
{
    Line line;
    std::function<void(const CCmdLine&)> check;
    // True by default; a case that only the parse-only mode accepts sets it to false.
    bool validate = true;
};

struct BadCase
{
    Line line;
    CString expected; // without "Task  "; {dir} stands for the test folder
};

void ExpectRefused(const BadCase& c, bool validate)
{
    SCOPED_TRACE(c.line.Text());
    try
    {
        // The returned parser is discarded; only whether Parse throws, and with which text,
        // matters.
        c.line.Parse(validate);
        ADD_FAILURE() << "accepted";
    }
    catch (const CString& error)
    {
        // The comparison is exact, so any change in the spacing or wording of a message fails its
        // case.
        EXPECT_EQ(L"Task  " + Expand(c.expected), error);
    }
}

// The test folder holds the files a valid line names: the editor, the cover page and
// the files played.
class CmdLineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Removes whatever an earlier, failed run left behind, so that CreateDirectoryW, which
        // fails on a folder that already exists, succeeds.
        RemoveTestTree(TestDir());
        ASSERT_TRUE(CreateDirectoryW(TestDir(), nullptr));
        // These are the files the valid lines name. Without them, validation would refuse the
        // editor, the fax's cover page and every playing line.
        for (const wchar_t* name :
             {L"\\editor.exe", L"\\cover.cov", L"\\lesson.cbt", L"\\sound.wav", L"\\clip.avi", L"\\movie.avi"})
            WriteFile(Dir(name));
    }
    // EXPECT rather than ASSERT: a folder that cannot be removed is reported, and the next SetUp
    // removes it again.
    void TearDown() override { EXPECT_TRUE(RemoveTestTree(TestDir())); }

    // The templates still hold their {dir} marks; each Line expands them when it is built.
    const ScreenLines s;
};
} // namespace

TEST_F(CmdLineTest, ValidLinesFillTheJob)
{
    // The folders as Line expands them from {dir}\out and {dir}\rec.
    const CString out = Dir(L"\\out"), rec = Dir(L"\\rec");
    const ValidCase cases[] = {
        {Line(s.file.c_str()),
         [&](const CCmdLine& c) {
             // -imgType 4 gives FT_PNG and -overwrite 1 gives true. The last two record values, 5
             // and 1, come from the tail's -duration and -freq.
             ExpectScreenJob(c, &InfoScSettings::File, InfoScFile(L"shot", out, FT_PNG, true, false, 5, 1));
             EXPECT_TRUE(c.GetCaptureCursor());
             EXPECT_EQ(SCT_DESKTOP, c.GetSelectionType());
         }},
        // Flags and type word in any case; text values lose their quotes; numbers read
        // their leading digits; "01" is a non-zero overwrite; 21 arguments: no cursor.
        {Line(s.file.c_str())
             .Replace(L"-type", L"-TYPE")
             .Replace(L"VELLUMOR_SC", L"vellumor_sc")
             .Replace(L"-file", L"-FILE")
             .Set(L"-FILE", L"\"shot\"")
             .Set(L"-path", L"\"" + out)
             .Set(L"-imgType", L" 2x")
             .Set(L"-overwrite", L"01")
             .Resize(21),
         [&](const CCmdLine& c) {
             // " 2x" reads as 2, which gives FT_JPG. Resize(21) drops -captCursor and its value,
             // the last two of the 23 arguments, so the cursor is off.
             ExpectScreenJob(c, &InfoScSettings::File, InfoScFile(L"shot", out, FT_JPG, true, false, 5, 1));
             // GetType returns the type word as written, not folded to one case.
             EXPECT_EQ(L"vellumor_sc", c.GetType());
             EXPECT_FALSE(c.GetCaptureCursor());
         }},
        {Line(s.file.c_str()).Set(L"-path", out + L"\"").Set(L"-overwrite", L"abc"),
         [&](const CCmdLine& c) { ExpectRecord(c, InfoScFile(L"shot", out, FT_PNG, false, false, 5, 1)); }},
        // Without the tail: no duration, so only the parse-only mode accepts it.
        {Line(s.file.c_str()).Resize(17),
         [&](const CCmdLine& c) {
             // Resize(17) ends the line after -overwrite's value, so duration and frequency read
             // as 0; validation refuses that for a screen job (see the duration refusals).
             ExpectRecord(c, InfoScFile(L"shot", out, FT_PNG, true, false, 0, 0));
             EXPECT_FALSE(c.GetCaptureCursor());
         },
         false},
        {Line(s.editor.c_str()).Set(L"-editorPath", L"\"" + Dir(L"\\editor.exe") + L"\""),
         [](const CCmdLine& c) {
             // The quotes around the editor's path are removed before the file is checked, so a
             // quoted path that exists still passes.
             ExpectScreenJob(c, &InfoScSettings::Editor, InfoScEditor(Dir(L"\\editor.exe"), FT_JPG, false, 5, 1));
         }},
        {Line(s.email.c_str())
             .Set(L"-cc", L"trailing\"")
             .Set(L"-subject", L"\"say \"hi\"\"")
             .Set(L"-body", L"\"leading only")
             .Set(L"-imgAttached", L"0"),
         [](const CCmdLine& c) {
             // A single trailing quote or a single leading quote is dropped on its own, and "say
             // "hi"" loses only its outer pair.
             ExpectScreenJob(c, &InfoScSettings::Email,
                             InfoScEmail(L"smtp.local", L"a@x", L"b@x", L"trailing", L"say \"hi\"", L"leading only",
                                         false, FT_JPG, false, 5, 1));
         }},
        {Line(s.icq.c_str()),
         [](const CCmdLine& c) {
             // Only -UID and -imgType come from this line; the record's two empty texts and its 0
             // have no flags in it.
             ExpectScreenJob(c, &InfoScSettings::ICQ, InfoScIcq(L"", L"", 12345, 0, FT_PNG, false, 5, 1));
         }},
        {Line(s.printer.c_str()),
         [](const CCmdLine& c) {
             // -orient 2 gives PO_LANDSCAPE. 999 copies is the largest count validation accepts:
             // 1000 and 0 are refused in the refusal cases.
             ExpectScreenJob(c, &InfoScSettings::Printer,
                             InfoScPrinter(L"PDF", L"cups", L"cups-pdf:/", false, PO_LANDSCAPE, 999, 5, 1));
         }},
        {Line(s.fax.c_str()),
         [](const CCmdLine& c) {
             // The cover page expands to the test folder's cover.cov, which SetUp wrote, so the
             // existence check passes.
             ExpectScreenJob(
                 c, &InfoScSettings::Fax,
                 InfoScFax(L"fax", L"555", L"Ann", L"Co", L"R&D", L"n", L"s", Dir(L"\\cover.cov"), true, false, 5, 1));
         }},
        // Without the cover page its file is not needed.
        {Line(s.fax.c_str()).Set(L"-covPgName", L"none.cov").Set(L"-useCovPg", L"0"),
         [](const CCmdLine& c) { EXPECT_FALSE(static_cast<const InfoScFax*>(c.GetRecord())->UseCoverPage); }},
        {Line(s.database.c_str()),
         [](const CCmdLine& c) {
             // The extra columns stay one comma-separated value; only an empty value is refused.
             ExpectScreenJob(c, &InfoScSettings::Db, InfoScDatabase(L"DSN=x", L"shots", L"img", L"a,b", false, 5, 1));
         }},
        // A one-text switch: "01" is off.
        {Line(s.clipboard.c_str()).Set(L"-captCursor", L"01"),
         [](const CCmdLine& c) {
             // -imgType 1 gives FT_DIB. A clipboard line with -imgType 2 is refused for its
             // format.
             ExpectScreenJob(c, &InfoScSettings::Clipboard, InfoScClipboard(FT_DIB, false, 5, 1));
             EXPECT_FALSE(c.GetCaptureCursor());
         }},
        // "one" switches: only the number 1 is on.
        {Line(s.screenSaver.c_str()).Set(L"-makeCurrent", L"2"),
         [](const CCmdLine& c) {
             // -createUnique 1 is on, while -makeCurrent 2 is off, even though it is non-zero.
             ExpectScreenJob(c, &InfoScSettings::ScreenSaver, InfoScScreenSaver(L"pic", true, false, false, 5, 1));
             EXPECT_TRUE(c.GetCaptureCursor());
         }},
        {Line(s.wallpaper.c_str()).Set(L"-createUnique", L"01"),
         [](const CCmdLine& c) {
             // -displayType 2 gives DISPLAY_STRETCHED. "01" for -createUnique reads as the number
             // 1 and is on, unlike "01" for the cursor flag.
             ExpectScreenJob(c, &InfoScSettings::Wallpaper,
                             InfoScWallpaper(L"wall", true, InfoScWallpaper::DISPLAY_STRETCHED, false, 5, 1));
             EXPECT_TRUE(c.GetCaptureCursor());
         }},
        // The host address keeps its quotes; a password without a login is refused,
        // no password needs none.
        {Line(s.web.c_str()).Set(L"-hostAddr", L"\"ftp.local\"").Set(L"-port", L"  21abc"),
         [](const CCmdLine& c) {
             // -webSvr 0 gives WS_REMOTE_FTP. The port skips the leading spaces and reads its
             // digits up to the letters: 21 from "  21abc".
             ExpectScreenJob(c, &InfoScSettings::Web,
                             InfoScWeb(WS_REMOTE_FTP, L"\"ftp.local\"", 21, L"me", L"pw", L"/images", L"shot",
                                       Dir(L"\\web"), FT_PNG, false, false, 5, 1));
         }},
        {Line(s.web.c_str()).Set(L"-login", L"").Set(L"-pwd", L""),
         [](const CCmdLine& c) { EXPECT_TRUE(static_cast<const InfoScWeb*>(c.GetRecord())->Login.IsEmpty()); }},
        // A training recording keeps duration 0 (the user ends it); past 25 arguments
        // the rest is ignored; "01" is off.
        {Line(kTrainingRec).Replace(L"-cbtType", L"-CBTTYPE").Set(L"-overwrite", L"01").Resize(27),
         [&](const CCmdLine& c) {
             // Resize(27) adds two "x" arguments after the 25 of the template. -CBTTYPE is still
             // found, since flags are matched in any case.
             EXPECT_EQ(JobKind::Training, c.GetKind());
             EXPECT_TRUE(c.IsRecord());
             ExpectRecord(
                 c, InfoCBTRecording(L"lesson", rec, false, true, L"Mic", L"PCM", L"Capture", true, false, 0, false));
         }},
        {Line(kTrainingRec).Set(L"-sound", L"0").Set(L"-device", L"").Set(L"-format", L""),
         [](const CCmdLine& c) {
             // With -sound 0, an empty device and format pass validation, which refuses them when
             // sound is on (see the training refusals).
             EXPECT_TRUE(ManagerOf<CJobTrainingCapture>(c).GetRecording().RecSoundDevice.IsEmpty());
         }},
        // Any type value but 1 selects the playing.
        {Line(kTrainingPlay).Set(L"-cbtType", L"2"),
         [](const CCmdLine& c) {
             // -cbtType 2 is not 1, so this is a playing line, read with the playing's fields,
             // -repeat 3 among them.
             EXPECT_FALSE(c.IsRecord());
             ExpectRecord(
                 c, InfoCBTPlaying(Dir(L"\\lesson.cbt"), true, 3, false, true, 0, false, L"", L"", 0, 0, 0, 0, 0));
         }},
        {Line(kTrainingPlayLaunch),
         [](const CCmdLine& c) {
             // The application's path loses its quotes. The numbers 5, 10, 20, 300 and 200 are
             // -delayTime, -left, -top, -width and -height.
             ExpectRecord(c, InfoCBTPlaying(Dir(L"\\lesson.cbt"), true, 3, false, true, 0, false, L"C:\\app.exe", L"/x",
                                            5, 10, 20, 300, 200));
         }},
        {Line(kAudioRec),
         [&](const CCmdLine& c) {
             EXPECT_EQ(JobKind::Audio, c.GetKind());
             EXPECT_TRUE(c.IsRecord());
             // -fileType 0 gives AFT_WAV, and "PCM 44kHz" stays one argument with its space.
             ExpectRecord(c, InfoAudioRecording(L"take", rec, AFT_WAV, true, L"Mic", L"PCM 44kHz", L"Capture", 10,
                                                false, false));
         }},
        {Line(kAudioPlay),
         [](const CCmdLine& c) {
             EXPECT_FALSE(c.IsRecord());
             // The playing file is the one SetUp wrote, so validation finds it; -repeat 2 reaches
             // the record.
             ExpectRecord(c, InfoAudioPlaying(Dir(L"\\sound.wav"), 0, 2, false));
         }},
        {Line(kVideoRec),
         [&](const CCmdLine& c) {
             EXPECT_EQ(JobKind::Video, c.GetKind());
             // -overwrite 0 gives false, and -preview 1 with position 1,2,320,240 reaches the
             // record. The audio input is kept although -audio is 0.
             ExpectRecord(c, InfoVideoRecording(L"clip", rec, VFT_AVI, false, 7, L"Cam", 25, true, 1, 2, 320, 240,
                                                false, L"Mic", L"PCM", L"Capture", false));
         }},
        {Line(kVideoPlay),
         [](const CCmdLine& c) {
             // A playing line gives the window's position and size, 5, 6, 640 and 480, with the
             // audio switch on.
             ExpectRecord(c, InfoVideoPlaying(Dir(L"\\clip.avi"), 0, 1, false, true, 5, 6, 640, 480));
         }},
        // The 27-argument form ignores its last two.
        {Line(kMovieRec).Resize(27),
         [&](const CCmdLine& c) {
             EXPECT_EQ(JobKind::Movie, c.GetKind());
             EXPECT_TRUE(c.IsRecord());
             ExpectRecord(c, InfoPresentationRecording(L"demo", rec, PFT_AVI, true, 30, 2, 5, false));
             // -escType 2 is the rectangle. Its four numbers give two points, (0,0) and (100,80),
             // and GetSizeText keeps the text as written.
             EXPECT_EQ(SCT_RECTANGLE, c.GetSelectionType());
             EXPECT_EQ(L"0,0,100,80", c.GetSizeText());
             ASSERT_EQ(2, c.GetSelectionPoints().GetSize());
             EXPECT_EQ(100, c.GetSelectionPoints()[1].x);
             EXPECT_EQ(80, c.GetSelectionPoints()[1].y);
             // -captCursor is still the 24th index, so it is read; the two padded "x" arguments
             // after it are not.
             EXPECT_TRUE(c.GetCaptureCursor());
         }},
        {Line(kMoviePlay),
         [](const CCmdLine& c) {
             ExpectRecord(c, InfoPresentationPlaying(Dir(L"\\movie.avi"), 0, 1, false, true, 5, 6, 640, 480));
         }},
        // Any other type word is a job that does nothing.
        {Line(L"-type|Vellumor_Other|extra"),
         [](const CCmdLine& c) {
             // An unknown type word is neither refused nor read into a record.
             EXPECT_EQ(nullptr, c.GetRecord());
             EXPECT_EQ(JobKind::None, c.GetKind());
             // No manager is made for it.
             EXPECT_EQ(nullptr, c.GetJob());
             EXPECT_FALSE(c.IsRecord());
             EXPECT_EQ(L"Vellumor_Other", c.GetType());
             // GetCmdLine joins every argument, the program included, each followed by a space.
             EXPECT_EQ(L"VellRunJobs.exe -type Vellumor_Other extra ", c.GetCmdLine());
         }},
    };
    // Each case runs under a trace of its line. A refusal's CString is caught and turned into a
    // failure, so the remaining cases still run.
    for (const ValidCase& c : cases)
    {
        SCOPED_TRACE(c.line.Text());
        try
        {
            c.check(*c.line.Parse(c.validate));
        }
        catch (const CString& error)
        {
            ADD_FAILURE() << "refused: " << error.ToAnsi(CP_UTF8);
        }
    }
}

TEST_F(CmdLineTest, SizeTextGivesPointsOrSelectionText)
{
    // One selection type per case, with its -size text, the points it must give and the selection
    // text it must keep.
    struct SelectionCase
    {
        const wchar_t* type;
        const wchar_t* size;
        std::vector<POINT> points;
        const wchar_t* text;
    };
    // Types 0 to 3 read -size as x,y pairs, with or without surrounding quotes. Type 4 keeps the
    // text as a title without its quotes, 5 keeps digits as text with no points, and 6 reads
    // nothing. Type 3 with an empty size gives no points here, since counting points is left to
    // validation.
    const SelectionCase cases[] = {
        {L"0", L"0,0,10,0,10,10", {{0, 0}, {10, 0}, {10, 10}}, L""},
        {L"1", L"\"1,1,50,1,25,40\"", {{1, 1}, {50, 1}, {25, 40}}, L""},
        {L"2", L"10,20,300,400", {{10, 20}, {300, 400}}, L""},
        {L"3", L"5,5,60,40", {{5, 5}, {60, 40}}, L""},
        {L"3", L"", {}, L""},
        {L"4", L"\"Untitled - Notepad\"", {}, L"Untitled - Notepad"},
        {L"5", L"1,2,3,4", {}, L"1,2,3,4"},
        {L"6", L"", {}, L""},
    };
    for (const SelectionCase& c : cases)
    {
        // Built on the clipboard line, so only -escType and -size change between cases.
        const Line line = Line(s.clipboard.c_str()).Set(L"-escType", c.type).Set(L"-size", c.size);
        SCOPED_TRACE(line.Text());
        // Parse-only, so that sizes validation would refuse, such as type 3's empty one, still
        // show what is read.
        const std::unique_ptr<CCmdLine> job = line.Parse(false);
        // The expected type is read with _wtoi from the same text the line passes.
        EXPECT_EQ(_wtoi(c.type), job->GetSelectionType());
        EXPECT_EQ(CString(c.text), job->GetSelectionText());
        // ASSERT, so the loop below never indexes past the expected points.
        ASSERT_EQ(static_cast<int>(c.points.size()), job->GetSelectionPoints().GetSize());
        for (int i = 0; i < job->GetSelectionPoints().GetSize(); ++i)
        {
            EXPECT_EQ(c.points[i].x, job->GetSelectionPoints()[i].x);
            EXPECT_EQ(c.points[i].y, job->GetSelectionPoints()[i].y);
        }
    }
}

// Errors of the grammar itself: refused with or without validation.
TEST_F(CmdLineTest, GrammarErrorsThrowTheirMessage)
{
    const wchar_t* const missing = L"Command line arguments are missing.";
    // Each message begins with the kind's word and two spaces; before the type word is known, that
    // word is "*Unknown*".
    const CString screenMissing = CString(L"Screen  ") + missing;
    // The counts probe each layout's fixed lengths. The file destination parses at 17, 21 and 23
    // arguments but refuses 16, 18, 22 and 24, so extra arguments are not ignored there. The
    // training launch form refuses 30 and 32, and movie recording refuses 24, 26 and 28 while 25
    // and 27 parse. -esParam 6 and 18 lie outside the values the destination lines use (7 to 17).
    // -escType 7 and -1 lie outside the selection types.
    const BadCase cases[] = {
        {Line(L""), L"*Unknown*  Command line arguments are missing."},
        {Line(L"-type"), L"*Unknown*  Command line arguments are missing."},
        {Line(L"-kind|VELLUMOR_SC"), L"*Unknown*  Capture type flag (-type) is missing."},
        {Line(s.file.c_str()).Resize(8), screenMissing},
        {Line(s.file.c_str()).Rename(L"-esParam"), L"Screen  Send param type flag (-esParam) is missing."},
        {Line(s.file.c_str()).Set(L"-esParam", L"18"), L"Screen  Invalid Screen Capture type (File, Printer, etc)."},
        {Line(s.file.c_str()).Set(L"-esParam", L"6"), L"Screen  Invalid Screen Capture type (File, Printer, etc)."},
        {Line(s.file.c_str()).Set(L"-esParam", L"file"), L"Screen  Invalid Screen Capture type (File, Printer, etc)."},
        {Line(s.file.c_str()).Rename(L"-escType"), L"Screen  Type flag (-escType) is missing."},
        {Line(s.file.c_str()).Set(L"-escType", L"7"),
         L"Screen  Invalid Screen Capture selection type (Free Hand, Polygon, etc)."},
        {Line(s.file.c_str()).Set(L"-escType", L"-1"),
         L"Screen  Invalid Screen Capture selection type (Free Hand, Polygon, etc)."},
        {Line(s.file.c_str()).Rename(L"-size"), L"Screen  Size flag (-size) is missing."},
        {Line(s.file.c_str()).Resize(16), L"Screen  File: Command line arguments are missing."},
        {Line(s.file.c_str()).Resize(18), L"Screen  File: Command line arguments are missing."},
        {Line(s.file.c_str()).Resize(22), L"Screen  File: Command line arguments are missing."},
        {Line(s.file.c_str()).Resize(24), L"Screen  File: Command line arguments are missing."},
        {Line(s.printer.c_str()).Resize(20), L"Screen  Printer: Command line arguments are missing."},
        {Line(s.web.c_str()).Resize(34), L"Screen  Web: Command line arguments are missing."},
        {Line(s.file.c_str()).Rename(L"-file"), L"Screen  File: File name flag (-file) is missing."},
        {Line(s.file.c_str()).Rename(L"-overwrite"), L"Screen  File: File overwrite flag (-overwrite) is missing."},
        {Line(s.file.c_str()).Rename(L"-duration"), L"Screen  File: Duration flag (-duration) is missing."},
        {Line(s.clipboard.c_str()).Rename(L"-freq"), L"Screen  Clipboard: Frequency flag (-freq) is missing."},
        {Line(s.file.c_str()).Rename(L"-captCursor"), L"Screen  File: Capture Cursor flag (-captCursor) is missing."},
        {Line(s.email.c_str()).Rename(L"-to"), L"Screen  Email: 'Send To' flag (-to) is missing."},
        {Line(s.screenSaver.c_str()).Rename(L"-makeCurrent"),
         L"Screen  Screen Saver: Make current flag (-makeCurrent) is missing."},
        {Line(s.web.c_str()).Rename(L"-webPath"), L"Screen  Web: Web path flag (-webPath) is missing."},
        {Line(kTrainingRec).Resize(4), L"Training  Command line arguments are missing."},
        {Line(kAudioRec).Rename(L"-audioType"), L"Audio  Type flag (-audioType) is missing."},
        {Line(kTrainingRec).Resize(24), L"Training  Recording: Command line arguments are missing."},
        {Line(kTrainingPlay).Resize(18), L"Training  Playing: Command line arguments are missing."},
        {Line(kTrainingPlayLaunch).Resize(30), L"Training  Playing: Command line arguments are missing."},
        {Line(kTrainingPlayLaunch).Resize(32), L"Training  Playing: Command line arguments are missing."},
        {Line(kAudioPlay).Resize(10), L"Audio  Playing: Command line arguments are missing."},
        {Line(kVideoRec).Resize(36), L"Video  Recording: Command line arguments are missing."},
        {Line(kMovieRec).Resize(24), L"Movie  Recording: Command line arguments are missing."},
        {Line(kMovieRec).Resize(26), L"Movie  Recording: Command line arguments are missing."},
        {Line(kMovieRec).Resize(28), L"Movie  Recording: Command line arguments are missing."},
        {Line(kMoviePlay).Resize(20), L"Movie  Playing: Command line arguments are missing."},
        {Line(kAudioRec).Rename(L"-pinName"), L"Audio  Recording: Input pin name flag (-pinName) is missing."},
        {Line(kTrainingPlayLaunch).Rename(L"-delayTime"),
         L"Training  Playing: Delay Time flag (-delayTime) is missing."},
        {Line(kVideoPlay).Rename(L"-audio"), L"Video  Playing: Audio flag (-audio) is missing."},
        {Line(kMovieRec).Rename(L"-escType"),
         L"Movie  Recording: Screen capture selection type (-escType) is missing."},
        {Line(kMovieRec).Set(L"-escType", L"9"),
         L"Movie  Invalid Screen Capture selection type (Free Hand, Polygon, etc)."},
    };
    // A grammar error must read the same whichever mode parses it, so each case is tried with
    // validation and without it.
    for (const BadCase& c : cases)
    {
        ExpectRefused(c, true);
        ExpectRefused(c, false);
    }
}

// Lines the grammar accepts and the checks refuse; the parse-only mode takes them.
TEST_F(CmdLineTest, ValidationRefusesWithItsMessage)
{
    // The file-name check's own message follows the prefix.
    CString reserved;
    // The expected text is taken from ValidateFileName itself, so these cases follow its wording;
    // its return value is not needed.
    ValidateFileName(L"a:b", reserved);
    // The grammar accepts each of these lines; only validation refuses them. Printer copies must
    // be 1 to 999 and orientation 1 or 2. A web path "images" without the slash of "/images" is
    // refused. Device names such as con and aux are refused as file names. An empty movie file
    // name gets the invalid-name text, not the empty-name text of the screen file destination.
    const BadCase cases[] = {
        {Line(s.file.c_str()).Set(L"-file", L"a:b"), CString(L"Screen  File: ") + reserved},
        {Line(s.file.c_str()).Set(L"-file", L""), L"Screen  File: Please provide a file name."},
        {Line(s.file.c_str()).Set(L"-path", Blocked()), L"Screen  File: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(s.file.c_str()).Set(L"-path", L""), L"Screen  File: Path '' does not exist."},
        {Line(s.editor.c_str()).Set(L"-editorPath", Dir(L"\\none.exe")),
         L"Screen  Editor: Editor file '{dir}\\none.exe' does not exist."},
        {Line(s.email.c_str()).Set(L"-to", L"\"\""), L"Screen  Email: Empty email address 'To'."},
        {Line(s.icq.c_str()).Set(L"-UID", L"0"), L"Screen  ICQ: Invalid user ID."},
        // The user ID keeps its quotes, which read as 0.
        {Line(s.icq.c_str()).Set(L"-UID", L"\"5\""), L"Screen  ICQ: Invalid user ID."},
        {Line(s.printer.c_str()).Set(L"-prtName", L""), L"Screen  Printer: Empty printer name."},
        {Line(s.printer.c_str()).Set(L"-drvName", L""), L"Screen  Printer: Empty driver name."},
        {Line(s.printer.c_str()).Set(L"-portName", L""), L"Screen  Printer: Empty port name."},
        {Line(s.printer.c_str()).Set(L"-numCopies", L"1000"),
         L"Screen  Printer: Invalid number of copies (should be between 1 and 999)."},
        {Line(s.printer.c_str()).Set(L"-numCopies", L"0"),
         L"Screen  Printer: Invalid number of copies (should be between 1 and 999)."},
        {Line(s.printer.c_str()).Set(L"-orient", L"0"),
         L"Screen  Printer: Invalid page orientation (Portrait/Landscape)."},
        {Line(s.printer.c_str()).Set(L"-orient", L"3"),
         L"Screen  Printer: Invalid page orientation (Portrait/Landscape)."},
        {Line(s.fax.c_str()).Set(L"-svrName", L""), L"Screen  Fax: Empty fax server name."},
        {Line(s.fax.c_str()).Set(L"-recipName", L""), L"Screen  Fax: Empty recipient name."},
        {Line(s.fax.c_str()).Set(L"-recipNum", L""), L"Screen  Fax: Empty recipient number."},
        {Line(s.fax.c_str()).Set(L"-covPgName", Dir(L"\\none.cov")),
         L"Screen  Fax: Cover page file '{dir}\\none.cov' does not exist."},
        {Line(s.database.c_str()).Set(L"-connStr", L""), L"Screen  Database: The connection string is empty."},
        {Line(s.database.c_str()).Set(L"-table", L""), L"Screen  Database: The table name is empty."},
        {Line(s.database.c_str()).Set(L"-blobCol", L""), L"Screen  Database: The image column name is empty."},
        {Line(s.database.c_str()).Set(L"-extraCol", L""), L"Screen  Database: The extra column names are empty."},
        {Line(s.clipboard.c_str()).Set(L"-imgType", L"2"), L"Screen  Clipboard: Invalid format (expected BMP/DIB)."},
        {Line(s.screenSaver.c_str()).Set(L"-name", L"con"), L"Screen  Screen Saver: Invalid screen saver name 'con'."},
        {Line(s.wallpaper.c_str()).Set(L"-name", L"a|b"), L"Screen  Wallpaper: Invalid wallpaper name 'a|b'."},
        {Line(s.web.c_str()).Set(L"-file", L"a*b"), CString(L"Screen  Web: ") + reserved},
        {Line(s.web.c_str()).Set(L"-path", Blocked()), L"Screen  Web: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(s.web.c_str()).Set(L"-hostAddr", L""), L"Screen  Web: Empty host address."},
        {Line(s.web.c_str()).Set(L"-login", L""), L"Screen  Web: Empty login user name."},
        {Line(s.web.c_str()).Set(L"-webPath", L"images"), L"Screen  Web: Invalid web path - Invalid directory name."},
        // A screen job needs a duration of a second or more to end.
        {Line(s.file.c_str()).Resize(17), L"Screen  File: The duration must be at least 1 second."},
        {Line(s.clipboard.c_str()).Set(L"-duration", L"0"),
         L"Screen  Clipboard: The duration must be at least 1 second."},
        {Line(s.web.c_str()).Set(L"-duration", L"-3"), L"Screen  Web: The duration must be at least 1 second."},
        // Point selections need enough points.
        {Line(s.clipboard.c_str()).Set(L"-escType", L"2").Set(L"-size", L"10,20"),
         L"Screen  The rectangle selection needs at least 2 points (x,y) in -size."},
        {Line(s.clipboard.c_str()).Set(L"-escType", L"2").Set(L"-size", L"10,20,30"),
         L"Screen  The rectangle selection needs at least 2 points (x,y) in -size."},
        // Points that cannot be read are refused with their text, not read as none.
        {Line(s.clipboard.c_str()).Set(L"-escType", L"2").Set(L"-size", L"a,b,c,d"),
         L"Screen  The points in -size cannot be read: \"a,b,c,d\". Write them as whole numbers of digits alone, "
         L"separated by commas (x,y,x,y,...)."},
        {Line(s.clipboard.c_str()).Set(L"-escType", L"3"),
         L"Screen  The ellipse selection needs at least 2 points (x,y) in -size."},
        {Line(s.clipboard.c_str()).Set(L"-escType", L"1").Set(L"-size", L"1,1,5,5"),
         L"Screen  The polygon selection needs at least 3 points (x,y) in -size."},
        {Line(s.clipboard.c_str()).Set(L"-escType", L"0").Set(L"-size", L"1,1,5,5"),
         L"Screen  The free hand selection needs at least 3 points (x,y) in -size."},
        {Line(s.clipboard.c_str()).Set(L"-escType", L"4").Set(L"-size", L""),
         L"Screen  The window selection needs the window's title in -size."},
        {Line(kTrainingRec).Set(L"-file", L"a?b"), L"Training  Recording: Invalid training file name 'a?b'."},
        {Line(kTrainingRec).Set(L"-path", Blocked()),
         L"Training  Recording: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(kTrainingRec).Set(L"-device", L""), L"Training  Recording: The sound device is empty."},
        {Line(kTrainingRec).Set(L"-format", L""), L"Training  Recording: The sound input format is empty."},
        {Line(kTrainingPlay).Set(L"-file", Dir(L"\\none.cbt")),
         L"Training  Playing: Training file '{dir}\\none.cbt' does not exist."},
        {Line(kAudioRec).Set(L"-file", L"aux"), L"Audio  Recording: Invalid audio file name 'aux'."},
        {Line(kAudioRec).Set(L"-path", Blocked()), L"Audio  Recording: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(kAudioRec).Set(L"-device", L""), L"Audio  Recording: Audio input device is empty."},
        {Line(kAudioRec).Set(L"-format", L""), L"Audio  Recording: Audio input format is empty."},
        {Line(kAudioRec).Set(L"-pinName", L""), L"Audio  Recording: Audio input pin name is empty."},
        {Line(kAudioRec).Set(L"-duration", L"0"), L"Audio  Recording: The duration must be at least 1 second."},
        {Line(kAudioPlay).Set(L"-file", L"none.wav"), L"Audio  Playing: Audio file 'none.wav' does not exist."},
        {Line(kVideoRec).Set(L"-file", L"<clip>"), L"Video  Recording: Invalid video file name '<clip>'."},
        {Line(kVideoRec).Set(L"-path", Blocked()), L"Video  Recording: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(kVideoRec).Set(L"-videoDevice", L""), L"Video  Recording: Video device is empty."},
        // The audio input is checked with the audio switch off.
        {Line(kVideoRec).Set(L"-audioDevice", L""), L"Video  Recording: Audio input device is empty."},
        {Line(kVideoRec).Set(L"-audioFormat", L""), L"Video  Recording: Audio input format is empty."},
        {Line(kVideoRec).Set(L"-audioPinName", L""), L"Video  Recording: Audio input pin name is empty."},
        {Line(kVideoRec).Set(L"-duration", L"0"), L"Video  Recording: The duration must be at least 1 second."},
        {Line(kVideoPlay).Set(L"-file", L"none.avi"), L"Video  Playing: Video file 'none.avi' does not exist."},
        {Line(kMovieRec).Set(L"-file", L""), L"Movie  Recording: Invalid movie file name ''."},
        {Line(kMovieRec).Set(L"-path", Blocked()), L"Movie  Recording: Path '{dir}\\editor.exe\\sub' does not exist."},
        {Line(kMovieRec).Set(L"-duration", L"0"), L"Movie  Recording: The duration must be at least 1 second."},
        {Line(kMovieRec).Set(L"-framesRate", L"0"),
         L"Movie  Recording: The frames rate must be at least 1 frame per second."},
        {Line(kMovieRec).Set(L"-size", L"5,5"),
         L"Movie  The rectangle selection needs at least 2 points (x,y) in -size."},
        {Line(kMovieRec).Set(L"-escType", L"4").Set(L"-size", L""),
         L"Movie  The window selection needs the window's title in -size."},
        {Line(kMoviePlay).Set(L"-file", L"none.avi"), L"Movie  Playing: Movie file 'none.avi' does not exist."},
    };
    for (const BadCase& c : cases)
    {
        // Each line must be refused with validation and then parse without it, so no check leaks
        // into the parse-only mode.
        ExpectRefused(c, true);
        SCOPED_TRACE(c.line.Text());
        EXPECT_NO_THROW(c.line.Parse(false));
    }
}

// An unattended job asks nobody: a missing folder is made without a message box.
TEST_F(CmdLineTest, MissingFolderIsCreatedSilently)
{
    // A folder under the test folder that does not exist yet; the file destination's is three
    // levels deep, to show that every missing level is made.
    const struct
    {
        const wchar_t* line;
        const wchar_t* folder;
    } cases[] = {
        {s.file.c_str(), L"\\made\\file\\deep"}, {s.web.c_str(), L"\\made\\web"}, {kTrainingRec, L"\\made\\training"},
        {kAudioRec, L"\\made\\audio"},           {kVideoRec, L"\\made\\video"},   {kMovieRec, L"\\made\\movie"},
    };
    for (const auto& c : cases)
    {
        const CString folder = Dir(c.folder);
        const Line line = Line(c.line).Set(L"-path", folder);
        SCOPED_TRACE(line.Text());
        // Parse-only first, so the check that follows shows that this mode made nothing.
        // Validation then makes the whole folder.
        line.Parse(false);
        EXPECT_FALSE(FolderExists(folder)) << "the parse-only mode created the folder";
        line.Parse(true);
        EXPECT_TRUE(FolderExists(folder));
    }
}

TEST_F(CmdLineTest, ParseOnlyFillsRecordsOfFilesThatDoNotExist)
{
    // Neither the folder nor the file exists. Parse-only keeps the path in the record and neither
    // checks nor creates it.
    const CString missing = Dir(L"\\gone\\tool.exe");
    const std::unique_ptr<CCmdLine> editor = Line(s.editor.c_str()).Set(L"-editorPath", missing).Parse(false);
    ExpectScreenJob(*editor, &InfoScSettings::Editor, InfoScEditor(missing, FT_JPG, false, 5, 1));

    const std::unique_ptr<CCmdLine> audio = Line(kAudioPlay).Set(L"-file", missing).Parse(false);
    ExpectRecord(*audio, InfoAudioPlaying(missing, 0, 2, false));
    EXPECT_FALSE(FolderExists(Dir(L"\\gone")));
}

// The manager's record equals the record the line was read into.
template <class Record> bool HoldsRecordRead(const CCmdLine& line, const Record& held)
{
    const SendParam* read = line.GetRecord();
    // The && stops on a null record or a type mismatch, so the static_cast runs only on a record
    // of the held type.
    return read && read->GetType() == held.GetType() && static_cast<const Record&>(*read) == held;
}

// The job line's record reaches the manager of its kind: the recording of a recording
// line, the playing of a playing line, the destination of a screen line.
TEST_F(CmdLineTest, TheManagerOfTheKindHoldsTheRecordRead)
{
    struct HandOff
    {
        const wchar_t* line;
        std::function<bool(const CCmdLine&)> held;
    };
    // Covers every kind in both directions. The record the manager holds must equal the one the
    // line read, reached through the manager's getter for that side; the screen case asks the
    // manager for its web record by SP_SC_WEB.
    const HandOff cases[] = {
        {kTrainingRec,
         [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<CJobTrainingCapture>(c).GetRecording()); }},
        {kTrainingPlayLaunch,
         [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<CJobTrainingCapture>(c).GetPlaying()); }},
        {kAudioRec, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<AudioJob>(c).GetRecording()); }},
        {kAudioPlay, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<AudioJob>(c).GetPlaying()); }},
        {kVideoRec, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<VideoJob>(c).GetRecording()); }},
        {kVideoPlay, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<VideoJob>(c).GetPlaying()); }},
        {kMovieRec, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<MovieJob>(c).GetRecording()); }},
        {kMoviePlay, [](const CCmdLine& c) { return HoldsRecordRead(c, ManagerOf<MovieJob>(c).GetPlaying()); }},
        {s.web.c_str(),
         [](const CCmdLine& c) {
             // Cast to InfoScWeb, so the comparison is made field by field on the web record.
             return HoldsRecordRead(
                 c, static_cast<const InfoScWeb&>(*ManagerOf<CJobScreenCapture>(c).GetRecord(SP_SC_WEB)));
         }},
    };
    for (const HandOff& c : cases)
    {
        const Line line(c.line);
        SCOPED_TRACE(line.Text());
        // Parse-only, so the hand-off is checked apart from the file and folder checks.
        EXPECT_TRUE(c.held(*line.Parse(false)));
    }
}
