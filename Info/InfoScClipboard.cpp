/*
 * Holds the clipboard destination settings and maps them onto the "ScreenCapture\Clipboard"
 * registry key through one static field table. Equality, loading and saving all use that same
 * table, so a member added to the class is neither compared nor stored until it gets an entry
 * there.
 */
#include "Info/InfoScClipboard.h"
#include "Info/RecordFields.h"

// The defaults are bitmap format, no dialog, duration 0 and frequence 1.
InfoScClipboard::InfoScClipboard() : InfoScClipboard(FT_BMP, false, 0, 1) {}

InfoScClipboard::InfoScClipboard(EnumFileType fType, bool showDlg, int duration, int frequence)
    : FType(fType), ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScClipboard::InfoScClipboard(const InfoScClipboard& other) = default;
InfoScClipboard& InfoScClipboard::operator=(const InfoScClipboard& other) = default;
InfoScClipboard::~InfoScClipboard() = default;

bool InfoScClipboard::operator==(const InfoScClipboard& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScClipboard>& InfoScClipboard::Fields()
{
    // Each entry names the part it belongs to: the format goes in PART_MAIN, the dialog flag in
    // PART_SHOW_DIALOG, and duration and frequence both in PART_TIMING.
    static const RecordFields<InfoScClipboard> fields{
        FieldOf<&InfoScClipboard::FType>(L"FType", {PART_MAIN}, {L"filetype", 1, FT_BMP, FT_DIB}),
        FieldOf<&InfoScClipboard::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 2}),
        FieldOf<&InfoScClipboard::Duration>(L"Duration", {PART_TIMING}, {L"duration", 3, 0}),
        FieldOf<&InfoScClipboard::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 4, 0}),
    };
    return fields;
}

RegistryValues InfoScClipboard::Values()
{
    return Fields().Values(L"ScreenCapture\\Clipboard", *this);
}

bool InfoScClipboard::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScClipboard::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
