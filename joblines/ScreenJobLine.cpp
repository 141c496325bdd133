#include "joblines/ScreenJobLine.h"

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
#include "common/PathValidation.h"
#include "joblines/JobFlagNames.h"
#include "joblines/JobLineSelection.h"

using namespace JobFlagName;

namespace
{
// Arguments before a destination's own flags: the type's and the head's.
const int kScreenFixedArgs = kTypeArgs + ArgsOf(3);

const JobFlag kTailFlags[] = {
    FlagOf<&JobSelection::duration, FlagForm::Number>(kDuration, L"Duration"),
    FlagOf<&JobSelection::frequence, FlagForm::Number>(kFrequence, L"Frequency"),
    FlagOf<&JobSelection::captureCursor, FlagForm::OneText>(kCaptureCursor, L"Capture Cursor"),
};
// How many of the tail's flags a line may carry: none, those before -captCursor
// (duration and frequency), or all.
const int kTailLengths[] = {0, FlagList(kTailFlags).IndexOf(kCaptureCursor), FlagList(kTailFlags).count};

const JobFlag kFileFlags[] = {
    FlagOf<&InfoScFile::FName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoScFile::FPath, FlagForm::Text>(kPath, L"File path"),
    FlagOf<&InfoScFile::FType, FlagForm::Number>(kImageType, L"File type"),
    FlagOf<&InfoScFile::Overwrite, FlagForm::NonZero>(kOverwrite, L"File overwrite"),
};
const JobFlag kEditorFlags[] = {
    FlagOf<&InfoScEditor::FName, FlagForm::Text>(kEditorPath, L"File full path"),
    FlagOf<&InfoScEditor::FType, FlagForm::Number>(kImageType, L"File type"),
};
const JobFlag kEmailFlags[] = {
    FlagOf<&InfoScEmail::Server, FlagForm::Text>(kServer, L"Server"),
    FlagOf<&InfoScEmail::From, FlagForm::Text>(kFrom, L"From"),
    FlagOf<&InfoScEmail::To, FlagForm::Text>(kTo, L"'Send To'"),
    FlagOf<&InfoScEmail::CC, FlagForm::Text>(kCc, L"'CC'"),
    FlagOf<&InfoScEmail::Subject, FlagForm::Text>(kSubject, L"Subject"),
    FlagOf<&InfoScEmail::Body, FlagForm::Text>(kBody, L"Body"),
    FlagOf<&InfoScEmail::Attached, FlagForm::NonZero>(kImageAttached, L"Image attached"),
    FlagOf<&InfoScEmail::FType, FlagForm::Number>(kImageType, L"File type"),
};
const JobFlag kIcqFlags[] = {
    FlagOf<&InfoScIcq::UID, FlagForm::Plain>(kUid, L"User ID"),
    FlagOf<&InfoScIcq::FType, FlagForm::Number>(kImageType, L"File type"),
};
const JobFlag kPrinterFlags[] = {
    FlagOf<&InfoScPrinter::Name, FlagForm::Text>(kPrinterName, L"Printer name"),
    FlagOf<&InfoScPrinter::DrvName, FlagForm::Text>(kDriverName, L"Driver name"),
    FlagOf<&InfoScPrinter::PortName, FlagForm::Text>(kPortName, L"Port name"),
    FlagOf<&InfoScPrinter::Orientation, FlagForm::Number>(kOrientation, L"Page orientation"),
    FlagOf<&InfoScPrinter::NumCopies, FlagForm::Number>(kCopies, L"Number of copies"),
};
const JobFlag kFaxFlags[] = {
    FlagOf<&InfoScFax::SvrName, FlagForm::Text>(kFaxServer, L"Fax server name"),
    FlagOf<&InfoScFax::RecNumber, FlagForm::Text>(kRecipientNumber, L"Recipient number"),
    FlagOf<&InfoScFax::RecName, FlagForm::Text>(kRecipientName, L"Recipient name"),
    FlagOf<&InfoScFax::RecCompany, FlagForm::Text>(kRecipientCompany, L"Recipient company"),
    FlagOf<&InfoScFax::RecDepartment, FlagForm::Text>(kRecipientDepartment, L"Recipient department"),
    FlagOf<&InfoScFax::Note, FlagForm::Text>(kNote, L"Note"),
    FlagOf<&InfoScFax::Subject, FlagForm::Text>(kSubject, L"Subject"),
    FlagOf<&InfoScFax::CoverPageName, FlagForm::Text>(kCoverPageName, L"Cover page file name"),
    FlagOf<&InfoScFax::UseCoverPage, FlagForm::NonZero>(kUseCoverPage, L"Use cover page"),
};
const JobFlag kDatabaseFlags[] = {
    FlagOf<&InfoScDatabase::ConnStr, FlagForm::Text>(kConnection, L"Connection string"),
    FlagOf<&InfoScDatabase::Table, FlagForm::Text>(kTable, L"Table"),
    FlagOf<&InfoScDatabase::BlobCol, FlagForm::Text>(kBlobColumn, L"Blob column"),
    FlagOf<&InfoScDatabase::ExtraColInfo, FlagForm::Text>(kExtraColumns, L"Extra columns"),
};
const JobFlag kClipboardFlags[] = {
    FlagOf<&InfoScClipboard::FType, FlagForm::Number>(kImageType, L"File type"),
};
const JobFlag kScreenSaverFlags[] = {
    FlagOf<&InfoScScreenSaver::Name, FlagForm::Text>(kName, L"Name"),
    FlagOf<&InfoScScreenSaver::Unique, FlagForm::One>(kCreateUnique, L"Create unique"),
    FlagOf<&InfoScScreenSaver::MakeCurrent, FlagForm::One>(kMakeCurrent, L"Make current"),
};
const JobFlag kWallpaperFlags[] = {
    FlagOf<&InfoScWallpaper::Name, FlagForm::Text>(kName, L"Name"),
    FlagOf<&InfoScWallpaper::Unique, FlagForm::One>(kCreateUnique, L"Create unique"),
    FlagOf<&InfoScWallpaper::DisplayType, FlagForm::Number>(kDisplayType, L"Display type"),
};
const JobFlag kWebFlags[] = {
    FlagOf<&InfoScWeb::SvrType, FlagForm::Number>(kWebServer, L"Web server"),
    FlagOf<&InfoScWeb::HostAddress, FlagForm::Plain>(kHostAddress, L"Host address"),
    FlagOf<&InfoScWeb::Port, FlagForm::Number>(kPort, L"Port"),
    FlagOf<&InfoScWeb::Login, FlagForm::Text>(kLogin, L"Login"),
    FlagOf<&InfoScWeb::Pwd, FlagForm::Text>(kPassword, L"Password"),
    FlagOf<&InfoScWeb::WebPath, FlagForm::Text>(kWebPath, L"Web path"),
    FlagOf<&InfoScWeb::FName, FlagForm::Text>(kFile, L"File name"),
    FlagOf<&InfoScWeb::FPath, FlagForm::Text>(kPath, L"File path"),
    FlagOf<&InfoScWeb::FType, FlagForm::Number>(kImageType, L"File type"),
    FlagOf<&InfoScWeb::Overwrite, FlagForm::NonZero>(kOverwrite, L"File overwrite"),
};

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

// The lines' own part of each destination, in the destination table's order; the table
// gives the rest (the name in failure texts, the record and its timing).
constexpr DestinationLine kDestinationLines[] = {
    {SP_SC_FILE, kFileFlags, CheckFile},
    {SP_SC_EDITOR, kEditorFlags, CheckEditor},
    {SP_SC_EMAIL, kEmailFlags, CheckEmail},
    {SP_SC_ICQ, kIcqFlags, CheckIcq},
    {SP_SC_PRINTER, kPrinterFlags, CheckPrinter},
    {SP_SC_FAX, kFaxFlags, CheckFax},
    {SP_SC_DATABASE, kDatabaseFlags, CheckDatabase},
    {SP_SC_CLIPBOARD, kClipboardFlags, CheckClipboard},
    {SP_SC_SCREENSAVER, kScreenSaverFlags, CheckScreenSaver},
    {SP_SC_WALLPAPER, kWallpaperFlags, CheckWallpaper},
    {SP_SC_WEB, kWebFlags, CheckWeb},
};
static_assert(FollowsDestinationRows(kDestinationLines), "one job-line description per destination, in table order");

// The record a job starts from: the record's defaults, its dialog off.
std::unique_ptr<SendParam> JobDestinationRecord(const DestinationEntry& row)
{
    std::unique_ptr<SendParam> record = row.create();
    row.setDisplayFlag(*record, false);
    return record;
}

// Reads the destination's flags and its tail, which follow the head, into the job's one
// destination record; with validate, checks the record.
void ReadDestination(CJobLine& line, const Args& args, const DestinationLine& destination, bool validate)
{
    const CString prefix = destination.Prefix();
    if (!destination.Accepts(args.count))
        FailJobLine(prefix + kMissingArguments);
    FlagReader reader(args, kScreenFixedArgs);
    const Values own = reader.ReadAll(destination.flags, prefix);
    const Values tail = reader.ReadAll(kTailFlags, prefix);

    const DestinationEntry& row = DestinationOf(destination.type);
    std::unique_ptr<SendParam> record = JobDestinationRecord(row);
    JobSelection timing;
    own.Apply(*record, timing);
    tail.Apply(*record, timing);
    row.duration(*record) = timing.duration;
    row.frequence(*record) = timing.frequence;
    line.SetJob(std::move(record));
    line.SetCaptureCursor(timing.captureCursor);
    if (!validate)
        return;
    const Checker check(prefix);
    CheckSelection(line);
    check.RequireDuration(timing.duration);
    destination.check(*line.GetRecord(), check);
}
} // namespace

