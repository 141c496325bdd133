/*
 * Holds the wallpaper destination's settings: the name, whether it is made unique, the layout, the
 * dialog flag and the timing. They are stored under ScreenCapture\Wallpaper through one static
 * field table that also drives equality. Loading adds a check that DisplayType is one of the three
 * layouts.
 */
#include "Info/InfoScWallpaper.h"
#include "Info/RecordFields.h"

// Default record: a unique, stretched wallpaper with no dialog, duration 0 and frequency 1.
InfoScWallpaper::InfoScWallpaper() : InfoScWallpaper(L"Vellumor Wallpaper", true, DISPLAY_STRETCHED, false, 0, 1) {}

InfoScWallpaper::InfoScWallpaper(const CString& name, bool unique, EnumDisplayType displayType, bool showDlg,
                                 int duration, int frequence)
    : Name(name), Unique(unique), DisplayType(displayType), ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScWallpaper::InfoScWallpaper(const InfoScWallpaper& other) = default;
InfoScWallpaper& InfoScWallpaper::operator=(const InfoScWallpaper& other) = default;
InfoScWallpaper::~InfoScWallpaper() = default;

bool InfoScWallpaper::operator==(const InfoScWallpaper& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScWallpaper>& InfoScWallpaper::Fields()
{
    // DisplayType carries the range DISPLAY_CENTRED to DISPLAY_STRETCHED in its registry entry.
    static const RecordFields<InfoScWallpaper> fields{
        FieldOf<&InfoScWallpaper::Name>(L"Name", {PART_MAIN}, {L"name", 1}),
        FieldOf<&InfoScWallpaper::Unique>(L"Unique", {PART_MAIN}, {L"createunique", 2}),
        FieldOf<&InfoScWallpaper::DisplayType>(L"DisplayType", {PART_MAIN},
                                               {L"displaytype", 3, DISPLAY_CENTRED, DISPLAY_STRETCHED}),
        FieldOf<&InfoScWallpaper::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 4}),
        FieldOf<&InfoScWallpaper::Duration>(L"Duration", {PART_TIMING}, {L"duration", 5, 0}),
        FieldOf<&InfoScWallpaper::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 6, 0}),
    };
    return fields;
}

RegistryValues InfoScWallpaper::Values()
{
    return Fields().Values(L"ScreenCapture\\Wallpaper", *this);
}

bool InfoScWallpaper::LoadFromRegistry()
{
    // A failed load returns false before the layout check, leaving DisplayType as Load left it.
    if (!Values().Load())
        return false;
    // An unknown layout is shown stretched.
    if (DisplayType < DISPLAY_CENTRED || DisplayType > DISPLAY_STRETCHED)
        DisplayType = DISPLAY_STRETCHED;
    return true;
}

bool InfoScWallpaper::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
