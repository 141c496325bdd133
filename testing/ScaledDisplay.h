#pragma once
// The display's scale of the test's Wine prefix: LogPixels under HKEY_CURRENT_USER\Control
// Panel\Desktop, which each process reads as it starts (so it counts for the processes
// started after it is set, not for the test program's own), put back when it goes.
#include <windows.h>

class ScaledDisplay
{
public:
    explicit ScaledDisplay(DWORD dpi)
    {
        DWORD size = sizeof m_old;
        m_had = RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &m_old,
                             &size) == ERROR_SUCCESS;
        m_set = RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &dpi, sizeof dpi) ==
                ERROR_SUCCESS;
    }
    ~ScaledDisplay()
    {
        if (m_had)
            RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &m_old, sizeof m_old);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
    }
    ScaledDisplay(const ScaledDisplay&) = delete;
    ScaledDisplay& operator=(const ScaledDisplay&) = delete;
    bool IsSet() const { return m_set; }

private:
    static constexpr const wchar_t* kDesktopKey = L"Control Panel\\Desktop";
    DWORD m_old = 0;
    bool m_had = false;
    bool m_set = false;
};