const JobFlag kDestinationFlag = {kDestination, FlagForm::Number, L"Send param type"};
const JobFlag kSelectionTypeFlag = FlagOf<&JobSelection::selectionType, FlagForm::Number>(kSelectionType, L"Type");
const JobFlag kSizeFlag = FlagOf<&JobSelection::sizeText, FlagForm::Text>(kSize, L"Size");

FlagList ScreenTailFlags()
{
    return kTailFlags;
}

CString DestinationLine::Prefix() const
{
    return JobKindPrefix(JobKind::Screen) + DestinationOf(type).jobName + L": ";
}

bool DestinationLine::Accepts(int argc) const
{
    for (int tail : kTailLengths)
        if (argc == kScreenFixedArgs + ArgsOf(flags.count + tail))
            return true;
    return false;
}

const DestinationLine* FindDestinationLine(int type)
{
    return DestinationEntryIn(kDestinationLines, type);
}

void ReadScreenLine(CJobLine& line, const Args& args, bool validate)
{
    const CString prefix = JobKindPrefix(JobKind::Screen);
    if (args.count < kScreenFixedArgs)
        FailJobLine(prefix + kMissingArguments);
    FlagReader reader(args, kTypeArgs);
    line.SetSendParam(reader.Read(kDestinationFlag, prefix).number);
    const DestinationLine* destination = FindDestinationLine(line.GetSendParam());
    if (!destination)
        FailJobLine(prefix + L"Invalid Screen Capture type (File, Printer, etc).");
    const int selectionType = ReadSelectionType(reader.Read(kSelectionTypeFlag, prefix).number, prefix);
    line.SetSelection(selectionType, reader.Read(kSizeFlag, prefix).text);
    line.SetRecord(true);
    ReadDestination(line, args, *destination, validate);
}
