#include "joblines/ScreenJobLine.h"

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
#include "joblines/JobLineSelection.h"

namespace
{
// The flags every screen line starts with, after the type word.
const Flag kDestinationFlag = {L"-esParam", NUMBER, L"Send param type"};
const Flag kSelectionTypeFlag = {L"-escType", NUMBER, L"Type"};
const Flag kSizeFlag = {L"-size", TEXT, L"Size"};
// Arguments before a destination's own flags: the type's and the three above.
const int kScreenFixedArgs = kTypeArgs + ArgsOf(3);

// Every destination's flags end with this tail.
const Flag kTailFlags[] = {
    {L"-duration", NUMBER, L"Duration"},
    {L"-freq", NUMBER, L"Frequency"},
    {L"-captCursor", ONE_TEXT, L"Capture Cursor"},
};
// How many of the tail's flags a line may carry: none, those before -captCursor
// (duration and frequency), or all.
const int kTailLengths[] = {0, FlagList(kTailFlags).IndexOf(L"-captCursor"), FlagList(kTailFlags).count};

const Flag kFileFlags[] = {
    {L"-file", TEXT, L"File name"},
    {L"-path", TEXT, L"File path"},
    {L"-imgType", NUMBER, L"File type"},
    {L"-overwrite", NON_ZERO, L"File overwrite"},
};
const Flag kEditorFlags[] = {
    {L"-editorPath", TEXT, L"File full path"},
    {L"-imgType", NUMBER, L"File type"},
};
const Flag kEmailFlags[] = {
    {L"-server", TEXT, L"Server"},
    {L"-from", TEXT, L"From"},
    {L"-to", TEXT, L"'Send To'"},
    {L"-cc", TEXT, L"'CC'"},
    {L"-subject", TEXT, L"Subject"},
    {L"-body", TEXT, L"Body"},
    {L"-imgAttached", NON_ZERO, L"Image attached"},
    {L"-imgType", NUMBER, L"File type"},
};
const Flag kIcqFlags[] = {
    {L"-UID", PLAIN, L"User ID"},
    {L"-imgType", NUMBER, L"File type"},
};
const Flag kPrinterFlags[] = {
    {L"-prtName", TEXT, L"Printer name"},         {L"-drvName", TEXT, L"Driver name"},
    {L"-portName", TEXT, L"Port name"},           {L"-orient", NUMBER, L"Page orientation"},
    {L"-numCopies", NUMBER, L"Number of copies"},
};
const Flag kFaxFlags[] = {
    {L"-svrName", TEXT, L"Fax server name"},
    {L"-recipNum", TEXT, L"Recipient number"},
    {L"-recipName", TEXT, L"Recipient name"},
    {L"-recipComp", TEXT, L"Recipient company"},
    {L"-recipDepart", TEXT, L"Recipient department"},
    {L"-note", TEXT, L"Note"},
    {L"-subject", TEXT, L"Subject"},
    {L"-covPgName", TEXT, L"Cover page file name"},
    {L"-useCovPg", NON_ZERO, L"Use cover page"},
};
const Flag kDatabaseFlags[] = {
    {L"-connStr", TEXT, L"Connection string"},
    {L"-table", TEXT, L"Table"},
    {L"-blobCol", TEXT, L"Blob column"},
    {L"-extraCol", TEXT, L"Extra columns"},
};
const Flag kClipboardFlags[] = {
    {L"-imgType", NUMBER, L"File type"},
};
const Flag kScreenSaverFlags[] = {
    {L"-name", TEXT, L"Name"},
    {L"-createUnique", ONE, L"Create unique"},
    {L"-makeCurrent", ONE, L"Make current"},
};
const Flag kWallpaperFlags[] = {
    {L"-name", TEXT, L"Name"},
    {L"-createUnique", ONE, L"Create unique"},
    {L"-displayType", NUMBER, L"Display type"},
};
const Flag kWebFlags[] = {
    {L"-webSvr", NUMBER, L"Web server"}, {L"-hostAddr", PLAIN, L"Host address"},
    {L"-port", NUMBER, L"Port"},         {L"-login", TEXT, L"Login"},
    {L"-pwd", TEXT, L"Password"},        {L"-webPath", TEXT, L"Web path"},
    {L"-file", TEXT, L"File name"},      {L"-path", TEXT, L"File path"},
    {L"-imgType", NUMBER, L"File type"}, {L"-overwrite", NON_ZERO, L"File overwrite"},
};

EnumFileType FileType(const Values& v)
{
    return v.Choice<EnumFileType>(L"-imgType");
}

// Builders: the destination's own values, then duration and frequency. Show-dialog and
// display are always off in a job.
std::unique_ptr<SendParam> BuildFile(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScFile>(v.Text(L"-file"), v.Text(L"-path"), FileType(v), v.On(L"-overwrite"), false,
                                        duration, frequence);
}

std::unique_ptr<SendParam> BuildEditor(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScEditor>(v.Text(L"-editorPath"), FileType(v), false, duration, frequence);
}

std::unique_ptr<SendParam> BuildEmail(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScEmail>(v.Text(L"-server"), v.Text(L"-from"), v.Text(L"-to"), v.Text(L"-cc"),
                                         v.Text(L"-subject"), v.Text(L"-body"), v.On(L"-imgAttached"), FileType(v),
                                         false, duration, frequence);
}

std::unique_ptr<SendParam> BuildIcq(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScIcq>(L"", L"", v.Number(L"-UID"), 0, FileType(v), false, duration, frequence);
}

std::unique_ptr<SendParam> BuildPrinter(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScPrinter>(v.Text(L"-prtName"), v.Text(L"-drvName"), v.Text(L"-portName"), false,
                                           v.Choice<EnumPageOrientation>(L"-orient"), v.Number(L"-numCopies"), duration,
                                           frequence);
}

std::unique_ptr<SendParam> BuildFax(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScFax>(v.Text(L"-svrName"), v.Text(L"-recipNum"), v.Text(L"-recipName"),
                                       v.Text(L"-recipComp"), v.Text(L"-recipDepart"), v.Text(L"-note"),
                                       v.Text(L"-subject"), v.Text(L"-covPgName"), v.On(L"-useCovPg"), false, duration,
                                       frequence);
}

std::unique_ptr<SendParam> BuildDatabase(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScDatabase>(v.Text(L"-connStr"), v.Text(L"-table"), v.Text(L"-blobCol"),
                                            v.Text(L"-extraCol"), false, duration, frequence);
}

std::unique_ptr<SendParam> BuildClipboard(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScClipboard>(FileType(v), false, duration, frequence);
}

std::unique_ptr<SendParam> BuildScreenSaver(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScScreenSaver>(v.Text(L"-name"), v.On(L"-createUnique"), v.On(L"-makeCurrent"), false,
                                               duration, frequence);
}

std::unique_ptr<SendParam> BuildWallpaper(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScWallpaper>(v.Text(L"-name"), v.On(L"-createUnique"),
                                             v.Choice<InfoScWallpaper::EnumDisplayType>(L"-displayType"), false,
                                             duration, frequence);
}

std::unique_ptr<SendParam> BuildWeb(const Values& v, int duration, int frequence)
{
    return std::make_unique<InfoScWeb>(v.Choice<EnumWebServer>(L"-webSvr"), v.Text(L"-hostAddr"), v.Number(L"-port"),
                                       v.Text(L"-login"), v.Text(L"-pwd"), v.Text(L"-webPath"), v.Text(L"-file"),
                                       v.Text(L"-path"), FileType(v), v.On(L"-overwrite"), false, duration, frequence);
}

void CheckFile(const SendParam& record, const Checker& check)
{
    const InfoScFile& file = As<InfoScFile>(record);
    check.RequireFileName(file.FName);
    check.RequireFolder(file.FPath);
}

void CheckEditor(const SendParam& record, const Checker& check)
{
    check.RequireFile(As<InfoScEditor>(record).FName, L"Editor file '");
}

void CheckEmail(const SendParam& record, const Checker& check)
{
    check.RequireText(As<InfoScEmail>(record).To, L"Empty email address 'To'.");
}

void CheckIcq(const SendParam& record, const Checker& check)
{
    check.Require(As<InfoScIcq>(record).UID >= 1, L"Invalid user ID.");
}

void CheckPrinter(const SendParam& record, const Checker& check)
{
    const InfoScPrinter& printer = As<InfoScPrinter>(record);
    check.RequireText(printer.Name, L"Empty printer name.");
    check.RequireText(printer.DrvName, L"Empty driver name.");
    check.RequireText(printer.PortName, L"Empty port name.");
    check.Require(printer.NumCopies >= 1 && printer.NumCopies <= 999,
                  L"Invalid number of copies (should be between 1 and 999).");
    check.Require(printer.Orientation == PO_PORTRAIT || printer.Orientation == PO_LANDSCAPE,
                  L"Invalid page orientation (Portrait/Landscape).");
}

void CheckFax(const SendParam& record, const Checker& check)
{
    const InfoScFax& fax = As<InfoScFax>(record);
    check.RequireText(fax.SvrName, L"Empty fax server name.");
    check.RequireText(fax.RecName, L"Empty recipient name.");
    check.RequireText(fax.RecNumber, L"Empty recipient number.");
    if (fax.UseCoverPage)
        check.RequireFile(fax.CoverPageName, L"Cover page file '");
}

void CheckDatabase(const SendParam& record, const Checker& check)
{
    const InfoScDatabase& database = As<InfoScDatabase>(record);
    check.RequireText(database.ConnStr, L"The connection string is empty.");
    check.RequireText(database.Table, L"The table name is empty.");
    check.RequireText(database.BlobCol, L"The image column name is empty.");
    check.RequireText(database.ExtraColInfo, L"The extra column names are empty.");
}

void CheckClipboard(const SendParam& record, const Checker& check)
{
    const EnumFileType type = As<InfoScClipboard>(record).FType;
    check.Require(type == FT_BMP || type == FT_DIB, L"Invalid format (expected BMP/DIB).");
}

void CheckScreenSaver(const SendParam& record, const Checker& check)
{
    check.RequireFileName(As<InfoScScreenSaver>(record).Name, L"Invalid screen saver name '");
}

void CheckWallpaper(const SendParam& record, const Checker& check)
{
    check.RequireFileName(As<InfoScWallpaper>(record).Name, L"Invalid wallpaper name '");
}

void CheckWeb(const SendParam& record, const Checker& check)
{
    const InfoScWeb& web = As<InfoScWeb>(record);
    check.RequireFileName(web.FName);
    check.RequireFolder(web.FPath);
    check.RequireText(web.HostAddress, L"Empty host address.");
    check.Require(web.Pwd.IsEmpty() || !web.Login.IsEmpty(), L"Empty login user name.");
    CString error;
    const bool validWebPath = ValidateDirectory(web.WebPath, error);
    check.Require(validWebPath, L"Invalid web path - " + error);
}

// One destination's part of a screen line: one row per destination.
struct ScreenParser
{
    EnumSendParam type;
    // Names the destination in failure texts.
    const wchar_t* name;
    FlagList flags;
    std::unique_ptr<SendParam> (*build)(const Values& values, int duration, int frequence);
    void (*check)(const SendParam& record, const Checker& check);

