#include "capture/controller/CControllerSettings.h"

#include "Info/CaptureKindTable.h"
#include "capture/timing/CGlobalOptions.h"
#include "common/CRegistry.h"
#include "framework/AppMainWnd.h"
#include "framework/AppMessageBox.h"

namespace
{
const wchar_t* const kCaptureTypeValue = L"CaptType";
const wchar_t* const kHotKeysValue = L"CBTHotKeys";

int ReadValue(CRegistry& key, const wchar_t* name)
{
    DWORD value = 0;
    CString error;
    if (!key.IsOpen() || !key.GetDWORD(name, &value, error))
        return 0;
    return static_cast<int>(value);
}
} // namespace

void CControllerSettings::Load()
{
    CRegistry key;
    CString error;
    key.Open(HKEY_CURRENT_USER, CGlobalOptions::kKey, true, error);
    m_captureType = ReadValue(key, kCaptureTypeValue);
    if (!FindCaptureKind(m_captureType) && m_captureType != CT_NONE)
        m_captureType = CT_SCREEN;
    for (const CaptureKindEntry& kind : kCaptureKindTable)
        if (kind.recordModeValue)
            m_recordMode[CaptureKindIndex(kind)] = ReadValue(key, kind.recordModeValue) != 0;
    m_hotKeys = ReadValue(key, kHotKeysValue);
    if (m_hotKeys < 0 || m_hotKeys > 2)
        m_hotKeys = 1;
}

bool CControllerSettings::IsRecActive(int type) const
{
    const CaptureKindEntry* kind = FindCaptureKind(type);
    if (!kind)
        return false;
    // Screen capture always records.
    return !kind->recordModeValue || m_recordMode[CaptureKindIndex(*kind)];
}

void CControllerSettings::SetCaptureType(int type)
{
    m_captureType = type;
    Write(kCaptureTypeValue, type);
}

void CControllerSettings::SetRecActive(int type, bool record)
{
    const CaptureKindEntry* kind = FindCaptureKind(type);
    if (!kind || !kind->recordModeValue)
        return;
    m_recordMode[CaptureKindIndex(*kind)] = record;
    Write(kind->recordModeValue, record ? 1 : 0);
}

void CControllerSettings::SetCBTHotKeys(int index)
{
    m_hotKeys = index;
    Write(kHotKeysValue, index);
}

void CControllerSettings::Write(const wchar_t* name, int value)
{
    CRegistry registry;
    CString error;
    if (!registry.WriteDWORD(HKEY_CURRENT_USER, CGlobalOptions::kKey, name, static_cast<DWORD>(value), true, error))
        AppMessageBox(CString(L"Cannot write data to the registry.") + error, MB_OK, AppGetMainWnd());
}
