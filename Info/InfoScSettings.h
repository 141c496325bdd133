#pragma once
// InfoScSettings: the settings of every screen capture: how the area is chosen, the
// right-button hold time, the repeat-last-capture hot key and the destination flags.
// Unlike the other records it keeps each value that loads whatever the others, always
// succeeds, and writes each value at once through its setter.
#include "Info/SendParam.h"

class RegistryValues;
template <class R> class RecordFields;

class INFO_API InfoScSettings : public SendParam
{
public:
    // The right-button hold time's range, in milliseconds; a stored time outside it loads
    // as the least.
    static constexpr int kMinHoldTime = 200;
    static constexpr int kMaxHoldTime = 2000;

    InfoScSettings();
    InfoScSettings(const InfoScSettings& other);
    InfoScSettings& operator=(const InfoScSettings& other);
    bool operator==(const InfoScSettings& other) const;
    // The persisted fields: compared, stored in the registry and carried by the
    // configuration file (all but the capture cursor flag).
    static const RecordFields<InfoScSettings>& Fields();
    ~InfoScSettings() override;

    EnumSendParam GetType() const override { return SP_SC_SETTINGS; }
    bool LoadFromRegistry() override;
    // Only PART_ALL is known.
    bool SaveToRegistry(unsigned int part) override;
    bool IsDisplayFlagOn() const override { return false; }

    bool SetCaptureType(EnumScreenCaptureType type);
    bool SetShowSize(bool showSize);
    bool SetHoldTime(int holdTime);
    bool SetRLC(EnumRepeatLastCapture rlc);
    bool SetCaptureCursor(bool captureCursor);
    // Destinations 7 to 17; any other code stores nothing and returns false.
    bool SetSelection(EnumSendParam destination, bool on);

    // The defaults in memory, with every destination off (the clipboard too).
    void Clear();
    bool IsSelectionDone() const;

    EnumScreenCaptureType Type;
    bool ShowSize;
    EnumRepeatLastCapture RLC;
    int HoldTime;
    bool CaptCursor;
    bool File;
    bool Printer;
    bool Fax;
    bool Editor;
    bool Email;
    bool ICQ;
    bool Clipboard;
    bool Db;
    bool ScreenSaver;
    bool Wallpaper;
    bool Web;

private:
    bool* DestinationFlag(EnumSendParam destination);
    RegistryValues Values();
    // Writes the registry value of that member alone.
    bool SaveField(const void* field);
};

// The destination flags in record-type order (SP_SC_FILE to SP_SC_WEB): the one list of
// them, indexed by record type wherever a destination's flag is wanted.
inline constexpr bool InfoScSettings::*kScDestinationFlags[] = {
    &InfoScSettings::File,        &InfoScSettings::Editor,    &InfoScSettings::Email, &InfoScSettings::ICQ,
    &InfoScSettings::Printer,     &InfoScSettings::Fax,       &InfoScSettings::Db,    &InfoScSettings::Clipboard,
    &InfoScSettings::ScreenSaver, &InfoScSettings::Wallpaper, &InfoScSettings::Web,
};
static_assert(sizeof(kScDestinationFlags) / sizeof(kScDestinationFlags[0]) == SP_SC_WEB - SP_SC_FILE + 1,
              "one destination flag per screen destination");