    CString Prefix() const { return JobKindPrefix(JobKind::Screen) + name + L": "; }
    // The destination's flags, then as much of the tail as a line may carry.
    bool Accepts(int argc) const
    {
        for (int tail : kTailLengths)
            if (argc == kScreenFixedArgs + ArgsOf(flags.count + tail))
                return true;
        return false;
    }
};

const ScreenParser kScreenParsers[] = {
    {SP_SC_FILE, L"File", kFileFlags, BuildFile, CheckFile},
    {SP_SC_EDITOR, L"Editor", kEditorFlags, BuildEditor, CheckEditor},
    {SP_SC_EMAIL, L"Email", kEmailFlags, BuildEmail, CheckEmail},
    {SP_SC_ICQ, L"ICQ", kIcqFlags, BuildIcq, CheckIcq},
    {SP_SC_PRINTER, L"Printer", kPrinterFlags, BuildPrinter, CheckPrinter},
    {SP_SC_FAX, L"Fax", kFaxFlags, BuildFax, CheckFax},
    {SP_SC_DATABASE, L"Database", kDatabaseFlags, BuildDatabase, CheckDatabase},
    {SP_SC_CLIPBOARD, L"Clipboard", kClipboardFlags, BuildClipboard, CheckClipboard},
    {SP_SC_SCREENSAVER, L"Screen Saver", kScreenSaverFlags, BuildScreenSaver, CheckScreenSaver},
    {SP_SC_WALLPAPER, L"Wallpaper", kWallpaperFlags, BuildWallpaper, CheckWallpaper},
    {SP_SC_WEB, L"Web", kWebFlags, BuildWeb, CheckWeb},
};

const ScreenParser* FindScreenParser(int sendParam)
{
    for (const ScreenParser& parser : kScreenParsers)
        if (parser.type == sendParam)
            return &parser;
    return nullptr;
}

// Reads the destination's flags and its tail, which follow the screen line's first
// flags, into the job's one destination record; with validate, checks the record.
void ReadDestination(CJobLine& line, const Args& args, const ScreenParser& parser, bool validate)
{
    const CString prefix = parser.Prefix();
    if (!parser.Accepts(args.count))
        FailJobLine(prefix + kMissingArguments);
    FlagReader reader(args, kScreenFixedArgs);
    const Values own = reader.ReadAll(parser.flags, prefix);
    const Values tail = reader.ReadAll(kTailFlags, prefix);

    const int duration = tail.Number(L"-duration");
    line.SetJob(parser.build(own, duration, tail.Number(L"-freq")));
    line.m_captureCursor = tail.On(L"-captCursor");
    if (!validate)
        return;
    const Checker check(prefix);
    CheckSelection(line);
    check.RequireDuration(duration);
    parser.check(*line.GetRecord(), check);
}
} // namespace

void ReadScreenLine(CJobLine& line, const Args& args, bool validate)
{
    const CString prefix = JobKindPrefix(JobKind::Screen);
    if (args.count < kScreenFixedArgs)
        FailJobLine(prefix + kMissingArguments);
    FlagReader reader(args, kTypeArgs);
    line.m_sendParam = reader.Read(kDestinationFlag, prefix).number;
    const ScreenParser* parser = FindScreenParser(line.m_sendParam);
    if (!parser)
        FailJobLine(prefix + L"Invalid Screen Capture type (File, Printer, etc).");
    line.m_selectionType = ReadSelectionType(reader.Read(kSelectionTypeFlag, prefix), prefix);
    line.m_sizeText = reader.Read(kSizeFlag, prefix).text;
    ReadSelection(line);
    line.m_record = true;
    ReadDestination(line, args, *parser, validate);
}
