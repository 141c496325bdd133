/*
 * Maps each settings record type to a function that lists its text fields, each tagged with a page
 * index and the id of the control showing it. Two constexpr tables hold these functions, and
 * static_asserts check them against the destination and capture-kind tables. SearchableFields
 * looks the record's type up in the destination table first, then in the operation table, and
 * FieldsOfRecord casts the record to its class. Numbers become decimal text, so one rule,
 * MatchesSearch, compares every field with the searched text as a substring or as a
 * blank-separated word.
 */
#include "dialogs/SearchFields.h"

#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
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
#include "Info/InfoVideoRecording.h"
#include "pages/MediaPagesIds.h"
#include "pages/PagesIds.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"

namespace
{
// Signed decimal with no padding: 8080 gives "8080", -5 gives "-5".
CString Decimal(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

// The web password is left out: its edit shows no text.
std::vector<SearchField> WebFields(const InfoScWeb& web)
{
    // Page 0 holds the file's name and path, page 1 the server settings; the port is searched as
    // its decimal text.
    return {{0, IDC_WEBFILE_NAME, web.FName}, {0, IDC_WEBFILE_PATH, web.FPath}, {1, IDC_WEB_HOST, web.HostAddress},
            {1, IDC_WEB_USER, web.Login},     {1, IDC_WEB_PATH, web.WebPath},   {1, IDC_WEB_PORT, Decimal(web.Port)}};
}

std::vector<SearchField> TrainingPlayingFields(const InfoCBTPlaying& play)
{
    // Page 0 is the playing file and its repeat count, page 1 the launched program and its window.
    return {{0, IDC_CBT_PLAY_FILE, play.PlayFName},
            {0, IDC_CBT_PLAY_REPEAT, Decimal(play.PlayRepeat)},
            {1, IDC_LAUNCH_APP, play.PlayAppFileName},
            {1, IDC_LAUNCH_CMDLINE, play.PlayCmdLine},
            {1, IDC_LAUNCH_LEFT, Decimal(play.PlayWndLeft)},
            {1, IDC_LAUNCH_TOP, Decimal(play.PlayWndTop)},
            {1, IDC_LAUNCH_WIDTH, Decimal(play.PlayWndWidth)},
            {1, IDC_LAUNCH_HEIGHT, Decimal(play.PlayWndHeight)},
            {1, IDC_LAUNCH_DELAY, Decimal(play.PlayDelayTime)}};
}

// The contact's number shows in the user list only when a contact is chosen (0: none);
// the names show in the read-only edits beside it.
std::vector<SearchField> IcqFields(const InfoScIcq& icq)
{
    // The names are always listed; the contact's number is added only when a contact is chosen.
    std::vector<SearchField> fields = {{0, IDC_ICQ_FIRST_NAME, icq.FirstName}, {0, IDC_ICQ_LAST_NAME, icq.LastName}};
    if (icq.UID != 0)
        fields.insert(fields.begin(), {0, IDC_ICQ_USER, Decimal(icq.UID)});
    return fields;
}

std::vector<SearchField> FileFields(const InfoScFile& file)
{
    return {{0, IDC_FILE_NAME, file.FName}, {0, IDC_FILE_PATH, file.FPath}};
}

std::vector<SearchField> EditorFields(const InfoScEditor& editor)
{
    return {{0, IDC_EDITOR_LOCATION, editor.FName}};
}

std::vector<SearchField> EmailFields(const InfoScEmail& mail)
{
    return {{0, IDC_MAIL_SERVER, mail.Server}, {0, IDC_MAIL_FROM, mail.From},       {0, IDC_MAIL_TO, mail.To},
            {0, IDC_MAIL_CC, mail.CC},         {1, IDC_MAIL_SUBJECT, mail.Subject}, {1, IDC_MAIL_BODY, mail.Body}};
}

std::vector<SearchField> PrinterFields(const InfoScPrinter& printer)
{
    return {{0, IDC_PRINTER_NAME, printer.Name},
            {0, IDC_PRINTER_DRIVER, printer.DrvName},
            {0, IDC_PRINTER_PORT, printer.PortName},
            {0, IDC_PRINTER_COPIES, Decimal(printer.NumCopies)}};
}

std::vector<SearchField> FaxFields(const InfoScFax& fax)
{
    // The fax server's name is searched in the page's combo box, IDC_PAGE_COMBO.
    return {{0, IDC_PAGE_COMBO, fax.SvrName},           {0, IDC_FAX_RECIPIENT_NAME, fax.RecName},
            {0, IDC_FAX_NUMBER, fax.RecNumber},         {0, IDC_FAX_COMPANY, fax.RecCompany},
            {0, IDC_FAX_DEPARTMENT, fax.RecDepartment}, {1, IDC_FAX_COVER_NAME, fax.CoverPageName},
            {1, IDC_FAX_SUBJECT, fax.Subject},          {1, IDC_FAX_NOTE, fax.Note}};
}

std::vector<SearchField> DatabaseFields(const InfoScDatabase& database)
{
    return {{0, IDC_DB_CONNECTION, database.ConnStr},
            {0, IDC_DB_TABLE, database.Table},
            {0, IDC_DB_IMAGE_COLUMN, database.BlobCol}};
}

// The clipboard's pages hold no text.
std::vector<SearchField> ClipboardFields(const InfoScClipboard&)
{
    // An empty list, so a clipboard record never gives a hit.
    return {};
}

std::vector<SearchField> ScreenSaverFields(const InfoScScreenSaver& saver)
{
    return {{0, IDC_SAVER_NAME, saver.Name}};
}

std::vector<SearchField> WallpaperFields(const InfoScWallpaper& wallpaper)
{
    return {{0, IDC_WALLPAPER_NAME, wallpaper.Name}};
}

// The fields of a record of class R, from the function of that class.
template <class R, std::vector<SearchField> (*Fields)(const R&)>
std::vector<SearchField> FieldsOfRecord(const SendParam& record)
{
    // The static_cast relies on the table entry, chosen by the record's type, naming that type's
    // class.
    return Fields(static_cast<const R&>(record));
}

// The fields of the records of one type.
struct RecordTypeFields
{
    EnumSendParam type;
    // A plain function pointer keeps the entries constant expressions, so the arrays can be
    // constexpr and checked by static_assert.
    std::vector<SearchField> (*fields)(const SendParam& record);
};

// Each screen destination's fields, one entry per row of the destination table.
constexpr RecordTypeFields kDestinationFields[] = {
    {SP_SC_FILE, &FieldsOfRecord<InfoScFile, FileFields>},
    {SP_SC_EDITOR, &FieldsOfRecord<InfoScEditor, EditorFields>},
    {SP_SC_EMAIL, &FieldsOfRecord<InfoScEmail, EmailFields>},
    {SP_SC_ICQ, &FieldsOfRecord<InfoScIcq, IcqFields>},
    {SP_SC_PRINTER, &FieldsOfRecord<InfoScPrinter, PrinterFields>},
    {SP_SC_FAX, &FieldsOfRecord<InfoScFax, FaxFields>},
    {SP_SC_DATABASE, &FieldsOfRecord<InfoScDatabase, DatabaseFields>},
    {SP_SC_CLIPBOARD, &FieldsOfRecord<InfoScClipboard, ClipboardFields>},
    {SP_SC_SCREENSAVER, &FieldsOfRecord<InfoScScreenSaver, ScreenSaverFields>},
    {SP_SC_WALLPAPER, &FieldsOfRecord<InfoScWallpaper, WallpaperFields>},
    {SP_SC_WEB, &FieldsOfRecord<InfoScWeb, WebFields>},
};
// If FollowsDestinationRows finds that the entries do not follow the destination table's rows,
// compilation stops with this message.
static_assert(FollowsDestinationRows(kDestinationFields), "Find lacks the fields of a screen destination");

std::vector<SearchField> TrainingRecordingFields(const InfoCBTRecording& rec)
{
    return {{0, IDC_CBT_REC_NAME, rec.RecFName},
            {0, IDC_CBT_REC_PATH, rec.RecPath},
            {1, IDC_CBT_SOUND_DEVICE, rec.RecSoundDevice},
            {1, IDC_CBT_SOUND_PIN, rec.RecInputPinName}};
}

std::vector<SearchField> AudioRecordingFields(const InfoAudioRecording& rec)
{
    return {{0, IDC_AUDIO_REC_NAME, rec.RecFName},
            {0, IDC_AUDIO_REC_PATH, rec.RecPath},
            {1, IDC_AUDIO_DEVICE, rec.RecInputDevice},
            {1, IDC_AUDIO_PIN, rec.RecInputPinName}};
}

std::vector<SearchField> AudioPlayingFields(const InfoAudioPlaying& play)
{
    return {{0, IDC_AUDIO_PLAY_FILE, play.PlayFName}, {0, IDC_AUDIO_PLAY_REPEAT, Decimal(play.PlayRepeat)}};
}

std::vector<SearchField> VideoRecordingFields(const InfoVideoRecording& rec)
{
    // Three pages: 0 the file, 1 the video device and preview window, 2 the audio input.
    return {{0, IDC_VIDEO_REC_NAME, rec.RecFName},
            {0, IDC_VIDEO_REC_PATH, rec.RecPath},
            {1, IDC_VIDEO_DEVICE, rec.RecVideoDevice},
            {1, IDC_VIDEO_FRAME_RATE, Decimal(rec.RecFramesRate)},
            {1, IDC_VIDEO_PREVIEW_LEFT, Decimal(rec.RecWndLeft)},
            {1, IDC_VIDEO_PREVIEW_TOP, Decimal(rec.RecWndTop)},
            {1, IDC_VIDEO_PREVIEW_WIDTH, Decimal(rec.RecWndWidth)},
            {1, IDC_VIDEO_PREVIEW_HEIGHT, Decimal(rec.RecWndHeight)},
            {2, IDC_VIDEO_AUDIO_DEVICE, rec.RecAudioInputDevice},
            {2, IDC_VIDEO_AUDIO_PIN, rec.RecAudioInputPinName}};
}

std::vector<SearchField> VideoPlayingFields(const InfoVideoPlaying& play)
{
    return {{0, IDC_VIDEO_PLAY_FILE, play.PlayFName},
            {0, IDC_VIDEO_PLAY_REPEAT, Decimal(play.PlayRepeat)},
            {0, IDC_VIDEO_PLAY_LEFT, Decimal(play.PlayWndLeft)},
            {0, IDC_VIDEO_PLAY_TOP, Decimal(play.PlayWndTop)},
            {0, IDC_VIDEO_PLAY_WIDTH, Decimal(play.PlayWndWidth)},
            {0, IDC_VIDEO_PLAY_HEIGHT, Decimal(play.PlayWndHeight)}};
}

std::vector<SearchField> MovieRecordingFields(const InfoPresentationRecording& rec)
{
    return {{0, IDC_MOVIE_REC_NAME, rec.RecFName},
            {0, IDC_MOVIE_REC_PATH, rec.RecPath},
            {1, IDC_MOVIE_FREQ, Decimal(rec.RecFreq)},
            {1, IDC_MOVIE_FRAME_RATE, Decimal(rec.RecFramesRate)}};
}

std::vector<SearchField> MoviePlayingFields(const InfoPresentationPlaying& play)
{
    return {{0, IDC_MOVIE_PLAY_FILE, play.PlayFName},
            {0, IDC_MOVIE_PLAY_REPEAT, Decimal(play.PlayRepeat)},
            {0, IDC_MOVIE_PLAY_LEFT, Decimal(play.PlayWndLeft)},
            {0, IDC_MOVIE_PLAY_TOP, Decimal(play.PlayWndTop)},
            {0, IDC_MOVIE_PLAY_WIDTH, Decimal(play.PlayWndWidth)},
            {0, IDC_MOVIE_PLAY_HEIGHT, Decimal(play.PlayWndHeight)}};
}

// Each recording's and playing's fields, one entry per operation of the capture-kind table.
constexpr RecordTypeFields kOperationFields[] = {
    {SP_CBT_RECORDING, &FieldsOfRecord<InfoCBTRecording, TrainingRecordingFields>},
    {SP_CBT_PLAYING, &FieldsOfRecord<InfoCBTPlaying, TrainingPlayingFields>},
    {SP_AUDIO_RECORDING, &FieldsOfRecord<InfoAudioRecording, AudioRecordingFields>},
    {SP_AUDIO_PLAYING, &FieldsOfRecord<InfoAudioPlaying, AudioPlayingFields>},
    {SP_VIDEO_RECORDING, &FieldsOfRecord<InfoVideoRecording, VideoRecordingFields>},
    {SP_VIDEO_PLAYING, &FieldsOfRecord<InfoVideoPlaying, VideoPlayingFields>},
    {SP_PRESENTATION_RECORDING, &FieldsOfRecord<InfoPresentationRecording, MovieRecordingFields>},
    {SP_PRESENTATION_PLAYING, &FieldsOfRecord<InfoPresentationPlaying, MoviePlayingFields>},
};
// The same compile-time check against the capture-kind table's operations.
static_assert(FollowsOperationRows(kOperationFields), "Find lacks the fields of a recording or playing");
} // namespace

std::vector<SearchField> SearchableFields(const SendParam& record)
{
    // A type found in neither table gives no fields, so its records are not searched.
    if (const RecordTypeFields* destination = DestinationEntryIn(kDestinationFields, record.GetType()))
        return destination->fields(record);
    const RecordTypeFields* operation = OperationEntryIn(kOperationFields, record.GetType());
    return operation ? operation->fields(record) : std::vector<SearchField>{};
}

bool MatchesSearch(const CString& field, const CString& text, bool matchCase, bool wholeWord)
{
    // An empty text matches nothing rather than every field.
    if (text.IsEmpty())
        return false;
    // Works on copies, so upper-casing leaves the caller's strings unchanged.
    CString haystack = field, needle = text;
    if (!matchCase)
    {
        haystack.MakeUpper();
        needle.MakeUpper();
    }
    if (!wholeWord)
        return haystack.Find(needle) >= 0;
    // Splits only at single blanks, so punctuation stays part of a word and two blanks in a row
    // give an empty word, which never equals the nonempty needle. The loop runs while start is at
    // most the length so that the word after the last blank is checked: with "ab cd" and "CD",
    // "AB" fails, then start is 3, no blank follows, end becomes 5 and "CD" matches.
    for (int start = 0; start <= haystack.GetLength();)
    {
        int end = haystack.Find(L' ', start);
        if (end < 0)
            end = haystack.GetLength();
        if (haystack.Mid(start, end - start) == needle)
            return true;
        // After the last word start passes the length, which ends the loop.
        start = end + 1;
    }
    return false;
}
