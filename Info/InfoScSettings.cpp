/*
 * Keeps the settings shared by every screen capture, together with one on/off flag for each of the
 * eleven destinations, under ScreenCapture\SendSettings. The destination flags are reached through
 * kScDestinationFlags, a member-pointer table indexed by record type minus SP_SC_FILE. Clear,
 * IsSelectionDone and SetSelection therefore share one ordering. Each setter changes its member
 * first and then writes that value alone, passing the member's address to SaveField.
 */
#include "Info/InfoScSettings.h"
#include "Info/RecordFields.h"

#include <algorithm>
#include <iterator>

InfoScSettings::InfoScSettings()
{
    // Clear turns every destination off, so the clipboard is switched back on afterwards; a new
    // record sends to the clipboard alone.
    Clear();
    Clipboard = true;
}

InfoScSettings::InfoScSettings(const InfoScSettings& other) = default;
InfoScSettings& InfoScSettings::operator=(const InfoScSettings& other) = default;
InfoScSettings::~InfoScSettings() = default;

bool InfoScSettings::operator==(const InfoScSettings& o) const
{
    return Fields().Equal(*this, o);
}

// Saved in this order; the hold time and the repeat-last-capture key load within their
// range, the capture type unchecked.
const RecordFields<InfoScSettings>& InfoScSettings::Fields()
{
    static const RecordFields<InfoScSettings> fields{
        FieldOf<&InfoScSettings::Type>(L"Type", {}, {L"sctype", 1, SCT_FREE_HAND, SCT_DESKTOP}),
        FieldOf<&InfoScSettings::ShowSize>(L"ShowSize", {}, {L"showseltype", 2}),
        FieldOf<&InfoScSettings::HoldTime>(L"HoldTime", {}, {L"sliderpos", 3, kMinHoldTime, kMaxHoldTime, true}),
        FieldOf<&InfoScSettings::RLC>(L"RLC", {}, {L"lastcapture", 4, RLC_CTRL_SHIFT_F9, RLC_CTRL_SHIFT_F12, true}),
        FieldOf<&InfoScSettings::CaptCursor>(L"CaptCursor", {}),
        FieldOf<&InfoScSettings::File>(L"File", {}, {L"file", 5}),
        FieldOf<&InfoScSettings::Printer>(L"Printer", {}, {L"printer", 6}),
        FieldOf<&InfoScSettings::Fax>(L"Fax", {}, {L"fax", 7}),
        FieldOf<&InfoScSettings::Editor>(L"Editor", {}, {L"editor", 8}),
        FieldOf<&InfoScSettings::Email>(L"Email", {}, {L"email", 9}),
        FieldOf<&InfoScSettings::ICQ>(L"ICQ", {}, {L"icq", 10}),
        FieldOf<&InfoScSettings::Clipboard>(L"Clipboard", {}, {L"clipboard", 11}),
        FieldOf<&InfoScSettings::Db>(L"Db", {}, {L"db", 15}),
        FieldOf<&InfoScSettings::ScreenSaver>(L"ScreenSaver", {}, {L"screensaver", 12}),
        FieldOf<&InfoScSettings::Wallpaper>(L"Wallpaper", {}, {L"wallpaper", 13}),
        FieldOf<&InfoScSettings::Web>(L"Web", {}, {L"web", 14}),
    };
    return fields;
}

RegistryValues InfoScSettings::Values()
{
    return Fields().Values(L"ScreenCapture\\SendSettings", *this);
}

void InfoScSettings::Clear()
{
    Type = SCT_RECTANGLE;
    ShowSize = false;
    RLC = RLC_CTRL_SHIFT_F9;
    HoldTime = kMinHoldTime;
    CaptCursor = false;
    // Walking the table reaches every destination flag; the static_assert keeps its length equal
    // to the number of destination types.
    for (bool InfoScSettings::*flag : kScDestinationFlags)
        this->*flag = false;
}

bool InfoScSettings::IsSelectionDone() const
{
    // True as soon as any one destination flag is on; false when all eleven are off.
    return std::any_of(std::begin(kScDestinationFlags), std::end(kScDestinationFlags),
                       [this](bool InfoScSettings::*flag) { return this->*flag; });
}

bool* InfoScSettings::DestinationFlag(EnumSendParam destination)
{
    // For example, SP_SC_FILE gives index 0 (File), SP_SC_FILE + 1 gives index 1 (Editor) and
    // SP_SC_WEB gives index 10. Any code outside that span gets nullptr.
    if (destination < SP_SC_FILE || destination > SP_SC_WEB)
        return nullptr;
    return &(this->*kScDestinationFlags[destination - SP_SC_FILE]);
}

bool InfoScSettings::LoadFromRegistry()
{
    // LoadEach's result is not checked, so this always returns true.
    Values().LoadEach();
    return true;
}

bool InfoScSettings::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}

bool InfoScSettings::SaveField(const void* field)
{
    return Values().SaveField(field);
}

bool InfoScSettings::SetCaptureType(EnumScreenCaptureType type)
{
    // The member is set before the write, so memory keeps the new value even when the write fails
    // and false is returned.
    Type = type;
    return SaveField(&Type);
}

bool InfoScSettings::SetShowSize(bool showSize)
{
    ShowSize = showSize;
    return SaveField(&ShowSize);
}

bool InfoScSettings::SetHoldTime(int holdTime)
{
    HoldTime = holdTime;
    return SaveField(&HoldTime);
}

bool InfoScSettings::SetRLC(EnumRepeatLastCapture rlc)
{
    RLC = rlc;
    return SaveField(&RLC);
}

bool InfoScSettings::SetCaptureCursor(bool captureCursor)
{
    CaptCursor = captureCursor;
    return SaveField(&CaptCursor);
}

bool InfoScSettings::SetSelection(EnumSendParam destination, bool on)
{
    bool* flag = DestinationFlag(destination);
    // An unknown destination returns false before anything is changed or written.
    if (!flag)
        return false;
    *flag = on;
    return SaveField(flag);
}
