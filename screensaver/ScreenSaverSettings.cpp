/*
 * Holds the screen saver's registry values under one per-user key. Read opens the key read-only
 * and replaces each field only when its value is present, with out-of-range numbers replaced by
 * fixed fallbacks through Clamp. Write creates the key if needed and stores every field. The
 * folder helpers pick the picture folder and build the pool list file's path from it.
 */
#include "screensaver/ScreenSaverSettings.h"

#include "common/CPerUserSetting.h"
#include "common/CRegistry.h"
#include "common/PathHelpers.h"

const wchar_t* const kScreenSaverLogoName = L"<Vellumor Logo>";
const wchar_t* const kScreenSaverKey = L"Software\\Talvono Software\\Talvono Vellumor\\ScreenSaver";
// Write stores this name as "ImagePoolFiles", and ImagePoolFilePath joins it to the folder.
const wchar_t* const kImagePoolFileName = L"ImgPoolFiles.txt";

namespace
{
// Reads a DWORD into value; false (value unchanged) when it is missing or unreadable.
bool ReadNumber(CRegistry& key, const wchar_t* name, DWORD& value)
{
    // The registry error text is discarded, so a failed read only leaves the field as it was.
    CString ignored;
    return key.IsOpen() && key.GetDWORD(name, &value, ignored);
}
} // namespace

int ScreenSaverSettings::Clamp(DWORD value, int low, int high, int fallback)
{
    // The comparison is done on the DWORD, so a huge value cannot turn negative; FreqWater 2000 or
    // 12000 both become 3000, and AlphaFire 0 becomes 30.
    return value >= static_cast<DWORD>(low) && value <= static_cast<DWORD>(high) ? static_cast<int>(value) : fallback;
}

void ScreenSaverSettings::Read()
{
    CRegistry key;
    CString ignored;
    // If opening fails, every read below finds the key closed and leaves the fields unchanged.
    key.OpenReadOnly(HKEY_CURRENT_USER, kScreenSaverKey, ignored);
    DWORD value = 0;
    if (ReadNumber(key, L"OrigSize", value))
        origSize = value == 1;
    if (ReadNumber(key, L"FreqWater", value))
        freqWater = Clamp(value, 3000, 10000, 3000);
    if (ReadNumber(key, L"FreqDisplay", value))
        freqDisplay = Clamp(value, 3000, 10000, 3000);
    if (ReadNumber(key, L"IsImagePool", value))
        pool = value != 0;
    if (ReadNumber(key, L"Effects", value))
        effect = Clamp(value, SSE_NONE, SSE_MOSAIC, SSE_NONE);
    if (ReadNumber(key, L"AlphaFire", value))
        alphaFire = Clamp(value, 5, 100, 30);
    if (ReadNumber(key, L"AlphaPlasma", value))
        alphaPlasma = Clamp(value, 5, 100, 30);
    if (ReadNumber(key, L"Matrix", value))
        matrix = Clamp(value, 0, 2, 1);
    // The dialog writes 10 to 20 seconds; anything far outside is a damaged value.
    if (ReadNumber(key, L"ImagePoolSlider", value))
        poolTime = Clamp(value, 5000, 20000, 10000);
    CString text;
    // Unlike the other fields this one is always assigned, and becomes false when the key is
    // closed; the text read is not used.
    poolListNamed = key.IsOpen() && key.GetString(L"ImagePoolFiles", text, ignored);
    if (key.IsOpen() && key.GetString(L"Image", text, ignored))
        image = text;
}

bool ScreenSaverSettings::Write() const
{
    CRegistry key;
    CString error;
    if (!key.Open(HKEY_CURRENT_USER, kScreenSaverKey, true, error))
        return false;
    // Each later write is still tried after one fails, and the result is false if any of them
    // failed.
    bool written = key.SetDWORD(L"Effects", effect, error);
    written &= key.SetDWORD(L"OrigSize", origSize ? 1 : 0, error);
    written &= key.SetDWORD(L"Matrix", matrix, error);
    written &= key.SetString(L"Image", image, error, false);
    written &= key.SetDWORD(L"AlphaFire", alphaFire, error);
    written &= key.SetDWORD(L"AlphaPlasma", alphaPlasma, error);
    written &= key.SetDWORD(L"FreqWater", freqWater, error);
    written &= key.SetDWORD(L"FreqDisplay", freqDisplay, error);
    written &= key.SetDWORD(L"IsImagePool", pool ? 1 : 0, error);
    written &= key.SetString(L"ImagePoolFiles", kImagePoolFileName, error, false);
    written &= key.SetDWORD(L"ImagePoolSlider", poolTime, error);
    return written;
}

CString ReadScreenSaverFolder()
{
    CString folder;
    CPerUserSetting(kScreenSaverKey, L"ImgPath").GetString(folder);
    // Trimming lets ImagePoolFilePath add exactly one separator; a value made only of slashes
    // becomes empty and falls back to the default.
    folder.TrimRight(L"\\/");
    return folder.IsEmpty() ? DefaultScreenSaverFolder() : folder;
}

CString DefaultScreenSaverFolder()
{
    const CString user = GetUserDataFolder();
    // An empty result here makes ImagePoolFilePath return empty as well.
    return user.IsEmpty() ? CString() : user + L"\\Screen Captures\\Screen Saver";
}

CString ImagePoolFilePath(const CString& folder)
{
    return folder.IsEmpty() ? CString() : folder + L"\\" + kImagePoolFileName;
}
