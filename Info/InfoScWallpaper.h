#pragma once
// InfoScWallpaper: the wallpaper destination; the image becomes the desktop wallpaper.
#include "Info/FieldRecord.h"

class INFO_API InfoScWallpaper : public FieldRecord<InfoScWallpaper>
{
public:
    // How the wallpaper is laid out on the desktop.
    enum EnumDisplayType : int
    {
        DISPLAY_CENTRED = 0,
        DISPLAY_TILED = 1,
        DISPLAY_STRETCHED = 2,
    };

    InfoScWallpaper();
    InfoScWallpaper(const CString& name, bool unique, EnumDisplayType displayType, bool showDlg, int duration,
                    int frequence);
    InfoScWallpaper(const InfoScWallpaper& other);
    InfoScWallpaper& operator=(const InfoScWallpaper& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoScWallpaper>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"ScreenCapture\\Wallpaper";
    ~InfoScWallpaper() override;

    EnumSendParam GetType() const override { return SP_SC_WALLPAPER; }
    bool LoadFromRegistry() override;
    bool IsDisplayFlagOn() const override { return ShowDlg; }

    CString Name;
    bool Unique;
    EnumDisplayType DisplayType;
    bool ShowDlg;
    int Duration;
    int Frequence;
};
